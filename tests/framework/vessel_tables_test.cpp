// The body and the rotation components of a vessel built from the
// framework's tables, as the host sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "angles.h"
#include "table_probe_station.h"

namespace kyr2test {
namespace {

TEST(DefineBody, MakesTheTenCallsInOrderWithTheTablesValues) {
    const auto station = StartTableProbe();
    const std::vector<kyr2host::RecordedCall> calls =
        CallsDuring(station->View("T"), "clbkSetClassCaps");
    std::vector<std::string> names = CallNames(calls);
    // The callback goes on to add the mesh and the animations, so only the first ten names are
    // compared. Were there fewer, resize would pad the list with empty names and the comparison
    // would fail.
    names.resize(10);
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "SetSize", "SetEmptyMass", "SetCameraOffset", "SetTouchdownPoints", "SetRotDrag",
                  "SetCW", "SetCrossSections", "SetPMI", "EnableTransponder", "InitNavRadios"}));
    // Vectors are listed flat, so the three touchdown points make nine numbers.
    ExpectLeadingArguments(calls, {
                                      {"SetSize", {2.5}},
                                      {"SetEmptyMass", {1200}},
                                      {"SetCameraOffset", {0, 1, 2}},
                                      {"SetTouchdownPoints", {0, -1, 3, -2, -1, -3, 2, -1, -3}},
                                      {"SetRotDrag", {4, 5, 6}},
                                      {"SetCW", {0.1, 0.2, 0.3, 0.4}},
                                      {"SetCrossSections", {7, 8, 9}},
                                      {"SetPMI", {1.5, 2.5, 3.5}},
                                      {"EnableTransponder", {1}},
                                      {"InitNavRadios", {3}},
                                  });
}

// The probe's rows 0 and 1 make animation 0, rows 2 and 3 animation 1; row 2
// hangs on row 1, in the other animation.
TEST(AddRotations, EachRowBecomesAComponentOnItsParentsHandle) {
    struct Row {
        int animation, index;
        std::vector<UINT> groups;
        VECTOR3 ref, axis;
        double degrees, state0, state1;
        // Both are -1 for a row without a parent.
        int parentAnimation, parentComponent;
    };
    // A parent in the probe's table counts over all four rows, while components count from 0
    // within their animation. Row 2 with parent 1 is thus expected as component 0 of animation 1,
    // hanging on component 1 of animation 0.
    const Row rows[] = {
        {0, 0, {}, {0, 0, 0}, {1, 0, 0}, 360, 0, 1, -1, -1},
        {0, 1, {2, 0}, {1, 0, 0}, {0, 1, 0}, -90, 0, 0.5, 0, 0},
        {1, 0, {1}, {0, 2, 0}, {0, 0, 1}, 45, 0.25, 1, 0, 1},
        {1, 1, {3}, {0, 0, 3}, {0, 0, -1}, 180, 0, 1, -1, -1},
    };
    const auto station = StartTableProbe();
    const kyr2host::VesselView view = station->View("T");
    // The sizes are asserted first, since the loop over the rows indexes both lists unchecked.
    ASSERT_EQ(view.animations.size(), 2u);
    for (const kyr2host::AnimationView& animation : view.animations) {
        ASSERT_EQ(animation.components.size(), 2u);
    }
    for (const Row& row : rows) {
        const std::string what =
            "component " + std::to_string(row.index) + " of " + std::to_string(row.animation);
        const kyr2host::ComponentView& c = view.animations[row.animation].components[row.index];
        EXPECT_EQ(c.type, MGROUP_TRANSFORM::ROTATE) << what;
        // A component can stay in the list and still be marked refused, so finding it there is not
        // enough.
        EXPECT_FALSE(c.refused) << what;
        EXPECT_EQ(c.mesh, 0u) << what;
        EXPECT_EQ(c.groups, row.groups) << what;
        ExpectVector(c.ref, row.ref, what + " ref");
        ExpectVector(c.axis, row.axis, what + " axis");
        // The angle is held as a float in radians. The expected value is narrowed in the same way,
        // which allows an exact comparison: -90 degrees gives about -1.5708.
        EXPECT_EQ(c.angle, static_cast<float>(row.degrees * kyr2::kDegree)) << what;
        EXPECT_EQ(c.state0, row.state0) << what;
        EXPECT_EQ(c.state1, row.state1) << what;
        EXPECT_EQ(c.parentAnimation, row.parentAnimation) << what;
        EXPECT_EQ(c.parentComponent, row.parentComponent) << what;
    }
}

}  // namespace
}  // namespace kyr2test
