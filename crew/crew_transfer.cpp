// Members who leave through the airlock and astronauts who come aboard.
#include <cstring>

#include "crew_manager.h"
#include "crew_names.h"
#include "crew_text.h"

namespace kyr2 {

namespace {

constexpr int kRecordValue = 100;
// The name of an arrival whose own name or record brings none: a crew line
// cannot carry an empty name.
constexpr const char* kUnnamedArrival = "Unnamed";

// Role and name of an arrival, from its text behind the prefix.
struct ArrivalName {
    char role[kRoleKept + 1] = {};
    char name[kNameKept + 1] = {};
};

ArrivalName SplitArrival(const char* arrivalName) {
    char text[kArrivalKept + 1];
    CopyText(text, sizeof text,
             FitsIn(arrivalName, kPrefixLength) ? "" : arrivalName + kPrefixLength);
    ArrivalName arrival;
    if (char* dash = std::strchr(text, '-')) {
        *dash = '\0';
        CopyText(arrival.role, sizeof arrival.role, text);
        CopyText(arrival.name, sizeof arrival.name, dash + 1);
    } else {
        CopyText(arrival.name, sizeof arrival.name, text);
    }
    // The name as the roster and its crew line keep it.
    NormaliseName(arrival.name);
    TrimTrailingBlanks(arrival.name);
    if (arrival.name[0] == '\0') CopyText(arrival.name, sizeof arrival.name, kUnnamedArrival);
    return arrival;
}

}  // namespace

int CrewManager::EvaMember(const char* name) {
    if (!Ready()) return kEvaFailed;
    if (name == nullptr || !FitsIn(name, kLongestName)) return kEvaNoSuchMember;
    if (memberCount == 0) return kEvaNobodyAboard;
    lastEvaName[0] = '\0';
    if (airlockOpen == kAirlockClosed) return kEvaAirlockClosed;
    CrewEngine& engine = Engine();
    if (engine.DockedAt(engine.dockIndex) != nullptr) {
        const int seats = engine.DockedFreeSeats(engine.dockIndex);
        if (seats == 0) return kEvaNoSeatDocked;
        if (seats < 0) return kEvaDockedWithoutAirlock;
    }
    const int i = Find(name);
    if (i < 0) return kEvaNoSuchMember;

    const CrewMember& member = members[i];
    // Role, "-" and name, or the name alone.
    char memberText[kRoleKept + 1 + kNameKept + 1] = {};
    if (member.role[0] != '\0') {
        CopyText(memberText, sizeof memberText, member.role);
        AppendText(memberText, sizeof memberText, "-");
    }
    AppendText(memberText, sizeof memberText, member.name);
    const int launched = engine.Launch(LaunchRequest{memberText, member.age, kRecordValue,
                                                     member.pulse, TruncateToInt(member.weight),
                                                     suitMesh, exitPosition, exitRotation});
    if (launched == kEvaOut || launched == kEvaHandedOver) {
        CopyText(lastEvaName, sizeof lastEvaName, member.name);
        RemoveMember(lastEvaName);
    }
    return launched;
}

int CrewManager::ProcessArrivals() {
    if (!Ready()) return kArrivalsNotReady;
    if (airlockOpen == kAirlockClosed) return kNoArrival;
    CrewEngine& engine = Engine();
    const int found = engine.Scan();
    if (found != kArrivedThroughAirlock && found != kArrivedByHandover &&
        found != kArrivedWithoutRecord) {
        return found;
    }
    const ArrivalName arrival = SplitArrival(engine.arrivalName);
    if (engine.arrivedVessel == nullptr) return kNoArrival;
    // Coming back through the airlock brings the focus to this vessel.
    if (found == kArrivedThroughAirlock) oapiSetFocusObject(vesselHandle);
    oapiDeleteVessel(engine.arrivedVessel);
    engine.arrivedVessel = nullptr;
    CopyText(lastArrivedName, sizeof lastArrivedName, arrival.name);
    AddMember(arrival.name, engine.arrivalAge, engine.arrivalPulse, engine.arrivalWeight,
              arrival.role);
    return found;
}

}  // namespace kyr2
