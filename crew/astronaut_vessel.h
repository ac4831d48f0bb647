// Recognising the crew add-on's astronaut vessels among the host's vessels.
#pragma once

#include <Orbitersdk.h>

namespace kyr2 {

// The interface of the vessel when its class name starts with the astronaut
// class, else null (also for a null handle).
VESSEL* AstronautVessel(OBJHANDLE handle);

}  // namespace kyr2
