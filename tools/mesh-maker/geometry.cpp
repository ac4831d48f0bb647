/*
 * Direction maths built on Unit, which divides by the length, so the axis or direction given must
 * not be zero.
 */
#include "geometry.h"

#include <cmath>

namespace meshmaker {

VECTOR3 Unit(const VECTOR3& v) {
    return v / length(v);
}

VECTOR3 Turned(const VECTOR3& v, const VECTOR3& axis, double degrees) {
    const VECTOR3 k = Unit(axis);
    const double angle = degrees * PI / 180;
    const double c = std::cos(angle), s = std::sin(angle);
    return v * c + crossp(k, v) * s + k * (dotp(k, v) * (1 - c));
}

VECTOR3 Across(const VECTOR3& v) {
    const VECTOR3 d = Unit(v);
    // Past 0.9, x lies too near d to leave much after the subtraction.
    const VECTOR3 toward = std::fabs(d.x) < 0.9 ? VECTOR3{1, 0, 0} : VECTOR3{0, 1, 0};
    return Unit(toward - d * dotp(d, toward));
}

}  // namespace meshmaker
