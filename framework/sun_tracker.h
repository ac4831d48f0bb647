// Turns a part about one vessel axis to face the Sun. Angles are fractions of
// a full turn (0..1), the same number as the state of the animation that
// turns the part through 360 degrees. A module's step calls these every
// time: they are inline, so that it pays no call for them and keeps the Sun's
// direction in registers from one to the next.
#pragma once

#include <Orbitersdk.h>

#include <cmath>

#include "angles.h"
#include "arc_functions.h"
#include "sdk_spelling.h"

namespace kyr2 {

// One astronomical unit in metres: the Sun vector is kept in these units.
constexpr double kAstronomicalUnit = 149597870690.95932;
constexpr double kFullTurn = 6.28318530717958;  // radians, as the modules count a turn
constexpr double kHalfTurn = 180 * kDegree;     // radians: an elevation's unit
constexpr double kDeadBand = 3 * kDegree;       // 3 degrees, in radians
// Just below and just above the sine of kDeadBand (0.052335956242943...):
// ratios outside the two are told from it without an inverse sine.
constexpr double kDeadBandSineBelow = 0.0523359562;
constexpr double kDeadBandSineAbove = 0.0523359563;

enum class Axis { X = 0, Y = 1, Z = 2 };

// The tracking axis the part turns about, the reference axis along which the
// angle is 0, and the sign axis whose component picks the half turn.
struct TrackingAxes {
    Axis tracking, reference, sign;
};

// A tracked part's data sheet, one per part in its module's tables.
struct TrackerParameters {
    TrackingAxes axes;
    double rate;       // per second, in the angle's units (turns; half turns for an elevation)
    double restAngle;  // fraction of a turn: where the part starts, and where a fold sends it
};

inline double Component(const VECTOR3& v, Axis axis) {
    switch (axis) {
        case Axis::X:
            return v.x;
        case Axis::Y:
            return v.y;
        case Axis::Z:
            break;
    }
    return v.z;
}

// A part's angle: where it stands (the state of its animation), where it is
// turning to, and the animation. It starts at rest, aimed at rest.
struct TrackedAngle {
    explicit TrackedAngle(const TrackerParameters& sheet)
        : parameters(sheet), trackState(sheet.restAngle), trackTarget(sheet.restAngle) {}
    // The sheet is kept by reference: a module's static table, never a temporary.
    explicit TrackedAngle(TrackerParameters&&) = delete;

    // Aims the part back at its rest angle, where it folds.
    void ReturnToRest() { trackTarget = parameters.restAngle; }
    // Exactly at rest: the slew lands there exactly, so this is an equality.
    bool AtRest() const { return trackState == parameters.restAngle; }

    const TrackerParameters& parameters;
    double trackState;
    double trackTarget;
    UINT trackAnim = 0;
};

// The Sun's direction in the vessel frame, and a part turned about the
// tracking axis to face it, the shorter way round.
struct SunTracker : TrackedAngle {
    using TrackedAngle::TrackedAngle;

    // The Sun's position in the vessel frame in astronomical units, its
    // length, and its distance from the tracking axis: every step, first.
    void UpdateSunDirection(const VESSEL& vessel);

    // The target becomes the Sun's angle about the tracking axis, measured
    // from the reference axis towards the sign axis; the current angle when
    // the Sun lies within the dead-band of the tracking axis.
    void ComputeTarget();

    // Moves trackState towards trackTarget by at most rate * dt, the shorter
    // way round, wrapped into [0, 1); lands exactly on the target. Returns
    // false (the animation is left alone) when the two are already equal.
    bool Slew(double dt);

    VECTOR3 sunLocal = {0, 0, 0};
    double sunDistance = 0;
    double sunOffAxis = 0;
};

// A second angle that follows the Sun found by a SunTracker: the angle
// between the Sun and this sheet's positive tracking axis, as a fraction of
// half a turn (0 .. 1). It does not wrap.
struct ElevationTracker : TrackedAngle {
    using TrackedAngle::TrackedAngle;

