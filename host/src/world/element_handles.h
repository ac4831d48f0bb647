// The handles of a vessel's elements: a dock, a tank, a thruster, a thruster
// group, an attachment or an animation component is handed out as its own
// address. A handle given back is looked for among the owner's elements of
// that type by address alone, before anything follows it, so that a stale or
// foreign one (of another vessel, or of none) is simply not found. The
// look-up reads only the owner's lists, however many vessels there are.
#pragma once

#include "world/records.h"

namespace kyr2host {

// The vessel's list of each type of element with a handle of its own.
template <typename T>
constexpr StableList<T> VesselRecord::*kElementList = nullptr;
template <>
inline constexpr StableList<DockRecord> VesselRecord::*kElementList<DockRecord> =
    &VesselRecord::docks;
template <>
inline constexpr StableList<PropellantRecord> VesselRecord::*kElementList<PropellantRecord> =
    &VesselRecord::propellants;
template <>
inline constexpr StableList<ThrusterRecord> VesselRecord::*kElementList<ThrusterRecord> =
    &VesselRecord::thrusters;
template <>
inline constexpr StableList<ThrusterGroupRecord> VesselRecord::*kElementList<ThrusterGroupRecord> =
    &VesselRecord::groups;
template <>
inline constexpr StableList<AttachmentRecord> VesselRecord::*kElementList<AttachmentRecord> =
    &VesselRecord::attachments;

// The element `handle` stands for if it is one of `owner`'s, else null (also
// for no owner).
template <typename T>
T* FindElement(VesselRecord* owner, const void* handle) {
    static_assert(kElementList<T> != nullptr, "a type of element with handles");
    return owner != nullptr ? (owner->*kElementList<T>).Find(handle) : nullptr;
}

// Components live in their animations' lists. The list of `likely` (one of
// the owner's animations, such as the one a new component joins, or null) is
// looked in first, since a component's parent is most often in its own
// animation: an address is in one list at most, so the order changes nothing
// found.
inline ComponentRecord* FindComponent(VesselRecord* owner, const void* handle,
                                      AnimationRecord* likely) {
    if (owner == nullptr || handle == nullptr) return nullptr;
    if (likely != nullptr) {
        if (ComponentRecord* component = likely->components.Find(handle)) return component;
    }
    for (AnimationRecord& animation : owner->animations) {
        if (&animation == likely) continue;
        if (ComponentRecord* component = animation.components.Find(handle)) return component;
    }
    return nullptr;
}

// Where one of the vessel's components lives: its animation's id and its
// index within that animation.
struct ComponentPlace {
    UINT animation = 0, index = 0;
};
inline ComponentPlace PlaceOf(const VesselRecord& owner, const ComponentRecord& component) {
    UINT anim = 0;
    for (const AnimationRecord& animation : owner.animations) {
        const size_t index = animation.components.IndexOf(&component);
        if (index < animation.components.size()) return {anim, static_cast<UINT>(index)};
        ++anim;
    }
    return {};
}

}  // namespace kyr2host
