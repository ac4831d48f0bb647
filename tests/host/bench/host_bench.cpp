// The host's cost per vessel and step: N test vessels, each with its main
// engine burning, stepped without call recording or trace.
#include <benchmark/benchmark.h>
#include <kyr2host/simulation.h>

#include <string>

#include "host_test_class.h"
#include "temp_root.h"

namespace {

void StepVessels(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    kyr2test::TempRoot root;
    kyr2test::WriteHostTestClass(root);
    std::string scenario = "BEGIN_SHIPS\n";
    for (int i = 0; i < count; ++i) {
        scenario += "V" + std::to_string(i) + ":HostTest\n  QUIET\n  RPOS " +
                    std::to_string(i * 10) + " 7000000 0\nEND\n";
    }
    scenario += "END_SHIPS\n";
    kyr2host::SimulationOptions options;
    options.root = root.path();
    kyr2host::Simulation sim(options);
    if (!sim.LoadScenarioText(scenario, "bench.scn")) {
        state.SkipWithError("the scenario did not load");
        return;
    }
    for (int i = 0; i < count; ++i) sim.Thrust("V" + std::to_string(i), THGROUP_MAIN, 0.01);
    for (auto _ : state) sim.Step(0.01);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_vessel_step"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(StepVessels)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
