// Whether the call a plug-in makes is recorded, asked before its record is
// put together: what a record holds (handle numbers take look-ups) is worked
// out only when the record is kept, so that a call that is not recorded costs
// its own work alone.
#pragma once

#include "world/world.h"

namespace kyr2host {

// `world` when it records the call being made, else null.
inline World* RecordingWorld(World* world) {
    return world != nullptr && world->recording() ? world : nullptr;
}

// The running world when it records the call being made, else null.
inline World* RecordingWorld() {
    return RecordingWorld(CurrentWorld());
}

}  // namespace kyr2host
