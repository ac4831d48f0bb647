/*
 * Runs a command through popen and turns the wait status from pclose into an exit code; paths are
 * quoted for the same shell.
 */
#include <sys/wait.h>

#include "run_command.h"
#include "shell.h"

namespace kyr2test {

FILE* OpenShellPipe(const std::string& command) {
    return popen(command.c_str(), "r");
}

int CloseShellPipe(FILE* pipe) {
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string QuotedPath(const std::string& path) {
    std::string quoted = "'";
    for (char c : path) {
        if (c == '\'') {
            // Closes the quotes, adds an escaped quote and reopens them: a'b becomes 'a'\''b'.
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace kyr2test
