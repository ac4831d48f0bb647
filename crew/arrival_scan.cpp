// The timed look for astronauts who come into the airlock box and for
// members handed over to this vessel.
#include <cstdio>
#include <cstring>

#include "astronaut_vessel.h"
#include "crew_engine.h"
#include "crew_names.h"
#include "crew_text.h"
#include "handover_record.h"
#include "sim_path.h"

namespace kyr2 {

namespace {

constexpr double kScanInterval = 0.25;  // s of simulation time
constexpr size_t kObjectNameRoom = 96;  // bytes

// An astronaut vessel that asks to come aboard carries its own point and
// "U-Mm" as the last of its points to parents.
constexpr Count kAstronautPoints = 2;

bool InsideBox(const AirlockBox& box, const VECTOR3& d) {
    return box.z1 <= d.z && d.z <= box.z2 && box.y1 <= d.y && d.y <= box.y2 && box.x1 <= d.x &&
           d.x <= box.x2;
}

}  // namespace

bool CrewEngine::TakeHandover(OBJHANDLE candidate, const char* objectName) {
    // The sender wrote the receiver's name with its blanks as "_".
    char ownName[kObjectNameRoom];
    CopyText(ownName, sizeof ownName, vessel->GetName());
    ReplaceAll(ownName, ' ', '_');
    if (std::strcmp(objectName + kPrefixLength, ownName) != 0) return false;

    HandoverRecord record;
    if (!ReadHandoverRecord(kHandoverRecordFile, record)) return false;
    std::remove(ResolveSimPath(kHandoverRecordFile).c_str());
    CopyText(arrivalName, sizeof arrivalName, record.name);
    arrivalAge = record.age;
    arrivalPulse = record.pulse;
    arrivalWeight = record.weight;
    arrivedVessel = candidate;
    return true;
}

int CrewEngine::Scan() {
    scanTimer += oapiGetSimStep();
    if (scanTimer <= kScanInterval) return 0;
    scanTimer = 0;
    if (open != 1) return 0;
    // Nobody is taken in whom the roster cannot hold.
    if (freeSeats < 1) return 0;
    if (vessel == nullptr || vesselHandle == nullptr) return -3;

    VECTOR3 ownGlobal, ownLocal;
    oapiGetGlobalPos(vesselHandle, &ownGlobal);
    vessel->Global2Local(ownGlobal, ownLocal);
    for (Count index = 0; index < oapiGetVesselCount(); ++index) {
        const OBJHANDLE candidate = oapiGetVesselByIndex(static_cast<int>(index));
        if (candidate == vesselHandle) continue;
        VESSEL* astronaut = AstronautVessel(candidate);
        if (astronaut == nullptr) continue;
        const Count points = astronaut->AttachmentCount(true);
        if (points < kAstronautPoints) continue;

        char objectName[kObjectNameRoom];
        oapiGetObjectName(candidate, objectName, sizeof objectName);
        if (StartsWith(objectName, kHandoverPrefix)) {
            return TakeHandover(candidate, objectName) ? 2 : 0;
        }

        const ATTACHMENTHANDLE boarding = astronaut->GetAttachmentHandle(true, points - 1);
        const char* id = boarding != nullptr ? astronaut->GetAttachmentId(boarding) : nullptr;
        if (id == nullptr || std::strcmp(id, kBoardingId) != 0) continue;
        // A name that does not fit the arrival's field is not taken.
        const char* name = astronaut->GetName();
        if (name == nullptr || !FitsIn(name, kLongestName)) continue;

        VECTOR3 pos, dir, rot;
        astronaut->GetAttachmentParams(boarding, pos, dir, rot);
        CopyText(arrivalName, sizeof arrivalName, name);
        ReplaceAll(arrivalName, '_', ' ');
        arrivalAge = TruncateToInt(pos.x);
        arrivalPulse = TruncateToInt(pos.y);
        arrivalWeight = TruncateToInt(pos.z);

        VECTOR3 astronautGlobal, astronautLocal;
        oapiGetGlobalPos(candidate, &astronautGlobal);
        vessel->Global2Local(astronautGlobal, astronautLocal);
        if (InsideBox(box, astronautLocal - ownLocal)) {
            arrivedVessel = candidate;
            return 1;
        }
    }
    return 0;
}

}  // namespace kyr2
