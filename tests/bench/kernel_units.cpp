#include "kernel_units.h"

#include <kyr2host/test_view.h>

#include <string>

namespace kyr2bench {

namespace {

// The unit creates the animations of its gimbal axes first, in axis order.
constexpr size_t kAxis1Animation = 0;
constexpr size_t kAxis2Animation = 1;

}  // namespace

std::vector<KernelUnit> KernelUnitsOf(kyr2host::Simulation& sim) {
    std::vector<KernelUnit> units;
    for (const std::string& name : kyr2host::VesselNames(sim)) {
        const kyr2host::VesselView view = *kyr2host::ViewVessel(sim, name);
        KernelUnit unit;
        unit.rotation = view.rotation;
        unit.pos = view.globalPos;
        unit.trackState1 = unit.trackTarget1 = view.animations[kAxis1Animation].state;
        unit.trackState2 = unit.trackTarget2 = view.animations[kAxis2Animation].state;
        units.push_back(unit);
    }
    return units;
}

VECTOR3 SunPosition() {
    VECTOR3 sun{0, 0, 0};
    oapiGetGlobalPos(oapiGetObjectByName("Sun"), &sun);
    return sun;
}

}  // namespace kyr2bench
