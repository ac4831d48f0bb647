// The station modules that fold together: a platform section passes its fold
// command to the turbine units docked at its side ports.
#pragma once

#include <Orbitersdk.h>

class Kyr2_OverShip : public VESSEL2 {
public:
    Kyr2_OverShip(OBJHANDLE hVessel, int fmodel) : VESSEL2(hVessel, fmodel) {}

    // 0: start unfolding, 1: start folding. The base does nothing.
    virtual void CommandDeploy(int command);
};

namespace kyr2 {

// The commands of CommandDeploy.
constexpr int kOpenCommand = 0;   // start unfolding
constexpr int kCloseCommand = 1;  // start folding

// The Kyr2_OverShip object behind a vessel interface, or null when the object
// is not one (a plain VESSEL, or a module of another kind).
Kyr2_OverShip* AsOverShip(VESSEL* vessel);

}  // namespace kyr2
