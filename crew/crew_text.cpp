/*
 * Copies, compares and cleans zero-terminated texts in the caller's buffers, and converts a double
 * to an int within range. Nothing here keeps state. Copying cuts a text that is too long, while
 * appending refuses it whole. Cleaning swaps characters one for one, so it never needs more room.
 */
#include "crew_text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "scenario_lines.h"

namespace kyr2 {

void CopyText(char* dst, size_t room, const char* src, size_t maxChars) {
    if (room == 0) return;
    size_t n = 0;
    if (src != nullptr) {
        // The search stops at the terminator: it reads no further than the text.
        const size_t limit = std::min(maxChars, room - 1);
        const void* end = std::memchr(src, '\0', limit);
        n = end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - src) : limit;
        std::memmove(dst, src, n);
    }
    dst[n] = '\0';
}

// The 1 counts the terminator: behind a 5-character prefix, 40 bytes take 34 more characters. On
// false, dst is unchanged.
bool AppendText(char* dst, size_t room, const char* src) {
    const size_t used = std::strlen(dst);
    const size_t extra = std::strlen(src);
    if (used + extra + 1 > room) return false;
    std::memcpy(dst + used, src, extra + 1);
    return true;
}

// Reads at most maxChars + 1 characters, so a text of exactly maxChars still passes.
bool FitsIn(const char* text, size_t maxChars) {
    for (size_t n = 0; n <= maxChars; ++n) {
        if (text[n] == '\0') return true;
    }
    return false;
}

bool SameIgnoringCase(const char* a, const char* b) {
    const char* rest = MatchKey(a, b);
    return rest != nullptr && *rest == '\0';
}

bool StartsWith(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (*text != *prefix) return false;
    }
    return true;
}

void ReplaceAll(char* text, char from, char to) {
    for (; *text != '\0'; ++text) {
        if (*text == from) *text = to;
    }
}

void TrimTrailingBlanks(char* text) {
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') --n;
    text[n] = '\0';
}

// A "-" becomes a blank too, which keeps it from splitting the name field of a crew line.
void NormaliseName(char* name) {
    for (; *name != '\0'; ++name) {
        const unsigned char c = static_cast<unsigned char>(*name);
        const bool kept =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!kept) *name = ' ';
    }
}

void NormaliseRole(char* role) {
    for (; *role != '\0'; ++role) {
        const unsigned char c = static_cast<unsigned char>(*role);
        if (c < 0x20 || c == 0x7f || c == ' ' || c == '-') *role = '_';
    }
}

// The limits are tested before the cast, which is undefined for NaN or a value outside int. The
// fraction is dropped towards zero: -2.9 gives -2.
int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace kyr2
