// The kernel's units for a fleet of turbine units the host has loaded: each
// unit's frame and gimbal as the host holds them.
#pragma once

#include <kyr2host/simulation.h>

#include <vector>

#include "orbit_kernel.h"
#include "turbine_kernel.h"

namespace kyr2bench {

// Every vessel of `sim` is taken for a turbine unit.
std::vector<KernelUnit> KernelUnitsOf(kyr2host::Simulation& sim);

// Every vessel's motion, as the kernel's orbits, in the same order.
std::vector<KernelOrbit> KernelOrbitsOf(kyr2host::Simulation& sim);

// The Sun's global position in the running simulation, m.
VECTOR3 SunPosition();

// The planet the vessels orbit in the running simulation.
KernelPlanet Planet();

}  // namespace kyr2bench
