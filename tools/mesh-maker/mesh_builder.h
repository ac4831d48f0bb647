// A mesh of a fixed number of groups, filled part by part: the parts that a
// module's tables place claim their groups by index, and the hull takes the
// groups that are left, in order.
#pragma once

#include <Orbitersdk.h>

#include <string>
#include <vector>

#include "mesh.h"

namespace meshmaker {

class MeshBuilder {
public:
    explicit MeshBuilder(UINT groupCount);

    // The group, labelled and given its material; each group is claimed once.
    Group& Claim(UINT group, const std::string& label, Material material);
    // The groups no part has claimed yet, in index order.
    std::vector<UINT> Unclaimed() const;
    // The mesh; every group must hold a triangle, since the simulator drops an
    // empty group and renumbers the rest.
    Mesh Finish() const;

private:
    Mesh mesh_;
    std::vector<bool> claimed_;
};

}  // namespace meshmaker
