// What the platform section's and turbine unit's suites add to the shared
// station helpers: a section with vessels docked at its ports, probe vessels
// that answer to a turbine unit's class name, and stations started over from
// a saved scenario.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mech_status.h"
#include "station_vessel.h"

namespace kyr2test {

inline constexpr int kForwardPort = 0, kSidePortPlusZ = 1, kSidePortMinusZ = 2;

// Probe classes: "Kyr2_93/KVRU_Probe" notes each fold command it receives on
// the debug line as "NAME:COMMAND;"; "Kyr2_93/KVRU_Bare" is no station module.
// Both have one docking port.
inline constexpr const char* kCommandProbe = "Kyr2_93/KVRU_Probe";
inline constexpr const char* kBareProbe = "Kyr2_93/KVRU_Bare";

// A vessel docked by its port 0 at a port of the platform section.
struct DockedShip {
    int sectionPort;
    std::string name, className;
    std::vector<std::string> lines;
};

// The ship blocks of a platform left section "P" with `sectionLines` and the
// vessels docked to it, with the docking lines of both sides.
std::string DockedStation(const std::vector<std::string>& sectionLines,
                          const std::vector<DockedShip>& docked);

// A station over a scenario, with the probe classes installed when asked.
std::unique_ptr<Station> StartStation(const std::string& scenario, bool withProbes = false);

// A mechanism's saved status and progress.
struct MechLine {
    int status = -99;
    double progress = -99;
};
MechLine SavedMechanism(Station& station, const std::string& vessel,
                        const std::string& key = "DEPLOY");

// The module lines of the vessel's block as the host saves it now.
std::vector<std::string> SavedModuleLines(Station& station, const std::string& vessel);

// Whether the vessel handed this scenario line back to the host when it loaded.
bool HandedToHost(Station& station, const std::string& vessel, const std::string& line);

// The Sun-facing sides of groups of the vessel's stand-in mesh (the normals
// of their triangles, in the pose the vessel starts in), turned with the
// groups after `seconds` of one-second steps.
std::vector<VECTOR3> FacesAfter(Station& station, const std::string& vessel,
                                const std::string& meshFile, const std::vector<UINT>& groups,
                                int seconds);

// How often the vessel's animation has been set so far.
int SetCount(Station& station, const std::string& vessel, int anim);

}  // namespace kyr2test
