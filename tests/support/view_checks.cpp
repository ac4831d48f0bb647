/*
 * Compares what the host recorded for a vessel with expected values, building the larger checks
 * from the smaller: matrices go row by row through the tolerant vector check, docks and components
 * through the strict one. The text passed in is extended on the way down, so a failure names the
 * row, port or field it belongs to.
 */
#include "view_checks.h"

#include <gtest/gtest.h>

namespace kyr2test {

namespace {

constexpr double kDegree = 0.017453292519943278;  // radians

// Row 1, 2 or 3 of the matrix.
VECTOR3 Row(const MATRIX3& m, int row) {
    if (row == 1) return {m.m11, m.m12, m.m13};
    if (row == 2) return {m.m21, m.m22, m.m23};
    // Any number other than 1 or 2 ends up here, so callers must count rows from 1.
    return {m.m31, m.m32, m.m33};
}

}  // namespace

void ExpectVector(const VECTOR3& actual, const VECTOR3& expected, const std::string& what) {
    // The margin scales with the value, so against an expected 0 even 1e-17 fails.
    EXPECT_DOUBLE_EQ(actual.x, expected.x) << what;
    EXPECT_DOUBLE_EQ(actual.y, expected.y) << what;
    EXPECT_DOUBLE_EQ(actual.z, expected.z) << what;
}

void ExpectVectorNear(const VECTOR3& actual, const VECTOR3& expected, double tolerance,
                      const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

void ExpectMatrixNear(const MATRIX3& actual, const MATRIX3& expected, double tolerance,
                      const std::string& what) {
    for (int row = 1; row <= 3; ++row) {
        ExpectVectorNear(Row(actual, row), Row(expected, row), tolerance,
                         what + " row " + std::to_string(row));
    }
}

void ExpectDocks(const kyr2host::VesselView& view, const std::vector<ExpectedDock>& expected) {
    // Stops before the loop could index past the shorter list. It leaves only this function; the
    // calling test runs on.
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
    EXPECT_FALSE(made.refused) << what;
    EXPECT_EQ(made.mesh, 0u) << what;
    EXPECT_EQ(made.groups, expected.groups) << what;
    ExpectVector(made.ref, expected.ref, what + " ref");
    ExpectVector(made.axis, expected.axis, what + " axis");
    // The product is formed in double and rounded once to float, then compared exactly: 360
    // degrees must give the float nearest 6.2831853.
    EXPECT_EQ(made.angle, static_cast<float>(expected.degrees * kDegree)) << what;
    EXPECT_EQ(made.state0, expected.state0) << what;
    EXPECT_EQ(made.state1, expected.state1) << what;
    EXPECT_EQ(made.parentAnimation, parent.animation) << what;
    EXPECT_EQ(made.parentComponent, parent.component) << what;
}

}  // namespace kyr2test
