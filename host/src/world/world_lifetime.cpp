// Vessel lifetime in the simulator's order: ovcInit, clbkSetClassCaps, state,
// clbkPostCreation, clbkVisualCreated; at the end clbkVisualDestroyed, then
// ovcExit. A deleted vessel leaves every look-up at once; its exit waits until
// no callback round runs.
#include <algorithm>

#include "world/animations.h"
#include "world/rotation.h"
#include "world/world.h"

namespace kyr2host {

namespace {

// The visual handle the headless host hands out: the vessel's record.
VISHANDLE VisualOf(VesselRecord& vessel) {
    // The same address is given at creation and at destruction, so a module can match the two
    // calls.
    return &vessel;
}

}  // namespace

// Gives an empty string for a usable name, else a message with the first fault found. The test for
// an empty name comes first because front() and back() need a character.
std::string VesselNameFault(std::string_view name) {
    const char* fault = nullptr;
    if (name.empty()) {
        fault = "it is empty";
    } else if (name.front() == ' ' || name.back() == ' ') {
        fault = "it starts or ends with a blank";
    } else if (name.find(':') != std::string_view::npos) {
        fault = "it holds a ':', which ends the name in a scenario";
    } else if (std::any_of(name.begin(), name.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        fault = "it holds a tab, a line break or another control character";
    }
    if (fault == nullptr) return {};
    return "vessel name '" + Echo(name) + "' is not usable: " + fault;
}

World::~World() {
    // Vessels waiting for their exit are no longer in vessels(), so the loops below would miss
    // them.
    FlushDeletions();
    // From here on DeleteVessel and CreateFromStatus refuse, so a callback cannot change the
    // vessel list through them while the loops walk it.
    ending_ = true;
    for (VesselRecord* vessel : vessels()) VisualDestroyed(*vessel);
    for (VesselRecord* vessel : vessels()) ExitVessel(*vessel);
    // Records go after the last exit and the modules after the records, since ovcExit runs code of
    // the module.
    registry_.RetireAll();
    modules_.UnloadAll();
}

// Makes the record and runs the module's first two calls, ovcInit and clbkSetClassCaps. Returns
// null with `error` filled on failure. A null `vesselClass` means that the class is loaded by its
// name.
VesselRecord* World::CreateRecord(std::string_view name, std::string_view className,
                                  ClassRecord* vesselClass, std::string& error) {
    if (ObjectByName(name) != nullptr) {
        error = "the name " + std::string(name) + " is taken";
        return nullptr;
    }
    if (vesselClass == nullptr) vesselClass = modules_.LoadClass(className, error);
    if (vesselClass == nullptr) return nullptr;

    VesselRecord& vessel = registry_.AddVessel(name);
    vessel.className = className;
    vessel.module = vesselClass->module;
    vessel.animationNames = &vesselClass->animationNames;
    vessel.pos = planet_.pos;
    {
        CallbackScope scope(*this, vessel, "ovcInit", {static_cast<double>(vessel.flightModel)});
        vessel.iface = vessel.module->ovcInit(&vessel, vessel.flightModel);
    }
    // The record was added before ovcInit, which needs it as its handle, so it is taken out again
    // here and the name becomes free.
    if (vessel.iface == nullptr) {
        error = "module " + vessel.module->name + " made no vessel for " + vessel.name;
        registry_.Leave(vessel);
        registry_.Retire(vessel);
        return nullptr;
    }
    // Only an interface of version 1 or higher is a VESSEL2, which makes the cast valid. For an
    // older one `callbacks` stays null, and each sender of callbacks tests for that.
    if (vessel.iface->Version() >= 1) vessel.callbacks = static_cast<VESSEL2*>(vessel.iface);
    if (vessel.callbacks != nullptr) {
        CallbackScope scope(*this, vessel, "clbkSetClassCaps");
        vessel.callbacks->clbkSetClassCaps(vesselClass);
    }
    vessel.classCapsDone = true;
    // Components left waiting during the set-up are checked now that the class capabilities are
    // complete.
    CheckComponents(vessel);
    return &vessel;
}

void World::CheckComponents(VesselRecord& vessel) {
    if (vessel.componentsWaiting == 0) return;
    vessel.componentsWaiting = 0;
    for (AnimationRecord& animation : vessel.animations) {
        for (ComponentRecord& component : animation.components) {
            // Skips components that already have a verdict, whether accepted or refused.
            if (!component.checked && !component.refused) {
                CheckComponent(*this, vessel, component, true);
            }
        }
    }
}

VesselRecord* World::CreateFromStatus(const std::string& name, const std::string& className,
                                      const VESSELSTATUS& status) {
    if (ending_) return nullptr;
    // A callback during creation may delete the new vessel; holding its exit back keeps the record
    // valid for the rest of this method.
    const DeletionsHeld held(*this);
    std::string error = VesselNameFault(name);
    // A faulty name stops here, before a record is made or a module is loaded.
    VesselRecord* vessel = error.empty() ? CreateRecord(name, className, nullptr, error) : nullptr;
    if (vessel == nullptr) {
        Log("cannot create " + Echo(name) + " (" + Echo(className) + "): " + error);
        return nullptr;
    }
    // The vessel was deleted in its own ovcInit or clbkSetClassCaps, so there is nothing left to
    // set up.
    if (vessel->deleted) return nullptr;
    // The state comes after the class capabilities, which create the tanks it fills, and before
    // clbkPostCreation, which can then read it.
    ApplyStatus(*vessel, status);
    PostCreation(*vessel);
    VisualCreated(*vessel);
    SettleAnimations(*vessel);
    Log("created " + name + " (" + className + ")");
    return vessel;
}

void World::ApplyStatus(VesselRecord& vessel, const VESSELSTATUS& status) {
    const ObjectRecord* body = FindObject(status.rbody);
    // An unknown reference, or one that is a vessel, falls back to the planet; position and
    // velocity are then taken relative to that.
    if (body == nullptr || body->kind != ObjectRecord::Kind::Body) body = &planet_;
    vessel.pos = body->pos + status.rpos;
    vessel.vel = body->vel + status.rvel;
    vessel.rotation = RotationFromAngles(status.arot);
    vessel.angularVel = status.vrot;
    vessel.landed = status.status == 1;
    if (!vessel.propellants.empty()) {
        PropellantRecord& tank = vessel.propellants.front();
        // The status gives fuel as a fraction, applied to the first tank only: 0.25 of a 2000 kg
        // tank is 500 kg, and 1.7 counts as full.
        tank.mass = std::clamp(status.fuel, 0.0, 1.0) * tank.maxMass;
    }
}

void World::PostCreation(VesselRecord& vessel) {
    if (vessel.callbacks == nullptr) return;
    CallbackScope scope(*this, vessel, "clbkPostCreation");
    vessel.callbacks->clbkPostCreation();
}

void World::VisualCreated(VesselRecord& vessel) {
    if (vessel.callbacks == nullptr) return;
    CallbackScope scope(*this, vessel, "clbkVisualCreated", {1});
    vessel.callbacks->clbkVisualCreated(VisualOf(vessel), 1);
}

// Gives each animation the mark that the log's round counter never takes, so changes made during
// creation do not count as changes of the current round.
void World::SettleAnimations(VesselRecord& vessel) {
    for (AnimationState& animation : vessel.animationStates) {
        animation.changedRound = AnimationState::kSettled;
    }
}

// Returns false and does nothing for null, for a vessel already deleted and while the world ends.
// Otherwise the vessel is gone for look-ups on return, though its exit may still be waiting.
bool World::DeleteVessel(VesselRecord* vessel) {
    if (vessel == nullptr || vessel->deleted || ending_) return false;
    {
        const DeletionsHeld held(*this);
        // Leaving and marking come before any callback: a second deletion from one is then
        // refused, and the new focus below is picked from the remaining vessels.
        registry_.Leave(*vessel);
        vessel->deleted = true;
        pendingExit_.push_back(vessel);
        Log("deleted " + vessel->name);
        ReleaseDocks(*vessel);
        if (focus_ == vessel) {
            focus_ = vessels().empty() ? nullptr : vessels().front();
            if (focus_ != nullptr) {
                Log("focus: " + focus_->name + " (" + vessel->name + " was deleted)");
                // Announced as focus gained from none, so no module is handed the deleted vessel
                // as the old focus.
                FocusGainedFromNone(*focus_);
            }
        }
    }
    // Does nothing when called from within a callback round; the flush at the end of that round
    // then runs the exit.
    FlushDeletions();
    return true;
}

void World::ReleaseDocks(VesselRecord& vessel) {
    for (DockRecord& dock : vessel.docks) {
        VesselRecord* mate = dock.mate;
        if (mate == nullptr) continue;
        // Copied because Unlink sets the dock's mate and port back. Only the mate gets an event,
        // as this vessel is already marked deleted.
        const int matePort = dock.matePort;
        Unlink(dock);
        DockEvent(*mate, matePort, nullptr);
    }
}

void World::FlushDeletions() {
    if (depth_ > 0) return;
    // Exit callbacks may delete more vessels, which are appended to the list. Taking the front off
    // before the calls and testing again each time handles those too.
    while (!pendingExit_.empty()) {
        VesselRecord* vessel = pendingExit_.front();
        pendingExit_.erase(pendingExit_.begin());
        {
            const DeletionsHeld held(*this);
            VisualDestroyed(*vessel);
            ExitVessel(*vessel);
        }
        // Only now may the record go, as the module could still use it as its handle during
        // ovcExit.
        registry_.Retire(*vessel);
    }
}

void World::VisualDestroyed(VesselRecord& vessel) {
    if (vessel.callbacks == nullptr) return;
    CallbackScope scope(*this, vessel, "clbkVisualDestroyed", {1});
    vessel.callbacks->clbkVisualDestroyed(VisualOf(vessel), 1);
}

void World::ExitVessel(VesselRecord& vessel) {
    CallbackScope scope(*this, vessel, "ovcExit");
    // Needs only the interface, so a vessel without callbacks gets its exit as well.
    if (vessel.iface != nullptr) vessel.module->ovcExit(vessel.iface);
    // Both pointers lead to the object just handed to ovcExit, so neither may be used again.
    vessel.iface = nullptr;
    vessel.callbacks = nullptr;
}

// --- focus

VesselRecord* World::SetFocus(VesselRecord* vessel) {
    // Returns the vessel that had the focus before, which may be null, also when nothing changes.
    VesselRecord* old = focus_;
    if (vessel == nullptr || vessel == old) return old;
    {
        const DeletionsHeld held(*this);
        focus_ = vessel;
        Log("focus: " + vessel->name);
        const double newNumber = HandleNumber(vessel), oldNumber = HandleNumber(old);
        if (old != nullptr && old->callbacks != nullptr) {
            CallbackScope scope(*this, *old, "clbkFocusChanged", {0, newNumber, oldNumber});
            old->callbacks->clbkFocusChanged(false, vessel, old);
        }
        // The callback above may have moved the focus on; `vessel` is then not told that it gained
        // what it no longer has.
        if (vessel->callbacks != nullptr && focus_ == vessel) {
            CallbackScope scope(*this, *vessel, "clbkFocusChanged", {1, newNumber, oldNumber});
            vessel->callbacks->clbkFocusChanged(true, vessel, old);
        }
    }
    FlushDeletions();
    return old;
}

void World::GiveInitialFocus(VesselRecord* vessel) {
    if (vessel == nullptr) return;
    focus_ = vessel;
    Log("focus: " + vessel->name);
    {
        const DeletionsHeld held(*this);
        FocusGainedFromNone(*vessel);
    }
    FlushDeletions();
}

// Used where no vessel loses the focus: at the start and after the focused one was deleted. The
// callback gets null as the old vessel, recorded as -1.
void World::FocusGainedFromNone(VesselRecord& vessel) {
    if (vessel.callbacks == nullptr) return;
    CallbackScope scope(*this, vessel, "clbkFocusChanged", {1, HandleNumber(&vessel), -1});
    vessel.callbacks->clbkFocusChanged(true, &vessel, nullptr);
}

}  // namespace kyr2host
