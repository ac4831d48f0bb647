// Parts that several modules share: docking collars, chains of hinged panels
// and the hull that takes the groups no table names.
#pragma once

#include <Orbitersdk.h>
#include <rotation_rows.h>

#include <functional>
#include <string>
#include <vector>

#include "mesh_builder.h"

namespace meshmaker {

// A round collar whose face is the docking port, reaching back into the module.
constexpr double kCollarRadius = 0.5;  // m
constexpr double kCollarDepth = 0.15;  // m
void AddCollar(Group& group, const VECTOR3& pos, const VECTOR3& dir);

// A chain of panels, each turning about a hinge line parallel to z at its
// row's reference point and carried by the row before it. A panel reaches
// from its hinge to the next panel's hinge: the hinges step along y, and
// their small steps in x give each panel its thickness, so that the folded
// chain stacks like a screen. The last panel reaches as far back along y as
// the hinge before its own, one step further out in x. Each panel spans
// `zLow` to `zHigh`, cut across z into one strip per group of its row.
struct PanelChain {
    const kyr2::RotationRow* rows;
    kyr2::RowRange range;
    double zLow, zHigh;  // m
    // Where the panels' first faces look once the chain is unfolded.
    VECTOR3 unfoldedFacing;
    // The mesh shows the chain folded (at the start of its rows' travel)
    // rather than unfolded.
    bool modelledFolded;
};
void AddPanelChain(MeshBuilder& mesh, const PanelChain& chain, const std::string& label,
                   Material material);

// What the hull takes first: one group each, in order.
struct HullPiece {
    std::string label;
    Material material;
    std::function<void(Group&)> add;
};

// A stretch of the hull along the line from `from` to `to`: round (a
// `radius`), or a block `halfSize` either side of the line (the half size
// along the line is not used).
struct HullSection {
    VECTOR3 from, to;
    double radius;
    VECTOR3 halfSize;
};
// A collar at each docking port of a module's table (rows with `pos` and `dir`).
template <typename Dock, std::size_t N>
std::vector<HullPiece> Collars(const Dock (&docks)[N]) {
    std::vector<HullPiece> pieces;
    for (const Dock& dock : docks) {
        pieces.push_back({"docking port", Material::Dock,
                          [dock](Group& g) { AddCollar(g, dock.pos, dock.dir); }});
    }
    return pieces;
}

HullSection RoundSection(const VECTOR3& from, const VECTOR3& to, double radius);
HullSection BlockSection(const VECTOR3& from, const VECTOR3& to, const VECTOR3& halfSize);

// Gives the unclaimed groups, in index order, first the pieces, then slices
// of the sections: the groups left are shared out by the sections' lengths,
// each section cut across its line into that many slices.
void AddHull(MeshBuilder& mesh, const std::vector<HullPiece>& pieces,
             const std::vector<HullSection>& sections);

}  // namespace meshmaker
