// What of a vessel's state a scenario can hold: the values of its RPOS and
// RVEL lines (relative to the planet) and of its VROT line (deg/s) each within
// kMaxStateValue, as the reader takes them, and an orientation of numbers
// (AROT). A state beyond it is never saved: no scenario would load it.
#pragma once

#include <cmath>
#include <string>

#include "world/records.h"

namespace kyr2host {

// Whether a value of a RPOS, RVEL, AROT or VROT line reads back: finite, and
// within kMaxStateValue either way.
inline bool InStateRange(double value) {
    return std::fabs(value) <= kMaxStateValue;
}

// Empty when the host's lines of the vessel read back as they are written;
// else what of them does not: "its RPOS X Y Z lies beyond ...".
std::string StateOutOfRange(const BodyRecord& planet, const VesselRecord& vessel);
// The same of the date a scenario's Date line writes: empty when it is a number.
std::string DateOutOfRange(double mjd);

}  // namespace kyr2host
