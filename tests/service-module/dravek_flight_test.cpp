// The service module flying in the host: its thrusters push and turn it as
// tabled, the main engine burns by the rocket equation, and an empty tank
// gives no thrust at all.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rocket_burn.h"
#include "station_vessel.h"

namespace {

using kyr2test::Alone;
using kyr2test::Station;

constexpr double kDt = 0.1;                 // s
constexpr double kIsp = 2992.05;            // m/s
constexpr double kFullMass = 19050 + 2232;  // kg
const int kGroupTypes[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// A full tank, as a scenario's PRPLEVEL line fills it.
const std::vector<std::string> kFullTank = {"PRPLEVEL 0:1"};

TEST(DravekFlight, MainEngineBurnFollowsTheRocketEquation) {
    const double burn = 100;  // s
    Station station(Alone("SM", "Kyr2_93/Dravek", kFullTank));
    ASSERT_TRUE(station.sim.Thrust("SM", 0, 1.0));
    station.Run(burn, kDt);
    const kyr2host::VesselView view = station.View("SM");
    const double used = 2232 - view.propellants.at(0).mass;
    const kyr2test::RocketBurn expected = kyr2test::ByRocketEquation(5880, kIsp, kFullMass, burn);
    EXPECT_NEAR(used, expected.propellant, 0.01 * expected.propellant);
    EXPECT_NEAR(view.mass, kFullMass - expected.propellant, 0.01 * expected.propellant);
    EXPECT_NEAR(view.globalVel.z, expected.speed, 0.01 * expected.speed);
    EXPECT_NEAR(std::hypot(view.globalVel.x, view.globalVel.y), 0, 1e-9);
}

TEST(DravekFlight, EachGroupPushesOrTurnsAsTabled) {
    struct Case {
        int type;
        VECTOR3 force;  // N, on the module
        // Direction of the angular velocity it gives, or zero, in the sense
        // of the simulator's VROT: +x pitches up, +y yaws left, +z banks right.
        VECTOR3 turn;
    };
    const Case cases[] = {
        {0, {0, 0, 5880}, {0, 0, 0}}, {1, {0, 0, -822}, {0, 0, 0}},  {3, {0, 0, 0}, {1, 0, 0}},
        {4, {0, 0, 0}, {-1, 0, 0}},   {11, {0, 1644, 0}, {0, 0, 0}}, {12, {0, -1644, 0}, {0, 0, 0}},
        {5, {0, 0, 0}, {0, 1, 0}},    {6, {0, 0, 0}, {0, -1, 0}},    {10, {-1644, 0, 0}, {0, 0, 0}},
        {9, {1644, 0, 0}, {0, 0, 0}}, {7, {0, 0, 0}, {0, 0, -1}},    {8, {0, 0, 0}, {0, 0, 1}},
        {13, {0, 0, 822}, {0, 0, 0}}, {14, {0, 0, -822}, {0, 0, 0}},
    };
    const double burn = 1;  // s
    for (const Case& c : cases) {
        SCOPED_TRACE("group type " + std::to_string(c.type));
        Station station(Alone("SM", "Kyr2_93/Dravek", kFullTank));
        ASSERT_TRUE(station.sim.Thrust("SM", c.type, 1.0));
        station.Run(burn, kDt);
        const kyr2host::VesselView view = station.View("SM");
        const VECTOR3 dv = c.force * (burn / kFullMass);
        EXPECT_NEAR(length(view.globalVel - dv), 0, 0.01 * length(dv) + 1e-9);
        if (length(c.turn) == 0) {
            EXPECT_NEAR(length(view.angularVel), 0, 1e-12);
        } else {
            EXPECT_LT(kyr2test::AngleDegrees(view.angularVel, c.turn), 0.5);
        }
    }
}

TEST(DravekFlight, EmptyTankGivesNoThrust) {
    Station station(Alone("SM", "Kyr2_93/Dravek", {"PRPLEVEL 0:0.000000"}));
    for (int type : kGroupTypes) ASSERT_TRUE(station.sim.Thrust("SM", type, 1.0)) << type;
    station.Run(5, kDt);
    const kyr2host::VesselView view = station.View("SM");
    ASSERT_EQ(view.propellants.size(), 1u);
    kyr2test::ExpectUnmovedWithEmptyTanks(view, 19050);
}

}  // namespace
