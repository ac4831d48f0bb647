// The host's cost per vessel and step: N test vessels, each with its main
// engine burning, stepped without call recording or trace.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_world.h"
#include "host_test_class.h"

namespace {

void StepVessels(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    kyr2bench::BenchWorld world;
    kyr2test::WriteHostTestClass(world.root);
    std::string scenario = "BEGIN_SHIPS\n";
    for (int i = 0; i < count; ++i) {
        scenario += "V" + std::to_string(i) + ":HostTest\n  QUIET\n  RPOS " +
                    std::to_string(i * 10) + " 7000000 0\nEND\n";
    }
    scenario += "END_SHIPS\n";
    if (!world.Load(state, scenario)) return;
    for (int i = 0; i < count; ++i) world.sim->Thrust("V" + std::to_string(i), THGROUP_MAIN, 0.01);
    for (auto _ : state) world.sim->Step(0.01);
    state.SetItemsProcessed(state.iterations() * count);
    kyr2bench::ReportPerVessel(state, kyr2bench::kPerVesselStep, count);
}

BENCHMARK(StepVessels)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
