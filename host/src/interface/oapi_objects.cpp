// oapi functions on objects and vessels. A handle that is no live object
// gives the neutral value: null, 0, false or no change.
#include <algorithm>
#include <cstring>

#include "interface/vessel_access.h"
#include "world/physics.h"

using kyr2host::CurrentWorld;
using kyr2host::RecordCall;
using kyr2host::Recording;
using kyr2host::VesselRecord;
using kyr2host::World;

namespace {

double Number(const void* handle) {
    World* world = CurrentWorld();
    return world != nullptr ? world->HandleNumber(handle) : -1;
}

VesselRecord* LiveVessel(const void* handle) {
    World* world = CurrentWorld();
    return world != nullptr ? world->FindLiveVessel(handle) : nullptr;
}

// Copies one of an object's global vectors out, and records the call.
void GetObjectVector(const char* call, OBJHANDLE hObj, VECTOR3 kyr2host::ObjectRecord::*field,
                     VECTOR3* out) {
    World* world = CurrentWorld();
    const kyr2host::ObjectRecord* object = world != nullptr ? world->FindObject(hObj) : nullptr;
    if (object != nullptr && out != nullptr) *out = object->*field;
    const VECTOR3 v = object != nullptr ? object->*field : VECTOR3{0, 0, 0};
    if (Recording()) RecordCall(call, {Number(hObj), v.x, v.y, v.z});
}

}  // namespace

OBJHANDLE oapiGetObjectByName(const char* name) {
    World* world = CurrentWorld();
    OBJHANDLE object = world != nullptr && name != nullptr ? world->ObjectByName(name) : nullptr;
    if (Recording()) {
        RecordCall("oapiGetObjectByName", {Number(object)}, {name != nullptr ? name : ""});
    }
    return object;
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
    if (Recording()) {
        RecordCall("oapiGetObjectName", {Number(hObj), static_cast<double>(n)},
                   {object != nullptr ? std::string_view(object->name) : std::string_view()});
    }
}

void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos) {
    GetObjectVector("oapiGetGlobalPos", hObj, &kyr2host::ObjectRecord::pos, pos);
}

void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3* vel) {
    GetObjectVector("oapiGetGlobalVel", hObj, &kyr2host::ObjectRecord::vel, vel);
}

VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel) {
    VesselRecord* vessel = LiveVessel(hVessel);
    if (Recording()) {
        RecordCall("oapiGetVesselInterface",
                   {Number(hVessel), vessel != nullptr && vessel->iface ? 1.0 : 0.0});
    }
    return vessel != nullptr ? vessel->iface : nullptr;
}

DWORD oapiGetVesselCount() {
    World* world = CurrentWorld();
    const DWORD count = world != nullptr ? static_cast<DWORD>(world->vessels().size()) : 0;
    RecordCall("oapiGetVesselCount", {static_cast<double>(count)});
    return count;
}

OBJHANDLE oapiGetVesselByIndex(int index) {
    World* world = CurrentWorld();
    OBJHANDLE vessel = nullptr;
    if (world != nullptr && index >= 0 && static_cast<size_t>(index) < world->vessels().size()) {
        vessel = world->vessels()[static_cast<size_t>(index)];
    }
    if (Recording()) {
        RecordCall("oapiGetVesselByIndex", {static_cast<double>(index), Number(vessel)});
    }
    return vessel;
}

OBJHANDLE oapiGetVesselByName(const char* name) {
    World* world = CurrentWorld();
    OBJHANDLE vessel = world != nullptr && name != nullptr ? world->VesselByName(name) : nullptr;
    if (Recording()) {
        RecordCall("oapiGetVesselByName", {Number(vessel)}, {name != nullptr ? name : ""});
    }
    return vessel;
}

OBJHANDLE oapiCreateVessel(const char* name, const char* classname, const VESSELSTATUS& status) {
    World* world = CurrentWorld();
    const std::string vesselName = name != nullptr ? name : "";
    const std::string className = classname != nullptr ? classname : "";
    VesselRecord* vessel =
        world != nullptr ? world->CreateFromStatus(vesselName, className, status) : nullptr;
    RecordCall("oapiCreateVessel",
               {status.rpos.x, status.rpos.y, status.rpos.z, status.rvel.x, status.rvel.y,
                status.rvel.z, status.arot.x, status.arot.y, status.arot.z, status.fuel,
                static_cast<double>(status.status), Number(vessel)},
               {vesselName, className});
    return vessel;
}

bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE hAlternativeCameraTarget) {
    World* world = CurrentWorld();
    const double number = Number(hVessel);
    const bool deleted = world != nullptr && world->DeleteVessel(LiveVessel(hVessel));
    RecordCall("oapiDeleteVessel", {number, Number(hAlternativeCameraTarget), deleted ? 1.0 : 0.0});
    return deleted;
}

OBJHANDLE oapiGetFocusObject() {
    World* world = CurrentWorld();
    OBJHANDLE focus = world != nullptr ? world->focus() : nullptr;
    if (Recording()) RecordCall("oapiGetFocusObject", {Number(focus)});
    return focus;
}

OBJHANDLE oapiSetFocusObject(OBJHANDLE hVessel) {
    World* world = CurrentWorld();
    const double number = Number(hVessel);
    VesselRecord* vessel = LiveVessel(hVessel);
    OBJHANDLE old = world != nullptr && vessel != nullptr ? world->SetFocus(vessel) : nullptr;
    RecordCall("oapiSetFocusObject", {number, Number(old)});
    return old;
}

double oapiGetEmptyMass(OBJHANDLE hVessel) {
    const VesselRecord* vessel = LiveVessel(hVessel);
    const double mass = vessel != nullptr ? vessel->emptyMass : 0;
    if (Recording()) RecordCall("oapiGetEmptyMass", {Number(hVessel), mass});
    return mass;
}

void oapiSetEmptyMass(OBJHANDLE hVessel, double mass) {
    RecordCall("oapiSetEmptyMass", {Number(hVessel), mass});
    if (VesselRecord* vessel = LiveVessel(hVessel)) vessel->emptyMass = mass;
}
