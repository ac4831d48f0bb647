#include "world/world.h"

#include <algorithm>

#include "world/bodies.h"

namespace kyr2host {

namespace {

World* currentWorld = nullptr;

// Earth's radius, the default planet's (m); it stands at the origin.
constexpr double kEarthRadius = 6371000.0;

}  // namespace

World* CurrentWorld() {
    return currentWorld;
}
void SetCurrentWorld(World* world) {
    currentWorld = world;
}

World::World(SimulationOptions options)
    : options_(std::move(options)),
      log_(options_.log),
      trace_(options_.trace),
      calls_(options_.recordCalls),
      meshes_(options_.root, [this](const std::string& text) { Log(text); }),
      modules_(options_.root, [this](const std::string& text) { Log(text); }),
      random_(options_.seed) {
    sun_.name = "Sun";
    planet_.name = "Earth";
    planet_.radius = kEarthRadius;
    planet_.gm = kEarthGm;
    PlaceSun();
    AddObjectNames(sun_);
    AddObjectNames(planet_);
}

// --- objects

void World::AddObjectNames(ObjectRecord& object) {
    live_.insert(&object);
    names_.emplace(LowerCase(object.name), &object);
}

void World::PlaceSun() {
    if (!environment_.hasSun) sun_.pos = planet_.pos + SunSeenFromEarth(mjd());
}

void World::RenamePlanet(const std::string& name) {
    names_.erase(LowerCase(planet_.name));
    planet_.name = name;
    names_.emplace(LowerCase(name), &planet_);
}

ObjectRecord* World::FindObject(const void* handle) const {
    if (handle == nullptr || live_.count(handle) == 0) return nullptr;
    return static_cast<ObjectRecord*>(const_cast<void*>(handle));
}

VesselRecord* World::FindLiveVessel(const void* handle) const {
    ObjectRecord* object = FindObject(handle);
    if (object == nullptr || object->kind != ObjectRecord::Kind::Vessel) return nullptr;
    return static_cast<VesselRecord*>(object);
}

VesselRecord* World::FindVesselRecord(const void* handle) const {
    auto it = records_.find(static_cast<const VesselRecord*>(handle));
    return it == records_.end() ? nullptr : it->second.get();
}

ObjectRecord* World::ObjectByName(std::string_view name) const {
    // The key is built in a kept buffer, so that a look-up allocates nothing.
    AssignLowerCase(name, nameKey_);
    auto it = names_.find(nameKey_);
    return it == names_.end() ? nullptr : it->second;
}

VesselRecord* World::VesselByName(std::string_view name) const {
    ObjectRecord* object = ObjectByName(name);
    if (object == nullptr || object->kind != ObjectRecord::Kind::Vessel) return nullptr;
    return static_cast<VesselRecord*>(object);
}

int World::IndexOf(const VesselRecord* vessel) const {
    return vessel != nullptr ? vessel->index : -1;
}

double World::HandleNumber(const void* handle) const {
    if (handle == &sun_) return -2;
    if (handle == &planet_) return -3;
    if (VesselRecord* vessel = FindLiveVessel(handle)) return IndexOf(vessel);
    return -1;
}

void World::RegisterHandle(const void* handle, HandleKind kind, VesselRecord* owner) {
    handles_[handle] = HandleInfo{kind, owner};
}

// --- services

void* World::RegisterTexture(const char* name) {
    const std::string key = name != nullptr ? name : "";
    auto& slot = textures_[key];
    if (!slot) {
        slot = std::make_unique<std::string>(key);
        textureHandles_.insert(slot.get());
    }
    return slot.get();
}

std::string World::TextureName(const void* texture) const {
    if (texture == nullptr || textureHandles_.count(texture) == 0) return {};
    return *static_cast<const std::string*>(texture);
}

double World::Random() {
    // 53 random bits: uniform in [0, 1), the same on every platform.
    return static_cast<double>(random_() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace kyr2host
