#include "orbit_kernel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kyr2bench {

namespace {

uint64_t BitsOf(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool SameBits(const VECTOR3& a, const VECTOR3& b) {
    return ((BitsOf(a.x) ^ BitsOf(b.x)) | (BitsOf(a.y) ^ BitsOf(b.y)) |
            (BitsOf(a.z) ^ BitsOf(b.z))) == 0;
}

// The pull at `offset` from the planet's centre, outside its radius.
VECTOR3 Pull(const VECTOR3& offset, const KernelPlanet& planet) {
    const double r = length(offset);
    if (r == 0) return VECTOR3{0, 0, 0};
    const double reach = std::max(r, planet.radius);
    return offset * (-planet.gm / (reach * reach * reach));
}

// The host takes a lone vessel for an assembly of one: its momentum and its
// centre of mass are its velocity and place, multiplied and divided by its mass.
void Coast(KernelUnit& unit, KernelOrbit& orbit, const KernelPlanet& planet, double dt) {
    const double mass = orbit.mass;
    const VECTOR3 kicked = orbit.vel * mass / mass + VECTOR3{0, 0, 0};
    const VECTOR3 centre = (VECTOR3{0, 0, 0} + unit.pos * mass) / mass;
    const VECTOR3 offset = centre - planet.pos;
    const VECTOR3 pull = SameBits(offset, orbit.pullAt) ? orbit.pull : Pull(offset, planet);
    const VECTOR3 middle = kicked + pull * (dt / 2);
    const VECTOR3 second = centre + middle * dt;
    unit.pos = unit.pos + middle * dt;
    orbit.pullAt = second - planet.pos;
    orbit.pull = Pull(orbit.pullAt, planet);
    orbit.vel = middle + orbit.pull * (dt / 2);
}

}  // namespace

void CoastUnits(std::vector<KernelUnit>& units, std::vector<KernelOrbit>& orbits,
                const KernelPlanet& planet, double dt) {
    for (size_t i = 0; i < units.size(); ++i) Coast(units[i], orbits[i], planet, dt);
}

}  // namespace kyr2bench
