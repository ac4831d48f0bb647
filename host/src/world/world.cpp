/*
 * Sets up a world with its Sun and planet and resolves names and handles to objects. The
 * constructor fills in both bodies and places the Sun by the date before it enters them in the
 * registry, which the look-ups then ask. Handles become plain numbers through the same look-ups.
 */
#include "world/world.h"

#include <algorithm>

#include "world/bodies.h"

namespace kyr2host {

namespace {

// Earth's radius, the default planet's (m); it stands at the origin.
constexpr double kEarthRadius = 6371000.0;

}  // namespace

void SetCurrentWorld(World* world) {
    runningWorld = world;
}

// options_ is declared first, so the members after it are built from it; `options` has been moved
// from by then.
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
    registry_.AddBody(sun_);
    registry_.AddBody(planet_);
}

// --- objects

void World::PlaceSun() {
    if (!environment_.hasSun) sun_.pos = planet_.pos + SunSeenFromEarth(mjd());
}

void World::RenamePlanet(const std::string& name) {
    registry_.RenameBody(planet_, name);
}

VesselRecord* World::VesselByName(std::string_view name) const {
    ObjectRecord* object = ObjectByName(name);
    // Bodies share the name look-up with vessels, so the kind is checked before the cast: "Sun"
    // gives null here.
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

// --- services

double World::Random() {
    // 53 random bits: uniform in [0, 1), the same on every platform.
    return static_cast<double>(random_() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace kyr2host
