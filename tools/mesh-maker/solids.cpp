/*
 * Builds each solid as a convex prism and appends its faces to a group as flat-shaded triangles.
 * AddBox, AddBar and AddDisc only work out a first face and a depth; AddPrism makes the remaining
 * faces, and AddFace settles winding and normals. Callers therefore need not care about corner
 * order, but a solid without thickness or width has faces with no normal.
 */
#include "solids.h"

#include <algorithm>
#include <cmath>

#include "geometry.h"

namespace meshmaker {

namespace {

constexpr int kDiscCorners = 16;

VECTOR3 Centroid(const std::vector<VECTOR3>& points) {
    VECTOR3 sum{0, 0, 0};
    for (const VECTOR3& p : points) sum = sum + p;
    return sum / static_cast<double>(points.size());
}

// One flat face of a convex solid whose inside holds `inside`: its corners
// wound clockwise seen from outside (in the simulator's left-handed frame:
// the cross product of the first two edges points out), fanned into triangles.
void AddFace(Group& group, std::vector<VECTOR3> corners, const VECTOR3& inside) {
    // The first three corners must not lie on one line, or they give no normal.
    VECTOR3 normal = crossp(corners[1] - corners[0], corners[2] - corners[0]);
    // A normal pointing towards the inside means the corners run the wrong way, so the order and
    // the normal are flipped together.
    if (dotp(normal, Centroid(corners) - inside) < 0) {
        std::reverse(corners.begin(), corners.end());
        normal = normal * -1;
    }
    normal = Unit(normal);
    const int first = static_cast<int>(group.vertices.size());
    // Vertices are not shared between faces, since each face needs its own normal to look flat.
    for (const VECTOR3& p : corners) group.vertices.push_back({p, normal});
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        group.triangles.push_back({first, first + i, first + i + 1});
    }
}

}  // namespace

void AddPrism(Group& group, const std::vector<VECTOR3>& face, const VECTOR3& depth) {
    std::vector<VECTOR3> back;
    for (const VECTOR3& p : face) back.push_back(p + depth);
    const VECTOR3 inside = Centroid(face) + depth * 0.5;
    // Has to be added first, as the group's first triangle shows which way the part faces. A
    // four-cornered face gives 6 faces in all, with 24 vertices and 12 triangles.
    AddFace(group, face, inside);
    AddFace(group, back, inside);
    const size_t n = face.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        AddFace(group, {face[i], face[j], back[j], back[i]}, inside);
    }
}

void AddBox(Group& group, const VECTOR3& corner1, const VECTOR3& corner2, const VECTOR3& facing) {
    const VECTOR3 lo{std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y),
                     std::min(corner1.z, corner2.z)};
    const VECTOR3 hi{std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y),
                     std::max(corner1.z, corner2.z)};
    const VECTOR3 size = hi - lo;
    // The facing axis and the two across it, each as a unit step.
    const VECTOR3 steps[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double along[3] = {facing.x, facing.y, facing.z};
    const double extent[3] = {size.x, size.y, size.z};
    int axis = 0;
    for (int a = 1; a < 3; ++a) {
        // Taking the largest component lets a facing that is slightly off its axis after a
        // rotation still pick the right side.
        if (std::fabs(along[a]) > std::fabs(along[axis])) axis = a;
    }
    const VECTOR3 u = steps[(axis + 1) % 3] * extent[(axis + 1) % 3];
    const VECTOR3 v = steps[(axis + 2) % 3] * extent[(axis + 2) % 3];
    const VECTOR3 depth = steps[axis] * extent[axis];
    // For a box from (0,0,0) to (2,3,4), facing +x starts at x = 2 with depth -2, and facing -x
    // starts at x = 0 with depth +2.
    const VECTOR3 origin = along[axis] > 0 ? lo + depth : lo;
    AddPrism(group, {origin, origin + u, origin + u + v, origin + v},
             along[axis] > 0 ? depth * -1 : depth);
}

void AddBar(Group& group, const VECTOR3& from, const VECTOR3& to, const VECTOR3& up,
            double halfWidth) {
    const VECTOR3 line = Unit(to - from);
    // Removes the part of `up` that runs along the bar, so the section stays square even if the
    // two are not quite at right angles.
    const VECTOR3 top = Unit(up - line * dotp(up, line)) * halfWidth;
    const VECTOR3 side = crossp(line, top);
    AddPrism(group, {from + top + side, to + top + side, to + top - side, from + top - side},
             top * -2);
}

void AddDisc(Group& group, const VECTOR3& centre, const VECTOR3& facing, double radius,
             double thickness) {
    const VECTOR3 n = Unit(facing);
    const VECTOR3 u = Across(n);
    const VECTOR3 v = crossp(n, u);
    std::vector<VECTOR3> face;
    for (int i = 0; i < kDiscCorners; ++i) {
        // The half step puts the middle of a side, not a corner, on u: corners 15 and 0 lie at
        // -11.25 and +11.25 degrees. The corners lie on the radius, so the flats are slightly
        // nearer the centre.
        const double angle = 2 * PI * (i + 0.5) / kDiscCorners;
        face.push_back(centre + (u * std::cos(angle) + v * std::sin(angle)) * radius);
    }
    AddPrism(group, face, n * -thickness);
}

}  // namespace meshmaker
