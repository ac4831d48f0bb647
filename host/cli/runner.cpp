#include "runner.h"

#include <kyr2host/simulation.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>

#include "events.h"

namespace kyr2sim {

namespace {

constexpr double kDefaultUntil = 60;  // s, when neither --until nor --steps is given
constexpr double kStepCountLimit = 18446744073709551616.0;  // 2^64: more steps than uint64_t counts

// An event at TIME runs before the first step that starts at or after TIME;
// the tolerance absorbs the rounding of k * dt.
bool Due(const Event& event, double simt, double dt) {
    return event.time <= simt + dt * 1e-6;
}

// The number of steps of the run; nothing when --until at this --dt asks for
// more steps than a step counter holds.
std::optional<uint64_t> StepsToRun(const RunOptions& options) {
    if (options.steps) return *options.steps;
    const double until = options.until.value_or(kDefaultUntil);
    const double steps = std::ceil(until / options.dt - 1e-9);
    if (!(steps < kStepCountLimit)) return std::nullopt;
    return static_cast<uint64_t>(steps);
}

void ShowProgress(std::ostream& err, double simt, double end) {
    char line[64];
    std::snprintf(line, sizeof line, "\r%10.2f / %.2f s", simt, end);
    err << line << std::flush;
}

}  // namespace

int Run(const RunOptions& options, std::ostream& out, std::ostream& err, bool progress) {
    std::error_code ec;
    if (!std::filesystem::is_directory(options.root, ec)) {
        err << "kyr2sim: the installation folder " << options.root.string() << " does not exist\n";
        return 2;
    }
    const std::optional<uint64_t> steps = StepsToRun(options);
    if (!steps) {
        err << "kyr2sim: --until " << options.until.value_or(kDefaultUntil) << " s at --dt "
            << options.dt << " s is more steps than can be counted\n";
        return 2;
    }
    std::vector<Event> events;
    if (!options.events.empty()) {
        const kyr2host::Result read = ReadEvents(options.events, events);
        if (!read) {
            err << "kyr2sim: " << read.message << "\n";
            return 1;
        }
    }
    std::ofstream trace;
    if (!options.trace.empty()) {
        trace.open(options.trace, std::ios::binary | std::ios::trunc);
        if (!trace) {
            err << "kyr2sim: cannot write the trace file " << options.trace.string() << "\n";
            return 1;
        }
    }

    kyr2host::SimulationOptions simOptions;
    simOptions.root = options.root;
    simOptions.seed = options.seed;
    simOptions.trace = options.trace.empty() ? nullptr : &trace;
    if (!options.quiet) {
        simOptions.log = [&out](double simt, const std::string& text) {
            char stamp[32];
            std::snprintf(stamp, sizeof stamp, "%10.3f  ", simt);
            out << stamp << text << "\n";
        };
    }
    kyr2host::Simulation sim(std::move(simOptions));
    const kyr2host::Result loaded = sim.LoadScenario(options.scenario);
    if (!loaded) {
        err << "kyr2sim: " << loaded.message << "\n";
        // A scenario that did not load leaves no trace file behind.
        if (trace.is_open()) {
            trace.close();
            std::filesystem::remove(options.trace, ec);
        }
        return 1;
    }

    const double end = static_cast<double>(*steps) * options.dt;
    const uint64_t progressEvery = *steps / 100 + 1;
    size_t next = 0;
    for (uint64_t k = 0;; ++k) {
        for (; next < events.size() && Due(events[next], sim.SimTime(), options.dt); ++next) {
            const kyr2host::Result done = RunEvent(sim, events[next]);
            if (!done) {
                if (progress) err << "\n";
                err << "kyr2sim: " << done.message << "\n";
                return 1;
            }
        }
        if (k == *steps) break;
        sim.Step(options.dt);
        if (progress && k % progressEvery == 0) ShowProgress(err, sim.SimTime(), end);
    }
    if (progress) {
        ShowProgress(err, sim.SimTime(), end);
        err << "\n";
    }
    if (next < events.size()) {
        err << "kyr2sim: " << events.size() - next << " event(s) after the end of the run ("
            << events[next].location << " and later) were not carried out\n";
    }
    if (!options.save.empty()) {
        const kyr2host::Result saved = sim.Save(options.save);
        if (!saved) {
            err << "kyr2sim: " << saved.message << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace kyr2sim
