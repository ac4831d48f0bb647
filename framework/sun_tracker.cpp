/*
 * Turns tracked parts towards the Sun. UpdateSunDirection has to run first, because both
 * ComputeTarget methods read the direction and distance it stores; Slew then moves trackState
 * towards trackTarget by at most rate * dt. A SunTracker's state is a fraction of a full turn and
 * wraps at 1, while an ElevationTracker's is a fraction of a half turn and stops at its ends.
 */
#include "sun_tracker.h"

#include <cmath>

#include "arc_functions.h"

namespace kyr2 {

const double kDeadBand = 3 * kDegree;

namespace {

const double kHalfTurn = 180 * kDegree;

// The angle after one step of at most rate * dt along the difference b; the
// step that covers what remains lands on the target itself, so that rest
// angles are met exactly.
double StepToward(double state, double target, double b, double rate, double dt) {
    const double step = std::fabs(rate * dt);
    if (step >= std::fabs(b)) return target;
    return b > 0 ? state + step : state - step;
}

}  // namespace

double Component(const VECTOR3& v, Axis axis) {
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

void SunTracker::UpdateSunDirection(const VESSEL& vessel) {
    const OBJHANDLE sun = oapiGetObjectByName("Sun");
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

void SunTracker::ComputeTarget() {
    const double e = ArcSin(sunOffAxis / sunDistance);
    // Close to the axis the angle around it is poorly defined, so the part holds. The negated test
    // sends a NaN here too.
    if (!(std::fabs(e) >= kDeadBand)) {
        trackTarget = trackState;
        return;
    }
    const double phi = ArcCos(Component(sunLocal, parameters.axes.reference) / sunOffAxis);
    // The arc cosine covers only half a turn; the sign component picks the half. A phi of 90
    // degrees gives 0.25 or 0.75.
    trackTarget = Component(sunLocal, parameters.axes.sign) >= 0 ? phi / kFullTurn
                                                                 : (kFullTurn - phi) / kFullTurn;
}

bool SunTracker::Slew(double dt) {
    if (trackTarget == trackState) return false;
    double b = trackTarget - trackState;
    // Takes the shorter way round: from 0.9 to 0.1, b is -0.8 and becomes 0.2, so the part moves
    // up through 1.
    if (b > 0.5) {
        b -= 1;
    } else if (b < -0.5) {
        b += 1;
    }
    trackState = StepToward(trackState, trackTarget, b, parameters.rate, dt);
    // Brings a state that crossed the seam back into range, such as 1.03 to 0.03.
    if (trackState >= 1) {
        trackState -= 1;
    } else if (trackState < 0) {
        trackState += 1;
    }
    return true;
}

void ElevationTracker::ComputeTarget(const SunTracker& sun) {
    if (!(sun.sunDistance > 0)) {
        trackTarget = trackState;
        return;
    }
    // 0 with the Sun along the tracking axis, 0.5 at right angles, 1 opposite.
    trackTarget =
        std::fabs(ArcCos(Component(sun.sunLocal, parameters.axes.tracking) / sun.sunDistance)) /
        kHalfTurn;
}

bool ElevationTracker::Slew(double dt) {
    if (trackTarget == trackState) return false;
    // The plain difference serves here, as this range has ends and no shorter way round.
    trackState = StepToward(trackState, trackTarget, trackTarget - trackState, parameters.rate, dt);
    if (trackState >= 1) {
        trackState = 1;
    } else if (trackState < 0) {
        trackState = 0;
    }
    return true;
}

}  // namespace kyr2
