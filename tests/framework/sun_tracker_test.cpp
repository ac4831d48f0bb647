#include "sun_tracker.h"

#include <gtest/gtest.h>
#include <kyr2host/simulation.h>
#include <kyr2host/test_view.h>

#include <cmath>
#include <string>
#include <vector>

#include "station_vessel.h"

namespace kyr2 {
namespace {

constexpr TrackingAxes kAboutX = {Axis::X, Axis::Y, Axis::Z};
constexpr TrackerParameters kAboutXSheet = {kAboutX, 0.01, 0};

// A tracker that has found the Sun in the given direction (vessel frame, any
// length), with r and rho as UpdateSunDirection works them out.
SunTracker TrackerSeeing(const VECTOR3& sun, const TrackerParameters& sheet) {
    SunTracker tracker{sheet};
    const double ref = Component(sun, sheet.axes.reference);
    const double sign = Component(sun, sheet.axes.sign);
    tracker.sunLocal = sun;
    tracker.sunDistance = length(sun);
    tracker.sunOffAxis = std::sqrt(ref * ref + sign * sign);
    return tracker;
}

// Target for a Sun in the given direction, from the current angle trackState.
double TargetFor(const VECTOR3& sun, double trackState,
                 const TrackerParameters& sheet = kAboutXSheet) {
    SunTracker tracker = TrackerSeeing(sun, sheet);
    tracker.trackState = trackState;
    tracker.ComputeTarget();
    return tracker.trackTarget;
}

// A Sun in a direction and the target it gives, from 0 to 1 across the
// tracker's range.
struct SunCase {
    const char* what;
    VECTOR3 sun;
    double expected;
};

VECTOR3 OffAxis(double degrees, double sign) {
    return {sign * std::cos(degrees * kDegree), std::sin(degrees * kDegree), 0};
}

TEST(ComputeTarget, AngleFromTheReferenceAxisTowardsTheSignAxis) {
    const SunCase cases[] = {
        {"along +y", {0, 1, 0}, 0.0},
        {"along +z", {0, 0, 1}, 0.25},
        {"along -z", {0, 0, -1}, 0.75},
        {"between +y and +z", {0, 1, 1}, 0.125},
        {"between -y and -z", {0, -1, -1}, 0.625},
        {"with a component along x", {5, 0, 2}, 0.25},
        {"3.1 degrees off +x", OffAxis(3.1, 1), 0.0},
        {"3.1 degrees off -x", OffAxis(3.1, -1), 0.0},
    };
    for (const SunCase& c : cases) EXPECT_NEAR(TargetFor(c.sun, 0.4), c.expected, 1e-12) << c.what;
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
    const TrackerParameters aboutZ = {{Axis::Z, Axis::X, Axis::Y}, 0.01, 0};
    EXPECT_NEAR(TargetFor({0, 1, 0}, 0, aboutZ), 0.25, 1e-12);
    EXPECT_NEAR(TargetFor({-1, 0, 7}, 0, aboutZ), 0.5, 1e-12);
    EXPECT_EQ(TargetFor({0, 0, -1}, 0.6, aboutZ), 0.6);
}

// The dead-band test agrees with the inverse sine it stands for, to the
// last ratio: across [0, 1], unit by unit in the last place about both
// bounds and about the edge itself, and outside the range.
TEST(BeyondDeadBand, AgreesWithTheInverseSine) {
    std::vector<double> sines = {0.0, -0.0,        -0.06, -1.0, 1.0, 1.0000000000000002,
                                 7.0, std::nan("")};
    for (int i = 0; i <= 100000; ++i) sines.push_back(i / 100000.0);
    for (double middle : {kDeadBandSineBelow, std::sin(kDeadBand), kDeadBandSineAbove}) {
        double below = middle, above = middle;
        for (int i = 0; i < 1000; ++i) {
            sines.push_back(below = std::nextafter(below, 0.0));
            sines.push_back(above = std::nextafter(above, 1.0));
        }
    }
    for (double sine : sines) {
        EXPECT_EQ(BeyondDeadBand(sine), std::fabs(ArcSin(sine)) >= kDeadBand) << sine;
    }
}

TEST(ElevationTracker, AngleFromThePositiveTrackingAxisInHalfTurns) {
    const SunCase cases[] = {
        {"along +x", {2, 0, 0}, 0.0},
        {"across", {0, 0, 3}, 0.5},
        {"along -x", {-1, 0, 0}, 1.0},
        {"between +x and +y", {1, 1, 0}, 0.25},
    };
    for (const SunCase& c : cases) {
        ElevationTracker elevation{kAboutXSheet};
        elevation.trackState = 0.7;
        elevation.ComputeTarget(TrackerSeeing(c.sun, kAboutXSheet));
        EXPECT_NEAR(elevation.trackTarget, c.expected, 1e-12) << c.what;
    }
}

TEST(ElevationTracker, HoldsTheCurrentAngleAtTheSunsCentre) {
    ElevationTracker elevation{kAboutXSheet};
    elevation.trackState = 0.37;
    elevation.ComputeTarget(TrackerSeeing({0, 0, 0}, kAboutXSheet));
    EXPECT_EQ(elevation.trackTarget, 0.37);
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

// One step of an angle of kind Angle from `state` towards `target`.
template <class Angle>
bool SlewFrom(const TrackerParameters& sheet, double& state, double target, double dt) {
    Angle angle{sheet};
    angle.trackState = state;
    angle.trackTarget = target;
    const bool moved = angle.Slew(dt);
    state = angle.trackState;
    return moved;
}

// One step of the angle that the case names, at the case's rate.
bool SlewOnce(const SlewCase& c, double& state, double target) {
    const TrackerParameters sheet = {kAboutX, c.rate, 0};
    return c.clamped ? SlewFrom<ElevationTracker>(sheet, state, target, c.dt)
                     : SlewFrom<SunTracker>(sheet, state, target, c.dt);
}

TEST(Slew, MovesTheShorterWayAndLandsExactly) {
    for (const SlewCase& c : kSlewCases) {
        double state = c.state;
        for (int i = 0; i < c.steps; ++i) {
            SlewOnce(c, state, c.target);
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
        EXPECT_FALSE(SlewOnce({"at the target", clamped, 0.4, 0.4, 0.01, 1, 1, 0.4}, state, 0.4));
        EXPECT_EQ(state, 0.4);
    }
}

// The Sun's direction in a vessel's frame, through the host: a turbine unit
// turned half a turn about the global z axis (the same whichever way an
// angle is counted), with the Sun one astronomical unit along global +x.
TEST(UpdateSunDirection, SunInTheVesselFrameInAstronomicalUnits) {
    kyr2test::Station station(kyr2test::ScenarioWithSunAt(
        kyr2test::Ship("K", "Kyr2_93/KVRU", {}, {{0, 0, 7000000}, {0, 0, 180}}), "K",
        {149597870690.95932, 0, 0}));
    const auto view = kyr2host::ViewVessel(station.sim, "K");
    ASSERT_TRUE(view);

    // Worked out by hand: the Sun relative to the vessel is (1 AU, 0, -7000 km)
    // globally; the half turn about z makes that (-1 AU, 0, -7000 km) in the
    // vessel's frame; in astronomical units the z component is
    // -7e6 / 149597870690.95932 and the length sqrt(1 + z^2) (python3).
    const double z = -4.679210985870692e-05;
    SunTracker aboutX{kAboutXSheet};
    aboutX.UpdateSunDirection(*view->iface);
    EXPECT_NEAR(aboutX.sunLocal.x, -1.0, 1e-12);
    EXPECT_NEAR(aboutX.sunLocal.y, 0.0, 1e-12);
    EXPECT_NEAR(aboutX.sunLocal.z, z, 1e-12);
    EXPECT_NEAR(aboutX.sunDistance, 1.0000000010947507, 1e-12);
    EXPECT_NEAR(aboutX.sunOffAxis, -z, 1e-12);

    const TrackerParameters aboutZSheet = {{Axis::Z, Axis::X, Axis::Y}, 0.01, 0};
    SunTracker aboutZ{aboutZSheet};
    aboutZ.UpdateSunDirection(*view->iface);
    EXPECT_NEAR(aboutZ.sunOffAxis, 1.0, 1e-12);
}

}  // namespace
}  // namespace kyr2
