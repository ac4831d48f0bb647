#include "write_number.h"

#include <cmath>
#include <cstdint>

namespace kyr2 {

namespace {

// Powers of ten up to 10^kMaxFixedDecimals, each exact as a double too.
constexpr uint64_t kWholePowersOfTen[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000,
                                          10000000000000000,
                                          100000000000000000};
static_assert(sizeof kWholePowersOfTen / sizeof kWholePowersOfTen[0] == kMaxFixedDecimals + 1);

// Below this a scaled value's fraction is held in its double to a half or
// finer, so that its rounding can be told exactly.
constexpr double kMostScaled = 0x1p52;
static_assert(kMostScaled < kWholePowersOfTen[kMaxFixedDecimals], "its digits are counted");

// The magnitude times 10^decimals, rounded to a whole number as printf rounds
// it, when that is below kMostScaled; false otherwise (or not finite).
bool ScaledWhole(double magnitude, int decimals, uint64_t& whole) {
    const double scale = static_cast<double>(kWholePowersOfTen[decimals]);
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

// The count of the decimal digits (one for zero) of a number up to
// kMostScaled, below the table's last power.
int DigitCount(uint64_t number) {
    int count = 1;
    while (number >= kWholePowersOfTen[count]) ++count;
    return count;
}

// The number's last decimal digit as a character; the number loses it.
char NextDigit(uint64_t& number) {
    const char digit = static_cast<char>('0' + number % 10);
    number /= 10;
    return digit;
}

}  // namespace

std::to_chars_result WriteFixed(char* first, char* last, double value, int decimals) {
    uint64_t whole = 0;
    if (decimals < 0 || decimals > kMaxFixedDecimals ||
        !ScaledWhole(std::fabs(value), decimals, whole)) {
        return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
    }
    // The whole number's digits, after as many zeros as leave one digit
    // before the point; written from the last.
    const int count = DigitCount(whole);
    const int shown = count > decimals ? count : decimals + 1;
    const long length = (std::signbit(value) ? 1 : 0) + shown + (decimals > 0 ? 1 : 0);
    if (last - first < length) return {last, std::errc::value_too_large};
    char* out = first + length;
    for (int i = 0; i < decimals; ++i) *--out = NextDigit(whole);
    if (decimals > 0) *--out = '.';
    do {
        *--out = NextDigit(whole);
    } while (whole != 0);
    if (std::signbit(value)) *--out = '-';
    return {first + length, std::errc()};
}

}  // namespace kyr2
