// What the station-module suites share: a running simulation over a
// private installation folder, loaded from a scenario text, the calls its
// vessels made, the module lines of a saved scenario, and the face normals
// of the mesh files.
#pragma once

#include <Orbitersdk.h>
#include <kyr2host/simulation.h>
#include <kyr2host/test_view.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "scenario_text.h"
#include "temp_root.h"
#include "view_checks.h"

namespace kyr2test {

// A simulation over a private copy of the installation folder, with every host
// call recorded and the log kept, and the scenario loaded.
class Station {
public:
    explicit Station(const std::string& scenario);

    // Steps of dt until `seconds` of simulation time have passed.
    void Run(double seconds, double dt);
    // Steps of dt until `reached` holds, at most `limit` of them; how many it took.
    int StepsUntil(const std::function<bool()>& reached, int limit, double dt);
    kyr2host::VesselView View(const std::string& vessel);
    // The lines of the vessel's block as the host saves it now, unindented.
    std::vector<std::string> SavedLines(const std::string& vessel);
    // The value saved under `key` for the vessel (empty when there is none).
    std::string Saved(const std::string& vessel, const std::string& key);
    // The mechanism status saved under `key`: the first number of its value.
    int SavedStatus(const std::string& vessel, const std::string& key);
    double AnimationState(const std::string& vessel, int anim);
    // The Sun's direction in the vessel's own frame.
    VECTOR3 SunInVesselFrame(const std::string& vessel);

    TempRoot root;
    std::vector<std::string> log;
    kyr2host::Simulation sim;
};

// The lines the module wrote after the host's own lines (STATUS, RPOS, RVEL,
// AROT, VROT, PRPLEVEL, DOCKINFO), in order.
std::vector<std::string> ModuleLines(const std::vector<std::string>& blockLines);

// The calls the vessel made while its callback `callback` ran for the first time.
std::vector<kyr2host::RecordedCall> CallsDuring(const kyr2host::VesselView& view,
                                                const std::string& callback);

// The (animation, state) of each SetAnimation call the vessel made while its
// callback `callback` ran for the first time, in order.
std::vector<std::vector<double>> AnimationsSetDuring(const kyr2host::VesselView& view,
                                                     const std::string& callback);

// The names of the calls, in order.
std::vector<std::string> CallNames(const std::vector<kyr2host::RecordedCall>& calls);

// A host call by name, with its leading numeric arguments.
struct CallArguments {
    const char* name;
    std::vector<double> numbers;
};
// For each case, the first call of that name among `calls` begins with its numbers.
void ExpectLeadingArguments(const std::vector<kyr2host::RecordedCall>& calls,
                            const std::vector<CallArguments>& cases);

// A rotation component as a module's table gives it: a row of a table of
// the vessel's components in creation order.
struct ExpectedRotation {
    int animation;
    std::vector<UINT> groups;  // of mesh 0
    VECTOR3 ref, axis;
    double degrees, state0, state1;
    int parent;  // the row of the component it hangs on, of any animation; -1 for none
};
// The vessel's animation components are these, and no others: each row is the
// next component of its animation.
void ExpectRotations(const kyr2host::VesselView& view,
                     const std::vector<ExpectedRotation>& expected);

// The face normal (by the winding of its first triangle) of a group of a mesh file.
VECTOR3 MeshGroupNormal(const std::filesystem::path& mesh, int group);

// The angle between two directions, in degrees.
double AngleDegrees(const VECTOR3& a, const VECTOR3& b);

// Creates and destroys one vessel object of the plug-in without its set-up:
// ovcInit with the handle of an existing vessel, then ovcExit.
void CreateAndDestroyWithoutSetUp(const std::filesystem::path& plugin, OBJHANDLE vessel);

}  // namespace kyr2test