    // The current angle stays the target when the vessel stands at the Sun's
    // centre (distance 0), where there is no direction to follow.
    void ComputeTarget(const SunTracker& sun);

    // As SunTracker::Slew, held within [0, 1] instead of wrapped.
    bool Slew(double dt);
};

// The angle after one step of at most rate * dt along the difference b; the
// step that covers what remains lands on the target itself, so that rest
// angles are met exactly.
inline double StepToward(double state, double target, double b, double rate, double dt) {
    const double step = std::fabs(rate * dt);
    if (step >= std::fabs(b)) return target;
    return b > 0 ? state + step : state - step;
}

inline void SunTracker::UpdateSunDirection(const VESSEL& vessel) {
    const OBJHANDLE sun = ObjectByName("Sun");
    if (sun == nullptr) {
        // Without a Sun the tracked parts hold still, as at the Sun's centre.
        sunLocal = VECTOR3{0, 0, 0};
        sunDistance = sunOffAxis = 0;
        return;
    }
    VECTOR3 sunGlobal{0, 0, 0};
    oapiGetGlobalPos(sun, &sunGlobal);
    VECTOR3 local{0, 0, 0};
    vessel.Global2Local(sunGlobal, local);
    sunLocal = local / kAstronomicalUnit;
    sunDistance =
        std::sqrt(sunLocal.x * sunLocal.x + sunLocal.y * sunLocal.y + sunLocal.z * sunLocal.z);
    const double ref = Component(sunLocal, parameters.axes.reference);
    const double sign = Component(sunLocal, parameters.axes.sign);
    sunOffAxis = std::sqrt(ref * ref + sign * sign);
}

// Whether the angle whose sine is `sine` lies at least kDeadBand from 0, as
// |ArcSin(sine)| >= kDeadBand tells it (false for NaN). ArcSin is within
// about a unit in the last place of the exact inverse sine, which rises, and
// the bounds lie at least 4e-11 (millions of units in the last place) on either
// side of the edge: so the answer is the same, and the inverse sine is taken
// only between the bounds or outside [0, 1].
inline bool BeyondDeadBand(double sine) {
    if (sine >= 0 && sine < kDeadBandSineBelow) return false;
    if (sine > kDeadBandSineAbove && sine <= 1) return true;
    return std::fabs(ArcSin(sine)) >= kDeadBand;
}

inline void SunTracker::ComputeTarget() {
    if (!BeyondDeadBand(sunOffAxis / sunDistance)) {
        trackTarget = trackState;
        return;
    }
    const double phi = ArcCos(Component(sunLocal, parameters.axes.reference) / sunOffAxis);
    trackTarget = Component(sunLocal, parameters.axes.sign) >= 0 ? phi / kFullTurn
                                                                 : (kFullTurn - phi) / kFullTurn;
}

inline bool SunTracker::Slew(double dt) {
    if (trackTarget == trackState) return false;
    double b = trackTarget - trackState;
    if (b > 0.5) {
        b -= 1;
    } else if (b < -0.5) {
        b += 1;
    }
    trackState = StepToward(trackState, trackTarget, b, parameters.rate, dt);
    if (trackState >= 1) {
        trackState -= 1;
    } else if (trackState < 0) {
        trackState += 1;
    }
    return true;
}

inline void ElevationTracker::ComputeTarget(const SunTracker& sun) {
    if (!(sun.sunDistance > 0)) {
        trackTarget = trackState;
        return;
    }
    trackTarget =
        std::fabs(ArcCos(Component(sun.sunLocal, parameters.axes.tracking) / sun.sunDistance)) /
        kHalfTurn;
}

inline bool ElevationTracker::Slew(double dt) {
    if (trackTarget == trackState) return false;
    trackState = StepToward(trackState, trackTarget, trackTarget - trackState, parameters.rate, dt);
    if (trackState >= 1) {
        trackState = 1;
    } else if (trackState < 0) {
        trackState = 0;
    }
    return true;
}

}  // namespace kyr2
