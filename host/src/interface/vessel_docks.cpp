// VESSEL: docking ports.
#include "interface/recording_world.h"
#include "interface/vessel_access.h"
#include "world/element_handles.h"

using kyr2host::DockRecord;
using kyr2host::IndexNumber;
using kyr2host::LookUpVessel;
using kyr2host::RecordingWorld;
using kyr2host::World;

namespace {

// Turns a module's handle into a dock record; callers must test for null before reading it.
DockRecord* FindDock(const kyr2host::VesselAccess& self, const void* handle) {
    return kyr2host::FindElement<DockRecord>(self.vessel, handle);
}

}  // namespace

DOCKHANDLE VESSEL::CreateDock(const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot) const {
    auto self = LookUpVessel(vessel_);
    DockRecord* dock = nullptr;
    if (self) {
        auto& docks = self.vessel->docks;
        // The size before the append becomes the dock's index, the same number that GetDockHandle
        // takes as n.
        docks.push_back(
            DockRecord{self.vessel, static_cast<UINT>(docks.size()), -1, pos, dir, rot, nullptr});
        // The element's address is the module's handle from now on, so docks must not move its
        // elements as it grows.
        dock = &docks.back();
    }
    self.Record("CreateDock",
                {pos.x, pos.y, pos.z, dir.x, dir.y, dir.z, rot.x, rot.y, rot.z, IndexNumber(dock)});
    return dock;
}

UINT VESSEL::DockCount() const {
    auto self = LookUpVessel(vessel_);
    const UINT count = self ? static_cast<UINT>(self.vessel->docks.size()) : 0;
    self.Record("DockCount", {static_cast<double>(count)});
    return count;
}

DOCKHANDLE VESSEL::GetDockHandle(UINT n) const {
    auto self = LookUpVessel(vessel_);
    // Ports count from 0: with 2 docks, n = 2 already gives null.
    DockRecord* dock = self && n < self.vessel->docks.size() ? &self.vessel->docks[n] : nullptr;
    self.Record("GetDockHandle", {static_cast<double>(n), IndexNumber(dock)});
    return dock;
}

OBJHANDLE VESSEL::GetDockStatus(DOCKHANDLE hDock) const {
    auto self = LookUpVessel(vessel_);
    const DockRecord* dock = FindDock(self, hDock);
    // Null has two meanings for the caller: a port with no mate, or a handle that leads to no
    // dock. The record adds the dock's index to the mate's handle.
    OBJHANDLE mate = dock != nullptr ? dock->mate : nullptr;
    if (World* recorder = RecordingWorld(self.world)) {
        return kyr2host::ReturnRecorded(mate, *recorder, "GetDockStatus", IndexNumber(dock),
                                        kyr2host::HandleOf{mate});
    }
    return mate;
}

void VESSEL::GetDockParams(DOCKHANDLE hDock, VECTOR3& pos, VECTOR3& dir, VECTOR3& rot) const {
    auto self = LookUpVessel(vessel_);
    const DockRecord* dock = FindDock(self, hDock);
    // An unknown handle leaves the caller's three vectors untouched, and the record shows just the
    // dock's index.
    if (dock != nullptr) {
        pos = dock->pos;
        dir = dock->dir;
        rot = dock->rot;
    }
    self.Record("GetDockParams", {IndexNumber(dock)});
}

int VESSEL::Dock(OBJHANDLE target, UINT port, UINT targetPort, UINT mode) const {
    auto self = LookUpVessel(vessel_);
    int result = 0;
    kyr2host::VesselRecord* other = self ? self.world->FindLiveVessel(target) : nullptr;
    // A non-null other implies that self was found, so self.vessel can be read here. A vessel
    // marked deleted can still be looked up, hence the test of its own.
    if (other != nullptr && !self.vessel->deleted) {
        // The answer is a text: empty means docked, anything else is the reason for the refusal.
        // Port numbers are not checked here, so the world receives whatever the module passed.
        const std::string error = self.world->Dock(*self.vessel, static_cast<int>(port), *other,
                                                   static_cast<int>(targetPort));
        if (error.empty()) {
            result = 1;
        } else {
            // Only a refusal by the world is logged; a target that is not a live vessel, or a
            // deleted vessel of our own, just gives 0.
            self.world->Log("dock refused: " + error);
        }
    }
    if (World* recorder = RecordingWorld(self.world)) {
        recorder->Record("Dock", {recorder->HandleNumber(target), static_cast<double>(port),
                                  static_cast<double>(targetPort), static_cast<double>(mode),
                                  static_cast<double>(result)});
    }
    return result;
}

bool VESSEL::Undock(UINT port) const {
    auto self = LookUpVessel(vessel_);
    bool result = false;
    if (self && !self.vessel->deleted) {
        // As with Dock, an empty text means success. The reason for a failure is dropped here, so
        // the module learns only false.
        result = self.world->Undock(*self.vessel, static_cast<int>(port)).empty();
    }
    self.Record("Undock", {static_cast<double>(port), result ? 1.0 : 0.0});
    return result;
}
