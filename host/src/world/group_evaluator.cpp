/*
 * Folds the animation components that move one mesh group into a single rotation and offset.
 * EvaluateGroupTransform collects the direct movers, orders them by sequence and walks up each
 * one's parents; ComponentTransform turns a component's current state into a motion, and Compose
 * puts it after what has gathered so far. The vessel is only read, so each call works from its
 * current states.
 */
#include <algorithm>
#include <vector>

#include "world/animations.h"
#include "world/element_handles.h"
#include "world/rotation.h"

namespace kyr2host {

namespace {

// How far a component has moved at animation state `state`: 0 to 1.
double Fraction(const ComponentRecord& component, double state) {
    const double span = component.state1 - component.state0;
    // With equal ends the division below would be by zero; the component jumps from 0 to 1 at that
    // state instead.
    if (span == 0) return state >= component.state1 ? 1.0 : 0.0;
    // A reversed range works too: from state0 = 1 to state1 = 0, state 0.25 gives -0.75 / -1 =
    // 0.75.
    return std::clamp((state - component.state0) / span, 0.0, 1.0);
}

// The component's own transform at its animation's current state. The mesh is
// modelled at the state the animation was created with, so the component acts
// with the fraction it has moved since that state (negative when the
// animation has gone back past it).
GroupTransform ComponentTransform(const VesselRecord& vessel, const ComponentRecord& component) {
    GroupTransform t{identity(), VECTOR3{0, 0, 0}};
    const UINT anim = PlaceOf(vessel, component).animation;
    const double state = vessel.animationStates[anim].state;
    const double defaultState = vessel.animations[anim].defaultState;
    // For a component running from 0 to 0.5 in an animation created at 0.25, state 0.5 gives 1 -
    // 0.5 = 0.5.
    const double f = Fraction(component, state) - Fraction(component, defaultState);
    const MGROUP_TRANSFORM& transform = *component.transform;
    switch (transform.Type()) {
        case MGROUP_TRANSFORM::ROTATE: {
            const auto& rotate = static_cast<const MGROUP_ROTATE&>(transform);
            const double axisLength = length(rotate.axis);
            if (axisLength == 0) break;
            t.rotation =
                AxisRotation(rotate.axis / axisLength, f * static_cast<double>(rotate.angle));
            // Keeps the pivot in place: half a turn about y takes ref (1, 0, 0) to (-1, 0, 0), and
            // the offset (2, 0, 0) brings it back.
            t.offset = rotate.ref - mul(t.rotation, rotate.ref);
            break;
        }
        case MGROUP_TRANSFORM::TRANSLATE:
            t.offset = static_cast<const MGROUP_TRANSLATE&>(transform).shift * f;
            break;
        default:
            break;
    }
    return t;
}

// `outer` after `inner`.
GroupTransform Compose(const GroupTransform& outer, const GroupTransform& inner) {
    return GroupTransform{mul(outer.rotation, inner.rotation),
                          mul(outer.rotation, inner.offset) + outer.offset};
}

bool MovesGroup(const ComponentRecord& component, UINT mesh, UINT group) {
    const MGROUP_TRANSFORM& transform = *component.transform;
    if (transform.mesh != mesh || transform.grp == nullptr) return false;
    return std::find(transform.grp, transform.grp + transform.ngrp, group) !=
           transform.grp + transform.ngrp;
}

}  // namespace

GroupTransform EvaluateGroupTransform(const VesselRecord& vessel, UINT mesh, UINT group) {
    std::vector<const ComponentRecord*> direct;
    for (const AnimationRecord& animation : vessel.animations) {
        for (const ComponentRecord& component : animation.components) {
            if (!component.refused && MovesGroup(component, mesh, group))
                direct.push_back(&component);
        }
    }
    // The lists were gathered animation by animation, but creation order may interleave
    // animations.
    std::sort(direct.begin(), direct.end(), [](const ComponentRecord* a, const ComponentRecord* b) {
        return a->sequence < b->sequence;
    });
    std::vector<const ComponentRecord*> applied;
    GroupTransform result{identity(), VECTOR3{0, 0, 0}};
    for (const ComponentRecord* start : direct) {
        for (const ComponentRecord* c = start; c != nullptr; c = c->parent) {
            // When A and then B share parent P, the order is A, P, B: P does not act again after
            // B.
            if (std::find(applied.begin(), applied.end(), c) != applied.end()) continue;
            applied.push_back(c);
            // A refused parent adds no motion, yet the walk goes on to its own parents.
            if (!c->refused) result = Compose(ComponentTransform(vessel, *c), result);
        }
    }
    if (mesh < vessel.meshes.size()) result.offset = result.offset + vessel.meshes[mesh].offset;
    return result;
}

}  // namespace kyr2host
