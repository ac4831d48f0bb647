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

// `offset`: from the vessel to the astronaut, in the vessel's frame.
bool InsideBox(const AirlockBox& box, const VECTOR3& offset) {
    return box.z1 <= offset.z && offset.z <= box.z2 && box.y1 <= offset.y && offset.y <= box.y2 &&
           box.x1 <= offset.x && offset.x <= box.x2;
}

}  // namespace

bool CrewEngine::AddressedHere(const char* objectName) const {
    // The sender wrote the receiver's name with its blanks as "_".
    char ownName[kObjectNameRoom];
    CopyText(ownName, sizeof ownName, vessel->GetName());
    ReplaceAll(ownName, ' ', '_');
    return std::strcmp(objectName + kPrefixLength, ownName) == 0;
}

VECTOR3 CrewEngine::LocalPosition(OBJHANDLE object) const {
    VECTOR3 global{0, 0, 0}, local{0, 0, 0};
    oapiGetGlobalPos(object, &global);
    vessel->Global2Local(global, local);
    return local;
}

int CrewEngine::TakeHandover(OBJHANDLE candidate, const VESSEL& handoverVessel,
                             const BoardingValues& carried) {
    arrivedVessel = candidate;
    HandoverRecord record;
    // A record written since for another hand-over stays for it; the member
    // comes aboard all the same, with the values the vessel carries and
    // without the name that only the record holds.
    if (!ReadHandoverRecord(kHandoverRecordFile, record) ||
        !CarriesRecord(handoverVessel, record)) {
        CopyText(arrivalName, sizeof arrivalName, kAstronautPrefix);
        arrivalAge = carried.age;
        arrivalPulse = carried.pulse;
        arrivalWeight = carried.weight;
        return kArrivedWithoutRecord;
    }
    std::remove(ResolveSimPath(kHandoverRecordFile).c_str());
    CopyText(arrivalName, sizeof arrivalName, record.name);
    arrivalAge = record.age;
    arrivalPulse = record.pulse;
    arrivalWeight = record.weight;
    return kArrivedByHandover;
}

int CrewEngine::Scan() {
    scanTimer += oapiGetSimStep();
    if (scanTimer <= kScanInterval) return kNoArrival;
    scanTimer = 0;
    if (open != kAirlockOpen) return kNoArrival;
    // Nobody is taken in whom the roster cannot hold.
    if (freeSeats < 1) return kNoArrival;
    if (vessel == nullptr || vesselHandle == nullptr) return kNoArrival;

    // The scan neither creates nor deletes a vessel.
    const Count vesselCount = oapiGetVesselCount();
    for (Count index = 0; index < vesselCount; ++index) {
        const OBJHANDLE candidate = oapiGetVesselByIndex(static_cast<int>(index));
        if (candidate == vesselHandle) continue;
        VESSEL* astronaut = AstronautVessel(candidate);
        if (astronaut == nullptr) continue;
        BoardingValues values;
        if (!ReadBoardingValues(*astronaut, values)) continue;

        char objectName[kObjectNameRoom];
        oapiGetObjectName(candidate, objectName, sizeof objectName);
        if (StartsWith(objectName, kHandoverPrefix)) {
            if (AddressedHere(objectName)) return TakeHandover(candidate, *astronaut, values);
            continue;
        }

        // A name that does not fit the arrival's field is not taken.
        const char* name = astronaut->GetName();
        if (name == nullptr || !FitsIn(name, kLongestName)) continue;
        if (!InsideBox(box, LocalPosition(candidate) - LocalPosition(vesselHandle))) continue;
        CopyText(arrivalName, sizeof arrivalName, name);
        ReplaceAll(arrivalName, '_', ' ');
        arrivalAge = values.age;
        arrivalPulse = values.pulse;
        arrivalWeight = values.weight;
        arrivedVessel = candidate;
        return kArrivedThroughAirlock;
    }
    return kNoArrival;
}

}  // namespace kyr2
