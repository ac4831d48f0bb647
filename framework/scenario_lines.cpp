#include "scenario_lines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "read_number.h"

namespace kyr2 {

namespace {

// Largest progress a mechanism line holds: its "%0.4f" text, after the key
// and the status, still fits a scenario line (255 characters), so that the
// line reads back as it was written.
constexpr double kMaxMechanismProgress = 1e70;

}  // namespace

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
    std::snprintf(value, sizeof value, "%d %0.4f", static_cast<int>(status),
                  std::clamp(progress, -kMaxMechanismProgress, kMaxMechanismProgress));
    WriteScenarioString(scn, key, value);
}

void ParseMechanismValue(const char* text, MechStatus& status, double& progress) {
    // Reads as "%d%lf" does, but a status beyond a 32-bit integer is held at
    // the nearest end instead of overflowing.
    char* end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    if (end == text) return;
    status = static_cast<MechStatus>(std::clamp<long long>(
        parsed, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    double read = progress;
    ParseDoubleValue(end, read);
    if (std::fabs(read) <= kMaxMechanismProgress) progress = read;
}

void ParseDoubleValue(const char* text, double& value) {
    // "nan" and "inf" are no values of a mechanism or an angle: they would
    // hold it where no rest angle or end is ever met.
    double parsed = value;
    if (kyr2::ReadNumber(text, text + std::strlen(text), parsed) && std::isfinite(parsed)) {
        value = parsed;
    }
}

}  // namespace kyr2
