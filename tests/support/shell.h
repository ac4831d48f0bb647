// The system's shell as run_command.cpp starts it: sh on POSIX systems
// (shell_posix.cpp), cmd on Windows (shell_windows.cpp).
#pragma once

#include <cstdio>
#include <string>

namespace kyr2test {

// `command` started with its standard output readable from the pipe.
FILE* OpenShellPipe(const std::string& command);
// Waits for the command: its exit status, -1 when it did not exit normally.
int CloseShellPipe(FILE* pipe);

}  // namespace kyr2test
