// The antenna and hatch animations. Their transforms are shared by every
// airlock module of the process: built with the first one and kept for the
// life of the library.
#pragma once

#include <Orbitersdk.h>

namespace kyr2_sulm {

// Creates the antenna's and then the hatch's animation with their components.
void CreateAnimations(const VESSEL& vessel, UINT& antennaAnim, UINT& hatchAnim);

}  // namespace kyr2_sulm
