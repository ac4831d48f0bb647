#include "cli_options.h"

#include <kyr2host/input_echo.h>
#include <kyr2host/number_text.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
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
    "An option's value is the next word, or follows '=' (--trace=FILE); a word that\n"
    "starts with -- is an option, never the value of the one before it.\n"
    "\n"
    "  --root DIR     installation folder (Modules/, Config/, Meshes/, Scenarios/);\n"
    "                 default: the one whose Scenarios/ holds SCENARIO (at any\n"
    "                 depth), else the one installed with kyr2sim (share/kyr2),\n"
    "                 else the one the build stages\n"
    "  --dt S         step length in seconds, above 0 and at most 1 (default 0.05)\n"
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
    "  --plot FILE    SVG drawing (FILE ends in .svg) of every mechanism's state over\n"
    "                 time, per vessel, with keys, dockings, EVAs, hand-overs and\n"
    "                 saves marked\n"
    "  --seed N       seed of the host's random numbers (default 1)\n"
    "  --quiet        no log on standard output\n"
    "\n"
    "The trace, the plot and the save take their place only when the run is done. SIGINT\n"
    "or SIGTERM stops the run at the end of the current step; the trace, the plot and\n"
    "the save are then written as they stand at that step.\n"
    "\n"
    "Exit status: 0 done, 1 a scenario, events or output file that cannot be used,\n"
    "2 bad usage (an unknown option or command, a missing or bad value, a word too\n"
    "many, or an output that would overwrite an input), 130 or 143 stopped by SIGINT\n"
    "or SIGTERM.\n";

// The longest step (s). A step moves each vessel by one kick-drift-kick of
// its velocity and turns it by one Runge-Kutta step of its rates, with no
// sub-steps. At 1 s a low orbit keeps its radius to centimetres and slips
// about 20 m a revolution, and a module tumbling at up to about 100 deg/s keeps
// finite rates for an hour; at 10 s the orbit slips 1.8 km a revolution and a
// tumble of 20 deg/s runs off to NaN within minutes.
constexpr double kLongestStep = 1;

// NaN fails the comparison as zero does, so neither can become a step length or an end time. A
// refused number may be left in value: read it only after true.
bool ParsePositive(const std::string& text, double& value) {
    return kyr2host::ParseNumber(text, value) && value > 0;
}

// The digits are checked first because strtoull would skip leading blanks and accept a sign,
// turning -1 into 18446744073709551615. Zero passes. errno is cleared beforehand because strtoull
// sets it only on failure: 18446744073709551616 is one too many and gives false.
bool ParseCount(const std::string& text, uint64_t& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text.c_str(), &end, 10);
    return errno == 0;
}

// The command of the result is still Help, its default, so only the error text tells a fault from
// a request for help.
ParsedCommand UsageError(std::string message) {
    ParsedCommand parsed;
    parsed.error = std::move(message);
    return parsed;
}

// Whether `name` ends in `ending` (".svg"), whatever the case.
bool HasEnding(const std::string& name, const std::string& ending) {
    std::string extension = std::filesystem::path(name).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ending;
}

// The options that name a file or folder, what each names, and the ending
// its name must have (empty: any).
struct PathOption {
    const char* option;
    const char* names;
    std::filesystem::path RunOptions::*path;
    const char* ending;
};

const PathOption kPathOptions[] = {
    {"--root", "a folder", &RunOptions::root, ""},
    {"--events", "a file", &RunOptions::events, ""},
    {"--save", "a file", &RunOptions::save, ""},
    {"--trace", "a file", &RunOptions::trace, ""},
    {"--plot", "a file whose name ends in .svg", &RunOptions::plot, ".svg"},
};

// The problem with a path option's value, or empty once it is in `run`.
std::string TakePath(const PathOption& option, const std::string& value, RunOptions& run) {
    const std::string name = option.option;
    const bool endsRight = *option.ending == '\0' || HasEnding(value, option.ending);
    if (value.empty() || !endsRight) return name + " needs " + option.names;
    const std::string fault = MakeAbsolute(value, run.*option.path);
    return fault.empty() ? std::string() : name + ": " + fault;
}

