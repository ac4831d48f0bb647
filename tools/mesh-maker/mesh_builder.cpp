/*
 * Hands out a mesh's groups one claim at a time, then checks that each one was filled. claimed_
 * and mesh_.groups share one index and one size. Neither is resized after construction, so a
 * reference from Claim stays usable while other groups are claimed.
 */
#include "mesh_builder.h"

#include <stdexcept>

namespace meshmaker {

MeshBuilder::MeshBuilder(UINT groupCount) : claimed_(groupCount, false) {
    mesh_.groups.resize(groupCount);
}

Group& MeshBuilder::Claim(UINT group, const std::string& label, Material material) {
    if (group >= claimed_.size() || claimed_[group]) {
        throw std::logic_error("group " + std::to_string(group) + " (" + label +
                               ") is out of range or claimed twice");
    }
    claimed_[group] = true;
    Group& g = mesh_.groups[group];
    g.label = label;
    g.material = material;
    return g;
}

std::vector<UINT> MeshBuilder::Unclaimed() const {
    std::vector<UINT> groups;
    for (UINT g = 0; g < claimed_.size(); ++g) {
        if (!claimed_[g]) groups.push_back(g);
    }
    return groups;
}

Mesh MeshBuilder::Finish() const {
    for (UINT g = 0; g < mesh_.groups.size(); ++g) {
        // Tests for triangles, not claims, so a group claimed but left unfilled also throws.
        if (mesh_.groups[g].triangles.empty()) {
            throw std::logic_error("group " + std::to_string(g) + " has no triangle");
        }
    }
    return mesh_;
}

}  // namespace meshmaker
