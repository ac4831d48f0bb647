// The kernel is the turbine unit's own arithmetic: from the frames and the
// gimbals of a fleet the host has loaded, many steps of the kernel leave
// every gimbal angle where as many steps through the host leave the unit's,
// to the last bit: while they turn to find the Sun, when they land on it,
// while they follow it, and for units that see it within the dead-band.
// With the orbit kernel before it, the same holds for units in orbit, and
// every unit's place and velocity are the host's.
#include <gtest/gtest.h>
#include <kyr2host/simulation.h>
#include <kyr2host/test_view.h>

#include <cmath>
#include <string>
#include <vector>

#include "fleet.h"
#include "kernel_units.h"
#include "temp_root.h"

namespace {

constexpr int kUnits = 60;
constexpr double kDt = 0.1;  // s
constexpr int kSteps = 700;  // long enough for every gimbal to come to rest on the Sun

// Units whose x axis points nearly at the fleet's Sun (0, 0.8, 0.6), one of
// them within the dead-band, whichever way the angles turn.
const char* const kNearAxisUnits =
    "X0:Kyr2_93/KVRU\n  STATUS Orbiting Earth\n  RPOS 6771000 0 -100\n  RVEL 0 0 0\n"
    "  AROT 36.87 0 90\n  DEPLOY 1 1.0000\nEND\n"
    "X1:Kyr2_93/KVRU\n  STATUS Orbiting Earth\n  RPOS 6771000 0 -200\n  RVEL 0 0 0\n"
    "  AROT -36.87 0 90\n  DEPLOY 1 1.0000\nEND\n"
    "X2:Kyr2_93/KVRU\n  STATUS Orbiting Earth\n  RPOS 6771000 0 -300\n  RVEL 0 0 0\n"
    "  AROT 36.87 0 -90\n  DEPLOY 1 1.0000\nEND\n"
    "X3:Kyr2_93/KVRU\n  STATUS Orbiting Earth\n  RPOS 6771000 0 -400\n  RVEL 0 0 0\n"
    "  AROT -36.87 0 -90\n  DEPLOY 1 1.0000\nEND\n";

std::string Scenario() {
    std::string scenario = kyr2test::TurbineFleetScenario(kUnits, kyr2test::FleetMotion::Still);
    return scenario.insert(scenario.rfind("END_SHIPS"), kNearAxisUnits);
}

// The Sun's angle from the unit's x axis, radians.
double SunFromX(const kyr2bench::KernelUnit& unit, const VECTOR3& sun) {
    const VECTOR3 local = tmul(unit.rotation, sun - unit.pos);
    return std::acos(local.x / length(local));
}

TEST(TurbineKernel, TurnsAsTheUnitDoesToTheLastBit) {
    kyr2test::TempRoot root;
    kyr2host::SimulationOptions options;
    options.root = root.path();
    kyr2host::Simulation sim(options);
    ASSERT_TRUE(sim.LoadScenarioText(Scenario(), "fleet.scn"));
    std::vector<kyr2bench::KernelUnit> kernel = kyr2bench::KernelUnitsOf(sim);
    const VECTOR3 sun = kyr2bench::SunPosition();
    ASSERT_EQ(kernel.size(), kUnits + 4u);

    int withinDeadBand = 0;
    for (const kyr2bench::KernelUnit& unit : kernel) {
        if (SunFromX(unit, sun) < 3 * RAD) ++withinDeadBand;
    }
    EXPECT_GE(withinDeadBand, 1);

    for (int i = 0; i < kSteps; ++i) {
        sim.Step(kDt);
        kyr2bench::StepUnits(kernel, sun, kDt);
    }
    const std::vector<std::string> names = kyr2host::VesselNames(sim);
    int turned = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const kyr2host::VesselView view = *kyr2host::ViewVessel(sim, names[i]);
        // The frames have not moved: both computed from the same inputs.
        EXPECT_EQ(view.globalPos.x, kernel[i].pos.x);
        EXPECT_EQ(view.globalPos.y, kernel[i].pos.y);
        EXPECT_EQ(view.globalPos.z, kernel[i].pos.z);
        EXPECT_EQ(view.animations[0].state, kernel[i].trackState1);
        EXPECT_EQ(view.animations[1].state, kernel[i].trackState2);
        if (view.animations[0].setCount > 1 && view.animations[1].setCount > 1) ++turned;
    }
    EXPECT_GE(turned, kUnits);
}

TEST(OrbitKernel, MovesAndTurnsAsTheHostDoesToTheLastBit) {
    kyr2test::TempRoot root;
    kyr2host::SimulationOptions options;
    options.root = root.path();
    kyr2host::Simulation sim(options);
    ASSERT_TRUE(sim.LoadScenarioText(
        kyr2test::TurbineFleetScenario(kUnits, kyr2test::FleetMotion::Orbiting), "fleet.scn"));
    std::vector<kyr2bench::KernelUnit> kernel = kyr2bench::KernelUnitsOf(sim);
    std::vector<kyr2bench::KernelOrbit> orbits = kyr2bench::KernelOrbitsOf(sim);
    const VECTOR3 sun = kyr2bench::SunPosition();
    const kyr2bench::KernelPlanet planet = kyr2bench::Planet();
    const std::vector<kyr2bench::KernelUnit> start = kernel;

    for (int i = 0; i < kSteps; ++i) {
        sim.Step(kDt);
        kyr2bench::CoastUnits(kernel, orbits, planet, kDt);
        kyr2bench::StepUnits(kernel, sun, kDt);
    }
    const std::vector<std::string> names = kyr2host::VesselNames(sim);
    ASSERT_EQ(names.size(), kernel.size());
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const kyr2host::VesselView view = *kyr2host::ViewVessel(sim, names[i]);
        EXPECT_GT(length(view.globalPos - start[i].pos), 500e3);  // m along the orbit
        EXPECT_EQ(view.globalPos.x, kernel[i].pos.x);
        EXPECT_EQ(view.globalPos.y, kernel[i].pos.y);
        EXPECT_EQ(view.globalPos.z, kernel[i].pos.z);
        EXPECT_EQ(view.globalVel.x, orbits[i].vel.x);
        EXPECT_EQ(view.globalVel.y, orbits[i].vel.y);
        EXPECT_EQ(view.globalVel.z, orbits[i].vel.z);
        EXPECT_EQ(view.animations[0].state, kernel[i].trackState1);
        EXPECT_EQ(view.animations[1].state, kernel[i].trackState2);
    }
}

}  // namespace
