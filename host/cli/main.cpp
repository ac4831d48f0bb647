// kyr2sim: runs a scenario of the simulator headlessly with the station's plug-ins.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli_options.h"
#include "runner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const kyr2sim::ParsedCommand parsed = kyr2sim::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "kyr2sim: " << parsed.error << "\n\n" << kyr2sim::UsageText();
        return 2;
    }
    if (parsed.command == kyr2sim::Command::Help) {
        std::cout << kyr2sim::UsageText();
        return 0;
    }
    return kyr2sim::Run(parsed.run, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
