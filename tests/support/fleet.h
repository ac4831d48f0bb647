// Fleets for benchmarks and tests: many vessels of one class, free of each
// other, each in its own orientation, written as a scenario. The text is the
// same on every run, so that what the host makes of it can be compared byte
// for byte.
#pragma once

#include <string>

namespace kyr2test {

enum class FleetMotion {
    Orbiting,  // in a low orbit of the Earth, the planet's gravity acting
    Still,     // standing in free space: nothing moves but the vessels' own parts
};

// `lines` are the class's own scenario lines, given to every vessel as they
// stand (each indented and ended).
std::string FleetScenario(const std::string& className, const std::string& lines, int count,
                          FleetMotion motion);

// Solar turbine units, open, their gimbals at home.
std::string TurbineFleetScenario(int count, FleetMotion motion);

}  // namespace kyr2test
