// Scenario texts for every suite that loads one: vessel blocks at rest or
// moving, in an environment where the planet does not pull and the Sun
// stands where the test puts it; and a vessel's block read back from a save.
#pragma once

#include <Orbitersdk.h>

#include <string>
#include <vector>

namespace kyr2test {

// Where a vessel stands and how it moves: its position and velocity
// relative to the planet (m, m/s) and its turn (AROT, degrees); by default
// at rest 7000 km along +x, far above the surface, its axes along the
// global axes.
struct Pose {
    VECTOR3 rpos = {7000000, 0, 0};
    VECTOR3 arot = {0, 0, 0};
    VECTOR3 rvel = {0, 0, 0};
};

// One vessel block: the host's lines for `pose`, then `lines`.
std::string Ship(const std::string& name, const std::string& className,
                 const std::vector<std::string>& lines = {}, const Pose& pose = {});

// A scenario with the given ship blocks, the focus on `focus`, and the Sun one
// astronomical unit away in `sunDirection` (any length) from the planet. The
// planet does not pull (GM 0): a vessel stays where its test put it.
std::string Scenario(const std::string& ships, const std::string& focus,
                     const VECTOR3& sunDirection = {1, 0, 0});
// The same with the Sun at a global position (m).
std::string ScenarioWithSunAt(const std::string& ships, const std::string& focus,
                              const VECTOR3& sunPosition);
// A scenario of one vessel at rest with `lines`, the focus on it, the Sun as
// Scenario puts it.
std::string Alone(const std::string& name, const std::string& className,
                  const std::vector<std::string>& lines = {},
                  const VECTOR3& sunDirection = {1, 0, 0});

// The lines of the vessel's block in a saved scenario, unindented.
std::vector<std::string> BlockLines(const std::string& saved, const std::string& vessel);

}  // namespace kyr2test
