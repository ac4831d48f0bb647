// Test-only view of the headless host: what each vessel asked of the host, in
// order, and the state the host keeps for it. Plug-in sources never include
// this header; tests and the `kyr2sim` command may.
#pragma once

#include <kyr2host/group_transform.h>
#include <kyr2host/recorded_call.h>
#include <kyr2host/simulation.h>

#include <optional>
#include <string>
#include <vector>

namespace kyr2host {

struct DockView {
    VECTOR3 pos, dir, rot;
    std::string mate;  // name of the docked vessel, empty when free
    int matePort = -1;
};

struct MeshView {
    std::string name;  // as the plug-in gave it
    int groupCount = 0;
    WORD visibility = 0;
};

struct ComponentView {
    MGROUP_TRANSFORM::TYPE type = MGROUP_TRANSFORM::NULLTRANSFORM;
    UINT mesh = 0;
    std::vector<UINT> groups;
    VECTOR3 ref{}, axis{}, shift{};
    double angle = 0;  // radians, as the transform holds it
    double state0 = 0, state1 = 1;
    int parentAnimation = -1, parentComponent = -1;  // -1: no parent
    // Named a mesh or group the vessel does not have (checked once
    // clbkSetClassCaps has returned); such a component moves nothing.
    bool refused = false;
};

struct AnimationView {
    double defaultState = 0;
    double state = 0;
    int setCount = 0;  // SetAnimation calls so far
    std::vector<ComponentView> components;
};

struct PropellantView {
    double maxMass = 0, mass = 0, efficiency = 1;
};

struct ThrusterView {
    VECTOR3 pos, dir;
    double maxThrust = 0, isp = 0, ispRef = 0, pRef = 0;
    int propellant = -1;  // index, -1 for none
    double level = 0;
};

struct ThrusterGroupView {
    int type = 0;
    std::vector<int> thrusters;  // indices
};

struct ExhaustView {
    int thruster = -1;
    double lscale = 0, wscale = 0;
    VECTOR3 pos, dir;
    std::string texture;  // registered name, empty for the host's default
};

struct AttachmentView {
    bool toParent = false;
    VECTOR3 pos, dir, rot;
    std::string id;
    bool loose = false;
};

struct VesselView {
    OBJHANDLE handle = nullptr;
    VESSEL* iface = nullptr;
    std::string name, className, module;
    VECTOR3 globalPos{}, globalVel{}, angularVel{};
    MATRIX3 rotation{};
    double size = 0, emptyMass = 0, mass = 0;
    VECTOR3 cameraOffset{}, pmi{}, crossSections{}, rotDrag{};
    std::vector<DockView> docks;
    std::vector<MeshView> meshes;
    std::vector<AnimationView> animations;  // by animation id
    std::vector<PropellantView> propellants;
    std::vector<ThrusterView> thrusters;
    std::vector<ThrusterGroupView> groups;
    std::vector<ExhaustView> exhausts;
    std::vector<AttachmentView> attachments;  // in creation order
    std::vector<RecordedCall> calls;          // empty unless calls are recorded
};

// Everything the host knows of the named vessel, or nothing when there is none.
std::optional<VesselView> ViewVessel(Simulation& sim, const std::string& name);
std::vector<std::string> VesselNames(Simulation& sim);  // in the host's index order
std::string FocusVessel(Simulation& sim);               // empty when none

// The evaluated transform of a mesh group from the vessel's current animation
// states: every component that moves the group, with its parents, applied in
// the order of the simulator (a child's pivot and axis move with its parent).
// The mesh is modelled at the states the animations were created with: there
// the transform is the identity (plus the mesh's offset).
GroupTransform EvaluateGroup(Simulation& sim, const std::string& vessel, UINT mesh, UINT group);

// Module load glue, per loaded plug-in: whether InitLib was called and which
// exit function the library found ("ExitModule", "opcDLLExit" or empty).
struct ModuleView {
    std::string name;
    bool initLibCalled = false;
    std::string exitFunction;
};
std::vector<ModuleView> LoadedModules(Simulation& sim);

}  // namespace kyr2host
