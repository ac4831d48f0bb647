#include "run_benchmarks.h"

#include <chrono>
#include <filesystem>
#include <sstream>

#include "bench_world.h"
#include "fleet.h"
#include "process_memory.h"
#include "runner.h"
#include "shared_world.h"

namespace kyr2bench {

namespace {

namespace fs = std::filesystem;

constexpr double kStationUntil = 200;  // s, as `make demo` runs it

// Wall seconds of one run of the command's runner; negative when it failed.
double TimedRun(const kyr2sim::RunOptions& options) {
    std::ostringstream out, err;
    const auto start = std::chrono::steady_clock::now();
    const int status = kyr2sim::Run(options, out, err, false);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return status == 0 ? took.count() : -1;
}

// The bundled whole-station scenario with its events at the default step, as
// `make demo` runs it but without its log: the run's time less that of a run
// of no steps (loading, the events at 0 s, tear-down).
void RunStation(benchmark::State& state) {
    ReleaseSharedWorld();
    kyr2test::TempRoot root;
    kyr2sim::RunOptions whole;
    whole.root = root.path();
    whole.scenario = root.path() / "Scenarios" / "Kyr-2 station.scn";
    whole.events = root.path() / "Scenarios" / "Kyr-2 station.events";
    whole.until = kStationUntil;
    whole.quiet = true;
    kyr2sim::RunOptions startUp = whole;
    startUp.until.reset();
    startUp.steps = 0;
    double stepping = 0;
    for (auto _ : state) {
        const double total = TimedRun(whole), start = TimedRun(startUp);
        if (total < 0 || start < 0) {
            state.SkipWithError("the station scenario did not run");
            return;
        }
        state.SetIterationTime(total - start);
        stepping += total - start;
    }
    state.counters[kRealTimeFactor] =
        kStationUntil * static_cast<double>(state.iterations()) / stepping;
}

// A fleet of turbine units read from its file as `kyr2sim` reads it: the
// simulation made, the scenario loaded, all ended again; and the most memory
// the process held meanwhile beyond what it held before.
void LoadFleet(benchmark::State& state, int units) {
    ReleaseSharedWorld();
    kyr2test::TempRoot root;
    const fs::path file =
        root.Write("Scenarios/fleet.scn",
                   kyr2test::TurbineFleetScenario(units, kyr2test::FleetMotion::Orbiting));
    kyr2host::SimulationOptions options;
    options.root = root.path();
    if (!StartMemoryPeak()) {
        state.SkipWithError("the peak of resident memory cannot be started again");
        return;
    }
    const size_t before = ResidentBytes();
    for (auto _ : state) {
        kyr2host::Simulation sim(options);
        if (!sim.LoadScenario(file)) {
            state.SkipWithError("the fleet did not load");
            return;
        }
    }
    state.counters[kPeakPerVessel] = static_cast<double>(PeakResidentBytes() - before) / units;
    ReportPerVessel(state, kPerVesselLoad, units);
}

void SaveFleet(benchmark::State& state, int units) {
    ReleaseSharedWorld();
    BenchWorld world;
    if (!world.Load(state,
                    kyr2test::TurbineFleetScenario(units, kyr2test::FleetMotion::Orbiting))) {
        return;
    }
    const fs::path file = world.root.path() / "saved.scn";
    for (auto _ : state) {
        if (!world.sim->Save(file)) {
            state.SkipWithError("the fleet was not saved");
            return;
        }
    }
    ReportPerVessel(state, kPerVesselSave, units);
}

// Each load or save of the large fleet takes a second or more: a fixed
// count, so that Google Benchmark does not load it again to find one.
constexpr int kLoadIterations = 1;
constexpr int kSaveIterations = 3;

}  // namespace

void RegisterRunBenchmarks(const FleetSizes& sizes) {
    benchmark::RegisterBenchmark(kStationName, RunStation)->UseManualTime();
    benchmark::RegisterBenchmark(LoadName(sizes.huge).c_str(), LoadFleet, sizes.huge)
        ->Iterations(kLoadIterations);
    benchmark::RegisterBenchmark(SaveName(sizes.huge).c_str(), SaveFleet, sizes.huge)
        ->Iterations(kSaveIterations);
}

}  // namespace kyr2bench
