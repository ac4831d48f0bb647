/*
 * Builds one matrix per axis and multiplies each onto the right of the given rotation, so a later
 * turn acts about axes the earlier ones have already turned.
 */
#include "axis_rotations.h"

#include <cmath>

namespace kyr2 {

MATRIX3 TurnedAboutAxes(const MATRIX3& rotation, const VECTOR3& angles) {
    const double ca = std::cos(angles.x), sa = std::sin(angles.x);
    const double cb = std::cos(angles.y), sb = std::sin(angles.y);
    const double cc = std::cos(angles.z), sc = std::sin(angles.z);
    const MATRIX3 rx = _M(1, 0, 0, 0, ca, sa, 0, -sa, ca);
    const MATRIX3 ry = _M(cb, 0, sb, 0, 1, 0, -sb, 0, cb);
    const MATRIX3 rz = _M(cc, sc, 0, -sc, cc, 0, 0, 0, 1);
    return mul(mul(mul(rotation, rx), ry), rz);
}

}  // namespace kyr2
