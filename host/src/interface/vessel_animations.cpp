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
    if (component == nullptr) return {-1, -1};
    const kyr2host::ComponentPlace place = kyr2host::PlaceOf(*owner, *component);
    return {static_cast<double>(place.animation), static_cast<double>(place.index)};
}

}  // namespace

UINT VESSEL::CreateAnimation(double initial_state) const {
    auto self = LookUpVessel(vessel_);
    UINT id = 0;
    if (self) {
        AnimationRecord animation(self.vessel->animations.arena());
        animation.defaultState = initial_state;
        id = static_cast<UINT>(self.vessel->animations.size());
        self.vessel->animations.push_back(std::move(animation));
        std::vector<kyr2host::AnimationState>& states = self.vessel->animationStates;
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
    AnimationRecord* target =
        self && anim < self.vessel->animations.size() ? &self.vessel->animations[anim] : nullptr;
    ComponentRecord* parentRecord = kyr2host::FindComponent(self.vessel, parent, target);
    ComponentRecord* component = nullptr;
    if (self) {
        const auto refuse = [&self](const std::string& why) {
            self.world->Log("vessel " + self.vessel->name + ": animation component " + why);
        };
        if (target == nullptr) {
            refuse("of animation " + std::to_string(anim) + ", which it does not have");
        } else if (trans == nullptr) {
            refuse("without a transform");
        } else if (parent != nullptr && parentRecord == nullptr) {
            refuse("with a parent that is none of its components");
        } else {
            AnimationRecord& animation = *target;
            ComponentRecord& record = animation.components.emplace_back();
            record.sequence = self.vessel->componentCount;
            record.state0 = state0;
            record.state1 = state1;
            record.transform = trans;
            record.parent = parentRecord;
            component = &record;
            if (kyr2host::CheckComponent(*self.world, *self.vessel, *component,
                                         self.vessel->classCapsDone)) {
                ++self.vessel->componentCount;
                if (!component->checked) ++self.vessel->componentsWaiting;
            } else {
                animation.components.pop_back();
                component = nullptr;
            }
        }
    }
    if (World* recorder = RecordingWorld(self.world)) {
        const auto [parentAnim, parentIndex] = ComponentNumbers(self.vessel, parentRecord);
        const auto [resultAnim, resultIndex] = ComponentNumbers(self.vessel, component);
        recorder->Record("AddAnimationComponent",
                         {static_cast<double>(anim), state0, state1, parentAnim, parentIndex,
                          resultAnim, resultIndex});
    }
    return component;
}

bool VESSEL::SetAnimation(UINT anim, double state) const {
    auto self = LookUpVessel(vessel_);
    const bool ok = self && anim < self.vessel->animationStates.size();
    if (ok) self.world->SetAnimationState(*self.vessel, anim, state);
    if (World* recorder = RecordingWorld(self.world)) {
        recorder->Record("SetAnimation", {static_cast<double>(anim), state, ok ? 1.0 : 0.0});
    }
    return ok;
}

double VESSEL::GetAnimation(UINT anim) const {
    auto self = LookUpVessel(vessel_);
    const double state = self && anim < self.vessel->animationStates.size()
                             ? self.vessel->animationStates[anim].state
                             : 0;
    self.Record("GetAnimation", {static_cast<double>(anim), state});
    return state;
}
