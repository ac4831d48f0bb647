// The airlock that a vessel publishes to the others as its "UMmu" attachment
// point. Its vectors carry numbers, not geometry:
//   position  (x1, x2, y1)
//   direction (y2, z1, z2)
//   rotation  (open, 0, free seats)
#include "crew_engine.h"
#include "crew_names.h"

namespace kyr2 {

void CrewEngine::WriteAttachment() const {
    vessel->SetAttachmentParams(airlockAttachment, _V(box.x1, box.x2, box.y1),
                                _V(box.y2, box.z1, box.z2), _V(open, 0, freeSeats));
}

int CrewEngine::Publish(int newOpen, const AirlockBox& newBox) {
    if (newBox.x2 < newBox.x1 || newBox.y2 < newBox.y1 || newBox.z2 < newBox.z1) return -1;
    if ((newOpen != kAirlockClosed && newOpen != kAirlockOpen) || vessel == nullptr) return -1;
    open = newOpen;
    box = newBox;
    airlockDefined = 1;
    if (airlockAttachment == nullptr) {
        airlockAttachment =
            vessel->CreateAttachment(false, _V(box.x1, box.x2, box.y1), _V(box.y2, box.z1, box.z2),
                                     _V(open, 0, freeSeats), kAirlockId, false);
    } else {
        WriteAttachment();
    }
    return 1;
}

int CrewEngine::SetOpen(int newOpen) {
    if (newOpen == open) return 1;
    if ((newOpen != kAirlockClosed && newOpen != kAirlockOpen) || airlockAttachment == nullptr ||
        vessel == nullptr) {
        return -1;
    }
    open = newOpen;
    WriteAttachment();
    return 1;
}

int CrewEngine::SetFreeSeats(int seats) {
    freeSeats = seats;
    if (airlockAttachment == nullptr || vessel == nullptr) return -1;
    WriteAttachment();
    return 1;
}

}  // namespace kyr2
