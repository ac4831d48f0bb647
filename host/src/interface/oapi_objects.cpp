// oapi functions on objects and vessels. A handle that is no live object
// gives the neutral value: null, 0, false or no change.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "interface/recording_world.h"
#include "world/physics.h"

using kyr2host::CurrentWorld;
using kyr2host::RecordingWorld;
using kyr2host::VesselRecord;
using kyr2host::World;

namespace {

// A handle's number for a recorded call: taken before the call acts, and
// only when it is recorded.
double NumberBefore(const World* recorder, const void* handle) {
    return recorder != nullptr ? recorder->HandleNumber(handle) : -1;
}

VesselRecord* LiveVessel(const void* handle) {
    World* world = CurrentWorld();
    return world != nullptr ? world->FindLiveVessel(handle) : nullptr;
}

// The live object behind a handle. Modules ask about the Sun every step: its
// handle is told without a table, as it stays live to the end of the run.
const kyr2host::ObjectRecord* ObjectOf(World& world, OBJHANDLE hObj) {
    const kyr2host::BodyRecord& sun = world.sun();
    if (hObj == &sun) return &sun;
    return world.FindObject(hObj);
}

// Records a call that copied `v`, one of an object's global vectors, out.
void RecordObjectVector(World& recorder, const char* call, OBJHANDLE hObj, const VECTOR3& v) {
    kyr2host::RecordOutOfLine(recorder, call, kyr2host::HandleOf{hObj}, v.x, v.y, v.z);
}

// Copies one of an object's global vectors out, and records the call. Modules
// ask for the Sun's every step: the field is known where it is compiled.
template <VECTOR3 kyr2host::ObjectRecord::*Field>
void GetObjectVector(const char* call, OBJHANDLE hObj, VECTOR3* out) {
    World* world = CurrentWorld();
    const kyr2host::ObjectRecord* object = world != nullptr ? ObjectOf(*world, hObj) : nullptr;
    if (object != nullptr && out != nullptr) *out = object->*Field;
    if (World* recorder = RecordingWorld(world)) {
        RecordObjectVector(*recorder, call, hObj,
                           object != nullptr ? object->*Field : VECTOR3{0, 0, 0});
    }
}

// The Sun's name, as modules spell it when they ask for it every step.
constexpr char kSunName[] = "Sun";

// Whether `text` spells `name` exactly, its end too: compared letter by
// letter in place, with no call, and no further into `text` than its end.
template <size_t N>
bool SpellsExactly(const char* text, const char (&name)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (text[i] != name[i]) return false;
    }
    return true;
}

// The live object of that name. Modules ask for the Sun every step: it is
// found before any table is looked into, as no other object can take its name
// (another spelling of it finds it in the table), and the Sun keeps its own.
kyr2host::ObjectRecord* ObjectNamed(World& world, const char* name) {
    if (SpellsExactly(name, kSunName)) return &world.sun();
    return world.ObjectByName(name);
}

// oapiGetObjectByName with all it may take: the table, the record of the call.
[[gnu::noinline]] OBJHANDLE FindObjectByName(World* world, const char* name) {
    OBJHANDLE object = world != nullptr && name != nullptr ? ObjectNamed(*world, name) : nullptr;
    if (World* recorder = RecordingWorld(world)) {
        recorder->Record("oapiGetObjectByName", {recorder->HandleNumber(object)},
                         {name != nullptr ? name : ""});
    }
    return object;
}

}  // namespace

// The Sun's own name, in a call that is not recorded, takes no frame and no call.
OBJHANDLE oapiGetObjectByName(const char* name) {
    World* world = CurrentWorld();
    if (world != nullptr && name != nullptr && SpellsExactly(name, kSunName) &&
        !world->recording()) {
        return &world->sun();
    }
    return FindObjectByName(world, name);
}

void oapiGetObjectName(OBJHANDLE hObj, char* name, int n) {
    World* world = CurrentWorld();
    const kyr2host::ObjectRecord* object = world != nullptr ? world->FindObject(hObj) : nullptr;
    if (name != nullptr && n > 0) {
        const std::string_view text =
            object != nullptr ? std::string_view(object->name) : std::string_view();
        const size_t length = std::min(text.size(), static_cast<size_t>(n - 1));
        std::memcpy(name, text.data(), length);
        name[length] = '\0';
    }
    if (World* recorder = RecordingWorld(world)) {
        recorder->Record("oapiGetObjectName",
                         {recorder->HandleNumber(hObj), static_cast<double>(n)},
                         {object != nullptr ? std::string_view(object->name) : std::string_view()});
    }
}

void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos) {
    GetObjectVector<&kyr2host::ObjectRecord::pos>("oapiGetGlobalPos", hObj, pos);
}

void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3* vel) {
    GetObjectVector<&kyr2host::ObjectRecord::vel>("oapiGetGlobalVel", hObj, vel);
}

VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel) {
    VesselRecord* vessel = LiveVessel(hVessel);
    VESSEL* iface = vessel != nullptr ? vessel->iface : nullptr;
    if (World* recorder = RecordingWorld()) {
        return kyr2host::ReturnRecorded(iface, *recorder, "oapiGetVesselInterface",
                                        kyr2host::HandleOf{hVessel}, iface != nullptr ? 1.0 : 0.0);
    }
    return iface;
}

DWORD oapiGetVesselCount() {
    World* world = CurrentWorld();
    const DWORD count = world != nullptr ? static_cast<DWORD>(world->vessels().size()) : 0;
    if (World* recorder = RecordingWorld(world)) {
        recorder->Record("oapiGetVesselCount", {static_cast<double>(count)});
    }
    return count;
}

OBJHANDLE oapiGetVesselByIndex(int index) {
    World* world = CurrentWorld();
    OBJHANDLE vessel = nullptr;
    if (world != nullptr && index >= 0 && static_cast<size_t>(index) < world->vessels().size()) {
        vessel = world->vessels()[static_cast<size_t>(index)];
    }
    if (World* recorder = RecordingWorld(world)) {
        return kyr2host::ReturnRecorded(vessel, *recorder, "oapiGetVesselByIndex",
                                        static_cast<double>(index), kyr2host::HandleOf{vessel});
    }
    return vessel;
}

OBJHANDLE oapiGetVesselByName(const char* name) {
    World* world = CurrentWorld();
    OBJHANDLE vessel = world != nullptr && name != nullptr ? world->VesselByName(name) : nullptr;
    if (World* recorder = RecordingWorld(world)) {
        recorder->Record("oapiGetVesselByName", {recorder->HandleNumber(vessel)},
                         {name != nullptr ? name : ""});
    }
    return vessel;
}

OBJHANDLE oapiCreateVessel(const char* name, const char* classname, const VESSELSTATUS& status) {
    World* world = CurrentWorld();
    const std::string vesselName = name != nullptr ? name : "";
    const std::string className = classname != nullptr ? classname : "";
    VesselRecord* vessel =
        world != nullptr ? world->CreateFromStatus(vesselName, className, status) : nullptr;
    if (World* recorder = RecordingWorld(world)) {
        recorder->Record("oapiCreateVessel",
                         {status.rpos.x, status.rpos.y, status.rpos.z, status.rvel.x, status.rvel.y,
                          status.rvel.z, status.arot.x, status.arot.y, status.arot.z, status.fuel,
                          static_cast<double>(status.status), recorder->HandleNumber(vessel)},
                         {vesselName, className});
    }
    return vessel;
}

bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE hAlternativeCameraTarget) {
    World* world = CurrentWorld();
    World* recorder = RecordingWorld(world);
    const double number = NumberBefore(recorder, hVessel);
    const bool deleted = world != nullptr && world->DeleteVessel(LiveVessel(hVessel));
    if (recorder != nullptr) {
        recorder->Record(
            "oapiDeleteVessel",
            {number, recorder->HandleNumber(hAlternativeCameraTarget), deleted ? 1.0 : 0.0});
    }
    return deleted;
}

OBJHANDLE oapiGetFocusObject() {
    World* world = CurrentWorld();
    OBJHANDLE focus = world != nullptr ? world->focus() : nullptr;
    if (World* recorder = RecordingWorld(world)) {
        return kyr2host::ReturnRecorded(focus, *recorder, "oapiGetFocusObject",
                                        kyr2host::HandleOf{focus});
    }
    return focus;
}

OBJHANDLE oapiSetFocusObject(OBJHANDLE hVessel) {
    World* world = CurrentWorld();
    World* recorder = RecordingWorld(world);
    const double number = NumberBefore(recorder, hVessel);
    VesselRecord* vessel = LiveVessel(hVessel);
    OBJHANDLE old = world != nullptr && vessel != nullptr ? world->SetFocus(vessel) : nullptr;
    if (recorder != nullptr)
        recorder->Record("oapiSetFocusObject", {number, recorder->HandleNumber(old)});
    return old;
}

double oapiGetEmptyMass(OBJHANDLE hVessel) {
    const VesselRecord* vessel = LiveVessel(hVessel);
    const double mass = vessel != nullptr ? vessel->emptyMass : 0;
    if (World* recorder = RecordingWorld()) {
        recorder->Record("oapiGetEmptyMass", {recorder->HandleNumber(hVessel), mass});
    }
    return mass;
}

void oapiSetEmptyMass(OBJHANDLE hVessel, double mass) {
    if (World* recorder = RecordingWorld()) {
        recorder->Record("oapiSetEmptyMass", {recorder->HandleNumber(hVessel), mass});
    }
    if (VesselRecord* vessel = LiveVessel(hVessel)) vessel->emptyMass = mass;
}
