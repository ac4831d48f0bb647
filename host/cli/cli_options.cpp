#include "cli_options.h"

#include <kyr2host/input_echo.h>
#include <kyr2host/number_text.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "paths.h"

namespace kyr2sim {

namespace {

const char kUsage[] =
    "usage: kyr2sim run SCENARIO [--root DIR] [--dt S] [--until T | --steps N]\n"
    "                   [--events FILE] [--save FILE] [--trace FILE] [--plot FILE.svg]\n"
    "                   [--seed N] [--quiet]\n"
    "       kyr2sim --help | --version\n"
    "\n"
    "Runs a scenario of the simulator headlessly: loads its vessels' plug-ins from the\n"
    "installation folder, runs fixed steps, carries out the events and prints a log.\n"
    "\n"
    "  --root DIR     installation folder (Modules/, Config/, Meshes/, Scenarios/);\n"
    "                 default: the one whose Scenarios/ holds SCENARIO (at any\n"
    "                 depth), else the one installed with kyr2sim (share/kyr2),\n"
    "                 else the one the build stages\n"
    "  --dt S         step length in seconds (default 0.05)\n"
    "  --until T      stop at simulation time T (default 60 s)\n"
    "  --steps N      or stop after exactly N steps\n"
    "  --events FILE  one event a line: TIME VERB ARGS...  (# starts a comment)\n"
    "                   key KEY [lshift] [rshift] [lctrl] [rctrl] [up]\n"
    "                   focus VESSEL\n"
    "                   thrust VESSEL GROUP LEVEL\n"
    "                   place VESSEL REFERENCE X Y Z\n"
    "                   dock VESSEL PORT OTHER PORT\n"
    "                   undock VESSEL PORT\n"
    "                   save FILE\n"
    "  --save FILE    write the scenario after the last step\n"
    "  --trace FILE   CSV of every animation state set: time,vessel,animation,state,name\n"
    "  --plot FILE    SVG drawing of every mechanism's state over time, per vessel,\n"
    "                 with keys, dockings, EVAs and saves marked on the time axis\n"
    "  --seed N       seed of the host's random numbers (default 1)\n"
    "  --quiet        no log on standard output\n"
    "\n"
    "The trace, the plot and the save take their place only when the run is done. SIGINT or\n"
    "SIGTERM stops the run at the end of the current step, with both written as at it.\n"
    "\n"
    "Exit status: 0 done, 1 a scenario, events or output file that cannot be used,\n"
    "2 bad usage (an output that names an input among it), 130 or 143 stopped by\n"
    "SIGINT or SIGTERM.\n";

bool ParsePositive(const std::string& text, double& value) {
    return kyr2host::ParseNumber(text, value) && value > 0;
}

bool ParseCount(const std::string& text, uint64_t& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text.c_str(), &end, 10);
    return errno == 0;
}

ParsedCommand UsageError(std::string message) {
    ParsedCommand parsed;
    parsed.error = std::move(message);
    return parsed;
}

// The options that name a file or folder, and what each names.
struct PathOption {
    const char* option;
    const char* names;
    std::filesystem::path RunOptions::*path;
};

const PathOption kPathOptions[] = {
    {"--root", "a folder", &RunOptions::root}, {"--events", "a file", &RunOptions::events},
    {"--save", "a file", &RunOptions::save},   {"--trace", "a file", &RunOptions::trace},
    {"--plot", "a file", &RunOptions::plot},
};

}  // namespace

const char kVersion[] = "kyr2sim " KYR2SIM_VERSION "\n";

const char* UsageText() {
    return kUsage;
}

const char* VersionText() {
    return kVersion;
}

ParsedCommand ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommand parsed;
    if (args.empty()) return UsageError("no command given");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") return parsed;
    if (args[0] == "--version") {
        parsed.command = Command::Version;
        return parsed;
    }
    if (args[0] != "run") return UsageError("unknown command '" + kyr2host::Echo(args[0]) + "'");
    parsed.command = Command::Run;
    RunOptions& run = parsed.run;
    bool haveScenario = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--quiet") {
            run.quiet = true;
            continue;
        }
        if (arg == "--help") return ParsedCommand{};
        if (arg.rfind("--", 0) != 0) {
            if (haveScenario)
                return UsageError("more than one scenario: '" + kyr2host::Echo(arg) + "'");
            const std::string fault = MakeAbsolute(arg, run.scenario);
            if (!fault.empty()) return UsageError("SCENARIO: " + fault);
            haveScenario = true;
            continue;
        }
        if (i + 1 >= args.size()) return UsageError(kyr2host::Echo(arg) + " needs a value");
        const std::string& value = args[++i];
        const auto pathOption = std::find_if(std::begin(kPathOptions), std::end(kPathOptions),
                                             [&](const PathOption& o) { return arg == o.option; });
        if (pathOption != std::end(kPathOptions)) {
            if (value.empty()) return UsageError(arg + " needs " + pathOption->names);
            const std::string fault = MakeAbsolute(value, run.*pathOption->path);
            if (!fault.empty()) return UsageError(arg + ": " + fault);
            continue;
        }
        double number = 0;
        uint64_t count = 0;
        if (arg == "--dt") {
            if (!ParsePositive(value, number)) return UsageError("--dt needs a positive number");
            run.dt = number;
        } else if (arg == "--until") {
            if (!ParsePositive(value, number)) return UsageError("--until needs a positive time");
            run.until = number;
        } else if (arg == "--steps") {
            if (!ParseCount(value, count)) return UsageError("--steps needs a whole number");
            run.steps = count;
        } else if (arg == "--seed") {
            if (!ParseCount(value, count)) return UsageError("--seed needs a whole number");
            run.seed = count;
        } else {
            return UsageError("unknown option '" + kyr2host::Echo(arg) + "'");
        }
    }
    if (!haveScenario) return UsageError("run needs a SCENARIO file");
    if (run.until && run.steps) return UsageError("give --until or --steps, not both");
    if (!run.root.empty()) {
        run.rootFrom = "--root";
    } else if (run.root = InstallationOf(run.scenario); !run.root.empty()) {
        run.rootFrom = "the installation the scenario lies in";
    } else if (run.root = InstalledRoot(KYR2_INSTALLED_ROOT); !run.root.empty()) {
        run.rootFrom = "the installation kyr2sim was installed with";
    } else {
        // Whole and in the system's spelling: on Windows the build's folder
        // is a path on the current drive.
        std::error_code ec;
        run.root = std::filesystem::absolute(
            std::filesystem::path(KYR2_DEFAULT_ROOT).make_preferred(), ec);
        run.rootFrom = "the build's installation folder";
    }
    return parsed;
}

}  // namespace kyr2sim
