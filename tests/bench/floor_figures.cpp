/*
 * Gathers benchmark results as they are reported and prints them as Markdown tables against fixed
 * goals. The collector files each run's counters under its benchmark's name; the row functions
 * later build the same name and look the value up, so the summary must be printed after the
 * benchmarks have run. A figure that was never collected gives a "not run" row instead of an
 * error. Times are kept in seconds and memory in bytes, and are scaled only when written.
 */
#include "floor_figures.h"

#include <cstdio>

#include "bench_world.h"
#include "module_classes.h"

namespace kyr2bench {

namespace {

// The goals the host is held to.
constexpr double kStepGoal = 1.5;           // times the kernel, per vessel and step
// The share is the fleet's time less the kernel's, so this bounds how far the cost per vessel may
// rise with fleet size.
constexpr double kGrowthGoal = 1.2;         // host's share, large fleet over small
constexpr double kRealTimeGoal = 100000;    // times real time, whole station, one core
constexpr double kLoadGoal = 5e-6;          // s per vessel
constexpr double kSaveGoal = 2e-6;          // s per vessel
constexpr double kMemoryGoal = 8 * 1024.0;  // bytes per vessel

// The format must take exactly one double; it may carry text around it, as " -> %.1f ns" does.
// Results longer than 63 characters are cut off.
std::string Number(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A whole number with its thousands set apart: 52,345.
std::string Grouped(double value) {
    std::string digits = Number("%.0f", value);
    // Works from the right, so an inserted comma never shifts the places still to come. 100000 has
    // six digits: one comma goes in at 3, giving 100,000, and the loop ends at 0 before a leading
    // comma could be added.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
    return digits;
}

std::string Units(int count) {
    return Grouped(count) + " units";
}

std::string Ratio(double ratio) {
    return Number("%.2f", ratio);
}

void Row(std::ostream& out, const std::string& figure, const std::string& measured,
         const std::string& goal, const std::string& ratio) {
    out << "| " << figure << " | " << measured << " | " << goal << " | " << ratio << " |\n";
}

// Keeps the row in its table with all four cells filled, so the table holds its shape when a
// benchmark was filtered out or failed.
void NotRun(std::ostream& out, const std::string& figure, const std::string& goal) {
    Row(out, figure, "not run", goal, "-");
}

constexpr double kNano = 1e9, kMicro = 1e6;

void FloorRows(std::ostream& out, const FigureCollector& figures, int units) {
    const std::string figure = "bare arithmetic of a unit's step, " + Units(units);
    const auto kernel = figures.Best(KernelName(units), kPerVesselStep);
    if (!kernel) return NotRun(out, figure, "(the floor)");
    std::string measured = Number("%.1f ns", *kernel * kNano);
    // The orbit figure is optional: without it the row still shows the plain floor.
    if (auto orbit = figures.Best(KernelInOrbitName(units), kPerVesselStep)) {
        measured += Number("; %.1f ns with the orbit", *orbit * kNano);
    }
    Row(out, figure, measured, "(the floor)", "-");
}

void StepRow(std::ostream& out, const FigureCollector& figures, int units) {
    const std::string figure = "cost per vessel-step, " + Units(units);
    const std::string goal = Number("at most %.1fx the floor", kStepGoal);
    const auto kernel = figures.Best(KernelName(units), kPerVesselStep);
    const auto total = figures.Best(FleetName(units), kPerVesselStep);
    if (!kernel || !total) return NotRun(out, figure, goal);
    // The ratio divides this multiple by the goal once more: 300 ns over a floor of 250 ns is
    // 1.20x, which against 1.5x shows as 0.80.
    const double times = *total / *kernel;
    // The bracket opened here is closed in the call to Row, after the optional orbit part.
    std::string measured = Number("%.1f ns", *total * kNano) + Number(" (%.2fx the floor", times);
    if (auto orbit = figures.Best(KernelInOrbitName(units), kPerVesselStep)) {
        measured += Number("; %.2fx with the orbit", *total / *orbit);
    }
    Row(out, figure, measured + ")", goal, Ratio(times / kStepGoal));
}

void ShareRow(std::ostream& out, const FigureCollector& figures, const FleetSizes& sizes) {
    const std::string figure =
        "host's own share, " + Grouped(sizes.small) + " -> " + Units(sizes.large);
    const std::string goal = Number("at most %.1fx growth", kGrowthGoal);
    double share[2];
    const int units[2] = {sizes.small, sizes.large};
    for (int i = 0; i < 2; ++i) {
        const auto kernel = figures.Best(KernelName(units[i]), kPerVesselStep);
        const auto total = figures.Best(FleetName(units[i]), kPerVesselStep);
        if (!kernel || !total) return NotRun(out, figure, goal);
        // What is left after taking off the bare arithmetic for the same number of units. With 50
        // - 40 = 10 ns in the small fleet and 62 - 50 = 12 ns in the large, growth is 1.20x and
        // the ratio 1.00.
        share[i] = (*total - *kernel) * kNano;
    }
    const double growth = share[1] / share[0];
    Row(out, figure,
        Number("%.1f", share[0]) + Number(" -> %.1f ns", share[1]) +
            Number(" (%.2fx growth)", growth),
        goal, Ratio(growth / kGrowthGoal));
}

void StationRow(std::ostream& out, const FigureCollector& figures) {
    const std::string figure = "whole-station scenario, step 0.05 s";
    const std::string goal = "at least " + Grouped(kRealTimeGoal) + "x real time";
    const auto factor = figures.Best(kStationName, kRealTimeFactor);
    if (!factor) return NotRun(out, figure, goal);
    // More is better here, so the goal is divided by the measurement to keep 1.00 or less as a
    // pass: 200,000x gives 0.50.
    Row(out, figure, Grouped(*factor) + "x real time", goal, Ratio(kRealTimeGoal / *factor));
}

// A per-vessel figure of the large fleet: loading, saving, memory.
struct PerVesselFigure {
    // A printf format with exactly one %s, which receives the unit count.
    const char* what;  // "loading", ...
    std::string (*benchmark)(int units);
    const char* counter;
    double scale;  // to the unit shown
    const char* unit;
    // Compared with the raw counter; `scale` touches only the text, so 5e-6 s is shown as 5 us and
    // 8192 bytes as 8 KiB.
    double goal;  // in the counter's unit
};

// Loading and peak memory are two counters of the same load benchmark, so both rows go missing
// together if it fails.
const PerVesselFigure kPerVesselFigures[] = {
    {"loading %s, set-up and tear-down", LoadName, kPerVesselLoad, kMicro, "us", kLoadGoal},
    {"saving %s", SaveName, kPerVesselSave, kMicro, "us", kSaveGoal},
    {"peak memory, %s", LoadName, kPeakPerVessel, 1 / 1024.0, "KiB", kMemoryGoal},
};

void PerVesselRow(std::ostream& out, const FigureCollector& figures, const PerVesselFigure& row,
                  int units) {
    char figure[96];
    std::snprintf(figure, sizeof figure, row.what, Units(units).c_str());
    const std::string goal =
        Number("at most %.0f ", row.goal * row.scale) + row.unit + " per vessel";
    const auto value = figures.Best(row.benchmark(units), row.counter);
    if (!value) return NotRun(out, figure, goal);
    Row(out, figure, Number("%.2f ", *value * row.scale) + row.unit + " per vessel", goal,
        Ratio(*value / row.goal));
}

void ModuleRows(std::ostream& out, const FigureCollector& figures, int units) {
    out << "\n| module's clbkPostStep, called directly (" << Units(units)
        << ", Sun still) | measured | the floor, Sun still | ratio |\n|---|---|---|---|\n";
    // The modules are stepped with the Sun still, so they are set against the kernel run the same
    // way. Without this one figure every module's row reads "not run".
    const auto kernel = figures.Best(KernelHoldingName(units), kPerVesselStep);
    for (const ModuleClass& module : kModuleClasses) {
        const auto step = figures.Best(ModuleStepName(module.className), kPerVesselStep);
        if (!step || !kernel) {
            NotRun(out, module.className, "-");
            continue;
        }
        Row(out, module.className, Number("%.1f ns", *step * kNano),
            Number("%.1f ns", *kernel * kNano), Ratio(*step / *kernel));
    }
    out << "\nThe floor follows the Sun on two axes, as the turbine unit does; the service "
           "module and both platform sections follow it on one, the airlock module not at "
           "all.\n";
}

}  // namespace

// These names are both what benchmarks are registered under and the keys for looking up results.
// Registering under any other string leaves the figure's row at "not run".
std::string KernelName(int units) {
    return "kernel/" + std::to_string(units);
}
std::string KernelHoldingName(int units) {
    return "kernel_sun_still/" + std::to_string(units);
}
std::string KernelInOrbitName(int units) {
    return "kernel_in_orbit/" + std::to_string(units);
}
std::string FleetName(int units) {
    return "fleet/" + std::to_string(units);
}
std::string ModuleStepName(const char* className) {
    return std::string("module_step/") + className;
}
std::string LoadName(int units) {
    return "load/" + std::to_string(units);
}
std::string SaveName(int units) {
    return "save/" + std::to_string(units);
}

void FigureCollector::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Failed runs would add meaningless values, and aggregates such as the mean or median are
        // not measurements of their own, so neither may compete for the best.
        if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
        // The function name leaves out suffixes such as the iteration count that the library adds
        // to the full name, so it matches what LoadName and the others return.
        auto& best = best_[run.run_name.function_name];
        for (const auto& [name, counter] : run.counters) {
            const bool moreIsBetter = name == kRealTimeFactor;
            // Inserts the first value seen; after that `kept` points to the earlier one, replaced
            // only by a better. Repetitions of 240, 225 and 230 ns leave 225.
            auto [kept, fresh] = best.emplace(name, counter.value);
            if (!fresh &&
                (moreIsBetter ? counter.value > kept->second : counter.value < kept->second)) {
                kept->second = counter.value;
            }
        }
    }
    // The console gets all runs, including those skipped above.
    ConsoleReporter::ReportRuns(runs);
}

