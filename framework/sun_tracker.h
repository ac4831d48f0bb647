// Turns a part about one vessel axis to face the Sun. Angles are fractions of
// a full turn (0..1), the same number as the state of the animation that
// turns the part through 360 degrees.
#pragma once

#include <Orbitersdk.h>

#include "angles.h"

namespace kyr2 {

// One astronomical unit in metres: the Sun vector is kept in these units.
constexpr double kAstronomicalUnit = 149597870690.95932;
constexpr double kFullTurn = 6.28318530717958;  // radians, as the modules count a turn
extern const double kDeadBand;                  // 3 degrees, in radians

enum class Axis { X = 0, Y = 1, Z = 2 };

// The tracking axis the part turns about, the reference axis along which the
// angle is 0, and the sign axis whose component picks the half turn.
struct TrackingAxes {
    Axis tracking, reference, sign;
};

double Component(const VECTOR3& v, Axis axis);

// The Sun's position in the vessel frame in astronomical units, its length,
// and its distance from the tracking axis.
void UpdateSunDirection(const VESSEL& vessel, const TrackingAxes& axes, VECTOR3& sunLocal,
                        double& sunDistance, double& sunOffAxis);

// The Sun's angle about the tracking axis, measured from the reference axis
// towards the sign axis; the current angle when the Sun lies within the
// dead-band of the tracking axis.
double ComputeTarget(const VECTOR3& sunLocal, double sunDistance, double sunOffAxis,
                     const TrackingAxes& axes, double trackState);

// The angle between the Sun and the positive tracking axis, as a fraction of
// half a turn (0 .. 1); the current angle when the vessel stands at the Sun's
// centre (distance 0), where there is no direction to follow.
double ComputeElevationTarget(const VECTOR3& sunLocal, double sunDistance, Axis tracking,
                              double trackState);

// Moves trackState towards trackTarget by at most rate * dt, the shorter way
// round, wrapped into [0, 1); lands exactly on the target. Returns false (and
// leaves the animation alone) when the two are already equal.
bool Slew(double& trackState, double trackTarget, double rate, double dt);

// As Slew, for an angle that does not wrap: it stays within [0, 1].
bool SlewClamped(double& trackState, double trackTarget, double rate, double dt);

}  // namespace kyr2
