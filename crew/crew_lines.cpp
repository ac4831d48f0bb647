// The crew's scenario lines: one "UMMUCREW" line per member, its value
// role-name-age-pulse-weight with every blank as "_", for example
//   UMMUCREW Capt-Test_Pilot-30-70-80
#include <cctype>
#include <cstdio>
#include <cstring>

#include "crew_manager.h"
#include "crew_text.h"
#include "scenario_lines.h"

namespace kyr2 {

namespace {

constexpr const char* kCrewKey = "UMMUCREW";
constexpr size_t kNumberKept = 5;   // characters of a number field
constexpr size_t kTokenRoom = 256;  // bytes

// A crew line's pulse must be above 0: a killed member is not read back.
constexpr int kLinePulseMin = 1;

bool InRange(int value, int min, int max) {
    return value >= min && value <= max;
}

// The decimal number that leads the field behind a "-": up to 5 characters,
// cut at the next "-"; no digits give 0.
int NumberField(const char* field) {
    int value = 0;
    for (size_t i = 0; i < kNumberKept && std::isdigit(static_cast<unsigned char>(field[i])); ++i) {
        value = value * 10 + (field[i] - '0');
    }
    return value;
}

// The field behind the next "-" after `from`, or null when there is none.
const char* NextField(const char* from) {
    const char* dash = std::strchr(from, '-');
    return dash != nullptr ? dash + 1 : nullptr;
}

// Reads the number behind the next "-" after `field`, and moves `field` to
// it; false when there is none or it lies outside [min, max].
bool NumberAfter(const char*& field, int min, int max, int& value) {
    field = NextField(field);
    if (field == nullptr) return false;
    value = NumberField(field);
    return InRange(value, min, max);
}

// The first blank-separated word of the text behind the key.
void TokenOf(const char* rest, char* token, size_t room) {
    const char* start = rest;
    while (*start != '\0' && std::isspace(static_cast<unsigned char>(*start))) ++start;
    size_t n = 0;
    while (n + 1 < room && start[n] != '\0' &&
           !std::isspace(static_cast<unsigned char>(start[n]))) {
        token[n] = start[n];
        ++n;
    }
    token[n] = '\0';
}

// Parses a crew line's token into `member`; false when a field is missing
// or outside its range.
bool ParseToken(const char* token, CrewMember& member) {
    if (token[0] != '-') {
        CopyText(member.role, sizeof member.role, token, kRoleKept);
        if (char* dash = std::strchr(member.role, '-')) *dash = '\0';
        NormaliseRole(member.role);
    }
    const char* nameField = NextField(token);
    if (nameField == nullptr) return false;
    CopyText(member.name, sizeof member.name, nameField, kNameKept);
    if (char* dash = std::strchr(member.name, '-')) *dash = '\0';
    ReplaceAll(member.name, '_', ' ');
    NormaliseName(member.name);
    if (member.name[0] == '\0') return false;

    const char* field = nameField;
    int weight = 0;
    if (!NumberAfter(field, kAgeMin, kAgeMax, member.age) ||
        !NumberAfter(field, kLinePulseMin, kPulseMax, member.pulse) ||
        !NumberAfter(field, kWeightMin, kWeightMax, weight)) {
        return false;
    }
    member.weight = weight;
    return true;
}

}  // namespace

int CrewManager::KeepCrewLine(const char* line) {
    if (keptCount >= kDefaultSeats || MatchKey(line, kCrewKey) == nullptr) return kNotACrewLine;
    CopyText(keptLines[keptCount], kLineRoom, line);
    ++keptCount;
    return kCrewLineTaken;
}

void CrewManager::WriteKeptLines(FILEHANDLE scn) const {
    for (int i = 0; i < keptCount; ++i) {
        // The host writes the key, a blank and the value: the line as it stood.
        char key[kLineRoom];
        CopyText(key, sizeof key, keptLines[i]);
        char* blank = std::strchr(key, ' ');
        const char* value = blank != nullptr ? keptLines[i] + (blank - key) + 1 : "";
        if (blank != nullptr) *blank = '\0';
        WriteScenarioString(scn, key, value);
    }
}

int CrewManager::SaveCrew(FILEHANDLE scn) const {
    if (scn == nullptr) return 0;
    if (!Ready()) {
        WriteKeptLines(scn);
        return keptCount > 0 ? 1 : 0;
    }
    if (memberCount == 0) return 0;
    for (int i = 0; i < memberCount; ++i) {
        const CrewMember& member = members[i];
        char value[kTokenRoom];
        std::snprintf(value, sizeof value, "%s-%s-%i-%i-%i", member.role, member.name, member.age,
                      member.pulse, TruncateToInt(member.weight));
        ReplaceAll(value, ' ', '_');
        WriteScenarioString(scn, kCrewKey, value);
    }
    return 1;
}

int CrewManager::LoadCrewLine(const char* line) {
    if (line == nullptr) return kNotACrewLine;
    if (!Ready()) return KeepCrewLine(line);
    if (loadedCount == -1) {
        // The first line of the block: the scenario's crew replaces the one
        // the module set up.
        ChangeEmptyMass(-crewMass);
        ClearRoster();
        loadedCount = 0;
        PublishFreeSeats();
    }
    if (memberCount >= maxSeats) return kNotACrewLine;
    const char* rest = MatchKey(line, kCrewKey);
    if (rest == nullptr) return kNotACrewLine;
    char token[kTokenRoom];
    TokenOf(rest, token, sizeof token);
    CrewMember member{};
    if (!ParseToken(token, member)) return kNotACrewLine;

    members[memberCount] = member;
    ++loadedCount;
    ++memberCount;
    // The member's weight counts in the vessel's mass, as for one added.
    crewMass += member.weight;
    ChangeEmptyMass(member.weight);
    PublishFreeSeats();
    return kCrewLineTaken;
}

}  // namespace kyr2
