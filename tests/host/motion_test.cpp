// Thrust, propellant use, spin, and the reference planet.
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>

#include "host_fixture.h"
#include "rocket_burn.h"
#include "view_checks.h"

namespace kyr2test {
namespace {

// The test vessel: 1000 kg empty, a 100 kg tank, a 1000 N main engine with
// an exhaust speed of 3000 m/s pointing along +z.
constexpr double kEmpty = 1000, kTank = 100, kThrust = 1000, kIsp = 3000;

class ThrustTest : public HostFixture {};

TEST_F(ThrustTest, ABurnChangesVelocityAndPropellantAsThrustMassAndIspSay) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  AROT 0 90 0\n  PRPLEVEL 0:1\nEND\n"));
    ASSERT_TRUE(sim().Thrust("A", THGROUP_MAIN, 1));
    const double burn = 20;  // s
    for (int i = 0; i < 400; ++i) sim().Step(burn / 400);
    const auto a = View("A");
    const RocketBurn expected = ByRocketEquation(kThrust, kIsp, kEmpty + kTank, burn);
    EXPECT_NEAR(a.propellants[0].mass, kTank - expected.propellant, 1e-9);
    VECTOR3 forward;
    a.iface->GlobalRot(_V(0, 0, 1), forward);
    EXPECT_NEAR(dotp(a.globalVel, forward), expected.speed, expected.speed * 1e-3);
    EXPECT_NEAR(length(a.globalVel - forward * dotp(a.globalVel, forward)), 0, 1e-9);
    EXPECT_DOUBLE_EQ(a.mass, kEmpty + a.propellants[0].mass);
}

// A thruster group is named by its type's name and number, as keys are.
TEST_F(ThrustTest, AGroupIsNamedByItsTypesNameAndNumber) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    const struct {
        int type;
        const char* says;
    } cases[] = {
        {THGROUP_MAIN, "thrust A group main (0) level 1"},
        {THGROUP_ATT_PITCHUP, "vessel A has no thruster group pitch up (3)"},
        {THGROUP_ATT_BACK, "vessel A has no thruster group translate back (14)"},
        {20, "vessel A has no thruster group 20"},
        {THGROUP_USER + 1, "vessel A has no thruster group user (65)"},
    };
    for (const auto& c : cases) {
        log_.clear();
        const kyr2host::Result result = sim().Thrust("A", c.type, 1);
        EXPECT_EQ(result ? log_.back() : result.message, c.says) << c.type;
    }
}

TEST_F(ThrustTest, AnEmptyTankGivesNoThrustAndALastDropOnlyItsShare) {
    ASSERT_TRUE(
        LoadShipsInFreeSpace("A:HostTest\n  PRPLEVEL 0:0\nEND\n"
                             "B:HostTest\n  RPOS 100 0 0\n  PRPLEVEL 0:0.0001\nEND\n"));
    ASSERT_TRUE(sim().Thrust("A", THGROUP_MAIN, 1));
    ASSERT_TRUE(sim().Thrust("B", THGROUP_MAIN, 1));
    sim().Step(1.0);
    ExpectUnmovedWithEmptyTanks(View("A"), kEmpty);
    // B's 0.01 kg feed 0.03 s of the 1 s step.
    const double share = 0.01 / (kThrust / kIsp);
    EXPECT_NEAR(View("B").globalVel.z, kThrust * share / (kEmpty + 0.01), 1e-9);
    EXPECT_EQ(View("B").propellants[0].mass, 0);
    EXPECT_FALSE(sim().Thrust("A", THGROUP_RETRO, 1));
    EXPECT_FALSE(sim().Thrust("Z", THGROUP_MAIN, 1));
}

// A thruster of its own on a tank of its own, 1 s at full level: the
// propellant it uses is thrust / (isp * efficiency), and a tank of no
// efficiency feeds nothing.
TEST_F(ThrustTest, ThrustAndUseFollowTheIspAndTheTanksEfficiency) {
    const struct {
        double isp;         // m/s
        double efficiency;  // of the tank
        double used;        // kg of the tank's 10
    } cases[] = {
        {1, 1, 1},
        {2, 0.25, 2},
        {4, 1, 0.25},
        {3000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isp);
        SCOPED_TRACE(c.efficiency);
        End();
        ASSERT_TRUE(LoadShipsInFreeSpace("A:HostTest\nEND\n"));
        VESSEL* a = View("A").iface;
        PROPELLANT_HANDLE tank = a->CreatePropellantResource(10, 10, c.efficiency);
        THRUSTER_HANDLE thruster = a->CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 1, tank, c.isp);
        a->SetThrusterLevel(thruster, 1);
        sim().Step(1);
        EXPECT_NEAR(a->GetPropellantMass(tank), 10 - c.used, 1e-12);
        EXPECT_EQ(View("A").globalVel.z > 0, c.used > 0);
    }
}

