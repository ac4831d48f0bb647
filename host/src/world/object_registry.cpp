#include "world/object_registry.h"

#include <utility>

#include "text/text.h"

namespace kyr2host {

namespace {

// FNV-1a over the name's bytes with bit 5 set, so that letters which differ
// only in case hash alike (so do a few other pairs, which the compare then
// tells apart).
uint64_t NameHash(std::string_view name) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c) | 0x20u;
        hash *= 1099511628211ull;
    }
    return SpreadBits(hash);
}

}  // namespace

// --- bodies

void ObjectRegistry::AddBody(BodyRecord& body) {
    bodies_.push_back(&body);
    objects_.Set(&body, ObjectState::Body);
    AddName(body);
}

void ObjectRegistry::RenameBody(BodyRecord& body, const std::string& name) {
    RemoveName(body);
    body.name = name;
    AddName(body);
}

// --- vessels

VesselRecord& ObjectRegistry::AddVessel(std::string_view name) {
    VesselRecord& vessel = *records_.emplace_back(std::make_unique<VesselRecord>(&arena_));
    vessel.name = name;
    vessel.index = static_cast<int>(vessels_.size());
    vessels_.push_back(&vessel);
    ++vesselsVersion_;
    objects_.Set(&vessel, ObjectState::LiveVessel);
    names_.Add(NameSlot{NameHash(vessel.name), &vessel});  // no object has the name
    return vessel;
}

void ObjectRegistry::ReserveVessels(size_t count) {
    objects_.Reserve(objects_.size() + count);
    names_.Reserve(names_.size() + count);
    vessels_.reserve(vessels_.size() + count);
    records_.reserve(records_.size() + count);
}

void ObjectRegistry::Leave(VesselRecord& vessel) {
    if (vessel.index >= 0) {
        vessels_.erase(vessels_.begin() + vessel.index);
        for (size_t i = static_cast<size_t>(vessel.index); i < vessels_.size(); ++i) {
            vessels_[i]->index = static_cast<int>(i);
        }
        vessel.index = -1;
        ++vesselsVersion_;
    }
    objects_.Set(&vessel, ObjectState::Leaving);
    RemoveName(vessel);
}

void ObjectRegistry::Retire(VesselRecord& vessel) {
    objects_.Erase(&vessel);
}

void ObjectRegistry::RetireAll() {
    // The tables made anew with the bodies alone, each under its name where
    // it was found by it: one pass over a few entries, not one per vessel.
    PointerTable<ObjectState> objects;
    FlatTable<NameSlot> names;
    for (BodyRecord* body : bodies_) {
        objects.Set(body, ObjectState::Body);
        if (ObjectByName(body->name) == body) names.Add(NameSlot{NameHash(body->name), body});
    }
    objects_ = std::move(objects);
    names_ = std::move(names);
    vessels_.clear();
    ++vesselsVersion_;
}

// --- names

ObjectRecord* ObjectRegistry::ObjectByName(std::string_view name) const {
    // A name asked for as it was given (the usual case) needs no case-blind compare.
    const uint64_t hash = NameHash(name);
    const NameSlot* slot = names_.Find(hash, [hash, name](const NameSlot& entry) {
        return entry.hash == hash &&
               (entry.object->name == name || SameIgnoringCase(entry.object->name, name));
    });
    return slot != nullptr ? slot->object : nullptr;
}

void ObjectRegistry::AddName(ObjectRecord& object) {
    if (ObjectByName(object.name) == nullptr) names_.Add(NameSlot{NameHash(object.name), &object});
}

void ObjectRegistry::RemoveName(const ObjectRecord& object) {
    const NameSlot* slot = names_.Find(NameHash(object.name), [&object](const NameSlot& entry) {
        return entry.object == &object;
    });
    if (slot != nullptr) names_.Remove(slot);
}

// --- textures

void* ObjectRegistry::RegisterTexture(const char* name) {
    const std::string key = name != nullptr ? name : "";
    auto& slot = textures_[key];
    if (!slot) {
        slot = std::make_unique<std::string>(key);
        textureNames_.Set(slot.get(), slot.get());
    }
    return slot.get();
}

std::string ObjectRegistry::TextureName(const void* texture) const {
    const std::string* const* name = textureNames_.Find(texture);
    return name != nullptr ? **name : std::string();
}

}  // namespace kyr2host
