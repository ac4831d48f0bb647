// Numbers read from text as the C runtime's strtod reads them, but rounded
// correctly on every system: the shortest text a double is written in (as
// std::to_chars writes it) reads back as that double, also where the C
// runtime's own reading is not correctly rounded (Windows).
#pragma once

namespace kyr2 {

// The number the text from `first` to `last` begins with (after white space;
// a sign, decimal or "0x" hexadecimal digits, "inf" or "nan"), into `value`;
// the end of the number, or null (and `value` kept) when none begins there.
// A number beyond a double's range reads as strtod gives it: zero or infinity.
const char* ReadNumber(const char* first, const char* last, double& value);

}  // namespace kyr2