TEST_F(ThrustTest, AnOffCentreThrustTurnsTheVessel) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  VROT 0 0 10\nEND\n"));
    sim().Step(0.5);
    const auto a = View("A");
    // 10 deg/s about z for 0.5 s: AROT 0 0 5 as in the simulator, x turned
    // 5 degrees towards -y.
    EXPECT_NEAR(a.rotation.m21, -std::sin(5 * RAD), 1e-12);
    EXPECT_NEAR(a.rotation.m11, std::cos(5 * RAD), 1e-12);
}

TEST_F(ThrustTest, GroundContactIsTakenAgainstThePlanet) {
    ASSERT_TRUE(
        LoadShips("High:HostTest\n  RPOS 0 6371000.5 0\nEND\n"
                  "Low:HostTest\n  RPOS 0 0 6370999\nEND\n"));
    EXPECT_FALSE(View("High").iface->GroundContact());
    EXPECT_TRUE(View("Low").iface->GroundContact());
}

// The horizon frame of the simulator: x east, y up, z north. At longitude
// 0 (global +x) east is global +z, at longitude 90 degrees (global +z) it is
// global -x, and at a pole x is global +x.
TEST_F(ThrustTest, TheHorizonAirspeedIsEastUpAndNorthOfThePlanet) {
    const double r = 7000000, d = std::sqrt(0.5);  // m; the sine of 45 degrees
    const struct {
        const char* where;
        VECTOR3 pos, vel;  // relative to the planet
        VECTOR3 air;       // east, up, north
    } cases[] = {
        {"equator, longitude 0, eastward", {r, 0, 0}, {0, 0, 10}, {10, 0, 0}},
        {"equator, longitude 0, westward", {r, 0, 0}, {0, 0, -10}, {-10, 0, 0}},
        {"equator, longitude 0, northward and climbing", {r, 0, 0}, {3, 5, 0}, {0, 3, 5}},
        {"equator, longitude 90, eastward", {0, 0, r}, {-10, 0, 0}, {10, 0, 0}},
        {"latitude 45, longitude 0, northward", {r * d, r * d, 0}, {-d * 4, d * 4, 0}, {0, 0, 4}},
        {"north pole", {0, r, 0}, {4, -3.5, 0}, {4, -3.5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        End();
        std::ostringstream block;
        block.precision(17);
        block << "A:HostTest\n  RPOS " << c.pos.x << " " << c.pos.y << " " << c.pos.z << "\n  RVEL "
              << c.vel.x << " " << c.vel.y << " " << c.vel.z << "\nEND\n";
        ASSERT_TRUE(LoadShips(block.str()));
        VECTOR3 air{};
        ASSERT_TRUE(View("A").iface->GetHorizonAirspeedVector(air));
        ExpectVectorNear(air, c.air, 1e-9);
    }
}

// At the planet's centre there is no up: the call says it gives nothing,
// and the vector holds no airspeed.
TEST_F(ThrustTest, NoHorizonAirspeedAtThePlanetsCentre) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  RPOS 0 0 0\n  RVEL 1 2 3\nEND\n"));
    VECTOR3 air{};
    EXPECT_FALSE(View("A").iface->GetHorizonAirspeedVector(air));
    EXPECT_TRUE(std::isnan(air.x) && std::isnan(air.y) && std::isnan(air.z));
}

// At or below the surface to the last bit: each height of a vessel without
// touchdown points, on the z axis of the default planet (radius 6371000 m, at
// the origin), from a hair's breadth to well clear of the surface.
TEST_F(ThrustTest, GroundContactIsDecidedToTheLastBitAtTheSurface) {
    const double radius = 6371000;
    struct Height {
        double z;
        bool contact;
    };
    const Height heights[] = {
        {radius, true},
        {std::nextafter(radius, 0), true},
        {std::nextafter(radius, 2 * radius), false},
        {radius * (1 - std::ldexp(1, -34)), true},
        {radius * (1 + std::ldexp(1, -34)), false},
        {radius * (1 - std::ldexp(1, -26)), true},
        {radius * (1 + std::ldexp(1, -26)), false},
        {radius / 2, true},
        {radius * 2, false},
    };
    std::string ships;
    for (size_t i = 0; i < std::size(heights); ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "V%zu:HostTest\n  RPOS 0 0 %.17g\nEND\n", i, heights[i].z);
        ships += line;
    }
    ASSERT_TRUE(LoadShips(ships));
    for (size_t i = 0; i < std::size(heights); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(View("V" + std::to_string(i)).iface->GroundContact(), heights[i].contact);
    }
}

}  // namespace
}  // namespace kyr2test
