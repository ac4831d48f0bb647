/*
 * Carries one scenario run from parsed options to an exit status. The cheap refusals come first
 * (root folder, step count, events, outputs that clash), so nothing is opened for a run that
 * cannot start. The outputs are then opened aside, and the simulation is loaded, checked against
 * the events and stepped, while its trace rows and log lines also feed the plot. At the end the
 * save is written from the live simulation, the simulation is destroyed, the plot is drawn, and
 * the files are put in place together. A signal handler shares one flag with the step loop.
 */
#include "runner.h"

#include <kyr2host/event_script.h>
#include <kyr2host/input_echo.h>
#include <kyr2host/output_file.h>
#include <kyr2host/simulation.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <system_error>

#include "line_tee.h"
#include "motion_plot.h"
#include "paths.h"

namespace kyr2sim {

namespace {

constexpr double kDefaultUntil = 60;  // s, when neither --until nor --steps is given
constexpr double kPlotPoints = 1000;  // points kept per motion over the run's length
constexpr double kStepCountLimit = 18446744073709551616.0;  // 2^64: more steps than uint64_t counts

// The number of steps of the run; nothing when --until at this --dt asks for
// more steps than a step counter holds.
std::optional<uint64_t> StepsToRun(const RunOptions& options) {
    // An explicit step count wins over --until and its default.
    if (options.steps) return *options.steps;
    const double until = options.until.value_or(kDefaultUntil);
    // Rounds up so that the run reaches `until`: 60 s at 0.07 s is 857.14, so 858 steps. The small
    // subtraction keeps a quotient that rounding left a hair above a whole number from costing an
    // extra step.
    const double steps = std::ceil(until / options.dt - 1e-9);
    // Written as a negation so that NaN is refused too; converting a double outside uint64_t's
    // range is undefined behaviour.
    if (!(steps < kStepCountLimit)) return std::nullopt;
    return static_cast<uint64_t>(steps);
}

void ShowProgress(std::ostream& err, double simt, double end) {
    // The carriage return makes each report overwrite the last one on the same terminal line.
    char line[64];
    std::snprintf(line, sizeof line, "\r%10.2f / %.2f s", simt, end);
    err << line << std::flush;
}

void LogLine(std::ostream& out, double simt, const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%10.3f  ", simt);
    out << stamp << text << "\n";
}

// " (why this root)", or nothing when the caller did not say.
std::string RootFrom(const RunOptions& options) {
    return options.rootFrom.empty() ? std::string() : " (" + options.rootFrom + ")";
}

// The signal that asked the run to stop; 0 while none did.
volatile std::sig_atomic_t g_stopSignal = 0;

void NoteStopSignal(int signal) {
    // Storing to a volatile sig_atomic_t is about all a handler may portably do; the step loop
    // polls the flag and does the real work.
    g_stopSignal = signal;
}

const char* SignalName(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

// An output that names an input of the run, or a save that the trace (put
// in place last) would replace; empty when there is none.
std::string OutputClash(const RunOptions& options, const std::vector<kyr2host::Event>& events) {
    struct Named {
        std::string what;
        std::filesystem::path file;
    };
    std::vector<Named> inputs = {{"the scenario", options.scenario}};
    if (!options.events.empty()) inputs.push_back({"the events file", options.events});
    std::vector<Named> saves;
    if (!options.save.empty()) saves.push_back({"--save", options.save});
    for (const kyr2host::Event& event : events) {
        if (event.verb == kyr2host::Verb::Save)
            saves.push_back({event.location + ": save", event.names[0]});
    }
    // Copied before --trace and --plot join the list, because the trace check below compares
    // against the saves alone.
    std::vector<Named> outputs = saves;
    if (!options.trace.empty()) outputs.push_back({"--trace", options.trace});
    if (!options.plot.empty()) outputs.push_back({"--plot", options.plot});
    for (const Named& output : outputs) {
        for (const Named& input : inputs) {
            if (SameFile(output.file, input.file)) {
                return output.what + " names " + input.what + " " + input.file.string() +
                       ", which it would overwrite";
            }
        }
    }
    // The error_code form reports a missing file as not_found instead of throwing.
    std::error_code ec;
    const auto type = std::filesystem::status(options.trace, ec).type();
    // Only a regular or not yet existing file gets replaced by the trace. A device or pipe is not,
    // so a save may share its name.
    const bool replaced = !kyr2host::IsWindowsDeviceName(options.trace) &&
                          (type == std::filesystem::file_type::regular ||
                           type == std::filesystem::file_type::not_found);
    for (const Named& save : saves) {
        if (!options.trace.empty() && replaced && SameFile(save.file, options.trace)) {
            return "--trace names the file of " + save.what + " " + save.file.string() +
                   ", which the trace would replace";
        }
    }
    // The plot is put in place last of all.
    for (const Named& output : outputs) {
        // The plot is itself in `outputs`, so it is skipped by its label or it would clash with
        // itself.
        if (!options.plot.empty() && output.what != "--plot" &&
            SameFile(output.file, options.plot)) {
            return "--plot names the file of " + output.what + " " + output.file.string() +
                   ", which the plot would replace";
        }
    }
    return {};
}

// Finishes every output, then, when all are complete, puts each in place;
// empty, or the first failure's message.
std::string PutInPlace(std::initializer_list<kyr2host::OutputFile*> outputs) {
    // Two passes, so a failure to finish any output is found before the first one is put in place.
    // Null entries are outputs that were not asked for, and after the first error the remaining
    // calls are skipped.
    std::string error;
    for (kyr2host::OutputFile* file : outputs) {
        if (file != nullptr && error.empty()) error = file->Finish();
    }
    for (kyr2host::OutputFile* file : outputs) {
        if (file != nullptr && error.empty()) error = file->Commit();
    }
    return error;
}

}  // namespace

void InstallStopHandlers() {
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // a second signal ends the program at once
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int Run(const RunOptions& options, std::ostream& out, std::ostream& err, bool progress) {
    std::error_code ec;
    if (!std::filesystem::is_directory(options.root, ec)) {
        err << "kyr2sim: the installation folder " << options.root.string() << RootFrom(options)
            << " does not exist\n";
        return 2;
    }
    const std::optional<uint64_t> steps = StepsToRun(options);
    if (!steps) {
        err << "kyr2sim: --until " << options.until.value_or(kDefaultUntil) << " s at --dt "
            << options.dt << " s is more steps than can be counted\n";
        return 2;
    }
    std::vector<kyr2host::Event> events;
    if (!options.events.empty()) {
        // The names of saves are made absolute before the host moves into its
        // installation folder.
        const kyr2host::Result read = kyr2host::ReadEvents(options.events, events, MakeAbsolute);
        if (!read) {
            err << "kyr2sim: " << read.message << "\n";
            return 1;
        }
    }
    // Needs the events, whose save verbs name outputs too, and must come before any output is
    // opened.
    if (const std::string clash = OutputClash(options, events); !clash.empty()) {
        err << "kyr2sim: " << clash << "\n";
        return 2;
    }
    // The outputs are written aside and put in place only when the run is done.
    std::string error;
    std::unique_ptr<kyr2host::OutputFile> trace, save, plot;
    const auto open = [&error](const std::filesystem::path& file,
                               std::unique_ptr<kyr2host::OutputFile>& output) {
        // An empty name counts as success and leaves the pointer null, which later code reads as
        // "not asked for".
        return file.empty() || (output = kyr2host::OutputFile::Open(file, error)) != nullptr;
    };
    if (!open(options.trace, trace) || !open(options.save, save) || !open(options.plot, plot)) {
        err << "kyr2sim: " << error << "\n";
        return 1;
    }

    // Taken from the whole steps, not from --until: 1 s at 0.3 s is 4 steps, so the end is 1.2 s.
    const double end = static_cast<double>(*steps) * options.dt;
    // The plot reads the trace as it is written, and its marks from the log.
    MotionRecord motion(options.dt, end / kPlotPoints);
    std::vector<TimelineMark> marks;
    // With no trace file the tee gets a null stream, and the rows still reach the motion record,
    // so --plot works without --trace. The tee, its stream and `note` are declared before the
    // simulation that uses them, so they outlive it on early returns too.
    LineTee traceTee(trace ? &trace->stream() : nullptr,
                     [&motion](std::string_view row) { motion.AddTraceRow(row); });
    std::ostream traceCopy(&traceTee);
    // --quiet silences the log lines but not the plot's marks, which are read from the same text.
    const auto note = [&](double simt, const std::string& text) {
        if (!options.quiet) LogLine(out, simt, text);
        if (plot) NoteMark(simt, text, marks);
    };

    kyr2host::SimulationOptions simOptions;
    simOptions.root = options.root;
    simOptions.seed = options.seed;
    simOptions.trace = plot ? &traceCopy : trace ? &trace->stream() : nullptr;
    if (!options.quiet || plot) simOptions.log = note;
    if (!options.quiet) {
        LogLine(out, 0, "root " + options.root.string() + RootFrom(options));
        for (const kyr2host::OutputFile* output : {trace.get(), save.get(), plot.get()}) {
            if (output == nullptr) continue;
            for (const std::string& removed : output->removedStale()) LogLine(out, 0, removed);
        }
    }
    // Held by pointer so that it can be ended by hand before the plot is drawn.
    auto sim = std::make_unique<kyr2host::Simulation>(std::move(simOptions));
    const kyr2host::Result loaded = sim->LoadScenario(options.scenario);
    if (!loaded) {
        err << "kyr2sim: " << loaded.message << "\n";
        return 1;
    }
    std::vector<kyr2host::LaterName> later;
    // Names the scenario does not hold yet are collected in `later` and only logged; a failed
    // check ends the run before its first step.
    if (const kyr2host::Result checked = kyr2host::CheckEvents(*sim, events, later); !checked) {
        err << "kyr2sim: " << checked.message << "\n";
        return 1;
    }
    for (const kyr2host::LaterName& name : later) {
        if (!options.quiet) {
            LogLine(out, 0,
                    "events: " + kyr2host::Echo(name.name) +
                        " is not in the scenario; checked when due (first at " + name.location +
                        ")");
        }
    }

    // The added 1 keeps the divisor above zero for runs under 100 steps; 250 steps report at every
    // third.
    const uint64_t progressEvery = *steps / 100 + 1;
    kyr2host::ScriptSteps run;
    run.dt = options.dt;
    run.steps = *steps;
    run.stopRequested = [] { return g_stopSignal != 0; };
    if (progress) {
        run.stepDone = [&](uint64_t k) {
            if (k % progressEvery == 0) ShowProgress(err, sim->SimTime(), end);
        };
    }
    const kyr2host::ScriptOutcome outcome = kyr2host::RunEventScript(*sim, events, run);
    if (!outcome.result) {
        // Ends the progress line so that the message starts on a line of its own.
        if (progress) err << "\n";
        err << "kyr2sim: " << outcome.result.message << "\n";
        return 1;
    }
    // The count of events done is also the index of the first one left over.
    const size_t next = outcome.eventsDone;
    // Read once, so that the warning, the messages and the exit status agree even if a signal
    // arrives later.
    const int stopSignal = g_stopSignal;
    if (progress) {
        ShowProgress(err, sim->SimTime(), end);
        err << "\n";
    }
    // Leftover events are expected when a signal cut the run short, so they are reported only for
    // a full run.
    if (stopSignal == 0 && next < events.size()) {
        err << "kyr2sim: " << events.size() - next << " event(s) after the end of the run ("
            << events[next].location << " and later) were not carried out\n";
    }
    // Time and step count are copied now because the simulation is gone by the time they are
    // reported.
    const double simt = sim->SimTime();
    const uint64_t stepsDone = sim->StepCount();
    if (save) {
        if (const kyr2host::Result written = sim->SaveTo(save->stream()); !written) {
            err << "kyr2sim: " << options.save.string() << ": not saved: " << written.message
                << "\n";
            return 1;
        }
    }
    // NoteMark recognises a save by this opening wording; changing it here alone would lose the
    // mark on the plot.
    const std::string saved = "scenario saved in " + options.save.string();
    // The plug-ins end before the trace is closed: their last rows go in too.
    sim.reset();
    if (plot) {
        if (save) NoteMark(simt, saved, marks);
        // Holds the motions up to the time reached, which is short of `end` when a signal stopped
        // the run.
        motion.Finish(simt);
        WriteMotionPlot(plot->stream(), options.scenario.stem().string(), motion.vessels(), marks,
                        simt);
    }
    // The trace follows the save and the plot comes last, the order that OutputClash's messages
    // about replaced files rely on.
    error = PutInPlace({save.get(), trace.get(), plot.get()});
    if (!error.empty()) {
        err << "kyr2sim: " << error << "\n";
        return 1;
    }
    // Logged only now, since the file is not in place until the commit has succeeded.
    if (save && !options.quiet) LogLine(out, simt, saved);
    if (plot && !options.quiet) LogLine(out, simt, "motion plot saved in " + options.plot.string());
    if (stopSignal != 0) {
        const std::string stopped = std::string("stopped by ") + SignalName(stopSignal) +
                                    " at the end of step " + std::to_string(stepsDone);
        const std::string saved =
            save ? "; the scenario as at this step is saved in " + options.save.string() : "";
        if (!options.quiet) LogLine(out, simt, stopped + saved);
        err << "kyr2sim: " << stopped << saved << "\n";
        // A stopped run still has its outputs in place by now; SIGINT (2) gives 130 and SIGTERM
        // (15) gives 143.
        return 128 + stopSignal;
    }
    return 0;
}

}  // namespace kyr2sim
