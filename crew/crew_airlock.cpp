// The manager's side of the airlock: its definition, exit, suit and state.
#include "crew_manager.h"
#include "crew_text.h"

namespace kyr2 {

int CrewManager::DefineAirlock(int open, float x1, float x2, float y1, float y2, float z1,
                               float z2) {
    if (engineSlot < 0) return 0;
    CrewEngine& engine = Engine();
    // Publish refuses a box with reversed limits, an open value that is neither state, or a
    // missing vessel; the manager's fields then stay as they were.
    if (engine.Publish(open, AirlockBox{x1, x2, y1, y2, z1, z2}) != 1) return 0;
    state |= kAirlockDefined;
    airlockOpen = open;
    // Comes after Publish, which creates the attachment point that the seat count is written to.
    engine.SetFreeSeats(maxSeats);
    return 1;
}

int CrewManager::SetAirlockExit(const VECTOR3& position, const VECTOR3& rotation) {
    if (!Ready()) return 0;
    exitPosition = position;
    exitRotation = rotation;
    return 1;
}

int CrewManager::SetSuitMesh(const char* mesh) {
    // The name goes into the record's mesh field, which holds 38 characters.
    if (!Ready() || mesh == nullptr || !FitsIn(mesh, kRecordTextMax)) return 0;
    CopyText(suitMesh, sizeof suitMesh, mesh);
    return 1;
}

int CrewManager::GetAirlockState() {
    if (!Ready()) return kAirlockUnknown;
    const CrewEngine& engine = Engine();
    // Read from the engine on each call; without an attachment point or a vessel there is no
    // published state to report.
    airlockOpen = (engine.airlockAttachment == nullptr || engine.vessel == nullptr)
                      ? kAirlockUnknown
                      : engine.open;
    return airlockOpen;
}

int CrewManager::SetAirlockState(int open) {
    if (!Ready()) return -1;
    CrewEngine& engine = Engine();
    engine.SetOpen(open);
    // Read back instead of copied from the argument, since SetOpen keeps the old value when it
    // refuses.
    airlockOpen = engine.open;
    return 1;
}

}  // namespace kyr2
