/*
 * Models a crew member outside whose age, pulse and weight travel with the vessel. They start from
 * defaults and can be replaced by the record file and then by the scenario line. A "U-Mm"
 * attachment point is both the request to come aboard and the carrier of the three values. No
 * separate flag records the request: saving looks for the point, and loading adds it again.
 */
#include "astronaut.h"

#include <cstdio>
#include <cstring>

#include "member_record.h"

namespace {

constexpr double kSize = 1;                // m
constexpr double kSuitedMass = 100;        // kg
constexpr VECTOR3 kPmi = {0.5, 0.5, 0.5};  // m^2
constexpr const char* kSuitMesh = "orlan";
constexpr const char* kOwnPointId = "SUIT";
constexpr const char* kBoardingId = "U-Mm";
constexpr const char* kMemberPrefix = "UMmu_";
// Scenario line: age, pulse, weight (kg) and 1 once it asked to come aboard.
constexpr const char* kMemberKey = "MEMBER";

}  // namespace

void Astronaut::clbkSetClassCaps(FILEHANDLE) {
    SetSize(kSize);
    SetEmptyMass(kSuitedMass);
    SetPMI(kPmi);
    AddMesh(kSuitMesh);
    CreateAttachment(true, _V(0, 0, 0), _V(0, 1, 0), _V(0, 0, 1), kOwnPointId, false);
    // Other names keep the defaults and leave the record file unread.
    if (std::strncmp(GetName(), kMemberPrefix, std::strlen(kMemberPrefix)) == 0) {
        kyr2_astronaut::MemberValues values{age, pulse, weight};
        if (kyr2_astronaut::ReadMemberRecord(values)) {
            age = values.age;
            pulse = values.pulse;
            weight = values.weight;
        }
    }
}

void Astronaut::clbkSaveState(FILEHANDLE scn) {
    VESSEL2::clbkSaveState(scn);
    // A "U-Mm" point, whoever added it, carries the values the airlock takes.
    const ATTACHMENTHANDLE boarding = BoardingPoint();
    // The own values stand unless a point exists, whose position vector then replaces them. An
    // astronaut with the defaults who has asked is saved as "30 70 75 1".
    VECTOR3 values = _V(age, pulse, weight), dir, rot;
    if (boarding != nullptr) GetAttachmentParams(boarding, values, dir, rot);
    char value[64];
    std::snprintf(value, sizeof value, "%d %d %d %d", static_cast<int>(values.x),
                  static_cast<int>(values.y), static_cast<int>(values.z), boarding ? 1 : 0);
    kyr2::WriteScenarioString(scn, kMemberKey, value);
}

void Astronaut::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line;
    while (oapiReadScenario_nextline(scn, line)) {
        const char* value = kyr2::MatchKey(line, kMemberKey);
        if (value == nullptr) {
            ParseScenarioLineEx(line, status);
            continue;
        }
        int asked = 0;
        // Numbers missing from the line leave their variables as they were, so a line without the
        // fourth does not ask. The values must be read before AskToBoard, which copies them into
        // the point.
        std::sscanf(value, "%d%d%d%d", &age, &pulse, &weight, &asked);
        if (asked == 1) AskToBoard();
    }
}

int Astronaut::clbkConsumeBufferedKey(kyr2::KeyCode key, bool down, char*) {
    if (!down || key != OAPI_KEY_E) return 0;
    AskToBoard();
    return 1;
}

void Astronaut::AskToBoard() {
    // Asking again adds no second point, whether the first came from the key, the scenario or
    // elsewhere.
    if (BoardingPoint() != nullptr) return;
    // The position holds the three values, not a place on the suit.
    CreateAttachment(true, _V(age, pulse, weight), _V(0, 0, 0), _V(0, 0, 0), kBoardingId, false);
}

ATTACHMENTHANDLE Astronaut::BoardingPoint() const {
    for (kyr2::Count i = 0; i < AttachmentCount(true); ++i) {
        const ATTACHMENTHANDLE point = GetAttachmentHandle(true, i);
        const char* id = GetAttachmentId(point);
        if (id != nullptr && std::strcmp(id, kBoardingId) == 0) return point;
    }
    return nullptr;
}

KYR2_VESSEL_MODULE(Astronaut)
