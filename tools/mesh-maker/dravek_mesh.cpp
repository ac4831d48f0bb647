// The service module: a hull of three round sections along z between its end
// ports, engines and thruster blocks where the plumes start, the antenna at
// the rear and two wings of five panels on the sides, folded.
#include <dravek_tables.h>

#include <algorithm>
#include <cmath>

#include "geometry.h"
#include "meshes.h"
#include "parts.h"
#include "solids.h"

namespace meshmaker {

namespace {

constexpr UINT kGroupCount = 162;
constexpr double kWingWidth = 2.2;          // m along z, centred on the arrays' axis of turning
constexpr double kAntennaBoom = 1.2;        // m
constexpr double kDishRadius = 0.3;         // m
constexpr double kNozzlePerWidth = 4;       // an engine nozzle's radius per plume width
constexpr double kThrusterBlock = 0.1;      // m, half the size of a thruster block
constexpr double kHullInsideHinges = 0.05;  // m between the middle hull and the wings' hinges

using dravek::kComponents;

void AddAntenna(MeshBuilder& mesh, double aftFace) {
    const kyr2::RotationRow& row = kComponents[dravek::kAntennaRows.first];
    const VECTOR3 pivot = row.ref;
    // Swung out, the boom stands straight out from the hull's axis; stowed,
    // it lies the antenna's whole turn back from there.
    const VECTOR3 out = Unit({pivot.x, pivot.y, 0});
    const VECTOR3 stowed = Turned(out, row.axis, -row.angle);
    const VECTOR3 tip = pivot + stowed * kAntennaBoom;
    const VECTOR3 back{0, 0, -1};
    const UINT* groups = row.groups.groups;
    AddBar(mesh.Claim(groups[0], "antenna boom", Material::Foil), pivot, tip, back, 0.04);
    AddDisc(mesh.Claim(groups[1], "antenna dish", Material::Foil), tip, back, kDishRadius, 0.04);
    AddBar(mesh.Claim(groups[2], "antenna feed", Material::Foil), tip, tip + back * 0.25, stowed,
           0.03);
    AddBox(mesh.Claim(groups[3], "antenna hinge", Material::Dock),
           {pivot.x - 0.08, pivot.y - 0.08, pivot.z}, {pivot.x + 0.08, pivot.y + 0.08, aftFace},
           back);
}

void AddWings(MeshBuilder& mesh) {
    const kyr2::RotationRow& turning = kComponents[dravek::kRotationRows.first];
    const double zLow = turning.ref.z - kWingWidth / 2, zHigh = turning.ref.z + kWingWidth / 2;
    // Unfolded at the arrays' turn 0, the panels face +y, where that turn has the Sun.
    const VECTOR3 sunward{0, 1, 0};
    const int half = (dravek::kArrayRows.first + dravek::kArrayRows.end) / 2;
    AddPanelChain(mesh, {kComponents, {dravek::kArrayRows.first, half}, zLow, zHigh, sunward, true},
                  "+x wing", Material::Solar);
    AddPanelChain(mesh, {kComponents, {half, dravek::kArrayRows.end}, zLow, zHigh, sunward, true},
                  "-x wing", Material::Solar);
}

bool IsEngine(const dravek::ExhaustRow& row) {
    return row.thruster == 1 || row.thruster == 2;
}

// A nozzle for each place a plume starts (plumes that start at one place share it).
std::vector<HullPiece> Nozzles() {
    std::vector<HullPiece> pieces;
    std::vector<VECTOR3> placed;
    for (const dravek::ExhaustRow& row : dravek::kExhausts) {
        const auto same = [&](const VECTOR3& p) { return length(p - row.pos) < 1e-9; };
        if (std::any_of(placed.begin(), placed.end(), same)) continue;
        placed.push_back(row.pos);
        if (IsEngine(row)) {
            const double radius = row.width * kNozzlePerWidth;
            pieces.push_back({"engine nozzle", Material::Engine, [row, radius](Group& g) {
                                  AddDisc(g, row.pos, row.dir, radius, 2 * radius);
                              }});
        } else {
            const VECTOR3 half{kThrusterBlock, kThrusterBlock, kThrusterBlock};
            pieces.push_back({"thruster block", Material::Engine, [row, half](Group& g) {
                                  AddBox(g, row.pos - half, row.pos + half, row.dir);
                              }});
        }
    }
    return pieces;
}

// The aft face: just behind the aft-most thruster block on the hull's side.
double AftFace() {
    double z = 0;
    for (const dravek::ExhaustRow& row : dravek::kExhausts) {
        if (!IsEngine(row) && row.dir.z == 0) z = std::min(z, row.pos.z - kThrusterBlock);
    }
    return z;
}

}  // namespace

Mesh DravekMesh() {
    MeshBuilder mesh(kGroupCount);
    const double aft = AftFace();
    AddAntenna(mesh, aft);
    AddWings(mesh);

    const auto& docks = dravek::kDocks;
    std::vector<HullPiece> pieces = Collars(docks);
    for (HullPiece& nozzle : Nozzles()) pieces.push_back(nozzle);

    // A neck leads from the rear port to the aft face. The rear section ends where the retro
    // engines' plumes start, facing forward from its rim; the middle section passes inside the
    // wings' hinges; the front section carries the side ports on its skin, and is as long again
    // beyond them as they stand from the front end.
    double rearRadius = 0, rearEnd = 0, middleRadius = 1e9;
    for (const dravek::ExhaustRow& row : dravek::kExhausts) {
        if (row.thruster == 2) {
            rearRadius = std::hypot(row.pos.x, row.pos.y);
            rearEnd = row.pos.z;
        }
    }
    for (int r = dravek::kArrayRows.first; r < dravek::kArrayRows.end; ++r) {
        middleRadius = std::min(middleRadius, std::fabs(kComponents[r].ref.x) - kHullInsideHinges);
    }
    const double frontRadius = std::fabs(docks[2].pos.y);
    const double frontStart = 2 * docks[2].pos.z - docks[0].pos.z;
    AddHull(
        mesh, pieces,
        {
            RoundSection({0, 0, docks[1].pos.z + kCollarDepth}, {0, 0, aft}, kCollarRadius),
            RoundSection({0, 0, aft}, {0, 0, rearEnd}, rearRadius),
            RoundSection({0, 0, rearEnd}, {0, 0, frontStart}, middleRadius),
            RoundSection({0, 0, frontStart}, {0, 0, docks[0].pos.z - kCollarDepth}, frontRadius),
        });
    return mesh.Finish();
}

}  // namespace meshmaker
