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
#include "vessel_mechanisms.h"

namespace {

using kyr2test::Alone, kyr2test::Station, kyr2test::VesselMechanisms;

constexpr double kDt = 0.1;           // s
constexpr int kStepLimit = 5000;      // steps a mechanism may take to arrive
constexpr double kTurn = 0.01 * kDt;  // radiator rotation per step, turns
constexpr int kDeployAnim = 0, kRotationAnim = 1;
using kyr2test::kClosed, kyr2test::kOpen, kyr2test::kClosing, kyr2test::kOpening;

// The Sun at `turn` of a full turn about z, from +y towards +x.
VECTOR3 SunAt(double turn) {
    return {std::sin(turn * 2 * PI), std::cos(turn * 2 * PI), 0};
}

TEST(TavR1Radiators, ANewSectionIsOpenAtHomeAndFollowsTheSunFromItsFirstStep) {
    Station station(Alone("R1", "Kyr2_93/TAV-R1"));  // the Sun on +x: a quarter turn
    EXPECT_EQ(station.Saved("R1", "DEPLOY"), "1 1.0000");
    const VesselMechanisms r1(station, "R1", kDt, kStepLimit);
    EXPECT_EQ(station.Saved("R1", "RADROTATE"), "0.5");
    station.sim.Step(kDt);
    EXPECT_DOUBLE_EQ(r1.State(kRotationAnim), 0.5 - kTurn);
    EXPECT_EQ(r1.State(kDeployAnim), 1.0);
}

TEST(TavR1Radiators, FoldOnlyOnceTheRadiatorsStandAtExactlyHalfATurn) {
    Station station(Alone("R1", "Kyr2_93/TAV-R1", {"RADROTATE 0.8"}, SunAt(0.8)));
    const VesselMechanisms r1(station, "R1", kDt, kStepLimit);
    ASSERT_EQ(station.sim.Key(OAPI_KEY_D), 1);
    EXPECT_EQ(r1.Status(), kClosing);
    const int turning = r1.StepsUntilAt(kRotationAnim, 0.5);
    EXPECT_NEAR(turning * kDt, 30, 1.5 * kDt);
    EXPECT_EQ(r1.State(kDeployAnim), 1.0);
    const int folding = r1.StepsUntilAt(kDeployAnim, 0.0);
    EXPECT_NEAR(folding * kDt, 25, 1.5 * kDt);
    EXPECT_EQ(r1.Status(), kClosing);
    station.sim.Step(kDt);
    EXPECT_EQ(r1.Status(), kClosed);
    station.Run(10, kDt);
    EXPECT_EQ(r1.State(kRotationAnim), 0.5);
}

TEST(TavR1Radiators, SecondKeyWhileTurningHomeReopensAtHomeThenTracks) {
    Station station(Alone("R1", "Kyr2_93/TAV-R1", {"RADROTATE 0.8"}, SunAt(0.8)));
    const VesselMechanisms r1(station, "R1", kDt, kStepLimit);
    ASSERT_EQ(station.sim.Key(OAPI_KEY_D), 1);
    station.Run(5, kDt);
    ASSERT_EQ(station.sim.Key(OAPI_KEY_D), 1);
    EXPECT_EQ(r1.Status(), kOpening);
    r1.StepsUntilAt(kRotationAnim, 0.5);
    EXPECT_EQ(r1.Status(), kOpening);
    station.sim.Step(kDt);
    EXPECT_EQ(r1.Status(), kOpen);
    EXPECT_EQ(r1.State(kRotationAnim), 0.5);
    station.sim.Step(kDt);
    EXPECT_DOUBLE_EQ(r1.State(kRotationAnim), 0.5 + kTurn);
}

TEST(TavR1Radiators, TurnTheShorterWayThroughAFullTurn) {
    Station station(Alone("R1", "Kyr2_93/TAV-R1", {"RADROTATE 0.95"}, SunAt(0.05)));
    const VesselMechanisms r1(station, "R1", kDt, kStepLimit);
    station.sim.Step(kDt);
    EXPECT_DOUBLE_EQ(r1.State(kRotationAnim), 0.95 + kTurn);
    station.Run(6, kDt);
    EXPECT_LT(r1.State(kRotationAnim), 0.05);
    station.Run(5, kDt);
    // The Sun's angle about z from +y towards +x seen from the section, 7000 km
    // from the planet along +x: atan2(x, y) / (2 pi) of the Sun at 1 AU
    // (149597870691 m) in the direction SunAt(0.05) less the section's
    // position, worked out with python3.
    EXPECT_NEAR(r1.State(kRotationAnim), 0.04999291719370432, 1e-12);
}

TEST(TavR1Radiators, ClosedRadiatorsTurnHomeAndStay) {
    Station station(
        Alone("R1", "Kyr2_93/TAV-R1", {"DEPLOY 0 0.0000", "RADROTATE 0.3"}, SunAt(0.1)));
    const VesselMechanisms r1(station, "R1", kDt, kStepLimit);
    const int turning = r1.StepsUntilAt(kRotationAnim, 0.5);
    EXPECT_NEAR(turning * kDt, 20, 1.5 * kDt);
    station.Run(10, kDt);
    EXPECT_EQ(r1.State(kRotationAnim), 0.5);
    EXPECT_EQ(station.Saved("R1", "DEPLOY"), "0 0.0000");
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
        Station station(Alone("R1", "Kyr2_93/TAV-R1", {}, sunDirection));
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

}  // namespace
