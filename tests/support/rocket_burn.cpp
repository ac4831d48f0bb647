/*
 * Works out a burn in closed form from a constant mass flow, and checks exactly that a vessel with
 * dry tanks did not move.
 */
#include "rocket_burn.h"

#include <gtest/gtest.h>

#include <cmath>

#include "view_checks.h"

namespace kyr2test {

RocketBurn ByRocketEquation(double thrust, double isp, double startMass, double seconds) {
    // An exhaust speed in m/s makes thrust / isp a flow in kg/s: 5000 N at 2500 m/s for 10 s uses
    // 20 kg. The total must stay below startMass for the logarithm to be finite.
    const double propellant = thrust / isp * seconds;
    return {propellant, isp * std::log(startMass / (startMass - propellant))};
}

void ExpectUnmovedWithEmptyTanks(const kyr2host::VesselView& view, double emptyMass) {
    ASSERT_FALSE(view.propellants.empty()) << "the vessel has no tank";
    for (const kyr2host::PropellantView& tank : view.propellants) EXPECT_EQ(tank.mass, 0.0);
    ExpectVectorNear(view.globalVel, {0, 0, 0}, 0, "velocity");
    ExpectVectorNear(view.angularVel, {0, 0, 0}, 0, "spin");
    EXPECT_EQ(view.mass, emptyMass);
}

}  // namespace kyr2test
