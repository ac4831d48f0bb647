// The platform right section's radiators as a user meets them: key D, the
// scenario lines, the fold that waits for the radiators to stand at home,
// and the Sun tracking that turns them about z.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "mech_status.h"
#include "station_vessel.h"

namespace {

using kyr2test::Station;

constexpr double kDt = 0.1;           // s
constexpr double kTurn = 0.01 * kDt;  // radiator rotation per step, turns
constexpr int kDeployAnim = 0, kRotationAnim = 1;
using kyr2test::kClosed, kyr2test::kOpen, kyr2test::kClosing, kyr2test::kOpening;

std::string Section(const std::vector<std::string>& lines, const VECTOR3& sun = {1, 0, 0}) {
    return kyr2test::Scenario(kyr2test::Ship("R1", "Kyr2_93/TAV-R1", lines), "R1", sun);
}

double State(Station& station, int anim) {
    return station.AnimationState("R1", anim);
}
int Status(Station& station) {
    return station.SavedStatus("R1", "DEPLOY");
}

int StepsUntilAt(Station& station, int anim, double state) {
    return station.StepsUntil([&] { return State(station, anim) == state; }, 5000, kDt);
}

// The Sun at `turn` of a full turn about z, from +y towards +x.
VECTOR3 SunAt(double turn) {
    return {std::sin(turn * 2 * PI), std::cos(turn * 2 * PI), 0};
}

TEST(TavR1Radiators, ANewSectionIsOpenAtHomeAndFollowsTheSunFromItsFirstStep) {
    Station station(Section({}));  // the Sun on +x: a quarter turn
    EXPECT_EQ(station.Saved("R1", "DEPLOY"), "1 1.0000");
    EXPECT_EQ(station.Saved("R1", "RADROTATE"), "0.5");
    station.sim.Step(kDt);
    EXPECT_DOUBLE_EQ(State(station, kRotationAnim), 0.5 - kTurn);
    EXPECT_EQ(State(station, kDeployAnim), 1.0);
}

TEST(TavR1Radiators, FoldOnlyOnceTheRadiatorsStandAtExactlyHalfATurn) {
    Station station(Section({"RADROTATE 0.8"}, SunAt(0.8)));
    ASSERT_EQ(station.sim.Key(OAPI_KEY_D), 1);
    EXPECT_EQ(Status(station), kClosing);
    const int turning = StepsUntilAt(station, kRotationAnim, 0.5);
    EXPECT_NEAR(turning * kDt, 30, 1.5 * kDt);
    EXPECT_EQ(State(station, kDeployAnim), 1.0);
    const int folding = StepsUntilAt(station, kDeployAnim, 0.0);
    EXPECT_NEAR(folding * kDt, 25, 1.5 * kDt);
    EXPECT_EQ(Status(station), kClosing);
    station.sim.Step(kDt);
    EXPECT_EQ(Status(station), kClosed);
    station.Run(10, kDt);
    EXPECT_EQ(State(station, kRotationAnim), 0.5);
}

TEST(TavR1Radiators, SecondKeyWhileTurningHomeReopensAtHomeThenTracks) {
    Station station(Section({"RADROTATE 0.8"}, SunAt(0.8)));
    ASSERT_EQ(station.sim.Key(OAPI_KEY_D), 1);
    station.Run(5, kDt);
    ASSERT_EQ(station.sim.Key(OAPI_KEY_D), 1);
    EXPECT_EQ(Status(station), kOpening);
    StepsUntilAt(station, kRotationAnim, 0.5);
    EXPECT_EQ(Status(station), kOpening);
    station.sim.Step(kDt);
    EXPECT_EQ(Status(station), kOpen);
    EXPECT_EQ(State(station, kRotationAnim), 0.5);
    station.sim.Step(kDt);
    EXPECT_DOUBLE_EQ(State(station, kRotationAnim), 0.5 + kTurn);
}

TEST(TavR1Radiators, TurnTheShorterWayThroughAFullTurn) {
    Station station(Section({"RADROTATE 0.95"}, SunAt(0.05)));
    station.sim.Step(kDt);
    EXPECT_DOUBLE_EQ(State(station, kRotationAnim), 0.95 + kTurn);
    station.Run(6, kDt);
    EXPECT_LT(State(station, kRotationAnim), 0.05);
    station.Run(5, kDt);
    const VECTOR3 sun = station.SunInVesselFrame("R1");
    EXPECT_NEAR(State(station, kRotationAnim), std::atan2(sun.x, sun.y) / (2 * PI), 1e-12);
}

TEST(TavR1Radiators, ClosedRadiatorsTurnHomeAndStay) {
    Station station(Section({"DEPLOY 0 0.0000", "RADROTATE 0.3"}, SunAt(0.1)));
    const int turning = StepsUntilAt(station, kRotationAnim, 0.5);
    EXPECT_NEAR(turning * kDt, 20, 1.5 * kDt);
    station.Run(10, kDt);
    EXPECT_EQ(State(station, kRotationAnim), 0.5);
    EXPECT_EQ(station.Saved("R1", "DEPLOY"), "0 0.0000");
}

TEST(TavR1Radiators, HoldStillWhileTheSunIsWithinThreeDegreesOfTheZAxis) {
    struct Case {
        double degreesOffAxis;
        VECTOR3 plane;  // the off-axis direction
        bool turns;
    };
    const Case cases[] = {
        {0, {1, 0, 0}, false},
        {2.9, {1, 0, 0}, false},
        {2.9, {0, -1, 0}, false},
        {3.1, {1, 0, 0}, true},
    };
    for (double axis : {1.0, -1.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(axis) + " " + std::to_string(c.degreesOffAxis));
            const VECTOR3 sun =
                VECTOR3{0, 0, axis} + c.plane * std::tan(c.degreesOffAxis * PI / 180);
            Station station(Section({"RADROTATE 0.7"}, sun));
            station.Run(1, kDt);
            EXPECT_EQ(State(station, kRotationAnim) != 0.7, c.turns);
        }
    }
}

