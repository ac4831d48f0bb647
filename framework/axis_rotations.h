// A vessel's rotation matrix turned in its own frame about its x, y and z
// axes, with the matrices written row by row.
#pragma once

#include <Orbitersdk.h>

namespace kyr2 {

// rotation · Rx(a) · Ry(b) · Rz(c), multiplied from the left in this order,
// for the angles (a, b, c) in radians, with
//   Rx(a) = ((1, 0, 0), (0, cos a, sin a), (0, -sin a, cos a)),
//   Ry(b) = ((cos b, 0, sin b), (0, 1, 0), (-sin b, 0, cos b)),
//   Rz(c) = ((cos c, sin c, 0), (-sin c, cos c, 0), (0, 0, 1)).
MATRIX3 TurnedAboutAxes(const MATRIX3& rotation, const VECTOR3& angles);

}  // namespace kyr2
