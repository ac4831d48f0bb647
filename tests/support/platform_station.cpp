/*
 * Composes ship blocks for a section named "P" and its docked vessels, starts stations from
 * scenario text, and reads results back from saves, recorded host calls and animated mesh groups.
 * The reading helpers mostly report a problem as a non-fatal failure and still return a value, so
 * the test runs on.
 */
#include "platform_station.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kyr2test {

// Each link is written on both sides: a ship K at section port 1 gives "DOCKINFO 1:0,K" in P and
// "DOCKINFO 0:1,P" in K. P's links share one line, left out when nothing is docked.
std::string DockedStation(const std::vector<std::string>& sectionLines,
                          const std::vector<DockedShip>& docked) {
    std::vector<std::string> lines;
    if (!docked.empty()) {
        std::string dockInfo = "DOCKINFO";
        for (const DockedShip& d : docked) {
            dockInfo += " " + std::to_string(d.sectionPort) + ":0," + d.name;
        }
        lines.push_back(dockInfo);
    }
    lines.insert(lines.end(), sectionLines.begin(), sectionLines.end());
    std::string ships = Ship("P", "Kyr2_93/TAV-L3", lines);
    for (const DockedShip& d : docked) {
        std::vector<std::string> own = {"DOCKINFO 0:" + std::to_string(d.sectionPort) + ",P"};
        own.insert(own.end(), d.lines.begin(), d.lines.end());
        ships += Ship(d.name, d.className, own);
    }
    return ships;
}

std::unique_ptr<Station> StartStation(const std::string& scenario, bool withProbes) {
    auto station = std::make_unique<Station>("");
    // The probe modules and their class files must be in place before the scenario that names them
    // is loaded.
    if (withProbes) {
        station->root.AddModule(COMMAND_PROBE_LIBRARY, "CommandProbe");
        station->root.AddModule(BARE_PROBE_LIBRARY, "BareProbe");
        station->root.Write("Config/Vessels/Kyr2_93/KVRU_Probe.cfg", "Module = CommandProbe\n");
        station->root.Write("Config/Vessels/Kyr2_93/KVRU_Bare.cfg", "Module = BareProbe\n");
    }
    const kyr2host::Result loaded = station->sim.LoadScenarioText(scenario, "station.scn");
    if (!loaded) ADD_FAILURE() << loaded.message << "\n" << scenario;
    return station;
}

MechLine SavedMechanism(Station& station, const std::string& vessel, const std::string& key) {
    MechLine line;
    std::istringstream value(station.Saved(vessel, key));
    // Both numbers must parse: "1 1.0000" gives status 1 and progress 1, while an empty value
    // leaves both at -99.
    if (!(value >> line.status >> line.progress)) ADD_FAILURE() << vessel << " saved no " << key;
    return line;
}

std::vector<std::string> SavedModuleLines(Station& station, const std::string& vessel) {
    return ModuleLines(station.SavedLines(vessel));
}

bool HandedToHost(Station& station, const std::string& vessel, const std::string& line) {
    for (const kyr2host::RecordedCall& call :
         CallsDuring(station.View(vessel), "clbkLoadStateEx")) {
        // The call must carry exactly this one text, so spacing counts as well.
        if (call.name == "ParseScenarioLineEx" && call.texts == std::vector<std::string>{line}) {
            return true;
        }
    }
    return false;
}

std::vector<VECTOR3> FacesAfter(Station& station, const std::string& vessel,
                                const std::string& meshFile, const std::vector<UINT>& groups,
                                int seconds) {
    std::vector<kyr2host::GroupTransform> start;
    // The starting rotations have to be taken before the run, as they are undone below.
    for (UINT group : groups) start.push_back(EvaluateGroup(station.sim, vessel, 0, group));
    station.Run(seconds, 1);
    std::vector<VECTOR3> faces;
    for (size_t i = 0; i < groups.size(); ++i) {
        const VECTOR3 face = MeshGroupNormal(station.root.path() / "Meshes" / meshFile, groups[i]);
        const kyr2host::GroupTransform now = EvaluateGroup(station.sim, vessel, 0, groups[i]);
        // The mesh normal belongs to the starting pose, so the transposed start rotation takes
        // that pose out before the current one is applied. A group that has not turned gives back
        // its mesh normal.
        faces.push_back(mul(now.rotation, tmul(start[i].rotation, face)));
    }
    return faces;
}

int SetCount(Station& station, const std::string& vessel, int anim) {
    const kyr2host::VesselView view = station.View(vessel);
    if (anim < 0 || anim >= static_cast<int>(view.animations.size())) {
        ADD_FAILURE() << vessel << " has no animation " << anim;
        return -1;
    }
    return view.animations[anim].setCount;
}

}  // namespace kyr2test
