// The registry of the world's objects: the live bodies and vessels by handle
// and by name, the vessels in index order, the record of every vessel made
// in the run, and the handles of textures.
//
// A handle is the address of what it stands for; the registry looks it up in
// a flat table before anything follows it, so that a stale or foreign handle
// gives null. The record of a deleted vessel is kept to the end of the run, so that
// no later vessel takes the address a stale handle holds. A
// look-up allocates nothing and reads a few cache lines, however many objects
// there are.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "world/chunk_arena.h"
#include "world/flat_table.h"
#include "world/pointer_table.h"
#include "world/records.h"

namespace kyr2host {

class ObjectRegistry {
public:
    ObjectRegistry() = default;
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    // --- bodies
    // Enters a body, live to the end of the run, under its name.
    void AddBody(BodyRecord& body);
    // Gives a body a new name; it is found under it unless an object has it.
    void RenameBody(BodyRecord& body, const std::string& name);

    // --- vessels
    // A new vessel record, live, last in index order and found under `name`,
    // which no object may have.
    VesselRecord& AddVessel(std::string_view name);
    // Makes room for `count` more vessels, so that adding them moves no table.
    void ReserveVessels(size_t count);
    // Takes a vessel out of the index order and the look-ups of live objects;
    // its record is still found (its exit is pending).
    void Leave(VesselRecord& vessel);
    // Its record is found no more; it stays in memory to the end of the run.
    void Retire(VesselRecord& vessel);
    // The run ends: no vessel is found any more, by handle, by name or in the
    // index order.
    void RetireAll();

    // --- look-ups
    // The record behind a handle, or null when it is no live object.
    ObjectRecord* FindObject(const void* handle) const {
        const ObjectState* state = objects_.Find(handle);
        if (state == nullptr || *state == ObjectState::Leaving) return nullptr;
        return Object(handle);
    }
    VesselRecord* FindLiveVessel(const void* handle) const {
        const ObjectState* state = objects_.Find(handle);
        if (state == nullptr || *state != ObjectState::LiveVessel) return nullptr;
        return static_cast<VesselRecord*>(Object(handle));
    }
    // A vessel record that is still found (live, or deleted with its exit pending).
    VesselRecord* FindVesselRecord(const void* handle) const {
        const ObjectState* state = objects_.Find(handle);
        if (state == nullptr || *state == ObjectState::Body) return nullptr;
        return static_cast<VesselRecord*>(Object(handle));
    }
    // The live object of that name, without regard to case.
    ObjectRecord* ObjectByName(std::string_view name) const;
    const std::vector<VesselRecord*>& vessels() const { return vessels_; }
    // Changes with every change of vessels(), so that a list made of it is
    // known to hold while this stays the same.
    uint64_t vesselsVersion() const { return vesselsVersion_; }

    // --- textures
    // The handle of the texture of that name, the same for every request.
    void* RegisterTexture(const char* name);
    std::string TextureName(const void* texture) const;

private:
    enum class ObjectState : unsigned char { Body, LiveVessel, Leaving };
    // An object under its name: the slot keeps the name's hash, so that a
    // look-up compares a name only where the hashes agree.
    struct NameSlot {
        uint64_t hash = 0;
        ObjectRecord* object = nullptr;
        bool Used() const { return object != nullptr; }
        uint64_t Hash() const { return hash; }
    };

    static ObjectRecord* Object(const void* handle) {
        return static_cast<ObjectRecord*>(const_cast<void*>(handle));
    }
    void AddName(ObjectRecord& object);
    void RemoveName(const ObjectRecord& object);

    PointerTable<ObjectState> objects_;  // the objects found by handle
    FlatTable<NameSlot> names_;
    std::vector<BodyRecord*> bodies_;
    std::vector<VesselRecord*> vessels_;  // live, in index order
    uint64_t vesselsVersion_ = 0;
    ChunkArena arena_;                                    // where the records' element lists live
    std::vector<std::unique_ptr<VesselRecord>> records_;  // every vessel made in the run
    std::unordered_map<std::string, std::unique_ptr<std::string>> textures_;  // by name
    PointerTable<const std::string*> textureNames_;                           // by handle
};

}  // namespace kyr2host
