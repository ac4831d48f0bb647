// Numbers written as text alike on every system: a fixed count of decimals,
// as glibc's printf "%.*f" writes it (the exact value of the double rounded
// to nearest, an exact half to even), without the C runtime.
#pragma once

#include <charconv>
#include <limits>

namespace kyr2 {

// Most decimals WriteFixed writes.
constexpr int kMaxFixedDecimals = 17;
// Room for the fixed text of any double: a sign, the digits of the largest
// double, the point and the decimals.
constexpr int kFixedTextSize =
    1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + kMaxFixedDecimals;

// Writes the value with `decimals` decimals (0 to kMaxFixedDecimals) into
// [first, last), as std::to_chars writes a number: the end of the text, or
// errc::value_too_large when it does not fit.
std::to_chars_result WriteFixed(char* first, char* last, double value, int decimals);

}  // namespace kyr2
