// The platform section's node following the Sun about the section's x axis.
#include <gtest/gtest.h>

#include <cmath>

#include "platform_station.h"

namespace kyr2test {
namespace {

const std::vector<UINT> kNodeGroups = {131, 132, 134, 135, 121};
const char* const kMeshFile = "Kyr2_93/TAV-L3.msh";

// The node's groups face -y in the stand-in mesh, which shows the node at its
// rest angle 0.5. The node's angle is the Sun's angle about x from +y towards
// +z, and a positive turn about +x takes +y towards +z: at the rest angle the
// Sun stands along -y, so -y is the side that faces it.
TEST(TavL3Tracking, NodeFacesMinusYAtRest) {
    for (UINT group : kNodeGroups) {
        const VECTOR3 face = MeshGroupNormal(StagedRoot() / "Meshes" / kMeshFile, group);
        EXPECT_LT(AngleDegrees(face, {0, -1, 0}), 1e-9) << group;
    }
}

// Suns all around the section, outside 3 degrees of its x axis. The node
// turns about x only, so it faces the Sun's projection on the y-z plane.
TEST(TavL3Tracking, NodeFacesTheSunOnceSettled) {
    const VECTOR3 suns[] = {
        {0, 1, 0},    {0, -1, 0},      {0, 0, 1},       {0, 0, -1},
        {0, 1, 1},    {0, -1, 1},      {0, -0.3, -1},   {1, 0.5, 0},
        {-1, 0, 0.2}, {0.99, 0, -0.1}, {-3, -0.2, 0.1}, {0.2, 0.7, -0.4},
    };
    for (const VECTOR3& sun : suns) {
        Station station(Alone("P", "Kyr2_93/TAV-L3", {}, sun));
        const std::string what = "Sun " + std::to_string(sun.x) + " " + std::to_string(sun.y) +
                                 " " + std::to_string(sun.z);
        const std::vector<VECTOR3> faces = FacesAfter(station, "P", kMeshFile, kNodeGroups, 60);
        const VECTOR3 sunLocal = station.SunInVesselFrame("P");
        const VECTOR3 sunInPlane = {0, sunLocal.y, sunLocal.z};
        for (size_t i = 0; i < faces.size(); ++i) {
            EXPECT_LT(AngleDegrees(faces[i], sunInPlane), 0.5)
                << what << ", group " << kNodeGroups[i];
        }
        const kyr2host::GroupTransform body = EvaluateGroup(station.sim, "P", 0, 0);
        EXPECT_LT(AngleDegrees(mul(body.rotation, VECTOR3{0, 1, 0}), {0, 1, 0}), 1e-9) << what;
    }
}

// A section that is not open turns its node to the rest angle and leaves the
// fold where it stands.
TEST(TavL3Tracking, NodeOfAClosedSectionReturnsToRest) {
    Station station(Alone("P", "Kyr2_93/TAV-L3", {"DEPLOY 0 0.0000", "DOCKROTATE 0.3"}, {0, 0, 1}));
    station.Run(40, 1);
    EXPECT_EQ(station.AnimationState("P", 0), 0.5);
    EXPECT_EQ(station.Saved("P", "DEPLOY"), "0 0.0000");
}

}  // namespace
}  // namespace kyr2test
