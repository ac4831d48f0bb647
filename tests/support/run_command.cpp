#include "run_command.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace kyr2test {

CommandOutcome RunKyr2sim(const std::string& arguments, const CommandSetup& setup) {
    std::string command = std::string(KYR2SIM_PATH) + " " + arguments + " 2>&1";
    if (!setup.stdoutTo.empty()) command += " >" + QuotedPath(setup.stdoutTo);
    if (!setup.before.empty()) command = setup.before + " && " + command;
    return RunShell(command);
}

CommandOutcome RunShell(const std::string& command) {
    CommandOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        outcome.output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string QuotedPath(const std::string& path) {
    std::string quoted = "'";
    for (char c : path) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace kyr2test
