#include "scenario_lines.h"

#include <cctype>
#include <cstdio>

namespace kyr2 {

const char* MatchKey(const char* line, const char* key) {
    const char* p = line;
    for (; *key; ++key, ++p) {
        if (*p == '\0') return nullptr;
        if (std::tolower(static_cast<unsigned char>(*p)) !=
            std::tolower(static_cast<unsigned char>(*key))) {
            return nullptr;
        }
    }
    return p;
}

void WriteMechanismLine(FILEHANDLE scn, const char* key, MechStatus status, double progress) {
    char value[256];
    std::snprintf(value, sizeof value, "%d %0.4f", static_cast<int>(status), progress);
    oapiWriteScenario_string(scn, key, value);
}

void ParseMechanismValue(const char* text, MechStatus& status, double& progress) {
    int parsedStatus = status;
    double parsedProgress = progress;
    const int fields = std::sscanf(text, "%d%lf", &parsedStatus, &parsedProgress);
    if (fields >= 1) status = static_cast<MechStatus>(parsedStatus);
    if (fields >= 2) progress = parsedProgress;
}

void ParseDoubleValue(const char* text, double& value) {
    double parsed = value;
    if (std::sscanf(text, "%lf", &parsed) == 1) value = parsed;
}

}  // namespace kyr2
