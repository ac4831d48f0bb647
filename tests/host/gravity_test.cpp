// The reference planet's gravity: its pull, an orbit that keeps its radius,
// docked vessels falling as one, and the GM a Planet line gives.
#include <cmath>
#include <sstream>
#include <utility>

#include "host_fixture.h"

namespace kyr2test {
namespace {

constexpr double kEarthGm = 3.986004418e14;  // m^3/s^2
constexpr double kOrbit = 6771000;           // m from the centre
constexpr double kDt = 0.05;                 // s

class GravityTest : public HostFixture {};

// As in the simulator: at 6,771 km a vessel gains about 87 m/s towards the
// planet in 10 s.
TEST_F(GravityTest, AVesselAtRestFallsTowardsThePlanet) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  RPOS 6771000 0 0\nEND\n"));
    for (int step = 0; step < 200; ++step) sim().Step(kDt);
    const auto a = View("A");
    const double g = kEarthGm / (kOrbit * kOrbit);
    EXPECT_NEAR(a.globalVel.x, -g * 10, 0.01);
    EXPECT_NEAR(a.globalPos.x, kOrbit - g * 50, 0.05);
    EXPECT_EQ(a.globalVel.y, 0);
    EXPECT_EQ(a.globalVel.z, 0);
}

// One whole orbit at the host's step: the radius stays within 1e-6 of its
// own (the scheme keeps it to about 2e-9), and the vessel to its place. A quiet vessel in a
// simulation that records no calls keeps the 110,000 steps short.
TEST_F(GravityTest, ACircularOrbitKeepsItsRadiusOverOneOrbit) {
    const double speed = std::sqrt(kEarthGm / kOrbit);
    const double period = 2 * PI * kOrbit / speed;
    std::ostringstream block;
    block.precision(17);
    block << "A:HostTest\n  QUIET\n  RPOS 6771000 0 0\n  RVEL 0 0 " << speed << "\nEND\n";
    kyr2host::SimulationOptions options;
    options.root = root_.path();
    kyr2host::Simulation orbit(options);
    ASSERT_TRUE(orbit.LoadScenarioText(ShipsScenario(block.str()), "orbit.scn"));
    const OBJHANDLE a = oapiGetVesselByName("A");
    const long steps = std::lround(period / kDt);
    double worst = 0;
    VECTOR3 pos{};
    for (long step = 0; step < steps; ++step) {
        orbit.Step(kDt);
        oapiGetGlobalPos(a, &pos);
        worst = std::fmax(worst, std::fabs(length(pos) / kOrbit - 1));
    }
    EXPECT_LT(worst, 1e-6);
    // And it keeps its place on the orbit: within a metre of the exact one.
    const double angle = speed * static_cast<double>(steps) * kDt / kOrbit;
    EXPECT_LT(length(pos - _V(kOrbit * std::cos(angle), 0, kOrbit * std::sin(angle))), 1);
}

// A step takes a pull again only where it looks at the very same place: a
// vessel placed between steps falls as the one that was there all along.
TEST_F(GravityTest, AVesselPlacedBetweenStepsFallsFromItsNewPlace) {
    ASSERT_TRUE(
        LoadShips("A:HostTest\n  RPOS 6771000 0 0\n  RVEL 0 0 7672.6\nEND\n"
                  "B:HostTest\n  RPOS 0 0 7000000\nEND\n"));
    for (int step = 0; step < 20; ++step) sim().Step(kDt);
    ASSERT_TRUE(sim().Place("A", "B", _V(0, 0, 0)));
    for (int step = 0; step < 20; ++step) sim().Step(kDt);
    const auto a = View("A"), b = View("B");
    for (const auto& [ours, theirs] :
         {std::pair{a.globalPos, b.globalPos}, {a.globalVel, b.globalVel}}) {
        EXPECT_EQ(ours.x, theirs.x);
        EXPECT_EQ(ours.y, theirs.y);
        EXPECT_EQ(ours.z, theirs.z);
    }
}

TEST_F(GravityTest, DockedVesselsFallAsOneBody) {
    ASSERT_TRUE(
        LoadShips("A:HostTest\n  RPOS 6771000 0 0\n  RVEL 0 0 7672.6\n  DOCKINFO 0:1,B\nEND\n"
                  "B:HostTest\n  RPOS 6771000 0 4\n  RVEL 0 0 7672.6\nEND\n"));
    for (int step = 0; step < 1200; ++step) sim().Step(kDt);
    const auto a = View("A"), b = View("B");
    EXPECT_NEAR(length(b.globalPos - a.globalPos - _V(0, 0, 4)), 0, 1e-6);
    EXPECT_EQ(length(b.globalVel - a.globalVel), 0);
    EXPECT_LT(a.globalPos.x, kOrbit - 1000);
}

TEST_F(GravityTest, ALandedVesselIsHeldByTheGround) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  STATUS Landed Earth\n  RPOS 0 6371000 0\nEND\n"));
    for (int step = 0; step < 20; ++step) sim().Step(kDt);
    EXPECT_EQ(length(View("A").globalVel), 0);
}

// The Planet line's GM: its own sixth number, else that of the named body.
TEST_F(GravityTest, ThePlanetLineGivesTheGm) {
    const struct {
        const char* planet;
        double gm;
    } cases[] = {
        {"Planet Mars 0 0 0 3389500", 4.282837e13},
        {"Planet Earth 0 0 0 6371000 1e+14", 1e14},
        {"Planet Kerbin 0 0 0 6e+05 3.5316e+12", 3.5316e12},
        {"Planet Earth 0 0 0 6371000 0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planet);
        End();
        ASSERT_TRUE(sim().LoadScenarioText(std::string("BEGIN_ENVIRONMENT\n  ") + c.planet +
                                               "\nEND_ENVIRONMENT\n" +
                                               ShipsScenario("A:HostTest\n  RPOS 7e6 0 0\nEND\n"),
                                           "planet.scn"));
        sim().Step(1);
        EXPECT_NEAR(-View("A").globalVel.x, c.gm / 49e12, c.gm / 49e12 * 1e-6);
        EXPECT_NE(sim().SaveText().find(c.planet), std::string::npos) << sim().SaveText();
    }
    End();
    const kyr2host::Result unknown = sim().LoadScenarioText(
        "BEGIN_ENVIRONMENT\n  Planet Kerbin 0 0 0 600000\nEND_ENVIRONMENT\n", "planet.scn");
    EXPECT_FALSE(unknown);
    EXPECT_EQ(unknown.message,
              "planet.scn:2: Planet Kerbin: its GM is not known to the host; give it after the "
              "radius (m^3/s^2)");
}

}  // namespace
}  // namespace kyr2test
