#include "write_number.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kyr2 {

namespace {

// Powers of ten up to 10^kMaxFixedDecimals, each exact as a double.
constexpr double kPowersOfTen[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                   1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
static_assert(sizeof kPowersOfTen / sizeof kPowersOfTen[0] == kMaxFixedDecimals + 1);

// Below this a scaled value's fraction is held in its double to a half or
// finer, so that its rounding can be told exactly.
constexpr double kMostScaled = 0x1p52;

// The magnitude times 10^decimals, rounded to a whole number as printf rounds
// it, when that is below kMostScaled; false otherwise (or not finite).
bool ScaledWhole(double magnitude, int decimals, uint64_t& whole) {
    const double scale = kPowersOfTen[decimals];
    const double product = magnitude * scale;
    if (!(product < kMostScaled)) return false;
    // The product's rounding error, exactly: the exact product is the sum.
    const double error = std::fma(magnitude, scale, -product);
    // The whole part, cut off (the product is not negative).
    whole = static_cast<uint64_t>(static_cast<int64_t>(product));
    // The sign of (exact fraction above the whole part) - 1/2: the first
    // difference is exact wherever the error could change its sign.
    const double overHalf = (product - static_cast<double>(whole) - 0.5) + error;
    if (overHalf > 0 || (overHalf == 0 && whole % 2 == 1)) ++whole;
    return true;
}

}  // namespace

std::to_chars_result WriteFixed(char* first, char* last, double value, int decimals) {
    uint64_t whole = 0;
    if (decimals < 0 || decimals > kMaxFixedDecimals ||
        !ScaledWhole(std::fabs(value), decimals, whole)) {
        return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
    }
    // The whole number's digits, after as many zeros as leave one digit
    // before the point.
    char digits[std::numeric_limits<uint64_t>::digits10 + 1];
    char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, whole).ptr;
    const int count = static_cast<int>(digitsEnd - digits);
    const int padding = count > decimals ? 0 : decimals + 1 - count;
    const int integerDigits = count + padding - decimals;
    const long length = (std::signbit(value) ? 1 : 0) + count + padding + (decimals > 0 ? 1 : 0);
    if (last - first < length) return {last, std::errc::value_too_large};
    char* out = first;
    if (std::signbit(value)) *out++ = '-';
    std::memset(out, '0', static_cast<size_t>(padding));
    std::memcpy(out + padding, digits, static_cast<size_t>(count));
    if (decimals > 0) {
        char* const point = out + integerDigits;
        std::memmove(point + 1, point, static_cast<size_t>(decimals));
        *point = '.';
    }
    return {first + length, std::errc()};
}

}  // namespace kyr2
