#include "step_benchmarks.h"

#include <kyr2host/test_view.h>

#include <string>
#include <vector>

#include "fleet.h"
#include "kernel_units.h"
#include "module_classes.h"
#include "shared_world.h"

namespace kyr2bench {

namespace {

constexpr double kStep = 0.1;  // s

// The fleet's units move some 770 m a step along their orbit, so that their
// gimbals follow a Sun that moves in their frames by a little every step.
// The kernel's units stand still: the Sun moves by as much instead.
constexpr VECTOR3 kSunDrift = {0, 0, -7672.6 * kStep};

// Open turbine units in orbit, each in its own orientation.
WorldRecipe TurbineFleet(int units) {
    return {FleetName(units), [units] {
                return kyr2test::TurbineFleetScenario(units, kyr2test::FleetMotion::Orbiting);
            }};
}

// The kernel over the frames of the fleet of as many units, its gimbals where
// the fleet's stand.
void StepKernel(benchmark::State& state, int units, bool sunMoving) {
    BenchWorld* world = SharedWorld(state, TurbineFleet(units));
    if (world == nullptr) return;
    std::vector<KernelUnit> kernel = KernelUnitsOf(*world->sim);
    VECTOR3 sun = SunPosition();
    for (auto _ : state) {
        if (sunMoving) sun = sun + kSunDrift;
        StepUnits(kernel, sun, kStep);
        benchmark::DoNotOptimize(kernel.data());
        benchmark::ClobberMemory();
    }
    ReportPerVessel(state, kPerVesselStep, units);
}

// The kernel after the orbit kernel, as the host steps the fleet: each unit
// moves along its orbit, then turns towards the Sun, which stands still.
void StepKernelInOrbit(benchmark::State& state, int units) {
    BenchWorld* world = SharedWorld(state, TurbineFleet(units));
    if (world == nullptr) return;
    std::vector<KernelUnit> kernel = KernelUnitsOf(*world->sim);
    std::vector<KernelOrbit> orbits = KernelOrbitsOf(*world->sim);
    const VECTOR3 sun = SunPosition();
    const KernelPlanet planet = Planet();
    for (auto _ : state) {
        CoastUnits(kernel, orbits, planet, kStep);
        StepUnits(kernel, sun, kStep);
        benchmark::DoNotOptimize(kernel.data());
        benchmark::DoNotOptimize(orbits.data());
        benchmark::ClobberMemory();
    }
    ReportPerVessel(state, kPerVesselStep, units);
}

void StepFleet(benchmark::State& state, int units) {
    BenchWorld* world = SharedWorld(state, TurbineFleet(units));
    if (world == nullptr) return;
    for (auto _ : state) world->sim->Step(kStep);
    ReportPerVessel(state, kPerVesselStep, units);
}

// A module's own step without the host's loop around it: its vessels stand
// still in free space, so what it costs beyond its arithmetic is the host
// calls it makes.
void StepModuleDirectly(benchmark::State& state, const ModuleClass& module, int vessels) {
    const WorldRecipe recipe = {ModuleStepName(module.className), [&module, vessels] {
                                    return kyr2test::FleetScenario(module.className, module.lines,
                                                                   vessels,
                                                                   kyr2test::FleetMotion::Still);
                                }};
    BenchWorld* world = SharedWorld(state, recipe);
    if (world == nullptr) return;
    std::vector<VESSEL2*> modules;
    for (const std::string& name : kyr2host::VesselNames(*world->sim)) {
        modules.push_back(static_cast<VESSEL2*>(kyr2host::ViewVessel(*world->sim, name)->iface));
    }
    double simt = world->sim->SimTime();
    for (auto _ : state) {
        for (VESSEL2* vessel : modules)
            vessel->clbkPostStep(simt, kStep, 0);  // they read simdt only
        simt += kStep;
    }
    state.SetLabel(module.className);
    ReportPerVessel(state, kPerVesselStep, vessels);
}

}  // namespace

void RegisterStepBenchmarks(const FleetSizes& sizes) {
    for (const int units : {sizes.small, sizes.large}) {
        benchmark::RegisterBenchmark(KernelName(units).c_str(), StepKernel, units, true);
        if (units == sizes.small) {
            benchmark::RegisterBenchmark(KernelHoldingName(units).c_str(), StepKernel, units,
                                         false);
        }
        benchmark::RegisterBenchmark(KernelInOrbitName(units).c_str(), StepKernelInOrbit, units);
        benchmark::RegisterBenchmark(FleetName(units).c_str(), StepFleet, units);
    }
    for (const ModuleClass& module : kModuleClasses) {
        benchmark::RegisterBenchmark(ModuleStepName(module.className).c_str(), StepModuleDirectly,
                                     module, sizes.small);
    }
}

}  // namespace kyr2bench
