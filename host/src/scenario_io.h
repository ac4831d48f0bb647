// Loading and saving whole scenarios, and the host's own lines of a vessel's
// block (SaveDefaultState, ParseScenarioLineEx).
#pragma once

#include <kyr2host/simulation.h>

#include <string>
#include <string_view>

#include "records.h"
#include "scenario_files.h"

namespace kyr2host {

class World;

// Creates the scenario's vessels in the simulator's order; nothing is created
// when the text cannot be used.
Result LoadScenario(World& world, std::string_view text, std::string_view name);
std::string SaveScenario(World& world);

// The host's lines of a vessel: STATUS, RPOS, RVEL, AROT, VROT (when turning),
// PRPLEVEL (the tanks not empty, when there are any), DOCKINFO (when docked),
// and the simulator's NAVFREQ and XPDR as its scenario gave them.
void WriteDefaultState(const World& world, const VesselRecord& vessel, ScenarioWriter& writer);
// Takes one of the host's keys into `state` (PRPLEVEL and DOCKINFO onto the
// vessel); logs and drops any other line.
void ParseHostLine(World& world, VesselRecord& vessel, VesselLoadState& state, const char* line);

}  // namespace kyr2host
