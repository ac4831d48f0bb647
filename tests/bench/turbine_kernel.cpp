#include "turbine_kernel.h"

#include <cmath>

#include "arc_functions.h"
#include "sun_tracker.h"

namespace kyr2bench {

namespace {

constexpr double kAstronomicalUnit = 149597870690.95932;  // m
constexpr double kDegree = 0.017453292519943278;          // radians
constexpr double kFullTurn = 6.28318530717958;            // radians, as the unit counts a turn
constexpr double kHalfTurn = 180 * kDegree;
constexpr double kAxis1Rate = 0.01;  // turns per second
constexpr double kAxis2Rate = 0.02;  // half turns per second

// At most rate * dt along the difference b; the step that covers what
// remains lands on the target.
double StepTowards(double state, double target, double b, double rate, double dt) {
    const double step = std::fabs(rate * dt);
    if (step >= std::fabs(b)) return target;
    return b > 0 ? state + step : state - step;
}

void StepUnit(KernelUnit& unit, const VECTOR3& sunGlobal, double dt) {
    // The Sun in the unit's frame, in astronomical units.
    const VECTOR3 sun = tmul(unit.rotation, sunGlobal - unit.pos) / kAstronomicalUnit;
    const double distance = std::sqrt(sun.x * sun.x + sun.y * sun.y + sun.z * sun.z);
    const double offAxis = std::sqrt(sun.y * sun.y + sun.z * sun.z);

    // Axis 1 turns about x, from +y towards +z; axis 2 is the Sun's angle from
    // +x. Each holds where it stands when the Sun gives it no direction: axis 1
    // while the Sun is within the unit's dead-band of x, told as the unit tells it.
    if (kyr2::BeyondDeadBand(offAxis / distance)) {
        const double phi = kyr2::ArcCos(sun.y / offAxis);
        unit.trackTarget1 = sun.z >= 0 ? phi / kFullTurn : (kFullTurn - phi) / kFullTurn;
    } else {
        unit.trackTarget1 = unit.trackState1;
    }
    unit.trackTarget2 =
        distance > 0 ? std::fabs(kyr2::ArcCos(sun.x / distance)) / kHalfTurn : unit.trackState2;

    // Axis 1 the shorter way round, wrapped into [0, 1).
    if (unit.trackTarget1 != unit.trackState1) {
        double b = unit.trackTarget1 - unit.trackState1;
        if (b > 0.5) {
            b -= 1;
        } else if (b < -0.5) {
            b += 1;
        }
        double& state = unit.trackState1;
        state = StepTowards(state, unit.trackTarget1, b, kAxis1Rate, dt);
        if (state >= 1) {
            state -= 1;
        } else if (state < 0) {
            state += 1;
        }
    }
    // Axis 2 held within [0, 1].
    if (unit.trackTarget2 != unit.trackState2) {
        double& state = unit.trackState2;
        state = StepTowards(state, unit.trackTarget2, unit.trackTarget2 - state, kAxis2Rate, dt);
        if (state >= 1) {
            state = 1;
        } else if (state < 0) {
            state = 0;
        }
    }
}

}  // namespace

void StepUnits(std::vector<KernelUnit>& units, const VECTOR3& sunGlobal, double dt) {
    for (KernelUnit& unit : units) StepUnit(unit, sunGlobal, dt);
}

}  // namespace kyr2bench