// Empty both when the benchmark has no kept run and when it lacks this counter; callers must test
// before dereferencing.
std::optional<double> FigureCollector::Best(const std::string& benchmark,
                                            const std::string& counter) const {
    const auto runs = best_.find(benchmark);
    if (runs == best_.end()) return std::nullopt;
    const auto value = runs->second.find(counter);
    if (value == runs->second.end()) return std::nullopt;
    return value->second;
}

void PrintSummary(std::ostream& out, const FigureCollector& figures, const FleetSizes& sizes) {
    out << "\n| figure | measured | goal | ratio |\n|---|---|---|---|\n";
    FloorRows(out, figures, sizes.small);
    FloorRows(out, figures, sizes.large);
    StepRow(out, figures, sizes.small);
    StepRow(out, figures, sizes.large);
    ShareRow(out, figures, sizes);
    StationRow(out, figures);
    for (const PerVesselFigure& row : kPerVesselFigures) {
        // Loading, saving and memory are measured on the huge fleet only, so the lookup must use
        // that size.
        PerVesselRow(out, figures, row, sizes.huge);
    }
    out << "\nratio: the measured figure over its goal (for real time, the goal over the "
           "measured figure); 1.00 or less meets the goal. Each figure is the best of its "
           "repetitions; the floor is the same arithmetic without the host, measured in this "
           "run; with the orbit, it also moves each unit along its orbit as the host does, "
           "which the floor leaves out.\n";
    ModuleRows(out, figures, sizes.small);
}

}  // namespace kyr2bench
