// The Sun by the scenario's date, where the simulator puts it, and the Sun
// line that holds it elsewhere.
#include <cmath>
#include <sstream>

#include "host_fixture.h"

namespace kyr2test {
namespace {

constexpr double kAstronomicalUnit = 149597870700.0;  // m
const double kEphemerisError = 0.01 * RAD;            // what the ephemeris promises

class SunTest : public HostFixture {
protected:
    // Loads an empty scenario of that date.
    void LoadDate(double mjd) {
        std::ostringstream text;
        text.precision(17);
        text << "BEGIN_ENVIRONMENT\n  Date MJD " << mjd << "\nEND_ENVIRONMENT\n";
        ASSERT_TRUE(sim().LoadScenarioText(text.str(), "date.scn"));
    }
    static VECTOR3 Sun() {
        VECTOR3 pos{};
        oapiGetGlobalPos(oapiGetObjectByName("Sun"), &pos);
        return pos;
    }
};

double Angle(const VECTOR3& a, const VECTOR3& b) {
    return std::atan2(length(crossp(a, b)), dotp(a, b));
}

// The Sun the simulator showed at MJD 51544.5, seen from Earth at the origin.
TEST_F(SunTest, AtJ2000ItStandsWhereTheSimulatorPutIt) {
    LoadDate(51544.5);
    const VECTOR3 sun = Sun();
    EXPECT_LT(Angle(sun, _V(0.180094, 0.000004, -0.983649)), kEphemerisError);
    EXPECT_NEAR(length(sun) / kAstronomicalUnit, 0.98333, 5e-5);
}

// Equinox and solstices of 2000 (UT): the Sun on the vernal equinox (+x),
// then a quarter and three quarters of the way round the ecliptic (+z, -z).
TEST_F(SunTest, TheEquinoxAndTheSolsticesFallOnTheirDates) {
    const struct {
        double mjd;
        VECTOR3 direction;
    } cases[] = {
        {51623.316, {1, 0, 0}},   // 2000-03-20 07:35
        {51716.075, {0, 0, 1}},   // 2000-06-21 01:48
        {51899.567, {0, 0, -1}},  // 2000-12-21 13:37
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mjd);
        End();
        LoadDate(c.mjd);
        const VECTOR3 sun = Sun();
        EXPECT_LT(Angle(sun, c.direction), kEphemerisError);
        EXPECT_EQ(sun.y, 0);
    }
}

// It moves with the simulation's time, about 1.2e-5 rad a minute.
TEST_F(SunTest, ItMovesWithTheDate) {
    LoadDate(51544.5);
    const VECTOR3 before = Sun();
    for (int step = 0; step < 1200; ++step) sim().Step(0.05);
    EXPECT_NEAR(Angle(before, Sun()), 1.2e-5, 0.05e-5);
}

TEST_F(SunTest, ASunLineHoldsItWhereItSays) {
    ASSERT_TRUE(sim().LoadScenarioText(
        "BEGIN_ENVIRONMENT\n  Date MJD 51544.5\n  Sun 1e11 2e10 0\nEND_ENVIRONMENT\n", "sun.scn"));
    for (int step = 0; step < 100; ++step) sim().Step(0.05);
    EXPECT_EQ(length(Sun() - _V(1e11, 2e10, 0)), 0);
    EXPECT_NE(sim().SaveText().find("  Sun 1e+11 2e+10 0\n"), std::string::npos)
        << sim().SaveText();
}

}  // namespace
}  // namespace kyr2test
