// What one station module costs the host per step: N vessels of one class,
// free of each other, their mechanisms open and following the Sun, stepped
// without call recording or trace.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_world.h"
#include "module_classes.h"

namespace {

void StepModules(benchmark::State& state) {
    const kyr2bench::ModuleClass& module = kyr2bench::kModuleClasses[state.range(0)];
    const int count = static_cast<int>(state.range(1));
    std::string scenario =
        "BEGIN_ENVIRONMENT\n  Sun 0 119678296553 89758722414\nEND_ENVIRONMENT\nBEGIN_SHIPS\n";
    for (int i = 0; i < count; ++i) {
        scenario += "V" + std::to_string(i) + ":" + module.className +
                    "\n  STATUS Orbiting Earth\n  RPOS 6771000 " + std::to_string(i * 50) +
                    " 0\n  RVEL 0 0 0\n  AROT 0 0 0\n" + module.lines + "END\n";
    }
    scenario += "END_SHIPS\n";
    kyr2bench::BenchWorld world;
    if (!world.Load(state, scenario)) return;
    state.SetLabel(module.className);
    for (auto _ : state) world.sim->Step(0.05);
    kyr2bench::ReportPerVessel(state, kyr2bench::kPerVesselStep, count);
}

BENCHMARK(StepModules)->ArgsProduct({{0, 1, 2, 3, 4}, {10, 100}});

}  // namespace
