#include "run_benchmarks.h"

#include <kyr2host/event_script.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "bench_world.h"
#include "fleet.h"
#include "process_memory.h"
#include "shared_world.h"

namespace kyr2bench {

namespace {

namespace fs = std::filesystem;

constexpr double kStationStep = 0.05;     // s, the command's default
constexpr uint64_t kStationSteps = 4000;  // 200 s, as `make demo` runs it

// The bundled whole-station scenario with its events at the default step, as
// `make demo` runs it but without its log: the time of its steps and events
// alone, measured around them (loading and tear-down lie outside, as they
// are no part of running at real time).
void RunStation(benchmark::State& state) {
    ReleaseSharedWorld();
    kyr2test::TempRoot root;
    const fs::path scenarios = root.path() / "Scenarios";
    std::vector<kyr2host::Event> events;
    if (!kyr2host::ReadEvents(scenarios / "Kyr-2 station.events", events)) {
        state.SkipWithError("the station's events were not read");
        return;
    }
    kyr2host::ScriptSteps run;
    run.dt = kStationStep;
    run.steps = kStationSteps;
    run.stopRequested = [] { return false; };  // the command asks its stop signal
    double stepping = 0;
    for (auto _ : state) {
        kyr2host::SimulationOptions options;
        options.root = root.path();
        kyr2host::Simulation sim(options);
        std::vector<kyr2host::LaterName> later;
        if (!sim.LoadScenario(scenarios / "Kyr-2 station.scn") ||
            !kyr2host::CheckEvents(sim, events, later)) {
            state.SkipWithError("the station scenario did not load");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const kyr2host::ScriptOutcome outcome = kyr2host::RunEventScript(sim, events, run);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!outcome.result) {
            state.SkipWithError("the station scenario did not run");
            return;
        }
        state.SetIterationTime(took.count());
        stepping += took.count();
    }
    state.counters[kRealTimeFactor] = kStationStep * static_cast<double>(kStationSteps) *
                                      static_cast<double>(state.iterations()) / stepping;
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
