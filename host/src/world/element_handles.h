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

// Components live in their animations' lists.
template <>
inline ComponentRecord* FindElement<ComponentRecord>(VesselRecord* owner, const void* handle) {
    if (owner == nullptr) return nullptr;
    for (AnimationRecord& animation : owner->animations) {
        if (ComponentRecord* component = animation.components.Find(handle)) return component;
    }
    return nullptr;
}

}  // namespace kyr2host
