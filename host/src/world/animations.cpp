// The check of animation components against the vessel's meshes, and the
// names the vessel's class gives its animations.
#include "world/animations.h"

#include <string>
#include <vector>

#include "world/world.h"

namespace kyr2host {

bool CheckComponent(const World& world, const VesselRecord& vessel, ComponentRecord& component,
                    bool final) {
    const MGROUP_TRANSFORM& transform = *component.transform;
    const auto refuse = [&](const std::string& what) {
        world.Log("vessel " + vessel.name + ": animation component on " + what);
        component.refused = true;
        return false;
    };
    if (transform.ngrp > 0 && transform.grp == nullptr) {
        return refuse("mesh " + std::to_string(transform.mesh) + " with no group list");
    }
    if (transform.mesh >= vessel.meshes.size()) {
        if (!final) return true;
        return refuse("mesh " + std::to_string(transform.mesh) + ", which it does not have");
    }
    const int groups = vessel.meshes[transform.mesh].groupCount;
    for (UINT i = 0; i < transform.ngrp; ++i) {
        if (transform.grp[i] >= static_cast<UINT>(groups)) {
            return refuse("group " + std::to_string(transform.grp[i]) + " of mesh " +
                          std::to_string(transform.mesh) + ", which has " + std::to_string(groups) +
                          " groups");
        }
    }
    component.checked = true;
    return true;
}

std::string_view AnimationName(const VesselRecord& vessel, UINT anim) {
    const std::vector<std::string>* names = vessel.animationNames;
    if (names == nullptr || anim >= names->size()) return {};
    return (*names)[anim];
}

}  // namespace kyr2host
