#include "run_command.h"
#include "shell.h"

namespace kyr2test {

FILE* OpenShellPipe(const std::string& command) {
    // cmd /c drops the first and the last quote of a line that starts with
    // one; the outer pair keeps the command's own quotes as written.
    return _popen(("\"" + command + "\"").c_str(), "rb");
}

int CloseShellPipe(FILE* pipe) {
    return _pclose(pipe);
}

// A Windows path cannot hold a double quote, so none needs escaping.
std::string QuotedPath(const std::string& path) {
    return "\"" + path + "\"";
}

}  // namespace kyr2test
