// The host's animation checks and the evaluation of a mesh group's transform
// from the current animation states.
#pragma once

#include <kyr2host/group_transform.h>

#include <string_view>

#include "world/records.h"

namespace kyr2host {

class World;

// Checks that the component's mesh and groups exist on the vessel; when not,
// logs why, marks it refused and returns false. A component on a mesh the
// vessel has not added yet waits (returns true) until `final` is set: the
// check made when clbkSetClassCaps has returned, since a module may define its
// animations before it adds its meshes.
bool CheckComponent(const World& world, const VesselRecord& vessel, ComponentRecord& component,
                    bool final);

// The name the vessel's class gives animation `anim`; empty when it gives none.
std::string_view AnimationName(const VesselRecord& vessel, UINT anim);

// The rigid transform of one group: every component that moves it, in the
// order they were created, each followed by its parent chain (a child's
// transform applies first, then its parent's, so that the child's pivot and
// axis move with the parent); a component met twice applies once. Each
// component acts by what it has moved since its animation's initial state, at
// which the mesh leaves its groups in place. The mesh's offset on the vessel
// applies last.
GroupTransform EvaluateGroupTransform(const VesselRecord& vessel, UINT mesh, UINT group);

}  // namespace kyr2host
