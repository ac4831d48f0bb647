// The host calls a vessel's plug-in made, as the host records them for the
// test view (kyr2host/test_view.h).
#pragma once

#include <string>
#include <vector>

namespace kyr2host {

// One host call made by a vessel's plug-in (recorded when
// SimulationOptions::recordCalls is set). `numbers` holds the numeric
// arguments in order, vectors flattened to x, y, z; `texts` the text
// arguments in order. Handles are given as numbers: a dock, mesh, thruster,
// group, propellant or attachment as its index on the vessel, an animation
// component as (animation id, component index), an animation as its id, a
// null handle as -1. The result, where there is one, is the last number.
//
// In detail: an object handle is the vessel's index in the host's list, -2
// for the Sun, -3 for the planet, -1 for none; a component handle is always
// two numbers, (-1, -1) for none; a bool is 1 or 0; the FILEHANDLE of a
// scenario or class file and the status pointer are left out; output
// arguments (Global2Local's local vector, GetRotationMatrix's matrix, ...)
// follow the inputs. The host's own callbacks are recorded under their names,
// with ovcInit and ovcExit, when they start: clbkPreStep and clbkPostStep
// with (simt, simdt, mjd), clbkFocusChanged with (gained, new, old),
// clbkDockEvent with (port, mate), clbkVisualCreated and clbkVisualDestroyed
// with the reference count, clbkConsumeBufferedKey with (key, down, result).
struct RecordedCall {
    std::string name;  // the function's name without class: "SetSize", "CreateDock", ...
    std::vector<double> numbers;
    std::vector<std::string> texts;
};

}  // namespace kyr2host
