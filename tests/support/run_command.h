// Runs the `kyr2sim` command as a user would, for tests of the command itself.
#pragma once

#include <string>

namespace kyr2test {

struct CommandOutcome {
    int status = -1;     // exit status, -1 when it did not exit normally
    std::string output;  // standard output and error together
};

// How the command is started: shell commands that run first (a `cd`, say),
// and a file its standard output goes to instead of the outcome.
struct CommandSetup {
    std::string before;
    std::string stdoutTo;
};

// `arguments` go to the shell as they stand: quote paths with QuotedPath.
CommandOutcome RunKyr2sim(const std::string& arguments, const CommandSetup& setup = {});
// A command line of the system's shell (sh, or cmd on Windows) as it stands;
// the outcome holds its standard output. Both shells know `&&`, `2>&1` and
// `>FILE`.
CommandOutcome RunShell(const std::string& command);
// A path as one word of that shell's command line.
std::string QuotedPath(const std::string& path);

}  // namespace kyr2test
