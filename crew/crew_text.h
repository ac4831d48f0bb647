// Bounded text handling for the crew layer's fixed-size fields.
#pragma once

#include <cstddef>

namespace kyr2 {

// Copies at most `maxChars` characters of `src` (and never more than `room` - 1)
// into `dst`, always terminated. A null `src` gives an empty text.
void CopyText(char* dst, size_t room, const char* src, size_t maxChars = static_cast<size_t>(-1));

// Appends `src` to the text in `dst` within `room` bytes; false (and `dst`
// unchanged) when it does not fit whole.
bool AppendText(char* dst, size_t room, const char* src);

// Whether `text` has at most `maxChars` characters (looks no further).
bool FitsIn(const char* text, size_t maxChars);

bool SameIgnoringCase(const char* a, const char* b);
bool StartsWith(const char* text, const char* prefix);  // case counts

void ReplaceAll(char* text, char from, char to);
void TrimTrailingBlanks(char* text);

// A member's name keeps ASCII letters and digits; everything else becomes a blank.
void NormaliseName(char* name);
// A role keeps what a crew line carries as it stands: a control character,
// a blank or a "-" becomes "_".
void NormaliseRole(char* role);

// The whole number towards zero, held within the range of an int.
int TruncateToInt(double value);

}  // namespace kyr2
