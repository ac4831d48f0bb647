// The platform's right section: a block beam along x between its end ports,
// and near the -x end the radiator assembly as the mesh shows it, unfolded
// and at home: an arm from the base's hinge on the beam to the mast, the
// mast on the line the radiators turn about, a centre plate and two chains of
// three panels towards -y and +y.
#include <tav_r1_tables.h>

#include "meshes.h"
#include "parts.h"
#include "solids.h"

namespace meshmaker {

namespace {

constexpr UINT kGroupCount = 165;
constexpr double kRadiatorClearance = 0.1;  // m between the beam and the radiators' lower edge
constexpr double kMastHalf = 0.1;           // m
constexpr double kHingeBlockHalf = 0.12;    // m

using tav_r1::kComponents;

// Rows of the chains towards -y and towards +y, after the base's row.
constexpr kyr2::RowRange kMinusYChain{1, 4};
constexpr kyr2::RowRange kPlusYChain{4, 7};

void AddRadiators(MeshBuilder& mesh) {
    const kyr2::RotationRow& base = kComponents[tav_r1::kDeployRows.first];
    const VECTOR3 mast = kComponents[tav_r1::kRotationRows.first].ref;
    // The radiators stand centred on the mast, clear of the beam whose face
    // carries the base's hinge.
    const double half = mast.z - base.ref.z - kRadiatorClearance;
    const double zLow = mast.z - half, zHigh = mast.z + half;
    // Broadside along x at home: their edges towards -y meet the Sun.
    const VECTOR3 face{1, 0, 0};
    const VECTOR3 up{0, 0, 1};
    const UINT* groups = base.groups.groups;
    const VECTOR3 minusY = kComponents[kMinusYChain.first].ref;
    const VECTOR3 plusY = kComponents[kPlusYChain.first].ref;
    AddBox(mesh.Claim(groups[0], "radiator centre plate", Material::Radiator),
           {minusY.x, minusY.y, zLow}, {plusY.x, plusY.y, zHigh}, face);
    AddBox(mesh.Claim(groups[1], "radiator arm", Material::Dock), {mast.x, -kMastHalf, base.ref.z},
           {base.ref.x, kMastHalf, zLow}, up);
    AddBox(mesh.Claim(groups[2], "radiator mast", Material::Dock),
           {mast.x - kMastHalf, mast.y - kMastHalf, zLow},
           {mast.x + kMastHalf, mast.y + kMastHalf, zHigh}, face);
    const VECTOR3 b{kHingeBlockHalf, kHingeBlockHalf, kHingeBlockHalf};
    AddBox(mesh.Claim(groups[3], "radiator hinge", Material::Dock), base.ref - b, base.ref + b, up);
    AddPanelChain(mesh, {kComponents, kMinusYChain, zLow, zHigh, face, false}, "-y radiator",
                  Material::Radiator);
    AddPanelChain(mesh, {kComponents, kPlusYChain, zLow, zHigh, face, false}, "+y radiator",
                  Material::Radiator);
}

}  // namespace

Mesh TavR1Mesh() {
    MeshBuilder mesh(kGroupCount);
    AddRadiators(mesh);
    std::vector<HullPiece> pieces = Collars(tav_r1::kDocks);
    // The beam runs between the ports; it is as high as the section's cross
    // section along z is over that length, and its +z face carries the
    // radiator base's hinge.
    const VECTOR3 fore = tav_r1::kDocks[0].pos, aft = tav_r1::kDocks[1].pos;
    const double halfHeight = tav_r1::kBody.crossSections.z / length(fore - aft) / 2;
    const double halfDepth = kComponents[tav_r1::kDeployRows.first].ref.z;
    AddHull(mesh, pieces,
            {BlockSection(aft + VECTOR3{kCollarDepth, 0, 0}, fore - VECTOR3{kCollarDepth, 0, 0},
                          {0, halfHeight, halfDepth})});
    return mesh.Finish();
}

}  // namespace meshmaker
