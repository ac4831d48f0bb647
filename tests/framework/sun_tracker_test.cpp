#include "sun_tracker.h"

#include <gtest/gtest.h>
#include <kyr2host/simulation.h>
#include <kyr2host/test_view.h>

#include <cmath>
#include <string>

#include "temp_root.h"

namespace kyr2 {
namespace {

constexpr TrackingAxes kAboutX = {Axis::X, Axis::Y, Axis::Z};

// Target for a Sun in the given direction (vessel frame, any length), with
// r and rho worked out as the tracker's caller does.
double TargetFor(const VECTOR3& sun, double trackState, const TrackingAxes& axes = kAboutX) {
    const double ref = Component(sun, axes.reference);
    const double sign = Component(sun, axes.sign);
    return ComputeTarget(sun, length(sun), std::sqrt(ref * ref + sign * sign), axes, trackState);
}

VECTOR3 OffAxis(double degrees, double sign) {
    return {sign * std::cos(degrees * kDegree), std::sin(degrees * kDegree), 0};
}

TEST(ComputeTarget, AngleFromTheReferenceAxisTowardsTheSignAxis) {
    struct Case {
        const char* what;
        VECTOR3 sun;
        double expected;
    };
    const Case cases[] = {
        {"along +y", {0, 1, 0}, 0.0},
        {"along +z", {0, 0, 1}, 0.25},
        {"along -z", {0, 0, -1}, 0.75},
        {"between +y and +z", {0, 1, 1}, 0.125},
        {"between -y and -z", {0, -1, -1}, 0.625},
        {"with a component along x", {5, 0, 2}, 0.25},
        {"3.1 degrees off +x", OffAxis(3.1, 1), 0.0},
        {"3.1 degrees off -x", OffAxis(3.1, -1), 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(TargetFor(c.sun, 0.4), c.expected, 1e-12) << c.what;
}

TEST(ComputeTarget, HoldsTheCurrentAngleWithinTheDeadBand) {
    const VECTOR3 suns[] = {{1, 0, 0}, {-1, 0, 0}, OffAxis(2.9, 1), OffAxis(2.9, -1)};
    for (const VECTOR3& sun : suns) {
        EXPECT_EQ(TargetFor(sun, 0.37), 0.37) << sun.x << " " << sun.y;
    }
}

TEST(ComputeTarget, SunAlongTheNegativeReferenceAxisLiesJustPastHalfATurn) {
    const double target = TargetFor({0, -1, 0}, 0.1);
    EXPECT_GT(target, 0.5);
    EXPECT_NEAR(target, 0.5, 1e-15);
}

TEST(ComputeTarget, UsesTheModulesAxes) {
    const TrackingAxes aboutZ = {Axis::Z, Axis::X, Axis::Y};
    EXPECT_NEAR(TargetFor({0, 1, 0}, 0, aboutZ), 0.25, 1e-12);
    EXPECT_NEAR(TargetFor({-1, 0, 7}, 0, aboutZ), 0.5, 1e-12);
    EXPECT_EQ(TargetFor({0, 0, -1}, 0.6, aboutZ), 0.6);
}

TEST(ComputeElevationTarget, AngleFromThePositiveTrackingAxisInHalfTurns) {
    struct Case {
        const char* what;
        VECTOR3 sun;
        double expected;
    };
    const Case cases[] = {
        {"along +x", {2, 0, 0}, 0.0},
        {"across", {0, 0, 3}, 0.5},
        {"along -x", {-1, 0, 0}, 1.0},
        {"between +x and +y", {1, 1, 0}, 0.25},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ComputeElevationTarget(c.sun, length(c.sun), Axis::X, 0.7), c.expected, 1e-12)
            << c.what;
    }
}

TEST(ComputeElevationTarget, HoldsTheCurrentAngleAtTheSunsCentre) {
    EXPECT_EQ(ComputeElevationTarget({0, 0, 0}, 0, Axis::X, 0.37), 0.37);
}

struct SlewCase {
    const char* what;
    bool clamped;
    double state, target, rate, dt;
    int steps;
    double expected;
};

const SlewCase kSlewCases[] = {
    {"0.05 to 0.95 goes down through 0", false, 0.05, 0.95, 0.01, 1, 6, 0.99},
    {"and lands on the target", false, 0.05, 0.95, 0.01, 1, 11, 0.95},
    {"0.9 to 0.1 goes up through 1", false, 0.9, 0.1, 0.01, 1, 12, 0.02},
    {"a difference of +0.5 goes up", false, 0.25, 0.75, 0.01, 1, 1, 0.26},
    {"a difference of -0.5 goes down", false, 0.75, 0.25, 0.01, 1, 1, 0.74},
    {"0.995 home to 0 wraps to exactly 0", false, 0.995, 0.0, 0.01, 1, 1, 0.0},
    {"an overshooting step lands on the target", false, 0.2, 0.3, 0.01, 50, 1, 0.3},
    {"clamped from 0.99 to 1 ends at 1", true, 0.99, 1.0, 0.02, 1, 1, 1.0},
    {"clamped takes the long way", true, 0.2, 0.8, 0.02, 1, 1, 0.22},
    {"clamped lands on 0", true, 0.01, 0.0, 0.02, 1, 1, 0.0},
};

TEST(Slew, MovesTheShorterWayAndLandsExactly) {
    for (const SlewCase& c : kSlewCases) {
        double state = c.state;
        for (int i = 0; i < c.steps; ++i) {
            if (c.clamped) {
                SlewClamped(state, c.target, c.rate, c.dt);
            } else {
                Slew(state, c.target, c.rate, c.dt);
            }
            EXPECT_GE(state, 0.0) << c.what;
            EXPECT_LE(state, 1.0) << c.what;
        }
        EXPECT_NEAR(state, c.expected, 1e-9) << c.what;
        if (c.expected == c.target) {
            EXPECT_EQ(state, c.target) << c.what;
        }
    }
}

TEST(Slew, DoesNothingOnceAtTheTarget) {
    for (bool clamped : {false, true}) {
        double state = 0.4;
        const bool moved = clamped ? SlewClamped(state, 0.4, 0.01, 1) : Slew(state, 0.4, 0.01, 1);
        EXPECT_FALSE(moved);
        EXPECT_EQ(state, 0.4);
    }
}

// The Sun's direction in a vessel's frame, through the host: a turbine unit
// turned a quarter turn about the global z axis, with the Sun along global +x.
TEST(UpdateSunDirection, SunInTheVesselFrameInAstronomicalUnits) {
    kyr2test::TempRoot root;
    kyr2host::SimulationOptions options;
    options.root = root.path();
    kyr2host::Simulation sim(options);
    const std::string scenario =
        "BEGIN_ENVIRONMENT\n"
        "  Sun 149597870690.95932 0 0\n"
        "END_ENVIRONMENT\n"
        "BEGIN_SHIPS\n"
        "K:Kyr2_93/KVRU\n"
        "  STATUS Orbiting Earth\n"
        "  RPOS 0 0 7000000\n"
        "  RVEL 0 0 0\n"
        "  AROT 0 0 90\n"
        "END\n"
        "END_SHIPS\n";
    ASSERT_TRUE(sim.LoadScenarioText(scenario, "sun.scn"));
    const auto view = kyr2host::ViewVessel(sim, "K");
    ASSERT_TRUE(view);

    // Expected: the rotation's transpose applied to the Sun relative to the vessel.
    const VECTOR3 relative = VECTOR3{kAstronomicalUnit, 0, 0} - view->globalPos;
    const VECTOR3 expected = tmul(view->rotation, relative) / kAstronomicalUnit;
    VECTOR3 sunLocal{};
    double r = 0, rho = 0;
    UpdateSunDirection(*view->iface, kAboutX, sunLocal, r, rho);
    EXPECT_NEAR(sunLocal.x, expected.x, 1e-12);
    EXPECT_NEAR(sunLocal.y, expected.y, 1e-12);
    EXPECT_NEAR(sunLocal.z, expected.z, 1e-12);
    EXPECT_NEAR(r, length(expected), 1e-12);
    EXPECT_NEAR(rho, std::hypot(expected.y, expected.z), 1e-12);
    // A quarter turn about z puts the Sun off the vessel's x axis.
    EXPECT_GT(rho, 0.99);

    const TrackingAxes aboutZ = {Axis::Z, Axis::X, Axis::Y};
    UpdateSunDirection(*view->iface, aboutZ, sunLocal, r, rho);
    EXPECT_NEAR(rho, std::hypot(expected.x, expected.y), 1e-12);
}

}  // namespace
}  // namespace kyr2
