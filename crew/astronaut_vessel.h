// Recognising the crew add-on's astronaut vessels among the host's vessels,
// and what one that asks to come aboard carries.
#pragma once

#include <Orbitersdk.h>

#include "handover_record.h"

namespace kyr2 {

// The interface of the vessel when its class name starts with the astronaut
// class, else null (also for a null handle).
VESSEL* AstronautVessel(OBJHANDLE handle);

// The member's values in the "U-Mm" point of an astronaut asking to come
// aboard: the last of its points to parents, after its own.
struct BoardingValues {
    int age, pulse, weight;
};
// False when the astronaut carries no such point.
bool ReadBoardingValues(const VESSEL& astronaut, BoardingValues& values);

// Whether the record is one for this hand-over vessel: an astronaut's
// record whose values agree with those the vessel carries. Only what every
// writer of the record puts in it is looked at.
bool CarriesRecord(const VESSEL& handoverVessel, const HandoverRecord& record);

}  // namespace kyr2
