/*
 * Tells astronaut vessels from others by class name and reads the member's numbers from the
 * position vector of their last attachment point to a parent, which is also how a hand-over vessel
 * is matched to its record.
 */
#include "astronaut_vessel.h"

#include <cstring>

#include "crew_names.h"
#include "crew_text.h"
#include "sdk_spelling.h"

namespace kyr2 {

namespace {

// Its own point and "U-Mm".
constexpr Count kBoardingPoints = 2;

}  // namespace

VESSEL* AstronautVessel(OBJHANDLE handle) {
    VESSEL* vessel = handle != nullptr ? oapiGetVesselInterface(handle) : nullptr;
    if (vessel == nullptr) return nullptr;
    const char* className = vessel->GetClassName();
    return className != nullptr && StartsWith(className, kAstronautClass) ? vessel : nullptr;
}

bool ReadBoardingValues(const VESSEL& astronaut, BoardingValues& values) {
    const Count points = astronaut.AttachmentCount(true);
    // With a single point the last one would be the astronaut's own.
    if (points < kBoardingPoints) return false;
    const ATTACHMENTHANDLE boarding = astronaut.GetAttachmentHandle(true, points - 1);
    const char* id = boarding != nullptr ? astronaut.GetAttachmentId(boarding) : nullptr;
    if (id == nullptr || std::strcmp(id, kBoardingId) != 0) return false;
    VECTOR3 pos, dir, rot;
    astronaut.GetAttachmentParams(boarding, pos, dir, rot);
    // The vector holds age, pulse and weight, not metres: (39, 65, 74) is a member aged 39.
    values = BoardingValues{TruncateToInt(pos.x), TruncateToInt(pos.y), TruncateToInt(pos.z)};
    return true;
}

// The sender limits the values before writing both record and point, so an age of 130 is 41 in
// each and still matches.
bool CarriesRecord(const VESSEL& handoverVessel, const HandoverRecord& record) {
    BoardingValues values;
    return StartsWith(record.name, kAstronautPrefix) &&
           ReadBoardingValues(handoverVessel, values) && values.age == record.age &&
           values.pulse == record.pulse && values.weight == record.weight;
}

}  // namespace kyr2
