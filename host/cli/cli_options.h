// The command line of `kyr2sim`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kyr2sim {

struct RunOptions {
    std::filesystem::path scenario;
    std::filesystem::path root;   // installation folder
    std::string rootFrom;         // why that one, for the log's first line
    double dt = 0.05;             // step length, s
    std::optional<double> until;  // stop at this simulation time
    std::optional<uint64_t> steps;
    std::filesystem::path events, save, trace, plot;  // empty: none
    uint64_t seed = 1;
    bool quiet = false;
};

enum class Command { Run, Help, Version };

struct ParsedCommand {
    Command command = Command::Help;
    RunOptions run;
    std::string error;  // a usage error; empty when the line is good
};

// An option's value is the next word, unless that starts with "--", or what
// follows its '=' (--trace=--odd.csv). Relative paths are made absolute
// against the current directory. Without --root, a scenario below a folder
// named Scenarios (at any depth) runs in the installation that holds that
// folder, as in the simulator; any other in the one the build stages.
ParsedCommand ParseCommandLine(const std::vector<std::string>& args);

const char* UsageText();
const char* VersionText();

}  // namespace kyr2sim
