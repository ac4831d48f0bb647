#include "scenario_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "ignoring_case.h"
#include "read_number.h"
#include "write_number.h"

namespace kyr2 {

namespace {

// Largest progress a mechanism line holds: its "%0.4f" text, after the key
// and the status, still fits a scenario line (255 characters), so that the
// line reads back as it was written.
constexpr double kMaxMechanismProgress = 1e70;
// Decimals of a mechanism's progress.
constexpr int kMechanismDecimals = 4;

}  // namespace

const char* MatchKey(const char* line, const char* key) {
    const char* p = line;
    for (; *key; ++key, ++p) {
        if (*p == '\0') return nullptr;
        if (*p != *key && LowerAscii(*p) != LowerAscii(*key)) return nullptr;
    }
    return p;
}

void WriteMechanismLine(FILEHANDLE scn, const char* key, MechStatus status, double progress) {
    // "%d %0.4f" without the C runtime's formatting: the same text.
    char value[std::numeric_limits<int>::digits10 + 2 + 1 + kFixedTextSize + 1];
    char* const last = value + sizeof value - 1;
    char* end = std::to_chars(value, last, static_cast<int>(status)).ptr;
    *end++ = ' ';
    end = WriteFixed(end, last, std::clamp(progress, -kMaxMechanismProgress, kMaxMechanismProgress),
                     kMechanismDecimals)
              .ptr;
    *end = '\0';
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
