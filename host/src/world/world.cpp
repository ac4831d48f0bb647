#include "world/world.h"

#include <algorithm>
#include <cstring>

#include "world/animations.h"
#include "world/bodies.h"

namespace kyr2host {

namespace {

World* currentWorld = nullptr;

// Earth's radius, the default planet's (m); it stands at the origin.
constexpr double kEarthRadius = 6371000.0;

// A CSV field: quoted, with its quotes doubled, when it holds a comma or a quote.
void WriteCsvField(std::ostream& out, std::string_view field) {
    if (field.find_first_of(",\"") == std::string::npos) {
        out << field;
        return;
    }
    out << '"';
    for (char c : field) {
        if (c == '"') out << '"';
        out << c;
    }
    out << '"';
}

}  // namespace

World* CurrentWorld() {
    return currentWorld;
}
void SetCurrentWorld(World* world) {
    currentWorld = world;
}

World::World(SimulationOptions options)
    : options_(std::move(options)),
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
    if (options_.trace != nullptr) *options_.trace << "time,vessel,animation,state,name\n";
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

void World::Log(const std::string& text) const {
    if (options_.log) options_.log(simTime_, text);
}

double World::Random() {
    // 53 random bits: uniform in [0, 1), the same on every platform.
    return static_cast<double>(random_() >> 11) * (1.0 / 9007199254740992.0);
}

void World::TraceAnimation(const VesselRecord& vessel, UINT anim, double state) {
    if (options_.trace == nullptr) return;
    char time[kNumberTextSize], value[kNumberTextSize];
    WriteShortest(simTime_, time);
    WriteShortest(state, value);
    *options_.trace << time << ',';
    WriteCsvField(*options_.trace, vessel.name);
    *options_.trace << ',' << anim << ',' << value << ',';
    WriteCsvField(*options_.trace, AnimationName(vessel, anim));
    *options_.trace << '\n';
}

void World::LogDebugChange() {
    debug_.back() = '\0';
    if (std::strcmp(debug_.data(), lastDebug_.data()) == 0) return;
    lastDebug_ = debug_;
    Log(debug_[0] == '\0' ? std::string("debug line cleared")
                          : std::string("debug: ") + debug_.data());
}

// --- recording

World::CallbackScope::CallbackScope(World& world, VesselRecord& vessel, const char* name,
                                    std::initializer_list<double> numbers)
    : world_(world), vessel_(vessel), saved_(world.context_), held_(world) {
    world_.context_ = &vessel;
    if (world_.options_.recordCalls) {
        entry_ = static_cast<long>(vessel.calls.size());
        vessel.calls.push_back(RecordedCall{name, numbers, {}});
    }
}

World::CallbackScope::~CallbackScope() {
    world_.context_ = saved_;
}

void World::CallbackScope::Result(double value) {
    if (entry_ >= 0) vessel_.calls[static_cast<size_t>(entry_)].numbers.push_back(value);
}

void World::Record(const char* name, std::initializer_list<double> numbers,
                   std::initializer_list<std::string_view> texts) {
    if (!recording()) return;
    RecordedCall call{name, numbers, {}};
    for (std::string_view text : texts) call.texts.emplace_back(text);
    context_->calls.push_back(std::move(call));
}

}  // namespace kyr2host
