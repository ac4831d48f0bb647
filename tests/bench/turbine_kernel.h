// The bare arithmetic of a solar turbine unit's step while it is open, with
// no host in it: the Sun brought into the unit's frame, the targets of both
// gimbal axes, and both slews. It is the floor that the cost of a step through
// the host is measured against. The unit's own step computes the same numbers
// (a test holds the two to the last bit after many steps); this copy is
// written out for the unit's axes alone, with nothing between the numbers.
#pragma once

#include <Orbitersdk.h>

#include <vector>

namespace kyr2bench {

// One unit: its frame, as the host holds it, and its gimbal.
struct KernelUnit {
    MATRIX3 rotation;          // vessel frame to global
    VECTOR3 pos;               // global position, m
    double trackState1 = 0;    // axis 1, fraction of a full turn, in [0, 1)
    double trackState2 = 0.5;  // axis 2, fraction of half a turn, in [0, 1]
    double trackTarget1 = 0;
    double trackTarget2 = 0.5;
};

// One step of length dt of every unit, towards the Sun at `sunGlobal` (m).
void StepUnits(std::vector<KernelUnit>& units, const VECTOR3& sunGlobal, double dt);

}  // namespace kyr2bench
