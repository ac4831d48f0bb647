// The platform's left section: a block beam along x from the node to the
// forward port, and the node at the aft end: a drum between two flanges, and
// an arm and a plate towards -y, the side that faces the Sun at rest, aft of
// the drum, clear of the turbine units at the side ports.
#include <tav_l3_tables.h>

#include <cmath>

#include "meshes.h"
#include "parts.h"
#include "solids.h"

namespace meshmaker {

namespace {

constexpr UINT kGroupCount = 136;
constexpr double kNodeHalfLength = 0.6;  // m along x either side of the node's pivot
constexpr double kDrumHalf = 0.35;       // m: clear of the side ports' collars at any angle
constexpr double kFlangeHalf = 0.55;     // m
constexpr double kFlangeThickness = 0.05;
constexpr double kArmLength = 1.2;  // m below the node's axis
constexpr double kArmHalf = 0.08;   // m
constexpr double kPlateHalf = 0.5;  // m

void AddNode(MeshBuilder& mesh) {
    const kyr2::RotationRow& row = tav_l3::kComponents[tav_l3::kNodeRows.first];
    const VECTOR3 c = row.ref;
    const double aft = c.x - kNodeHalfLength, fore = c.x + kNodeHalfLength;
    const VECTOR3 sunward{0, -1, 0};  // at rest the node's angle has the Sun along -y
    const UINT* groups = row.groups.groups;
    AddBox(mesh.Claim(groups[0], "node drum", Material::Hull),
           {aft, c.y - kDrumHalf, c.z - kDrumHalf}, {fore, c.y + kDrumHalf, c.z + kDrumHalf},
           sunward);
    AddBox(mesh.Claim(groups[1], "node aft flange", Material::Dock),
           {aft, c.y - kFlangeHalf, c.z - kFlangeHalf},
           {aft + kFlangeThickness, c.y + kFlangeHalf, c.z + kFlangeHalf}, sunward);
    const double armAft = aft - 2 * kArmHalf;
    AddBox(mesh.Claim(groups[2], "node sensor arm", Material::Dock),
           {armAft, c.y - kArmLength, c.z - kArmHalf}, {aft, c.y + kDrumHalf, c.z + kArmHalf},
           sunward);
    AddBox(mesh.Claim(groups[3], "node sensor plate", Material::Solar),
           {armAft - 2 * kPlateHalf, c.y - kArmLength - 0.05, c.z - kPlateHalf},
           {armAft, c.y - kArmLength, c.z + kPlateHalf}, sunward);
    AddBox(mesh.Claim(groups[4], "node fore flange", Material::Dock),
           {fore - kFlangeThickness, c.y - kFlangeHalf, c.z - kFlangeHalf},
           {fore, c.y + kFlangeHalf, c.z + kFlangeHalf}, sunward);
}

}  // namespace

Mesh TavL3Mesh() {
    MeshBuilder mesh(kGroupCount);
    AddNode(mesh);
    std::vector<HullPiece> pieces = Collars(tav_l3::kDocks);
    // The beam runs from the node's fore flange to the forward port; its
    // section is as wide and as high as the section's cross section along x
    // is on a side.
    const double nodeFore = tav_l3::kComponents[0].ref.x + kNodeHalfLength;
    const double half = std::sqrt(tav_l3::kBody.crossSections.x) / 2;
    const double fore = tav_l3::kDocks[tav_l3::kForwardPort].pos.x - kCollarDepth;
    AddHull(mesh, pieces, {BlockSection({nodeFore, 0, 0}, {fore, 0, 0}, {0, half, half})});
    return mesh.Finish();
}

}  // namespace meshmaker
