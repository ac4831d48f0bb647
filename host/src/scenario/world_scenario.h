// Scenarios read and written: the file read into its parts
// (scenario_document), the handles plug-ins read and write their lines
// through (scenario_handles), the host's own lines of a vessel, one table for
// both directions (host_lines), and whole scenarios loaded into the world and
// saved from it (here).
//
// Loading and saving whole scenarios, and the host's own lines of a vessel's
// block (SaveDefaultState, ParseScenarioLineEx).
#pragma once

#include <kyr2host/simulation.h>

#include <ostream>
#include <string>
#include <string_view>

#include "scenario/scenario_handles.h"
#include "world/records.h"

namespace kyr2host {

class World;

// Creates the scenario's vessels in the simulator's order; nothing is created
// when the text cannot be used.
Result LoadScenario(World& world, std::string_view text, std::string_view name);
// Writes the scenario as it stands to `text`, piece by piece as it is built.
// Fails, before the vessel block that holds it is passed on, at the first
// value that would not read back: a state or a date beyond what a scenario
// holds, or a module's number that is none.
Result SaveScenario(World& world, std::ostream& text);

// The host's lines of a vessel: STATUS, RPOS, RVEL, AROT, VROT (when turning),
// PRPLEVEL (the tanks not empty, when there are any), DOCKINFO (when docked),
// and the simulator's NAVFREQ and XPDR as its scenario gave them.
void WriteDefaultState(const World& world, const VesselRecord& vessel, ScenarioWriter& writer);
// Takes one of the host's keys into `state` (PRPLEVEL and DOCKINFO onto the
// vessel); logs and drops any other line. False when the line has one of the
// host's keys but a value the host cannot take (it is not taken).
bool ParseHostLine(World& world, VesselRecord& vessel, VesselLoadState& state, const char* line);
// "vessel NAME: bad scenario line 'LINE'", the fault of a line that
// ParseHostLine could not take.
std::string BadLineMessage(const VesselRecord& vessel, std::string_view line);

}  // namespace kyr2host