// The direction that the radiators turn to the Sun, in the vessel frame at
// home: along the panels towards -y, edge-on, so that the panels' faces
// (their normals, x at home) stay across the sunlight.
constexpr VECTOR3 kSunwardAtHome{0, -1, 0};

TEST(TavR1Radiators, TurnTheirSunwardEdgeToTheSun) {
    const double turns[] = {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 0.97};
    const UINT radiators[] = {148, 149, 150, 152, 153, 147, 77, 151};
    for (double turn : turns) {
        SCOPED_TRACE(turn);
        VECTOR3 sunDirection = SunAt(turn);
        sunDirection.z = 0.4;  // out of the plane of rotation, well outside the dead-band
        Station station(Section({}, sunDirection));
        // The host's transforms in the state the mesh is modelled in: the
        // motion is measured from there.
        std::vector<MATRIX3> modelled;
        for (UINT group : radiators) {
            modelled.push_back(kyr2host::EvaluateGroup(station.sim, "R1", 0, group).rotation);
        }
        station.Run(55, kDt);  // at most half a turn
        VECTOR3 sun = station.SunInVesselFrame("R1");
        sun.z = 0;
        const auto mesh = station.root.path() / "Meshes" / "Kyr2_93" / "TAV-R1.msh";
        for (size_t i = 0; i < std::size(radiators); ++i) {
            const MATRIX3 now =
                kyr2host::EvaluateGroup(station.sim, "R1", 0, radiators[i]).rotation;
            const auto turned = [&](const VECTOR3& atHome) {
                return mul(now, tmul(modelled[i], atHome));
            };
            EXPECT_LT(kyr2test::AngleDegrees(turned(kSunwardAtHome), sun), 0.5) << radiators[i];
            const VECTOR3 face = kyr2test::MeshGroupNormal(mesh, radiators[i]);
            EXPECT_NEAR(kyr2test::AngleDegrees(turned(face), sun), 90, 0.5) << radiators[i];
        }
    }
}

TEST(TavR1Keys, OnlyPlainPressesOfDCount) {
    struct Case {
        DWORD key;
        kyr2host::KeyMods mods;
        bool down;
        int consumed;
    };
    const kyr2host::KeyMods none, lshift{true}, rshift{false, true}, lctrl{false, false, true},
        rctrl{false, false, false, true};
    const Case cases[] = {
        {OAPI_KEY_D, none, true, 1},  {OAPI_KEY_D, lshift, true, 0}, {OAPI_KEY_D, rshift, true, 0},
        {OAPI_KEY_D, lctrl, true, 0}, {OAPI_KEY_D, rctrl, true, 0},  {OAPI_KEY_D, none, false, 0},
        {OAPI_KEY_G, none, true, 0},  {OAPI_KEY_K, none, true, 0},   {OAPI_KEY_2, none, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + (c.down ? " down" : " up"));
        Station station(Section({}));
        EXPECT_EQ(station.sim.Key(c.key, c.mods, c.down), c.consumed);
        EXPECT_EQ(Status(station), c.consumed ? kClosing : kOpen);
    }
}

TEST(TavR1Scenario, ReadsAndSavesItsTwoLinesAfterTheHostsOwn) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> saved;  // the module's lines as saved after loading
    };
    const Case cases[] = {
        {{"RADROTATE 0.3", "DEPLOY 3 0.25"}, {"DEPLOY 3 0.2500", "RADROTATE 0.3"}},
        {{"deploy 2 0.5", "radrotate 0.125"}, {"DEPLOY 2 0.5000", "RADROTATE 0.125"}},
        {{"DEPLOYED 1", "RADROTATE none"}, {"DEPLOY 1 1.0000", "RADROTATE 0.5"}},
        {{"DEPLOY 0"}, {"DEPLOY 0 1.0000", "RADROTATE 0.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        Station station(Section(c.lines));
        const std::vector<std::string> lines = station.SavedLines("R1");
        EXPECT_EQ(kyr2test::ModuleLines(lines), c.saved);
        ASSERT_GE(lines.size(), c.saved.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - c.saved.size(), lines.end()), c.saved);
        for (const std::string& entry : station.log) {
            EXPECT_EQ(entry.find("unknown scenario line"), std::string::npos) << entry;
        }
    }
}

TEST(TavR1Scenario, LoadingSetsTheUnfoldingThenTheRotation) {
    Station station(Section({"RADROTATE 0.3", "DEPLOY 0 0.0000"}));
    const std::vector<std::vector<double>> expected = {{kDeployAnim, 0.0}, {kRotationAnim, 0.3}};
    EXPECT_EQ(kyr2test::AnimationsSetDuring(station.View("R1"), "clbkLoadStateEx"), expected);
}

}  // namespace
