// The host's records of the simulated objects: celestial bodies and vessels
// with everything a plug-in defines on them. An OBJHANDLE is a pointer to an
// ObjectRecord; every other handle a plug-in holds is a pointer to one element
// of its vessel, kept in a StableList so that it stays valid as more are made.
#pragma once

#include <Orbitersdk.h>
#include <kyr2host/recorded_call.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/arena_array.h"
#include "world/stable_list.h"

namespace kyr2host {

class ScenarioReader;
struct ModuleRecord;
struct VesselRecord;

// Largest value of a RPOS, RVEL, AROT or VROT line (m, m/s, degrees, deg/s):
// the line the host writes back for it still fits a scenario line. What the
// host takes from elsewhere (a place, say) is held to it as well.
constexpr double kMaxStateValue = 1e70;

// The kind stands last, so that a vessel's first fields share its line.
struct ObjectRecord {
    enum class Kind { Body, Vessel };
    explicit ObjectRecord(Kind k) : kind(k) {}
    std::string name;
    VECTOR3 pos{0, 0, 0};  // global frame (m)
    VECTOR3 vel{0, 0, 0};  // global frame (m/s)
    Kind kind;
};

struct BodyRecord : ObjectRecord {
    BodyRecord() : ObjectRecord(Kind::Body) {}
    double radius = 0;  // m
    double gm = 0;      // gravitational parameter, m^3/s^2
};

struct DockRecord {
    VesselRecord* owner = nullptr;
    UINT index = 0;
    int matePort = -1;
    VECTOR3 pos{}, dir{}, rot{};
    VesselRecord* mate = nullptr;
};

struct MeshSlot {
    std::string name;  // as the plug-in gave it (empty for a null handle)
    int groupCount = 0;
    VECTOR3 offset{0, 0, 0};
    WORD visibility = MESHVIS_EXTERNAL;
};

// Its animation and its index there follow from the list it lives in
// (ComponentPlace), which only the evaluator and the recorded calls ask.
struct ComponentRecord {
    double state0 = 0, state1 = 1;
    MGROUP_TRANSFORM* transform = nullptr;  // owned by the module
    ComponentRecord* parent = nullptr;
    UINT sequence = 0;     // creation order over all of the vessel's components
    bool checked = false;  // its mesh and groups were found
    bool refused = false;  // named a mesh or group the vessel does not have
};

struct AnimationRecord {
    explicit AnimationRecord(ChunkArena* arena) : components(arena) {}
    double defaultState = 0;  // the state it was created with: the mesh is modelled at it
    StableList<ComponentRecord> components;
};

// What SetAnimation and the log's motion lines read and write of an animation,
// a vessel's side by side in a small dense list: two share a cache line.
struct alignas(32) AnimationState {
    double state = 0;
    // For the log's motion lines: from which state the change of the round in
    // which it last changed started, that round (kSettled when it has not
    // changed since the vessel settled), and its place among the animations in
    // motion (kAtRest when it is none of them).
    static constexpr uint64_t kSettled = 0;
    static constexpr UINT kAtRest = ~0u;
    double movedFrom = 0;
    uint64_t changedRound = kSettled;
    UINT motionSlot = kAtRest;
    int setCount = 0;
};

struct PropellantRecord {
    VesselRecord* owner = nullptr;
    UINT index = 0;
    double maxMass = 0, mass = 0, efficiency = 1;  // kg
    // Of the last step in which one of its vessel's thrusters was lit: the
    // kg its thrusters wanted, and the share of that it could feed.
    double demand = 0, feedFraction = 0;
};

struct ThrusterRecord {
    VesselRecord* owner = nullptr;
    UINT index = 0;
    VECTOR3 pos{}, dir{}, unitDir{};
    double maxThrust = 0;                  // N
    double isp = 0, ispRef = 0, pRef = 0;  // m/s, m/s, Pa
    PropellantRecord* tank = nullptr;
    double level = 0;
};

struct ThrusterGroupRecord {
    VesselRecord* owner = nullptr;
    UINT index = 0;
    int type = 0;
    std::vector<ThrusterRecord*> thrusters;
    // Sets every thruster of the group to the level, held to 0..1.
    void SetLevel(double level);
};

struct ExhaustRecord {
    int thruster = -1;
    double lscale = 0, wscale = 0;
    VECTOR3 pos{}, dir{};
    std::string texture;
};

// Longest attachment id kept, in characters.
constexpr size_t kMaxAttachmentId = 255;

struct AttachmentRecord {
    VesselRecord* owner = nullptr;
    UINT index = 0;  // in creation order over both directions
    bool toParent = false;
    VECTOR3 pos{}, dir{}, rot{};
    std::string id;
    bool loose = false;
};

// DOCKINFO items read from a scenario, linked once every vessel exists.
struct PendingDock {
    int port = 0, matePort = 0;
    std::string mate;
    std::string where;  // "FILE:LINE: " of its DOCKINFO line, when it has one
};

// The planet's pull (m/s^2) that a vessel's motion last took, with what it
// was taken for: the place relative to the planet's centre and the planet's
// GM and radius. All zero at first, which holds as it stands (a planet
// without GM pulls nothing). The motion step takes it again where it looks at
// the very same place of the same planet, as a lone vessel's first look of a
// step mostly does after the last step's second.
struct PullRecord {
    struct Key {
        VECTOR3 offset{0, 0, 0};
        double gm = 0, radius = 0;
    } key;
    VECTOR3 gravity{0, 0, 0};
};

// Number of THGROUP_TYPE values below THGROUP_USER that a vessel can look up.
constexpr int kNamedGroupTypes = 15;

// What a step reads of every vessel stands first, in two runs that touch few
// cache lines wherever the record starts in a line: the motion's, from the
// object's place and velocity to the pull, then the callbacks and moments of
// inertia (read only by the rounds' entries and a spin), then what the host
// calls of a module's step read with the place: the animation states and the
// rotation. The rest follows. (A record aligned to a line would touch fewer,
// but records then lie at uneven distances in memory, which the prefetcher
// does not follow: the step at 10,000 units took twice as long.)
struct VesselRecord : ObjectRecord {
    // Its element lists take their chunks from `arena` (the heap when null).
    explicit VesselRecord(ChunkArena* arena = nullptr)
        : ObjectRecord(Kind::Vessel),
          propellants(arena),
          thrusters(arena),
          touchdown(arena),
          meshes(arena),
          animations(arena),
          docks(arena),
          groups(arena),
          attachments(arena) {}
    bool deleted = false;  // left the look-ups; its exit is pending
    bool landed = false;
    int dockedPorts = 0;          // of its ports, those docked to a mate
    int litThrusters = 0;         // of its thrusters, those at a level above 0
    VECTOR3 angularVel{0, 0, 0};  // vessel frame (rad/s)
    double emptyMass = 0;         // kg
    StableList<PropellantRecord> propellants;
    PullRecord pull;
    VESSEL2* callbacks = nullptr;  // what ovcInit returned, when it is a VESSEL2
    VECTOR3 pmi{0, 0, 0};
    std::vector<AnimationState> animationStates;  // by id, as animations
    MATRIX3 rotation = identity();                // global = rotation * local

