// The check of animation components against the vessel's meshes, and the
// names the vessel's class gives its animations.
#include "world/animations.h"

#include <string>
#include <vector>

#include "world/world.h"

namespace kyr2host {

namespace {

// What a refused component names that the vessel lacks.
enum class Lack { GroupList, Mesh, Group };

// Logs why the component is refused and marks it so; false. Apart from the
// check, which then only compares numbers.
bool Refuse(const World& world, const VesselRecord& vessel, ComponentRecord& component, Lack lack,
            UINT group) {
    const MGROUP_TRANSFORM& transform = *component.transform;
    const std::string mesh = "mesh " + std::to_string(transform.mesh);
    std::string what;
    switch (lack) {
        case Lack::GroupList:
            what = mesh + " with no group list";
            break;
        case Lack::Mesh:
            what = mesh + ", which it does not have";
            break;
        case Lack::Group:
            what = "group " + std::to_string(group) + " of " + mesh + ", which has " +
                   std::to_string(vessel.meshes[transform.mesh].groupCount) + " groups";
            break;
    }
    world.Log("vessel " + vessel.name + ": animation component on " + what);
    component.refused = true;
    return false;
}

}  // namespace

bool CheckComponent(const World& world, const VesselRecord& vessel, ComponentRecord& component,
                    bool final) {
    const MGROUP_TRANSFORM& transform = *component.transform;
    if (transform.ngrp > 0 && transform.grp == nullptr) {
        return Refuse(world, vessel, component, Lack::GroupList, 0);
    }
    if (transform.mesh >= vessel.meshes.size()) {
        if (!final) return true;
        return Refuse(world, vessel, component, Lack::Mesh, 0);
    }
    const int groups = vessel.meshes[transform.mesh].groupCount;
    for (UINT i = 0; i < transform.ngrp; ++i) {
        if (transform.grp[i] >= static_cast<UINT>(groups)) {
            return Refuse(world, vessel, component, Lack::Group, transform.grp[i]);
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
