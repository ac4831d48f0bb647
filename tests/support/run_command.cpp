/*
 * Builds shell command lines, runs them through a pipe and collects their output and exit status.
 */
#include "run_command.h"

#include <array>
#include <filesystem>

#include "shell.h"

namespace kyr2test {

CommandOutcome RunKyr2sim(const std::string& arguments, const CommandSetup& setup) {
    std::string command =
        QuotedPath(std::filesystem::path(KYR2SIM_PATH).make_preferred().string()) + " " +
        arguments + " 2>&1";
    // Coming after `2>&1`, this moves standard output alone to the file; errors still reach the
    // pipe and the outcome.
    if (!setup.stdoutTo.empty()) command += " >" + QuotedPath(setup.stdoutTo);
    if (!setup.before.empty()) command = setup.before + " && " + command;
    return RunShell(command);
}

CommandOutcome RunShell(const std::string& command) {
    CommandOutcome outcome;
    FILE* pipe = OpenShellPipe(command);
    // Without a pipe, status stays -1 and output empty.
    if (pipe == nullptr) return outcome;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        outcome.output.append(buffer.data(), n);
    }
    outcome.status = CloseShellPipe(pipe);
    return outcome;
}

}  // namespace kyr2test
