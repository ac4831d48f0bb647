/*
 * Builds a simulation on a private folder for a benchmark and turns measured time into a cost per
 * vessel.
 */
#include "bench_world.h"

namespace kyr2bench {

bool BenchWorld::Load(benchmark::State& state, const std::string& scenario) {
    kyr2host::SimulationOptions options;
    options.root = root.path();
    sim = std::make_unique<kyr2host::Simulation>(options);
    const kyr2host::Result loaded = sim->LoadScenarioText(scenario, "bench.scn");
    if (!loaded) state.SkipWithError(("the scenario did not load: " + loaded.message).c_str());
    return loaded.ok;
}

void ReportPerVessel(benchmark::State& state, const char* counter, int vessels) {
    // The inverted rate is time over iterations times vessels: 10 iterations of 100 vessels in 1
    // ms give 1 us.
    state.counters[counter] =
        benchmark::Counter(static_cast<double>(state.iterations() * vessels),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace kyr2bench
