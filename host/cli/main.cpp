// kyr2sim: runs a scenario of the simulator headlessly with the station's plug-ins.
#include <kyr2host/output_file.h>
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
        std::cerr << "kyr2sim: " << parsed.error << "\nsee kyr2sim --help\n";
        return 2;
    }
    // The log goes through a stream that keeps why a write failed (a full disk).
    kyr2host::DescriptorStream log(STDOUT_FILENO);
    int status = 0;
    if (parsed.command == kyr2sim::Command::Help) {
        log << kyr2sim::UsageText();
    } else if (parsed.command == kyr2sim::Command::Version) {
        log << kyr2sim::VersionText();
    } else {
        kyr2sim::InstallStopHandlers();
        status = kyr2sim::Run(parsed.run, log, std::cerr, isatty(STDERR_FILENO) != 0);
    }
    const std::string failure = log.Finish();
    if (!failure.empty()) {
        std::cerr << "kyr2sim: the log cannot be written to standard output: " << failure << "\n";
        if (status == 0) status = 1;
    }
    return status;
}
