// Vector helpers for placing parts: directions, turns about an axis.
#pragma once

#include <Orbitersdk.h>

namespace meshmaker {

VECTOR3 Unit(const VECTOR3& v);

// `v` turned by `degrees` about `axis` (any length), with the simulator's
// sign: a positive turn about +z takes +x towards +y.
VECTOR3 Turned(const VECTOR3& v, const VECTOR3& axis, double degrees);

// A unit direction at right angles to `v`: along x where it can be, else along y.
VECTOR3 Across(const VECTOR3& v);

}  // namespace meshmaker
