// What a burn takes from a vessel's tanks and gives its speed, by the rocket
// equation, and the check of a vessel whose empty tanks gave it nothing.
#pragma once

#include <kyr2host/test_view.h>

namespace kyr2test {

struct RocketBurn {
    double propellant;  // kg used
    double speed;       // m/s gained along the thrust
};

// A burn of `seconds` at `thrust` N and an exhaust speed of `isp` m/s, from
// `startMass` kg, with propellant enough for all of it.
RocketBurn ByRocketEquation(double thrust, double isp, double startMass, double seconds);

// The vessel's tanks are empty and nothing moved it: no velocity, no spin,
// the empty mass alone.
void ExpectUnmovedWithEmptyTanks(const kyr2host::VesselView& view, double emptyMass);

}  // namespace kyr2test
