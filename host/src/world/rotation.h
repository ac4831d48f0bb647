// Rotations of the host. Orientation angles (VESSELSTATUS::arot, scenario
// AROT) are (alpha, beta, gamma) as the simulator takes them: the rotation
// matrix is R = Rx(alpha) * Ry(beta) * Rz(gamma), written row by row as
//   Rx(a) = ((1, 0, 0), (0, cos a, sin a), (0, -sin a, cos a)),
//   Ry(b) = ((cos b, 0, -sin b), (0, 1, 0), (sin b, 0, cos b)),
//   Rz(c) = ((cos c, sin c, 0), (-sin c, cos c, 0), (0, 0, 1)),
// so that m13 = -sin beta and beta reads back as -asin(m13), as in the
// simulator's own saves; (0, 0, 0) leaves the vessel's axes along the global
// axes.
#pragma once

#include <Orbitersdk.h>

namespace kyr2host {

MATRIX3 RotationFromAngles(const VECTOR3& angles);
// Angles that give `rotation` back through RotationFromAngles (beta in
// [-pi/2, pi/2], alpha and gamma in (-pi, pi]).
VECTOR3 AnglesFromRotation(const MATRIX3& rotation);

// The rotation by `angle` (radians) about the unit `axis`; with it a positive
// angle about +z turns +x towards +y.
MATRIX3 AxisRotation(const VECTOR3& axis, double angle);
MATRIX3 Transpose(const MATRIX3& m);
// The nearest orthonormal matrix by Gram-Schmidt on the columns.
MATRIX3 Orthonormalize(const MATRIX3& m);

}  // namespace kyr2host
