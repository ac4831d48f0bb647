// What every station module shares: the entry points, the deployable
// mechanism with its scenario line and key filter, the Sun tracker, the
// neighbour fold command and the simulator-path helper.
#pragma once

#include <Orbitersdk.h>

#include "deployable_mechanism.h"
#include "key_filter.h"
#include "module_entry.h"
#include "over_ship.h"
#include "scenario_lines.h"
#include "sim_path.h"
#include "sun_tracker.h"
