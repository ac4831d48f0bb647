// The turbine unit's gimbal pointing the concentrator at the Sun.
#include <gtest/gtest.h>

#include <cmath>

#include "platform_station.h"

namespace kyr2test {
namespace {

// A body group, a group of the main frame and a leaf.
const std::vector<UINT> kFacingGroups = {76, 78, 70};

const char* const kMeshFile = "Kyr2_93/KVRU.msh";

// The stand-in mesh shows the gimbal at home (0, 0.5) and the concentrator
// unfolded, facing +y. Axis 1 turns +y towards +z by the Sun's angle about x;
// axis 2 then leans the face from +y towards +x by the Sun's angle off +x
// less a quarter turn, so that a face along +y at home meets the Sun.
TEST(KvruTracking, ConcentratorFacesPlusYAtHome) {
    for (UINT group : kFacingGroups) {
        EXPECT_LT(
            AngleDegrees(MeshGroupNormal(StagedRoot() / "Meshes" / kMeshFile, group), {0, 1, 0}),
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
        Station station(Alone("K", "Kyr2_93/KVRU", {}, sun));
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

// Within 3 degrees of either end of the x axis, where axis 1 holds, axis 2
// still follows, to near 0 towards +x and near 1 towards -x.
TEST(KvruTracking, AxisTwoFollowsTheSunNearTheXAxis) {
    struct Case {
        VECTOR3 sun;
        double axis2;  // the Sun's angle from +x seen from the vessel, in half turns
    };
    // Worked out with python3: the Sun one astronomical unit (149597870691 m)
    // from the planet in the direction `sun`, the vessel 7000 km from it
    // along +x, acos(x / r) / pi of the difference.
    const Case cases[] = {
        {{1, 0.03, 0.03}, 0.013497282012409781},
        {{-1, 0, 0.04}, 0.9872749839237737},
        {{1, 0, 0}, 0.0},
        {{-1, 0, 0}, 1.0},
    };
    for (const Case& c : cases) {
        Station station(Alone("K", "Kyr2_93/KVRU", {"SPROTATE_1 0.3"}, c.sun));
        station.Run(40, 1);
        EXPECT_EQ(station.AnimationState("K", 0), 0.3) << c.sun.x << " " << c.sun.y;
        EXPECT_NEAR(station.AnimationState("K", 1), c.axis2, 1e-9) << c.sun.x << " " << c.sun.y;
    }
}

// A unit at the Sun's centre has no direction to follow and holds both axes.
TEST(KvruTracking, UnitAtTheSunsCentreHolds) {
    Station station(ScenarioWithSunAt(
        Ship("K", "Kyr2_93/KVRU", {"SPROTATE_1 0.3", "SPROTATE_2 0.3"}), "K", {7000000, 0, 0}));
    ASSERT_EQ(length(station.SunInVesselFrame("K")), 0);
    const int sets = SetCount(station, "K", 0) + SetCount(station, "K", 1);
    station.Run(20, 1);
    EXPECT_EQ(station.AnimationState("K", 0), 0.3);
    EXPECT_EQ(station.AnimationState("K", 1), 0.3);
    EXPECT_EQ(SetCount(station, "K", 0) + SetCount(station, "K", 1), sets);
}

}  // namespace
}  // namespace kyr2test