// `text` read by `parse` into `field`; empty, else `needs`, the problem.
template <typename Value, typename Field>
std::string Take(bool (*parse)(const std::string&, Value&), const std::string& text, Field& field,
                 const char* needs) {
    Value value{};
    if (!parse(text, value)) return needs;
    field = value;
    return {};
}

// The options that take a number, each with what reads its value into
// `run`: the problem with the value, or empty once it is there.
struct NumberOption {
    const char* option;
    std::string (*take)(const std::string& value, RunOptions& run);
};

const NumberOption kNumberOptions[] = {
    {"--dt",
     [](const std::string& value, RunOptions& run) -> std::string {
         double dt = 0;
         if (!ParsePositive(value, dt)) return "--dt needs a positive number";
         if (dt > kLongestStep) {
             std::ostringstream problem;
             problem << "--dt needs a step above 0 and at most " << kLongestStep << " s";
             return problem.str();
         }
         run.dt = dt;
         return {};
     }},
    {"--until",
     [](const std::string& value, RunOptions& run) {
         return Take(ParsePositive, value, run.until, "--until needs a positive time");
     }},
    {"--steps",
     [](const std::string& value, RunOptions& run) {
         return Take(ParseCount, value, run.steps, "--steps needs a whole number");
     }},
    {"--seed",
     [](const std::string& value, RunOptions& run) {
         return Take(ParseCount, value, run.seed, "--seed needs a whole number");
     }},
};

// The entry of `table` for `option`; null when it has none.
template <typename Option, size_t N>
const Option* Find(const Option (&table)[N], const std::string& option) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [&](const Option& o) { return option == o.option; });
    return found == std::end(table) ? nullptr : found;
}

bool IsOption(const std::string& word) {
    return word.rfind("--", 0) == 0;
}

// The words of `run` after its name into `run`, and whether they ask for
// the help; empty, or the problem.
std::string TakeRunWords(const std::vector<std::string>& args, RunOptions& run, bool& help) {
    bool haveScenario = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!IsOption(arg)) {
            if (haveScenario) return "more than one scenario: '" + kyr2host::Echo(arg) + "'";
            const std::string fault = MakeAbsolute(arg, run.scenario);
            if (!fault.empty()) return "SCENARIO: " + fault;
            haveScenario = true;
            continue;
        }
        // --name=VALUE, or --name and its value as the next word.
        const size_t equals = arg.find('=');
        const std::string option = arg.substr(0, equals);
        if (option == "--help" || option == "--quiet") {
            if (equals != std::string::npos) return option + " takes no value";
            help = option == "--help";
            if (help) return {};
            run.quiet = true;
            continue;
        }
        const PathOption* path = Find(kPathOptions, option);
        const NumberOption* number = Find(kNumberOptions, option);
        if (path == nullptr && number == nullptr)
            return "unknown option '" + kyr2host::Echo(option) + "'";
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size() && !IsOption(args[i + 1])) {
            value = args[++i];
        } else if (i + 1 < args.size()) {
            return option + " needs a value (one that starts with -- is written " + option +
                   "=VALUE)";
        } else {
            return option + " needs a value";
        }
        const std::string problem =
            path != nullptr ? TakePath(*path, value, run) : number->take(value, run);
        if (!problem.empty()) return problem;
    }
    if (!haveScenario) return "run needs a SCENARIO file";
    if (run.until && run.steps) return "give --until or --steps, not both";
    return {};
}

}  // namespace

// KYR2SIM_VERSION must expand to a string literal: the compiler joins the neighbouring pieces into
// one.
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
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help" || command == "--version") {
        if (args.size() > 1)
            return UsageError("unexpected word after " + command + ": '" + kyr2host::Echo(args[1]) +
                              "'");
        if (command == "--version") parsed.command = Command::Version;
        return parsed;
    }
    if (command != "run") return UsageError("unknown command '" + kyr2host::Echo(command) + "'");
    parsed.command = Command::Run;
    RunOptions& run = parsed.run;
    bool help = false;
    if (const std::string problem = TakeRunWords(args, run, help); !problem.empty()) {
        return UsageError(problem);
    }
    if (help) return ParsedCommand{};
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
