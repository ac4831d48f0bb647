// The turbine unit's gimbal pointing the concentrator at the Sun.
#include <gtest/gtest.h>

#include <cmath>

#include "platform_station.h"

namespace kyr2test {
namespace {

// A body group, a group of the main frame and a leaf.
const std::vector<UINT> kFacingGroups = {76, 78, 70};

std::string UnitAlone(const std::vector<std::string>& lines, const VECTOR3& sun) {
    return Scenario(Ship("K", "Kyr2_93/KVRU", lines), "K", sun);
}

const char* const kMeshFile = "Kyr2_93/KVRU.msh";

// The stand-in mesh shows the gimbal at home (0, 0.5) and the concentrator
// unfolded, facing +y. Axis 1 turns +y towards +z by the Sun's angle about x;
// axis 2 then leans the face from +y towards +x by the Sun's angle off +x
// less a quarter turn, so that a face along +y at home meets the Sun.
TEST(KvruTracking, ConcentratorFacesPlusYAtHome) {
    Station station(UnitAlone({}, {1, 0, 0}));
    for (UINT group : kFacingGroups) {
        EXPECT_LT(AngleDegrees(MeshGroupNormal(station.root.path() / "Meshes" / kMeshFile, group),
                               {0, 1, 0}),
                  1e-9)
            << group;
    }
}

TEST(KvruTracking, ConcentratorFacesTheSunOnceSettled) {
    const VECTOR3 suns[] = {
        {0, 1, 0},   {0, -1, 0},    {0, 0, 1},    {0, 0, -1},      {0.5, 1, 0},    {-0.5, 1, 0},
        {1, 0, 0.1}, {-1, -0.1, 0}, {0.3, -1, 1}, {-0.7, 0.2, -1}, {0.9, 0, -0.2}, {-2, 0.5, 0.5},
    };
    for (const VECTOR3& sun : suns) {
        Station station(UnitAlone({}, sun));
        const std::string what = "Sun " + std::to_string(sun.x) + " " + std::to_string(sun.y) +
                                 " " + std::to_string(sun.z);
        const std::vector<VECTOR3> faces = FacesAfter(station, "K", kMeshFile, kFacingGroups, 60);
        const VECTOR3 sunLocal = station.SunInVesselFrame("K");
        for (size_t i = 0; i < faces.size(); ++i) {
            EXPECT_LT(AngleDegrees(faces[i], sunLocal), 0.5)
                << what << ", group " << kFacingGroups[i];
        }
    }
}

// Within 3 degrees of either end of the x axis, axis 1 holds; axis 2 still
// follows, to near 0 towards +x and near 1 towards -x.
TEST(KvruTracking, AxisOneHoldsNearTheXAxisAndAxisTwoFollows) {
    const VECTOR3 suns[] = {{1, 0.03, 0.03}, {-1, 0, 0.04}, {1, 0, 0}, {-1, 0, 0}};
    for (const VECTOR3& sun : suns) {
        Station station(UnitAlone({"SPROTATE_1 0.3"}, sun));
        station.Run(40, 1);
        const VECTOR3 sunLocal = station.SunInVesselFrame("K");
        const double offX = std::acos(sunLocal.x / length(sunLocal)) / PI;
        EXPECT_EQ(station.AnimationState("K", 0), 0.3) << sun.x << " " << sun.y << " " << sun.z;
        EXPECT_NEAR(station.AnimationState("K", 1), std::fmin(offX, 1.0), 1e-9)
            << sun.x << " " << sun.y << " " << sun.z;
    }
}

// A unit at the Sun's centre has no direction to follow and holds both axes.
TEST(KvruTracking, UnitAtTheSunsCentreHolds) {
    const std::string scenario =
        "BEGIN_ENVIRONMENT\n  Sun 7000000 0 0\n  Planet Earth 0 0 0 6371000 0\n"
        "END_ENVIRONMENT\nBEGIN_SHIPS\n" +
        Ship("K", "Kyr2_93/KVRU", {"SPROTATE_1 0.3", "SPROTATE_2 0.3"}) + "END_SHIPS\n";
    Station station(scenario);
    ASSERT_EQ(length(station.SunInVesselFrame("K")), 0);
    const int sets = SetCount(station, "K", 0) + SetCount(station, "K", 1);
    station.Run(20, 1);
    EXPECT_EQ(station.AnimationState("K", 0), 0.3);
    EXPECT_EQ(station.AnimationState("K", 1), 0.3);
    EXPECT_EQ(SetCount(station, "K", 0) + SetCount(station, "K", 1), sets);
}

// Axis 1 from 0.9 towards a Sun at 0.1 of a turn goes up through 1 and stops
// exactly on the target.
TEST(KvruTracking, AxisOneWrapsTheShorterWayAndLandsExactly) {
    const double turn = 0.2 * PI;
    Station station(UnitAlone({"SPROTATE_1 0.9"}, {0, std::cos(turn), std::sin(turn)}));
    bool passedZero = false;
    for (int step = 1; step <= 30; ++step) {
        station.Run(1, 1);
        const double state = station.AnimationState("K", 0);
        EXPECT_TRUE(state < 0.15 || state > 0.85) << "step " << step << ": " << state;
        passedZero = passedZero || state < 0.05;
    }
    EXPECT_TRUE(passedZero);
    EXPECT_NEAR(station.AnimationState("K", 0), 0.1, 1e-9);
    const int sets = SetCount(station, "K", 0);
    station.Run(5, 1);
    EXPECT_EQ(SetCount(station, "K", 0), sets) << "axis 1 did not land exactly";
}

}  // namespace
}  // namespace kyr2test
