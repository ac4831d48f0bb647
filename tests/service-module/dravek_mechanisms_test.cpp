// The service module's antenna, solar arrays and array rotation as a user
// meets them: keys, scenario lines, steps, and the arrays facing the Sun.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mech_status.h"
#include "station_vessel.h"

namespace {

using kyr2test::Station;

constexpr double kDt = 0.05;  // s
constexpr int kAntennaAnim = 0, kArrayAnim = 1, kRotationAnim = 2;
using kyr2test::kClosed, kyr2test::kOpen, kyr2test::kClosing, kyr2test::kOpening;

std::string ServiceModule(const std::vector<std::string>& lines, const VECTOR3& sun = {1, 0, 0}) {
    return kyr2test::Scenario(kyr2test::Ship("SM", "Kyr2_93/Dravek", lines), "SM", sun);
}

// The service module's animation states and saved statuses.
double State(Station& station, int anim) {
    return station.AnimationState("SM", anim);
}
int Status(Station& station, const std::string& key) {
    return station.SavedStatus("SM", key);
}

// Steps until the animation stands exactly at `state`; how many steps it took.
int StepsUntilAt(Station& station, int anim, double state) {
    return station.StepsUntil([&] { return State(station, anim) == state; }, 2000, kDt);
}

TEST(DravekArrays, FoldOnlyOnceTheRotationIsBackAtExactlyZero) {
    struct Case {
        double rotation;    // turns, when K is pressed on open arrays
        double returnTime;  // s, back to 0 at 0.04 turns per second the shorter way
        bool upwards;       // through 1 and round to 0
    };
    const Case cases[] = {{0.3, 7.5, false}, {0.8, 5.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        Station station(
            ServiceModule({"DEPLOY 1 1.0000", "SPROTATE " + std::to_string(c.rotation)}));
        ASSERT_EQ(station.sim.Key(OAPI_KEY_K), 1);
        EXPECT_EQ(Status(station, "DEPLOY"), kClosing);
        station.sim.Step(kDt);
        EXPECT_EQ(State(station, kRotationAnim) > c.rotation, c.upwards);

        const int turning = StepsUntilAt(station, kRotationAnim, 0.0);
        EXPECT_NEAR((turning + 1) * kDt, c.returnTime, 1.5 * kDt);
        EXPECT_EQ(State(station, kArrayAnim), 1.0);
        EXPECT_EQ(Status(station, "DEPLOY"), kClosing);

        const int folding = StepsUntilAt(station, kArrayAnim, 0.0);
        EXPECT_NEAR(folding * kDt, 1 / 0.067, 1.5 * kDt);
        EXPECT_EQ(Status(station, "DEPLOY"), kClosing);
        station.sim.Step(kDt);
        EXPECT_EQ(Status(station, "DEPLOY"), kClosed);
        EXPECT_EQ(State(station, kRotationAnim), 0.0);
    }
}

TEST(DravekArrays, FoldedArraysTurnBackToRestAndIgnoreTheSun) {
    Station station(ServiceModule({"SPROTATE 0.25", "DEPLOY 0 0.0000"}, {0, 0, 1}));
    const int turning = StepsUntilAt(station, kRotationAnim, 0.0);
    EXPECT_NEAR(turning * kDt, 6.25, 1.5 * kDt);
    station.Run(5, kDt);
    EXPECT_EQ(State(station, kRotationAnim), 0.0);
    EXPECT_EQ(State(station, kArrayAnim), 0.0);
    EXPECT_EQ(station.Saved("SM", "DEPLOY"), "0 0.0000");
}

TEST(DravekArrays, SecondKeyWhileReturningReopensAndTrackingResumesAtRest) {
    Station station(ServiceModule({"DEPLOY 1 1.0000", "SPROTATE 0.3"}, {0, 0, 1}));
    ASSERT_EQ(station.sim.Key(OAPI_KEY_K), 1);
    station.Run(1, kDt);
    ASSERT_EQ(station.sim.Key(OAPI_KEY_K), 1);
    EXPECT_EQ(Status(station, "DEPLOY"), kOpening);
    StepsUntilAt(station, kRotationAnim, 0.0);
    EXPECT_EQ(Status(station, "DEPLOY"), kOpening);
    station.sim.Step(kDt);
    EXPECT_EQ(Status(station, "DEPLOY"), kOpen);
    EXPECT_DOUBLE_EQ(State(station, kRotationAnim), 0.04 * kDt);  // towards the Sun on +z
    EXPECT_EQ(State(station, kArrayAnim), 1.0);
}

TEST(DravekArrays, HoldStillWhileTheSunIsWithinThreeDegreesOfTheXAxis) {
    struct Case {
        double degreesOffAxis;
        VECTOR3 plane;  // the off-axis direction
        bool turns;
    };
    const Case cases[] = {
        {0, {0, 0, 1}, false},
        {2.9, {0, 0, 1}, false},
        {2.9, {0, -1, 0}, false},
        {3.1, {0, 0, 1}, true},
    };
    for (double axis : {1.0, -1.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(axis) + " " + std::to_string(c.degreesOffAxis));
            const double t = std::tan(c.degreesOffAxis * PI / 180);
            const VECTOR3 sun = VECTOR3{axis, 0, 0} + c.plane * t;
            Station station(ServiceModule({"DEPLOY 1 1.0000", "SPROTATE 0.2"}, sun));
            station.Run(1, kDt);
            EXPECT_EQ(State(station, kRotationAnim) != 0.2, c.turns);
        }
    }
}

TEST(DravekArrays, UnfoldedArraysFaceTheSun) {
    // The Sun's direction; the arrays turn about x, so they face the Sun's
    // projection on the y-z plane.
    const VECTOR3 suns[] = {
        {0, 1, 0},  {0, 1, 1},  {0, 0, 1},        {0, -1, 1},        {0, -1, 0},     {0, -1, -1},
        {0, 0, -1}, {0, 1, -1}, {0.5, 0.6, -0.6}, {-0.7, -0.3, 0.5}, {-2, 0.2, 0.1},
    };
    const UINT panels[] = {19,  145, 146, 17,  144, 143, 16,  142, 141, 15,  140,
                           139, 14,  138, 137, 152, 13,  136, 135, 11,  133, 134,
                           10,  131, 132, 9,   129, 130, 8,   127, 128, 151};
    for (const VECTOR3& sunDirection : suns) {
        SCOPED_TRACE(std::to_string(sunDirection.x) + " " + std::to_string(sunDirection.y) + " " +
                     std::to_string(sunDirection.z));
        Station station(ServiceModule({}, sunDirection));
        ASSERT_EQ(station.sim.Key(OAPI_KEY_K), 1);
        station.Run(15 + 12.5 + 1, kDt);  // unfold, then at most half a turn
        ASSERT_EQ(Status(station, "DEPLOY"), kOpen);
        VECTOR3 sun = station.SunInVesselFrame("SM");
        sun.x = 0;
        const auto mesh = station.root.path() / "Meshes" / "Kyr2_93" / "Dravek.msh";
        for (UINT group : panels) {
            const VECTOR3 facing =
                mul(kyr2host::EvaluateGroup(station.sim, "SM", 0, group).rotation,
                    kyr2test::MeshGroupNormal(mesh, group));
            EXPECT_LT(kyr2test::AngleDegrees(facing, sun), 0.5) << "group " << group;
        }
    }
}

TEST(DravekAntenna, ResumesSwingingOutFromASavedHalfWay) {
    Station station(ServiceModule({"AERIAL 3 0.5000"}));
    const int steps = StepsUntilAt(station, kAntennaAnim, 1.0);
    EXPECT_NEAR(steps * kDt, 4.0, 1.5 * kDt);
    EXPECT_EQ(Status(station, "AERIAL"), kOpening);
    station.sim.Step(kDt);
    EXPECT_EQ(station.Saved("SM", "AERIAL"), "1 1.0000");
}

TEST(DravekAntenna, AnyOtherMovingStatusOpensAndAStatusBelowZeroNeverMoves) {
    struct Case {
        std::string aerial;  // as loaded
        std::string saved;   // after 2 s
    };
    const Case cases[] = {
        {"7 0.9000", "1 1.0000"},
        {"2 0.1000", "0 0.0000"},
        {"-1 0.5000", "-1 0.5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aerial);
        Station station(ServiceModule({"AERIAL " + c.aerial}));
        station.Run(2, kDt);
        EXPECT_EQ(station.Saved("SM", "AERIAL"), c.saved);
    }
}

TEST(DravekKeys, OnlyPlainPressesOfGAndKCount) {
    struct Case {
        DWORD key;
        kyr2host::KeyMods mods;
        bool down;
        int consumed;
        std::string aerial, deploy;  // saved right after the key
    };
    const std::string rest = "0 0.0000", opening = "3 0.0000";
    const kyr2host::KeyMods none, lshift{true}, rshift{false, true}, lctrl{false, false, true},
        rctrl{false, false, false, true};
    const Case cases[] = {
        {OAPI_KEY_G, none, true, 1, opening, rest}, {OAPI_KEY_K, none, true, 1, rest, opening},
        {OAPI_KEY_G, lshift, true, 0, rest, rest},  {OAPI_KEY_G, rshift, true, 0, rest, rest},
        {OAPI_KEY_G, lctrl, true, 0, rest, rest},   {OAPI_KEY_G, rctrl, true, 0, rest, rest},
        {OAPI_KEY_K, lshift, true, 0, rest, rest},  {OAPI_KEY_K, rshift, true, 0, rest, rest},
        {OAPI_KEY_K, lctrl, true, 0, rest, rest},   {OAPI_KEY_K, rctrl, true, 0, rest, rest},
        {OAPI_KEY_G, none, false, 0, rest, rest},   {OAPI_KEY_K, none, false, 0, rest, rest},
        {OAPI_KEY_D, none, true, 0, rest, rest},    {OAPI_KEY_E, none, true, 0, rest, rest},
        {OAPI_KEY_1, none, true, 0, rest, rest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + (c.down ? " down" : " up"));
        Station station(ServiceModule({}));
        EXPECT_EQ(station.sim.Key(c.key, c.mods, c.down), c.consumed);
        EXPECT_EQ(station.Saved("SM", "AERIAL"), c.aerial);
        EXPECT_EQ(station.Saved("SM", "DEPLOY"), c.deploy);
    }
}

TEST(DravekScenario, SavesExactlyItsThreeLinesAfterTheHostsOwn) {
    Station station(ServiceModule({"SPROTATE 0.125", "AERIAL 1 1.0", "DEPLOY 3 0.25"}));
    const std::vector<std::string> lines = station.SavedLines("SM");
    const std::vector<std::string> module = {"DEPLOY 3 0.2500", "AERIAL 1 1.0000",
                                             "SPROTATE 0.125"};
    EXPECT_EQ(kyr2test::ModuleLines(lines), module);
    ASSERT_GE(lines.size(), module.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - module.size(), lines.end()), module);
}

TEST(DravekScenario, ReadsItsLinesAndPassesTheRestToTheHost) {
    struct Case {
        std::string line;
        std::vector<std::string> saved;  // the module's lines as saved after loading
        bool passedOn;                   // the line went to the host
    };
    const Case cases[] = {
        {"deploy 3 0.25", {"DEPLOY 3 0.2500", "AERIAL 0 0.0000", "SPROTATE 0"}, false},
        {"DEPLOYED 1", {"DEPLOY 0 0.0000", "AERIAL 0 0.0000", "SPROTATE 0"}, false},
        {"Aerial 2", {"DEPLOY 0 0.0000", "AERIAL 2 0.0000", "SPROTATE 0"}, false},
        {"SPROTATE none", {"DEPLOY 0 0.0000", "AERIAL 0 0.0000", "SPROTATE 0"}, false},
        {"SPROTATE0.5", {"DEPLOY 0 0.0000", "AERIAL 0 0.0000", "SPROTATE 0.5"}, false},
        {"SPRO 0.5", {"DEPLOY 0 0.0000", "AERIAL 0 0.0000", "SPROTATE 0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Station station(ServiceModule({c.line}));
        EXPECT_EQ(kyr2test::ModuleLines(station.SavedLines("SM")), c.saved);
        bool passedOn = false;
        for (const auto& call : kyr2test::CallsDuring(station.View("SM"), "clbkLoadStateEx")) {
            if (call.name == "ParseScenarioLineEx" && call.texts.at(0) == c.line) passedOn = true;
        }
        EXPECT_EQ(passedOn, c.passedOn);
    }
}

TEST(DravekScenario, LoadingSetsTheArraysTheAntennaAndTheRotationInThatOrder) {
    Station station(ServiceModule({"SPROTATE 0.125", "AERIAL 1 1.0", "DEPLOY 3 0.25"}));
    const std::vector<std::vector<double>> expected = {
        {kArrayAnim, 0.25}, {kAntennaAnim, 1.0}, {kRotationAnim, 0.125}};
    EXPECT_EQ(kyr2test::AnimationsSetDuring(station.View("SM"), "clbkLoadStateEx"), expected);
}

}  // namespace
