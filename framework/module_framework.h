// What every station module shares: the entry points, the body and its
// docking ports, the rotation components from tables, the deployable
// mechanism with its scenario lines and key filter, the Sun tracker, the
// neighbour fold command, a vessel turned about its own axes, the
// simulator-path helper and the few names the SDKs spell differently.
#pragma once

#include <Orbitersdk.h>

#include "angles.h"
#include "axis_rotations.h"
#include "deployable_mechanism.h"
#include "key_filter.h"
#include "module_entry.h"
#include "over_ship.h"
#include "rotation_rows.h"
#include "scenario_lines.h"
#include "scenario_table.h"
#include "sdk_spelling.h"
#include "sim_path.h"
#include "sun_tracker.h"
#include "vessel_body.h"
