/*
 * Copies the host's vessels into the plain structures the bench kernels step, so both start from
 * the same state. It only reads the simulation, after a scenario is loaded.
 */
#include "kernel_units.h"

#include <kyr2host/test_view.h>

#include <string>

namespace kyr2bench {

namespace {

// The unit creates the animations of its gimbal axes first, in axis order.
constexpr size_t kAxis1Animation = 0;
constexpr size_t kAxis2Animation = 1;

// The view must hold at least two animations. Targets start equal to the states.
KernelUnit UnitOf(const kyr2host::VesselView& view) {
    KernelUnit unit;
    unit.rotation = view.rotation;
    unit.pos = view.globalPos;
    unit.trackState1 = unit.trackTarget1 = view.animations[kAxis1Animation].state;
    unit.trackState2 = unit.trackTarget2 = view.animations[kAxis2Animation].state;
    return unit;
}

KernelOrbit OrbitOf(const kyr2host::VesselView& view) {
    // The pull stays zero, so the first coasting step computes it afresh.
    KernelOrbit orbit;
    orbit.vel = view.globalVel;
    orbit.mass = view.mass;
    return orbit;
}

// What `make` makes of every vessel's view, in the host's index order.
template <typename Made>
std::vector<Made> OfEveryVessel(kyr2host::Simulation& sim,
                                Made (*make)(const kyr2host::VesselView&)) {
    std::vector<Made> made;
    // One order for units and orbits: CoastUnits pairs them by index.
    for (const std::string& name : kyr2host::VesselNames(sim)) {
        made.push_back(make(*kyr2host::ViewVessel(sim, name)));
    }
    return made;
}

}  // namespace

std::vector<KernelUnit> KernelUnitsOf(kyr2host::Simulation& sim) {
    return OfEveryVessel(sim, UnitOf);
}

std::vector<KernelOrbit> KernelOrbitsOf(kyr2host::Simulation& sim) {
    return OfEveryVessel(sim, OrbitOf);
}

VECTOR3 SunPosition() {
    VECTOR3 sun{0, 0, 0};
    oapiGetGlobalPos(oapiGetObjectByName("Sun"), &sun);
    return sun;
}

KernelPlanet Planet() {
    // Only the position is read; gm and radius keep their defaults.
    KernelPlanet planet;
    oapiGetGlobalPos(oapiGetObjectByName("Earth"), &planet.pos);
    return planet;
}

}  // namespace kyr2bench
