// The service module's antenna, solar arrays and array rotation as a user
// meets them: keys, scenario lines, steps, and the arrays facing the Sun.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mech_status.h"
#include "station_vessel.h"
#include "vessel_mechanisms.h"

namespace {

using kyr2test::Alone, kyr2test::Station, kyr2test::VesselMechanisms;

// Every wait and expected time below is counted in steps of this length, and the usual tolerance
// of 1.5 * kDt allows one step of rounding and a little more.
constexpr double kDt = 0.05;      // s
// With 0.05 s steps this is 100 s, well above the slowest travel here, the arrays' 1 / 0.067 s or
// about 14.9 s.
constexpr int kStepLimit = 2000;  // steps a mechanism may take to arrive
// The module creates its animations in the order antenna, arrays, rotation, and these indices
// follow that order.
constexpr int kAntennaAnim = 0, kArrayAnim = 1, kRotationAnim = 2;
using kyr2test::kClosed, kyr2test::kOpen, kyr2test::kClosing, kyr2test::kOpening;

// K on open arrays starts two phases: the rotation returns to 0 while the arrays stay fully out,
// and then they fold. Each phase is timed on its own, so a fold that begins early shows as an
// array state other than 1.0 when the rotation arrives.
TEST(DravekArrays, FoldOnlyOnceTheRotationIsBackAtExactlyZero) {
    struct Case {
        double rotation;    // turns, when K is pressed on open arrays
        double returnTime;  // s, back to 0 at 0.04 turns per second the shorter way
        bool upwards;       // through 1 and round to 0
    };
    const Case cases[] = {{0.3, 7.5, false}, {0.8, 5.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        Station station(Alone("SM", "Kyr2_93/Dravek",
                              {"DEPLOY 1 1.0000", "SPROTATE " + std::to_string(c.rotation)}));
        const VesselMechanisms sm(station, "SM", kDt, kStepLimit);
        ASSERT_EQ(station.sim.Key(OAPI_KEY_K), 1);
        EXPECT_EQ(sm.Status("DEPLOY"), kClosing);
        station.sim.Step(kDt);
        // One step turns 0.04 * 0.05 = 0.002 turns, so 0.3 drops to 0.298 while 0.8 climbs to
        // 0.802, which gives away the direction.
        EXPECT_EQ(sm.State(kRotationAnim) > c.rotation, c.upwards);

        const int turning = sm.StepsUntilAt(kRotationAnim, 0.0);
        // The step taken above belongs to the return as well, hence the 1. From 0.3 turns that is
        // 0.3 / 0.04 = 7.5 s or 150 steps, from 0.8 it is 0.2 / 0.04 = 5 s.
        EXPECT_NEAR((turning + 1) * kDt, c.returnTime, 1.5 * kDt);
        EXPECT_EQ(sm.State(kArrayAnim), 1.0);
        EXPECT_EQ(sm.Status("DEPLOY"), kClosing);

        const int folding = sm.StepsUntilAt(kArrayAnim, 0.0);
        EXPECT_NEAR(folding * kDt, 1 / 0.067, 1.5 * kDt);
        // The status lags behind the animation: on the step that reaches 0 it still says closing,
        // and the next step settles it.
        EXPECT_EQ(sm.Status("DEPLOY"), kClosing);
        station.sim.Step(kDt);
        EXPECT_EQ(sm.Status("DEPLOY"), kClosed);
        EXPECT_EQ(sm.State(kRotationAnim), 0.0);
    }
}

TEST(DravekArrays, ArraysFollowingTheSunTurnBackToRestBeforeFolding) {
    Station station(Alone("SM", "Kyr2_93/Dravek", {"DEPLOY 1 1.0000"}, {0, 0, 1}));
    const VesselMechanisms sm(station, "SM", kDt, kStepLimit);
    station.Run(20, kDt);
    // Without this check the test could pass with arrays that had never turned.
    ASSERT_GT(sm.State(kRotationAnim), 0.0);
    ASSERT_EQ(station.sim.Key(OAPI_KEY_K), 1);
    sm.StepsUntilAt(kRotationAnim, 0.0);
    EXPECT_EQ(sm.State(kRotationAnim), 0.0);
    sm.StepsUntilAt(kArrayAnim, 0.0);
    station.sim.Step(kDt);
    EXPECT_EQ(sm.Status("DEPLOY"), kClosed);
    EXPECT_EQ(sm.State(kRotationAnim), 0.0);
}

// Loaded folded but turned, the arrays go back without a key, in 0.25 / 0.04 = 6.25 s or 125
// steps. The 5 s that follow would give arrays still tracking the Sun time to move visibly.
TEST(DravekArrays, FoldedArraysTurnBackToRestAndIgnoreTheSun) {
    Station station(Alone("SM", "Kyr2_93/Dravek", {"SPROTATE 0.25", "DEPLOY 0 0.0000"}, {0, 0, 1}));
    const VesselMechanisms sm(station, "SM", kDt, kStepLimit);
    const int turning = sm.StepsUntilAt(kRotationAnim, 0.0);
    EXPECT_NEAR(turning * kDt, 6.25, 1.5 * kDt);
    station.Run(5, kDt);
    EXPECT_EQ(sm.State(kRotationAnim), 0.0);
    EXPECT_EQ(sm.State(kArrayAnim), 0.0);
    EXPECT_EQ(station.Saved("SM", "DEPLOY"), "0 0.0000");
}

// After 1 s the rotation has gone from 0.3 to about 0.26 turns, so the second key comes before any
// folding. The way back to 0 is completed all the same, and one more step is needed before the
// arrays count as open.
TEST(DravekArrays, SecondKeyWhileReturningReopensAndTrackingResumesAtRest) {
    Station station(Alone("SM", "Kyr2_93/Dravek", {"DEPLOY 1 1.0000", "SPROTATE 0.3"}, {0, 0, 1}));
    const VesselMechanisms sm(station, "SM", kDt, kStepLimit);
    ASSERT_EQ(station.sim.Key(OAPI_KEY_K), 1);
    station.Run(1, kDt);
    ASSERT_EQ(station.sim.Key(OAPI_KEY_K), 1);
    EXPECT_EQ(sm.Status("DEPLOY"), kOpening);
    sm.StepsUntilAt(kRotationAnim, 0.0);
    EXPECT_EQ(sm.Status("DEPLOY"), kOpening);
    station.sim.Step(kDt);
    EXPECT_EQ(sm.Status("DEPLOY"), kOpen);
    // Tracking begins on the very step that sets the status to open, so exactly one step's turn is
    // expected.
    EXPECT_DOUBLE_EQ(sm.State(kRotationAnim), 0.04 * kDt);  // towards the Sun on +z
    EXPECT_EQ(sm.State(kArrayAnim), 1.0);
}

TEST(DravekArrays, UnfoldedArraysFaceTheSun) {
    // The Sun's direction; the arrays turn about x, so they face the Sun's
    // projection on the y-z plane.
    const VECTOR3 suns[] = {
        {0, 1, 0},  {0, 1, 1},  {0, 0, 1},        {0, -1, 1},        {0, -1, 0},     {0, -1, -1},
        {0, 0, -1}, {0, 1, -1}, {0.5, 0.6, -0.6}, {-0.7, -0.3, 0.5}, {-2, 0.2, 0.1},
    };
    // The same 32 mesh groups that the rotation animation turns.
    const UINT panels[] = {19,  145, 146, 17,  144, 143, 16,  142, 141, 15,  140,
                           139, 14,  138, 137, 152, 13,  136, 135, 11,  133, 134,
                           10,  131, 132, 9,   129, 130, 8,   127, 128, 151};
    for (const VECTOR3& sunDirection : suns) {
        SCOPED_TRACE(std::to_string(sunDirection.x) + " " + std::to_string(sunDirection.y) + " " +
                     std::to_string(sunDirection.z));
        Station station(Alone("SM", "Kyr2_93/Dravek", {}, sunDirection));
        const VesselMechanisms sm(station, "SM", kDt, kStepLimit);
        ASSERT_EQ(station.sim.Key(OAPI_KEY_K), 1);
        station.Run(15 + 12.5 + 1, kDt);  // unfold, then at most half a turn
        ASSERT_EQ(sm.Status("DEPLOY"), kOpen);
        VECTOR3 sun = station.SunInVesselFrame("SM");
        // A turn about x cannot reduce the angle that the Sun's x part adds, which for {-2, 0.2,
        // 0.1} would be more than 80 degrees.
        sun.x = 0;
        const auto mesh = station.root.path() / "Meshes" / "Kyr2_93" / "Dravek.msh";
        for (UINT group : panels) {
            const VECTOR3 facing =
                mul(kyr2host::EvaluateGroup(station.sim, "SM", 0, group).rotation,
                    kyr2test::MeshGroupNormal(mesh, group));
            // One step turns 0.72 degrees, so arrays that stop a whole step away from the Sun
            // fail.
            EXPECT_LT(kyr2test::AngleDegrees(facing, sun), 0.5) << "group " << group;
        }
    }
}

// Half the travel takes 4 s or 80 steps, which makes the full swing 8 s.
TEST(DravekAntenna, ResumesSwingingOutFromASavedHalfWay) {
    Station station(Alone("SM", "Kyr2_93/Dravek", {"AERIAL 3 0.5000"}));
    const VesselMechanisms sm(station, "SM", kDt, kStepLimit);
    const int steps = sm.StepsUntilAt(kAntennaAnim, 1.0);
    EXPECT_NEAR(steps * kDt, 4.0, 1.5 * kDt);
    EXPECT_EQ(sm.Status("AERIAL"), kOpening);
    station.sim.Step(kDt);
    EXPECT_EQ(station.Saved("SM", "AERIAL"), "1 1.0000");
}

// Both moving cases have 0.1 of the travel left, 0.8 s at the antenna's speed, so 2 s also covers
// the step that settles the status.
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
        Station station(Alone("SM", "Kyr2_93/Dravek", {"AERIAL " + c.aerial}));
        station.Run(2, kDt);
        EXPECT_EQ(station.Saved("SM", "AERIAL"), c.saved);
    }
}

}  // namespace
