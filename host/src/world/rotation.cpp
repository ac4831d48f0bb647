/*
 * Converts orientation angles to rotation matrices and back, and builds, transposes and re-squares
 * such matrices, without any shared state.
 */
#include "world/rotation.h"

#include <algorithm>
#include <cmath>

#include "arc_functions.h"

namespace kyr2host {

MATRIX3 RotationFromAngles(const VECTOR3& angles) {
    const double ca = std::cos(angles.x), sa = std::sin(angles.x);
    const double cb = std::cos(angles.y), sb = std::sin(angles.y);
    const double cg = std::cos(angles.z), sg = std::sin(angles.z);
    const MATRIX3 rx = _M(1, 0, 0, 0, ca, sa, 0, -sa, ca);
    const MATRIX3 ry = _M(cb, 0, -sb, 0, 1, 0, sb, 0, cb);
    const MATRIX3 rz = _M(cg, sg, 0, -sg, cg, 0, 0, 0, 1);
    return mul(mul(rx, ry), rz);
}

VECTOR3 AnglesFromRotation(const MATRIX3& r) {
    // R = ((cb cg, cb sg, -sb), (.., .., sa cb), (.., .., ca cb)).
    const double beta = -kyr2::ArcSin(std::clamp(r.m13, -1.0, 1.0));
    // The root is |cos beta|, which equals cos beta because an arcsine lies in [-pi/2, pi/2].
    const double cb = std::sqrt(r.m11 * r.m11 + r.m12 * r.m12);
    if (cb < 1e-12) {
        // Gimbal lock: alpha and gamma turn about one axis; give it all to gamma.
        return VECTOR3{0, beta, std::atan2(-r.m21, r.m22)};
    }
    // Both arguments of each atan2 carry the same positive factor cb, so it cancels.
    return VECTOR3{std::atan2(r.m23, r.m33), beta, std::atan2(r.m12, r.m11)};
}

MATRIX3 AxisRotation(const VECTOR3& axis, double angle) {
    const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    const double x = axis.x, y = axis.y, z = axis.z;
    return _M(t * x * x + c, t * x * y - s * z, t * x * z + s * y,  //
              t * x * y + s * z, t * y * y + c, t * y * z - s * x,  //
              t * x * z - s * y, t * y * z + s * x, t * z * z + c);
}

MATRIX3 Transpose(const MATRIX3& m) {
    return _M(m.m11, m.m21, m.m31, m.m12, m.m22, m.m32, m.m13, m.m23, m.m33);
}

// The first column keeps its direction, the second loses its part along the first, and the third
// is rebuilt as their cross product: the input's third column is not read. The first two columns
// must be neither zero nor parallel, since each is divided by its length.
MATRIX3 Orthonormalize(const MATRIX3& m) {
    VECTOR3 x{m.m11, m.m21, m.m31}, y{m.m12, m.m22, m.m32};
    x = x / length(x);
    y = y - x * dotp(x, y);
    y = y / length(y);
    const VECTOR3 z = crossp(x, y);
    return _M(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

}  // namespace kyr2host
