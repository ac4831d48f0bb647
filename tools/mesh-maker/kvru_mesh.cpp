// The solar turbine unit as the mesh shows it, gimbal at home and unfolded:
// from its docking port a gimbal ring, the turbine housing and a boom along
// +z to a head block; on the head, hinged where the main frame turns, the
// frame's hub with ribs beneath it, and around the hub's centre the eight
// leaves of the concentrator, each hinged on its own line, all facing +y.
#include <kvru_tables.h>

#include <algorithm>
#include <cmath>

#include "geometry.h"
#include "meshes.h"
#include "parts.h"
#include "solids.h"

namespace meshmaker {

namespace {

constexpr UINT kGroupCount = 79;
constexpr double kBoomHalf = 0.25;      // m
constexpr double kHeadLength = 0.5;     // m along z
constexpr double kHousingHalf = 0.6;    // m
constexpr double kHousingLength = 1.4;  // m along z
constexpr double kRingRadius = 0.7;     // m
constexpr double kRingThickness = 0.2;  // m
constexpr double kPlateThickness = 0.05;
constexpr double kLeafLength = 2.5;  // m out from its hinge
constexpr double kLeafFill = 0.9;    // of the eighth of a turn that each leaf covers
constexpr double kRibHalf = 0.03;    // m

using kvru::kComponents;

const VECTOR3 kUp{0, 1, 0};  // the concentrator faces the Sun along +y at home

// The centre the leaves stand around: the carriers turn about the line
// parallel to y through it.
VECTOR3 LeafCentre() {
    return kComponents[kvru::kDeployRows.first + 1].ref;
}

bool IsLeaf(const kyr2::RotationRow& row) {
    return row.groups.count > 0 && &row != &kComponents[kvru::kDeployRows.first];
}

double HubRadius() {
    const VECTOR3 c = LeafCentre();
    double radius = 1e9;
    for (int r = kvru::kDeployRows.first; r < kvru::kDeployRows.end; ++r) {
        if (IsLeaf(kComponents[r])) radius = std::min(radius, length(kComponents[r].ref - c));
    }
    return radius;
}

void AddFrame(MeshBuilder& mesh) {
    const kyr2::RotationRow& frame = kComponents[kvru::kDeployRows.first];
    const VECTOR3 c = LeafCentre();
    const VECTOR3 hinge = frame.ref;
    const double hub = HubRadius();
    const UINT* groups = frame.groups.groups;
    AddDisc(mesh.Claim(groups[0], "frame hub", Material::Mirror), c, kUp, hub, kPlateThickness);
    AddBox(mesh.Claim(groups[1], "frame hinge", Material::Dock), {c.x - hub, hinge.y, hinge.z},
           {c.x + hub, c.y - kPlateThickness, hinge.z + 2 * kRibHalf}, kUp);
    const UINT ribs = frame.groups.count - 2;
    const VECTOR3 under = c - VECTOR3{0, kPlateThickness + kRibHalf, 0};
    for (UINT i = 0; i < ribs; ++i) {
        const VECTOR3 out = Turned({1, 0, 0}, kUp, 360.0 * i / ribs);
        AddBar(mesh.Claim(groups[2 + i], "frame rib " + std::to_string(i + 1), Material::Dock),
               under, under + out * hub, kUp, kRibHalf);
    }
}

// A leaf widens from its hinge outwards over its eighth of the concentrator.
void AddLeaves(MeshBuilder& mesh) {
    const VECTOR3 c = LeafCentre();
    const double spread = std::tan(PI / 8) * kLeafFill;
    int leaf = 0;
    for (int r = kvru::kDeployRows.first; r < kvru::kDeployRows.end; ++r) {
        const kyr2::RotationRow& row = kComponents[r];
        if (!IsLeaf(row)) continue;
        const VECTOR3 h = row.ref;
        const VECTOR3 out = Unit({h.x - c.x, 0, h.z - c.z});
        const VECTOR3 along = Unit(row.axis);
        const double inner = length(h - c) * spread, outer = (length(h - c) + kLeafLength) * spread;
        const VECTOR3 tip = h + out * kLeafLength;
        AddPrism(
            mesh.Claim(row.groups.groups[0], "leaf " + std::to_string(++leaf), Material::Mirror),
            {h - along * inner, h + along * inner, tip + along * outer, tip - along * outer},
            kUp * -kPlateThickness);
    }
}

}  // namespace

Mesh KvruMesh() {
    MeshBuilder mesh(kGroupCount);
    AddFrame(mesh);
    AddLeaves(mesh);

    // The body: every group the frame and the leaves leave, all on the gimbal.
    const VECTOR3 hinge = kComponents[kvru::kDeployRows.first].ref;
    const VECTOR3 axis = kComponents[kvru::kAxis1Rows.first].ref;
    const double boomEnd = hinge.z - kHeadLength;
    AddBox(mesh.Claim(kvru::kBodyGroups[0], "head", Material::Hull),
           {axis.x - 2 * kBoomHalf, axis.y - kBoomHalf, boomEnd},
           {axis.x + 2 * kBoomHalf, hinge.y, hinge.z}, kUp);
    const kyr2::DockRow dock = kvru::kDock;
    const double ringFace = dock.pos.z + kCollarDepth + kRingThickness;
    const double housingEnd = ringFace + kHousingLength;
    AddHull(mesh,
            {
                {"docking port", Material::Dock,
                 [dock](Group& g) { AddCollar(g, dock.pos, dock.dir); }},
                {"gimbal ring", Material::Dock,
                 [axis, ringFace](Group& g) {
                     AddDisc(g, {axis.x, axis.y, ringFace}, {0, 0, 1}, kRingRadius, kRingThickness);
                 }},
                {"turbine housing", Material::Foil,
                 [axis, ringFace, housingEnd](Group& g) {
                     AddBox(g, {axis.x - kHousingHalf, axis.y - kHousingHalf, ringFace},
                            {axis.x + kHousingHalf, axis.y + kHousingHalf, housingEnd}, kUp);
                 }},
            },
            {BlockSection({axis.x, axis.y, housingEnd}, {axis.x, axis.y, boomEnd},
                          {kBoomHalf, kBoomHalf, 0})});
    return mesh.Finish();
}

}  // namespace meshmaker
