/*
 * Supplies the idle fold command and a checked downcast.
 */
#include "over_ship.h"

void Kyr2_OverShip::CommandDeploy(int) {}

namespace kyr2 {

Kyr2_OverShip* AsOverShip(VESSEL* vessel) {
    // Version 0 is a plain VESSEL, for which the cast to VESSEL2 would be invalid.
    if (vessel == nullptr || vessel->Version() < 1) return nullptr;
    return dynamic_cast<Kyr2_OverShip*>(static_cast<VESSEL2*>(vessel));
}

}  // namespace kyr2
