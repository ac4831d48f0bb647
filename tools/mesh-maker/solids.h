// The simple solids that every part is made of, added to a mesh group. Each
// solid is a convex prism whose faces are flat-shaded; its first face comes
// first in the group, so that the group's first triangle shows which way the
// part faces.
#pragma once

#include <vector>

#include "mesh.h"

namespace meshmaker {

// A prism: `face` is its first face (a convex polygon, corners in order either
// way round), and the solid reaches `depth` behind it.
void AddPrism(Group& group, const std::vector<VECTOR3>& face, const VECTOR3& depth);

// A box with its faces along x, y and z between two opposite corners; its
// first face is the one on the side that `facing` (one of the six axis
// directions) points to.
void AddBox(Group& group, const VECTOR3& corner1, const VECTOR3& corner2, const VECTOR3& facing);

// A bar of square section, `halfWidth` either side of the line from `from`
// to `to`; its first face looks along `up` (at right angles to the line).
void AddBar(Group& group, const VECTOR3& from, const VECTOR3& to, const VECTOR3& up,
            double halfWidth);

// A round plate: its first face at `centre`, looking along `facing`, and
// `thickness` deep behind it. One of its sides faces Across(facing).
void AddDisc(Group& group, const VECTOR3& centre, const VECTOR3& facing, double radius,
             double thickness);

}  // namespace meshmaker
