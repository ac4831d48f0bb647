// The bare arithmetic of a coasting vessel's step in orbit, with no host in
// it: the velocity Verlet step of the vessel in the planet's pull, the pull at
// its new place kept for the next step, as the host moves a vessel on its own
// that neither turns nor burns. With the turbine kernel after it, it is the
// floor of an orbiting unit's step: what a host must compute at the least (a
// test holds the two to the host's numbers, to the last bit).
#pragma once

#include <Orbitersdk.h>

#include <vector>

#include "turbine_kernel.h"

namespace kyr2bench {

// The planet the vessels fall around.
struct KernelPlanet {
    VECTOR3 pos{0, 0, 0};        // global position, m
    double gm = 3.986004418e14;  // m^3/s^2, the host's Earth
    double radius = 6371000.0;   // m
};

// One vessel's motion beside its unit's frame: its velocity and mass, and the
// pull it last took with the place (from the planet's centre) it took it at.
struct KernelOrbit {
    VECTOR3 vel{0, 0, 0};  // global velocity, m/s
    double mass = 0;       // kg
    VECTOR3 pullAt{0, 0, 0};
    VECTOR3 pull{0, 0, 0};  // m/s^2
};

// One step of length dt of every unit's place along its orbit.
void CoastUnits(std::vector<KernelUnit>& units, std::vector<KernelOrbit>& orbits,
                const KernelPlanet& planet, double dt);

}  // namespace kyr2bench
