#include "sun_tracker.h"

#include <cmath>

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

void UpdateSunDirection(const VESSEL& vessel, const TrackingAxes& axes, VECTOR3& sunLocal,
                        double& sunDistance, double& sunOffAxis) {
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
    const double ref = Component(sunLocal, axes.reference);
    const double sign = Component(sunLocal, axes.sign);
    sunOffAxis = std::sqrt(ref * ref + sign * sign);
}

double ComputeTarget(const VECTOR3& sunLocal, double sunDistance, double sunOffAxis,
                     const TrackingAxes& axes, double trackState) {
    const double e = std::asin(sunOffAxis / sunDistance);
    if (!(std::fabs(e) >= kDeadBand)) return trackState;
    const double phi = std::acos(Component(sunLocal, axes.reference) / sunOffAxis);
    if (Component(sunLocal, axes.sign) >= 0) return phi / kFullTurn;
    return (kFullTurn - phi) / kFullTurn;
}

double ComputeElevationTarget(const VECTOR3& sunLocal, double sunDistance, Axis tracking,
                              double trackState) {
    if (!(sunDistance > 0)) return trackState;
    return std::fabs(std::acos(Component(sunLocal, tracking) / sunDistance)) / kHalfTurn;
}

bool Slew(double& trackState, double trackTarget, double rate, double dt) {
    if (trackTarget == trackState) return false;
    double b = trackTarget - trackState;
    if (b > 0.5) {
        b -= 1;
    } else if (b < -0.5) {
        b += 1;
    }
    trackState = StepToward(trackState, trackTarget, b, rate, dt);
    if (trackState >= 1) {
        trackState -= 1;
    } else if (trackState < 0) {
        trackState += 1;
    }
    return true;
}

bool SlewClamped(double& trackState, double trackTarget, double rate, double dt) {
    if (trackTarget == trackState) return false;
    trackState = StepToward(trackState, trackTarget, trackTarget - trackState, rate, dt);
    if (trackState >= 1) {
        trackState = 1;
    } else if (trackState < 0) {
        trackState = 0;
    }
    return true;
}

}  // namespace kyr2
