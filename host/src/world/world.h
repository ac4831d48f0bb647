// The world and its motion: the objects, their records and their registry,
// vessel lifetime, docking, the step and its integration, the Sun and the
// planet; the log, the trace and the recording of calls.
//
// The host's inner state: the objects (kept by its ObjectRegistry), the loaded
// plug-ins, the clock and the step loop. One World belongs to one Simulation;
// the oapi functions and the VESSEL methods reach the current one through
// CurrentWorld().
#pragma once

#include <kyr2host/simulation.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "resources/mesh_store.h"
#include "resources/module_loader.h"
#include "text/text.h"
#include "world/animation_trace.h"
#include "world/call_recorder.h"
#include "world/environment.h"
#include "world/object_registry.h"
#include "world/physics.h"
#include "world/records.h"
#include "world/world_log.h"

namespace kyr2host {

// Why `name` cannot name a vessel, or an empty text when it can. A name may
// hold blanks, but not at its ends, and neither a ':' nor a control character
// (a tab or a line break), so that it reads back from a scenario as it was.
std::string VesselNameFault(std::string_view name);

class World {
public:
    explicit World(SimulationOptions options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects
    BodyRecord& sun() { return sun_; }
    BodyRecord& planet() { return planet_; }
    const BodyRecord& planet() const { return planet_; }
    // Renames the reference planet (its look-up name follows).
    void RenamePlanet(const std::string& name);
    // Puts the Sun where it stands on the current date, seen from the planet
    // as from Earth; a scenario's Sun line holds it where it says instead.
    void PlaceSun();
    // The record behind a handle, or null when it is no live object.
    ObjectRecord* FindObject(const void* handle) const { return registry_.FindObject(handle); }
    VesselRecord* FindLiveVessel(const void* handle) const {
        return registry_.FindLiveVessel(handle);
    }
    // A vessel record that still exists (live, or deleted with its exit pending).
    VesselRecord* FindVesselRecord(const void* handle) const {
        // A module mostly asks about the vessel whose callback runs, whose
        // record exists as long as it runs: no table to look into for it.
        // A null handle finds no record either way.
        VesselRecord* context = calls_.context();
        if (handle == context) return context;
        return registry_.FindVesselRecord(handle);
    }
    ObjectRecord* ObjectByName(std::string_view name) const { return registry_.ObjectByName(name); }
    VesselRecord* VesselByName(std::string_view name) const;
    const std::vector<VesselRecord*>& vessels() const { return registry_.vessels(); }
    uint64_t vesselsVersion() const { return registry_.vesselsVersion(); }
    void ReserveVessels(size_t count) { registry_.ReserveVessels(count); }
    int IndexOf(const VesselRecord* vessel) const;
    // A number for an object handle in recorded calls: a vessel's index, -2 for
    // the Sun, -3 for the planet, -1 for none.
    double HandleNumber(const void* handle) const;

    // --- vessel lifetime
    // Makes the record and runs ovcInit and clbkSetClassCaps; null on failure
    // with `error` set. The caller has told the name usable (VesselNameFault).
    // `vesselClass` is the class of that name when the caller has loaded it,
    // else null (it is loaded here).
    VesselRecord* CreateRecord(std::string_view name, std::string_view className,
                               ClassRecord* vesselClass, std::string& error);
    // oapiCreateVessel: the full creation order at once; null on failure (logged).
    VesselRecord* CreateFromStatus(const std::string& name, const std::string& className,
                                   const VESSELSTATUS& status);
    void ApplyStatus(VesselRecord& vessel, const VESSELSTATUS& status);
    bool DeleteVessel(VesselRecord* vessel);
    // Runs the exits of deleted vessels once no callback round is running.
    void FlushDeletions();
    void PostCreation(VesselRecord& vessel);
    void VisualCreated(VesselRecord& vessel);
    // Takes the animation states a vessel set while it was being created as
    // its states at rest, so that the log shows no motion for them.
    void SettleAnimations(VesselRecord& vessel);

    // --- focus
    VesselRecord* focus() const { return focus_; }
    // Gives the focus; returns the previous focus (null when nothing changed hands).
    VesselRecord* SetFocus(VesselRecord* vessel);
    void GiveInitialFocus(VesselRecord* vessel);

    // --- time and step
    // One step; afterwards stateFault() tells whether its state can be saved.
    void Step(double dt);
    // Empty while every step left a state that a scenario holds; else, from
    // the first step that did not, which step and what of its state is
    // beyond (StateOutOfRange, or the date).
    const std::string& stateFault() const { return stateFault_; }
    double simTime() const { return simTime_; }
    double simStep() const { return simStep_; }
    double mjd() const { return environment_.mjd0 + simTime_ / 86400.0; }
    uint64_t stepCount() const { return stepCount_; }
    Environment& environment() { return environment_; }

    // --- docking (result text empty on success)
    std::string Dock(VesselRecord& vessel, int port, VesselRecord& other, int otherPort);
    std::string Undock(VesselRecord& vessel, int port);
    // Links two ports without moving anything (DOCKINFO of a scenario).
    std::string Link(VesselRecord& vessel, int port, VesselRecord& other, int otherPort);
    void LinkPendingDocks(const std::vector<VesselRecord*>& vessels);
    // Empty when placed, else why not (the vessel stays where it was).
    std::string Place(VesselRecord& vessel, const ObjectRecord& reference, const VECTOR3& offset);

    // --- services
    void Log(const std::string& text) const { log_.Write(simTime_, text); }
    WorldLog& log() { return log_; }
    MeshStore& meshes() { return meshes_; }
    ModuleLoader& modules() { return modules_; }
    void* RegisterTexture(const char* name) { return registry_.RegisterTexture(name); }
    std::string TextureName(const void* texture) const { return registry_.TextureName(texture); }
    double Random();
    char* debugString() { return log_.debugLine(); }
    const char* debugString() const { return log_.debugLine(); }
    // SetAnimation on a valid animation: the state, its motion and its trace row.
    void SetAnimationState(VesselRecord& vessel, UINT anim, double state) {
        AnimationState& animation = vessel.animationStates[anim];
        if (log_.Starts(animation, state)) log_.NoteStart(vessel, anim, animation);
        SetAnimationQuietly(animation, state);
        if (trace_.kept()) trace_.Write(simTime_, vessel, anim, state);
    }
    // Whether SetAnimationState on a valid animation is a few stores alone:
    // it writes no trace row and notes no start of motion.
    bool SetsAnimationQuietly(const AnimationState& animation, double state) const {
        return !trace_.kept() && !log_.Starts(animation, state);
    }
    // SetAnimationState where SetsAnimationQuietly holds (and within it).
    void SetAnimationQuietly(AnimationState& animation, double state) {
        log_.NoteChange(animation, state);
        animation.state = state;
        ++animation.setCount;
    }

    // --- callbacks
    // Holds the exits of deleted vessels back while it lives: host operations
    // that call plug-ins nest, and a deleted vessel's exit waits until none
    // runs (FlushDeletions, once the outermost has ended).
    class DeletionsHeld {
    public:
        explicit DeletionsHeld(World& world) : world_(world) { ++world_.depth_; }
        ~DeletionsHeld() { --world_.depth_; }
        DeletionsHeld(const DeletionsHeld&) = delete;
        DeletionsHeld& operator=(const DeletionsHeld&) = delete;

    private:
        World& world_;
    };

    // --- recording of calls
    bool recording() const { return calls_.recording(); }
    // Runs the host's callbacks of `vessel` inside this scope: what they call is
    // recorded on it. Appends the callback's own entry when recording.
    class CallbackScope {
    public:
        CallbackScope(World& world, VesselRecord& vessel, const char* name,
                      std::initializer_list<double> numbers = {})
            : held_(world), recorded_(world.calls_, vessel, name, numbers) {}
        // Appends the callback's result to its entry.
        void Result(double value) { recorded_.Result(value); }

    private:
        DeletionsHeld held_;
        CallRecorder::Scope recorded_;
    };
    void Record(const char* name, std::initializer_list<double> numbers,
                std::initializer_list<std::string_view> texts = {}) {
        calls_.Record(name, numbers, texts);
    }

private:
    // A vessel of the step's callback rounds that has callbacks. A vessel's
    // callbacks are set once it is made and stay while it is live: so the
    // entries made from the live vessels hold for as long as they stay the
    // same (their vesselsVersion()).
    struct RoundEntry {
        VesselRecord* vessel;
        VESSEL2* callbacks;
    };
    // Makes round_ of the live vessels.
    void TakeRound();
    // Runs `callback` on every vessel of round_ that is not deleted, each with
    // what it calls recorded on it; the step holds the deletions back around
    // its rounds, so that a vessel deleted in them is one of pendingExit_.
    template <typename Callback>
    void RunRound(const char* name, std::initializer_list<double> numbers, Callback callback);
    // RunRound where whether calls are recorded is known.
    template <bool kRecorded, typename Callback>
    void RunRoundAs(const char* name, std::initializer_list<double> numbers, Callback callback);
    void VisualDestroyed(VesselRecord& vessel);
    void ExitVessel(VesselRecord& vessel);
    void ReleaseDocks(VesselRecord& vessel);
    // Frees a docked port and its mate's, without moving anything.
    void Unlink(DockRecord& dock);
    // clbkDockEvent of a vessel not deleted: its port docked to `mate`, or undocked (null).
    void DockEvent(VesselRecord& vessel, int port, VesselRecord* mate);
    // clbkFocusChanged of a vessel that takes the focus with no live vessel
    // losing it: none had it, or it was deleted.
    void FocusGainedFromNone(VesselRecord& vessel);
    void CheckComponents(VesselRecord& vessel);
    // Sets stateFault_ when the step's state, whose date is `date`, is
    // beyond what a scenario holds.
    void CheckState(double date);

    SimulationOptions options_;
    WorldLog log_;
    AnimationTrace trace_;
    CallRecorder calls_;
    int depth_ = 0;        // of the DeletionsHeld alive
    bool ending_ = false;  // the run is ending: vessels are neither created nor deleted
    Environment environment_;
    BodyRecord sun_, planet_;
    ObjectRegistry registry_;
    std::vector<VesselRecord*> pendingExit_;
    // The vesselsVersion() round_ was made at: none at first.
    uint64_t roundVersion_ = ~uint64_t{0};
    std::vector<RoundEntry> round_;  // of the live vessels, each that has callbacks
    VesselRecord* focus_ = nullptr;
    MotionStep motion_;

    MeshStore meshes_;
    ModuleLoader modules_;

    uint64_t stepCount_ = 0;
    double simTime_ = 0, simStep_ = 0;
    std::string stateFault_;
    std::mt19937_64 random_;
};

// The world of the running Simulation, or null; read inline by every host
// call. Nothing outside the library reads it: hidden where that is told, it
// is read straight from the library's own data, not through the symbol table.
#if defined(__GNUC__) && !defined(_WIN32)
[[gnu::visibility("hidden")]] inline World* runningWorld = nullptr;
#else
inline World* runningWorld = nullptr;
#endif
inline World* CurrentWorld() {
    return runningWorld;
}
void SetCurrentWorld(World* world);

}  // namespace kyr2host
