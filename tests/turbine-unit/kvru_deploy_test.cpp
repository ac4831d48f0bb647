// The turbine unit's concentrator: folded and unfolded on the platform
// section's command once the gimbal stands at home, and its scenario lines.
#include <gtest/gtest.h>

#include <cmath>

#include "over_ship.h"
#include "platform_station.h"

namespace kyr2test {
namespace {

constexpr int kAxis1 = 0, kAxis2 = 1, kDeploy = 2;

// A Sun at the given gimbal angles: `turn1` of a full turn about x from +y
// towards +z, `turn2` of half a turn from +x.
VECTOR3 SunAt(double turn1, double turn2) {
    const double a = turn1 * 2 * PI, e = turn2 * PI;
    return {std::cos(e), std::sin(e) * std::cos(a), std::sin(e) * std::sin(a)};
}

// A section with the unit "K" at its +z side port, stepped once so that the
// section has found the unit.
std::unique_ptr<Station> Docked(const std::vector<std::string>& sectionLines,
                                const std::vector<std::string>& unitLines, const VECTOR3& sun) {
    std::unique_ptr<Station> station = StartStation(Scenario(
        DockedStation(sectionLines, {{kSidePortPlusZ, "K", "Kyr2_93/KVRU", unitLines}}), "P", sun));
    station->Run(1, 1);
    return station;
}

// The concentrator folds only once both axes stand at home, whichever
// arrives last; both turn at 3.6 degrees per second.
TEST(KvruDeploy, CloseTurnsTheGimbalHomeBeforeTheConcentratorFolds) {
    struct Case {
        double axis1, axis2;
        int stepsHome;
    };
    const Case cases[] = {{0.3, 0.7, 30}, {0.02, 0.9, 20}};
    for (const Case& c : cases) {
        std::unique_ptr<Station> station = Docked(
            {}, {"SPROTATE_1 " + std::to_string(c.axis1), "SPROTATE_2 " + std::to_string(c.axis2)},
            SunAt(c.axis1, c.axis2));
        ASSERT_EQ(station->sim.Key(OAPI_KEY_D), 1);
        EXPECT_EQ(SavedMechanism(*station, "K").status, kClosing);
        const int deploySets = SetCount(*station, "K", kDeploy);
        const int steps = station->StepsUntil(
            [&] {
                EXPECT_EQ(SetCount(*station, "K", kDeploy), deploySets)
                    << c.axis1 << " " << c.axis2;
                return station->AnimationState("K", kAxis1) == 0 &&
                       station->AnimationState("K", kAxis2) == 0.5;
            },
            100, 1);
        EXPECT_GE(steps, c.stepsHome) << c.axis1 << " " << c.axis2;
        EXPECT_LE(steps, c.stepsHome + 1) << c.axis1 << " " << c.axis2;
        EXPECT_EQ(station->AnimationState("K", kDeploy), 1.0);
        station->Run(1, 1);
        EXPECT_NEAR(station->AnimationState("K", kDeploy), 0.93, 1e-9);
        station->Run(15, 1);
        EXPECT_EQ(station->Saved("K", "DEPLOY"), "0 0.0000");
        EXPECT_EQ(station->AnimationState("K", kDeploy), 0.0);
    }
}

// From 0.995 the way home is up through 1: the angle lands on exactly 0, and
// the concentrator moves from the next step on.
TEST(KvruDeploy, AxisOneGoingHomeFromJustBelowOneOpensTheGate) {
    std::unique_ptr<Station> station = Docked({}, {"SPROTATE_1 0.995"}, SunAt(0.995, 0.5));
    ASSERT_NEAR(station->AnimationState("K", kAxis1), 0.995, 1e-12);
    ASSERT_EQ(station->sim.Key(OAPI_KEY_D), 1);
    station->Run(1, 1);
    EXPECT_EQ(station->AnimationState("K", kAxis1), 0.0);
    EXPECT_EQ(station->AnimationState("K", kDeploy), 1.0);
    station->Run(1, 1);
    EXPECT_NEAR(station->AnimationState("K", kDeploy), 0.93, 1e-9);
}

// An open command to a unit that is open already: home first, open again in
// the first step there, and in that same step back on the Sun.
TEST(KvruDeploy, OpenCommandToAnOpenUnitReturnsHomeAndResumes) {
    std::unique_ptr<Station> station =
        Docked({"DEPLOY 0 0.0000"}, {"SPROTATE_1 0.05"}, SunAt(0.05, 0.5));
    ASSERT_EQ(station->sim.Key(OAPI_KEY_D), 1);
    EXPECT_EQ(SavedMechanism(*station, "K").status, kOpening);
    for (int step = 1; station->AnimationState("K", kAxis1) != 0 && step <= 10; ++step) {
        station->Run(1, 1);
        EXPECT_EQ(SavedMechanism(*station, "K").status, kOpening) << "step " << step;
    }
    ASSERT_EQ(station->AnimationState("K", kAxis1), 0.0);
    station->Run(1, 1);
    EXPECT_EQ(SavedMechanism(*station, "K").status, kOpen);
    EXPECT_NEAR(station->AnimationState("K", kAxis1), 0.01, 1e-12);
}

// Any other command sends the gimbal home but leaves the status; an open
// unit takes its targets from the Sun again in the next step.
TEST(KvruDeploy, OtherCommandsChangeNothingVisible) {
    Station station(Alone("K", "Kyr2_93/KVRU", {"SPROTATE_1 0.1"}, SunAt(0.1, 0.5)));
    station.Run(1, 1);
    const std::vector<std::string> before = SavedModuleLines(station, "K");
    Kyr2_OverShip* unit = kyr2::AsOverShip(station.View("K").iface);
    ASSERT_NE(unit, nullptr);
    unit->CommandDeploy(2);
    unit->CommandDeploy(-1);
    station.Run(3, 1);
    EXPECT_EQ(SavedModuleLines(station, "K"), before);
}

TEST(KvruDeploy, LoadedStatesMoveFromWhereTheyStand) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int steps;
        const char* deploy;  // saved after the steps
        double axis1;
    };
    const Case cases[] = {
        {"closed returns home and stays", {"DEPLOY 0 0.0000", "SPROTATE_1 0.3"}, 40, "0 0.0000", 0},
        {"opening reaches 1", {"DEPLOY 3 0.2000"}, 12, "3 1.0000", 0},
        {"and is open one step later, on its way to the Sun",
         {"DEPLOY 3 0.2000"},
         13,
         "1 1.0000",
         0.01},
        {"closing waits for the gimbal",
         {"DEPLOY 2 0.5000", "SPROTATE_1 0.1"},
         8,
         "2 0.5000",
         0.02},
    };
    for (const Case& c : cases) {
        Station station(Alone("K", "Kyr2_93/KVRU", c.lines, {0, 0, 1}));
        station.Run(c.steps, 1);
        EXPECT_EQ(station.Saved("K", "DEPLOY"), c.deploy) << c.what;
        EXPECT_NEAR(station.AnimationState("K", kAxis1), c.axis1, 1e-12) << c.what;
    }
}

}  // namespace
}  // namespace kyr2test
