/*
 * Compares the host's view of a vessel with expected values field by field, passing a label along
 * so that a failure names the port or component. Docks and components share the vector check.
 */
#include "view_checks.h"

#include <gtest/gtest.h>

namespace kyr2test {

namespace {

constexpr double kDegree = 0.017453292519943278;  // radians

}  // namespace

void ExpectVector(const VECTOR3& actual, const VECTOR3& expected, const std::string& what) {
    EXPECT_DOUBLE_EQ(actual.x, expected.x) << what;
    EXPECT_DOUBLE_EQ(actual.y, expected.y) << what;
    EXPECT_DOUBLE_EQ(actual.z, expected.z) << what;
}

void ExpectDocks(const kyr2host::VesselView& view, const std::vector<ExpectedDock>& expected) {
    // Fatal, because the loop indexes both lists and a shorter one would be read past its end.
    ASSERT_EQ(view.docks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string port = "port " + std::to_string(i);
        ExpectVector(view.docks[i].pos, expected[i].pos, port);
        ExpectVector(view.docks[i].dir, expected[i].dir, port);
        ExpectVector(view.docks[i].rot, expected[i].rot, port);
    }
}

void ExpectComponent(const kyr2host::ComponentView& made, const ExpectedComponent& expected,
                     ComponentPlace parent, const std::string& what) {
    EXPECT_EQ(made.type, MGROUP_TRANSFORM::ROTATE) << what;
    EXPECT_EQ(made.mesh, 0u) << what;
    EXPECT_EQ(made.groups, expected.groups) << what;
    ExpectVector(made.ref, expected.ref, what + " ref");
    ExpectVector(made.axis, expected.axis, what + " axis");
    // Converted in double and narrowed once, then compared exactly: 180 degrees is checked as the
    // float nearest to pi, which differs from the double.
    EXPECT_EQ(made.angle, static_cast<float>(expected.degrees * kDegree)) << what;
    EXPECT_EQ(made.state0, expected.state0) << what;
    EXPECT_EQ(made.state1, expected.state1) << what;
    EXPECT_EQ(made.parentAnimation, parent.animation) << what;
    EXPECT_EQ(made.parentComponent, parent.component) << what;
}

}  // namespace kyr2test