    StableList<ThrusterRecord> thrusters;
    VESSEL* iface = nullptr;  // what ovcInit returned
    std::string className;
    ModuleRecord* module = nullptr;
    // Its class's animation names by id (class file `AnimationNames`); null
    // or short when the class names none or not all.
    const std::vector<std::string>* animationNames = nullptr;

    double size = 0;  // m
    VECTOR3 cameraOffset{0, 0, 0}, crossSections{0, 0, 0}, rotDrag{0, 0, 0};
    std::array<double, 4> cw{};
    ArenaArray<VECTOR3> touchdown;
    int flightModel = 1;
    DWORD navRadios = 0;
    // The values of the simulator's NAVFREQ and XPDR lines (channel numbers,
    // blank-separated), kept to be written back; empty when it had none.
    std::string navFrequencies, transponderChannel;

    ArenaArray<MeshSlot> meshes;
    StableList<AnimationRecord> animations;
    StableList<DockRecord> docks;
    UINT componentCount = 0;
    UINT componentsWaiting = 0;  // components added before their mesh, not checked yet
    StableList<ThrusterGroupRecord> groups;
    std::array<ThrusterGroupRecord*, kNamedGroupTypes> groupByType{};
    std::vector<ExhaustRecord> exhausts;
    StableList<AttachmentRecord> attachments;
    std::vector<AttachmentRecord*> parentAttachments, childAttachments;

    int index = -1;              // in the host's vessel list; -1 once deleted
    bool classCapsDone = false;  // clbkSetClassCaps has returned
    bool transponder = false;
    std::vector<PendingDock> pendingDocks;
    // The reader of its scenario block while clbkLoadStateEx runs, else null.
    ScenarioReader* reader = nullptr;
    std::vector<RecordedCall> calls;  // kept only while calls are recorded
};

// Sets a thruster's level, held to 0..1, and keeps its vessel's count of lit
// thrusters, which lets the motion step pass over a vessel whose are all off.
inline void SetLevel(ThrusterRecord& thruster, double level) {
    const bool wasLit = thruster.level > 0;
    thruster.level = std::clamp(level, 0.0, 1.0);
    thruster.owner->litThrusters += static_cast<int>(thruster.level > 0) - static_cast<int>(wasLit);
}

inline void ThrusterGroupRecord::SetLevel(double level) {
    for (ThrusterRecord* thruster : thrusters) kyr2host::SetLevel(*thruster, level);
}

}  // namespace kyr2host
