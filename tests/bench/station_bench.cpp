// What one station module costs the host per step: N vessels of one class,
// free of each other, their mechanisms open and following the Sun, stepped
// without call recording or trace.
#include <benchmark/benchmark.h>
#include <kyr2host/simulation.h>

#include <string>

#include "temp_root.h"

namespace {

struct ModuleClass {
    const char* className;
    const char* lines;  // the module's own scenario lines: open, away from home
};

const ModuleClass kClasses[] = {
    {"Kyr2_93/Dravek", "  DEPLOY 1 1.0000\n  AERIAL 1 1.0000\n  SPROTATE 0.3\n"},
    {"Kyr2_93/TAV-L3", "  DEPLOY 1 1.0000\n  DOCKROTATE 0.2\n"},
    {"Kyr2_93/TAV-R1", "  DEPLOY 1 1.0000\n  RADROTATE 0.2\n"},
    {"Kyr2_93/KVRU", "  DEPLOY 1 1.0000\n  SPROTATE_1 0.3\n  SPROTATE_2 0.1\n"},
    {"Sulm", "  UMMUCREW Ast-Test_Pilot-30-70-80\n"},
};

void StepModules(benchmark::State& state) {
    const ModuleClass& module = kClasses[state.range(0)];
    const int count = static_cast<int>(state.range(1));
    kyr2test::TempRoot root;
    std::string scenario =
        "BEGIN_ENVIRONMENT\n  Sun 0 119678296553 89758722414\nEND_ENVIRONMENT\nBEGIN_SHIPS\n";
    for (int i = 0; i < count; ++i) {
        scenario += "V" + std::to_string(i) + ":" + module.className +
                    "\n  STATUS Orbiting Earth\n  RPOS 6771000 " + std::to_string(i * 50) +
                    " 0\n  RVEL 0 0 0\n  AROT 0 0 0\n" + module.lines + "END\n";
    }
    scenario += "END_SHIPS\n";
    kyr2host::SimulationOptions options;
    options.root = root.path();
    kyr2host::Simulation sim(options);
    if (!sim.LoadScenarioText(scenario, "bench.scn")) {
        state.SkipWithError("the scenario did not load");
        return;
    }
    state.SetLabel(module.className);
    for (auto _ : state) sim.Step(0.05);
    state.counters["ns_per_vessel_step"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(StepModules)->ArgsProduct({{0, 1, 2, 3, 4}, {10, 100}});

}  // namespace
