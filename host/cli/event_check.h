// The events checked against the loaded scenario before the first step, so
// that a misspelt vessel, port or thruster group stops the run before it
// starts rather than when its time comes.
#pragma once

#include <kyr2host/simulation.h>

#include <string>
#include <vector>

#include "events.h"

namespace kyr2sim {

// A name the scenario does not hold, left to be checked when due, and the
// first event that names it.
struct LaterName {
    std::string name;
    std::string location;
};

// Fails with "FILE:LINE: ..." for the first event that names a vessel, a
// port or a thruster group the scenario does not have. A vessel that is not
// in the scenario but named after a key (a key can make a plug-in create
// one: an astronaut) is checked when its event is due; each such name is
// added to `later` once.
kyr2host::Result CheckEvents(kyr2host::Simulation& sim, const std::vector<Event>& events,
                             std::vector<LaterName>& later);

}  // namespace kyr2sim
