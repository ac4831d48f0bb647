#include "astronaut_vessel.h"

#include "crew_names.h"
#include "crew_text.h"

namespace kyr2 {

VESSEL* AstronautVessel(OBJHANDLE handle) {
    VESSEL* vessel = handle != nullptr ? oapiGetVesselInterface(handle) : nullptr;
    if (vessel == nullptr) return nullptr;
    const char* className = vessel->GetClassName();
    return className != nullptr && StartsWith(className, kAstronautClass) ? vessel : nullptr;
}

}  // namespace kyr2
