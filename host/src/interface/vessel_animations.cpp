// VESSEL: animations.
#include <vector>

#include "interface/vessel_access.h"
#include "world/animations.h"
#include "world/element_handles.h"

using kyr2host::AnimationRecord;
using kyr2host::ComponentRecord;
using kyr2host::LookUpVessel;
using kyr2host::RecordingWorld;
using kyr2host::World;

namespace {

// Room for the states made at a vessel's first animation, in one block: a
// module's few animations need no more.
constexpr size_t kFirstAnimationStates = 4;

// Component handles in recorded calls: (animation id, component index), or (-1, -1).
std::pair<double, double> ComponentNumbers(const kyr2host::VesselRecord* owner,
                                           const ComponentRecord* component) {
    // Tested before the owner is dereferenced, so a null owner is acceptable as long as the
    // component is null too.
    if (component == nullptr) return {-1, -1};
    const kyr2host::ComponentPlace place = kyr2host::PlaceOf(*owner, *component);
    return {static_cast<double>(place.animation), static_cast<double>(place.index)};
}

// SetAnimation's record when the call is recorded; returns `ok`. Out of the
// way of the calls that are not.
[[gnu::cold, gnu::noinline]] bool RecordSetAnimation(World* world, UINT anim, double state,
                                                     bool ok) {
    // The state is recorded as the module passed it, whatever the world then made of it; refused
    // calls are recorded too, with 0 as their last number.
    if (World* recorder = RecordingWorld(world)) {
        recorder->Record("SetAnimation", {static_cast<double>(anim), state, ok ? 1.0 : 0.0});
    }
    return ok;
}

// SetAnimation on a valid animation with all it may take: a trace row, a start
// of motion, the record of the call.
[[gnu::noinline]] bool SetAnimationInFull(World& world, kyr2host::VesselRecord& vessel, UINT anim,
                                          double state) {
    // No range check here: SetAnimation has already held anim against animationStates, which is
    // also why the record can state success outright.
    world.SetAnimationState(vessel, anim, state);
    return RecordSetAnimation(&world, anim, state, true);
}

}  // namespace

UINT VESSEL::CreateAnimation(double initial_state) const {
    auto self = LookUpVessel(vessel_);
    UINT id = 0;
    if (self) {
        // The size before the append is the new id, so ids run 0, 1, 2 and index the lists
        // directly. Without a vessel the method returns 0 as well, which is also the first
        // animation's id.
        id = static_cast<UINT>(self.vessel->animations.size());
        self.vessel->animations.emplace_back(self.vessel->animations.arena()).defaultState =
            initial_state;
        // The current states lie in a list of their own beside the animation records. Both must
        // grow together, one entry per call: AddAnimationComponent checks an id against
        // animations, SetAnimation and GetAnimation check it against animationStates.
        std::vector<kyr2host::AnimationState>& states = self.vessel->animationStates;
        // Only the first animation reserves. Once the room is used up push_back may move the
        // states, so a reference into this list must not be kept across CreateAnimation.
        if (states.empty()) states.reserve(kFirstAnimationStates);
        states.push_back(kyr2host::AnimationState{initial_state});
        self.world->log().AnimationCreated();
    }
    self.Record("CreateAnimation", {initial_state, static_cast<double>(id)});
    return id;
}

ANIMATIONCOMPONENT_HANDLE VESSEL::AddAnimationComponent(UINT anim, double state0, double state1,
                                                        MGROUP_TRANSFORM* trans,
                                                        ANIMATIONCOMPONENT_HANDLE parent) const {
    auto self = LookUpVessel(vessel_);
    // Null covers both a failed lookup and an id out of range: with 2 animations, ids 0 and 1 give
    // a target and id 2 gives none.
    AnimationRecord* target =
        self && anim < self.vessel->animations.size() ? &self.vessel->animations[anim] : nullptr;
    // Looked up ahead of the checks, because the record at the end gives the parent's numbers for
    // refused calls as well.
    ComponentRecord* parentRecord = kyr2host::FindComponent(self.vessel, parent, target);
    ComponentRecord* component = nullptr;
    if (self) {
        const auto refuse = [&self](const std::string& why) {
            self.world->Log("vessel " + self.vessel->name + ": animation component " + why);
        };
        // The first check that fails gives the logged reason, and nothing has been added to the
        // animation by then.
        if (target == nullptr) {
            refuse("of animation " + std::to_string(anim) + ", which it does not have");
        } else if (trans == nullptr) {
            refuse("without a transform");
        } else if (parent != nullptr && parentRecord == nullptr) {
            // A null parent is a valid request for a component without one; only a handle that
            // leads to no component is refused.
            refuse("with a parent that is none of its components");
        } else {
            AnimationRecord& animation = *target;
            // The record is filled in where it will stay, since its address becomes the handle and
            // other components' parent pointer. The list must therefore keep its elements in place
            // as it grows.
            ComponentRecord& record = animation.components.emplace_back();
            // Numbered across all the vessel's animations, not within this one. The count rises
            // only on acceptance, so a refusal leaves no gap: after 0 and 1, a refused component
            // and then a good one, the good one is 2.
            record.sequence = self.vessel->componentCount;
            record.state0 = state0;
            record.state1 = state1;
            record.transform = trans;
            record.parent = parentRecord;
            component = &record;
            if (kyr2host::CheckComponent(*self.world, *self.vessel, *component,
                                         self.vessel->classCapsDone)) {
                ++self.vessel->componentCount;
                // An accepted component can still be unchecked; it is counted here as waiting.
                if (!component->checked) ++self.vessel->componentsWaiting;
            } else {
                // The new record is still the last, so this takes back exactly what was added. The
                // pointer is cleared with it, or the record below would read a destroyed
                // component.
                animation.components.pop_back();
                component = nullptr;
            }
        }
    }
    if (World* recorder = RecordingWorld(self.world)) {
        // For example, a third component of animation 1 placed under that animation's first
        // records parent (1, 0) and result (1, 2); a refused one records (-1, -1) as its result.
        const auto [parentAnim, parentIndex] = ComponentNumbers(self.vessel, parentRecord);
        const auto [resultAnim, resultIndex] = ComponentNumbers(self.vessel, component);
        recorder->Record("AddAnimationComponent",
                         {static_cast<double>(anim), state0, state1, parentAnim, parentIndex,
                          resultAnim, resultIndex});
    }
    return component;
}

// Modules set their animations every step: most calls are then a few stores,
// with no frame set up and no call made.
bool VESSEL::SetAnimation(UINT anim, double state) const {
    auto self = LookUpVessel(vessel_);
    if (!self || anim >= self.vessel->animationStates.size()) {
        return RecordSetAnimation(self.world, anim, state, false);
    }
    World& world = *self.world;
    kyr2host::AnimationState& animation = self.vessel->animationStates[anim];
    // The quiet store leaves no record, so a recording world has to go the full way even for a
    // state that could be set quietly.
    if (world.recording() || !world.SetsAnimationQuietly(animation, state)) {
        return SetAnimationInFull(world, *self.vessel, anim, state);
    }
    world.SetAnimationQuietly(animation, state);
    return true;
}

double VESSEL::GetAnimation(UINT anim) const {
    auto self = LookUpVessel(vessel_);
    // An unknown id reads as 0, which a real animation may hold too.
    const double state = self && anim < self.vessel->animationStates.size()
                             ? self.vessel->animationStates[anim].state
                             : 0;
    self.Record("GetAnimation", {static_cast<double>(anim), state});
    return state;
}
