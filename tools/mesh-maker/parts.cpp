/*
 * Turns rows of module tables into labelled boxes and discs, claiming a mesh group for each strip,
 * piece or slice. AddPanelChain claims the groups its rows name, while AddHull takes whatever is
 * still unclaimed. AddHull therefore has to run last: run earlier, it would take groups that a
 * table names, and the later claim would throw.
 */
#include "parts.h"

#include <stdexcept>

#include "geometry.h"
#include "solids.h"

namespace meshmaker {

namespace {

const VECTOR3 kHingeAxis{0, 0, 1};

// The part from `low` to `high` of slice `i` of `n`.
double SliceStart(double low, double high, std::size_t i, std::size_t n) {
    // Neighbouring slices get their common edge from the same call, so they meet without a gap:
    // from -1 to 1 in 4 slices, slice 0 ends and slice 1 starts at -0.5.
    return low + (high - low) * static_cast<double>(i) / static_cast<double>(n);
}

}  // namespace

void AddCollar(Group& group, const VECTOR3& pos, const VECTOR3& dir) {
    AddDisc(group, pos, dir, kCollarRadius, kCollarDepth);
}

void AddPanelChain(MeshBuilder& mesh, const PanelChain& chain, const std::string& label,
                   Material material) {
    double turned = 0;  // degrees: the panel's turn from folded to unfolded
    for (int r = chain.range.first; r < chain.range.end; ++r) {
        const kyr2::RotationRow& row = chain.rows[r];
        turned += row.angle;
        const VECTOR3 hinge = row.ref;
        VECTOR3 far;
        if (r + 1 < chain.range.end) {
            far = chain.rows[r + 1].ref;
        } else {
            const VECTOR3 before = chain.rows[r - 1].ref;
            // Mirrors the previous hinge's x about this one: hinges at x 0.10 then 0.15 put the
            // far edge at 0.20. This reads the row before, so a chain needs at least two rows.
            far = {2 * hinge.x - before.x, before.y, hinge.z};
        }
        // Each panel is carried by those before it, so undoing the unfolding takes the sum of the
        // turns so far, not just this row's angle.
        const VECTOR3 facing = chain.modelledFolded
                                   ? Turned(chain.unfoldedFacing, kHingeAxis, -turned)
                                   : chain.unfoldedFacing;
        const std::size_t strips = row.groups.count;
        for (std::size_t s = 0; s < strips; ++s) {
            Group& group =
                mesh.Claim(row.groups.groups[s],
                           label + " panel " + std::to_string(r - chain.range.first + 1) +
                               " strip " + std::to_string(s + 1),
                           material);
            AddBox(group, {hinge.x, hinge.y, SliceStart(chain.zLow, chain.zHigh, s, strips)},
                   {far.x, far.y, SliceStart(chain.zLow, chain.zHigh, s + 1, strips)}, facing);
        }
    }
}

HullSection RoundSection(const VECTOR3& from, const VECTOR3& to, double radius) {
    return HullSection{from, to, radius, {0, 0, 0}};
}

HullSection BlockSection(const VECTOR3& from, const VECTOR3& to, const VECTOR3& halfSize) {
    return HullSection{from, to, 0, halfSize};
}

void AddHull(MeshBuilder& mesh, const std::vector<HullPiece>& pieces,
             const std::vector<HullSection>& sections) {
    const std::vector<UINT> groups = mesh.Unclaimed();
    if (groups.size() < pieces.size() + sections.size()) {
        throw std::logic_error("too few groups left for the hull");
    }
    std::size_t next = 0;
    for (const HullPiece& piece : pieces)
        piece.add(mesh.Claim(groups[next++], piece.label, piece.material));

    const std::size_t left = groups.size() - next;
    double total = 0;
    for (const HullSection& s : sections) total += length(s.to - s.from);
    std::vector<std::size_t> slices;
    std::size_t given = 0;
    for (const HullSection& s : sections) {
        // Shares are rounded down but are at least one: 10 groups over lengths 3 and 1 give 7 and
        // 2, and the group left over makes the first 8.
        slices.push_back(std::max<std::size_t>(
            1, static_cast<std::size_t>(left * length(s.to - s.from) / total)));
        given += slices.back();
    }
    // What rounding left over goes to the sections in order, one slice each.
    for (std::size_t i = 0; given < left; i = (i + 1) % sections.size(), ++given) ++slices[i];
    // The minimum of one can overdraw: 3 groups over lengths 98, 1 and 1 ask for 2 + 1 + 1 = 4.
    // Past this check the slices use up the remaining groups exactly.
    if (given > left) throw std::logic_error("the hull's sections need more groups than are left");

    for (std::size_t i = 0; i < sections.size(); ++i) {
        const HullSection& s = sections[i];
        const VECTOR3 line = s.to - s.from;
        for (std::size_t k = 0; k < slices[i]; ++k) {
            const VECTOR3 a = s.from + line * SliceStart(0, 1, k, slices[i]);
            const VECTOR3 b = s.from + line * SliceStart(0, 1, k + 1, slices[i]);
            Group& group = mesh.Claim(
                groups[next++], "hull " + std::to_string(i + 1) + " slice " + std::to_string(k + 1),
                Material::Hull);
            if (s.radius > 0) {
                // The disc's first face is at the slice's far end and its thickness reaches back
                // to the near end.
                AddDisc(group, b, line, s.radius, length(b - a));
            } else {
                AddBox(group, a - s.halfSize, b + s.halfSize, {0, 1, 0});
            }
        }
    }
}

}  // namespace meshmaker
