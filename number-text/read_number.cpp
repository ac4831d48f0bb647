#include "read_number.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kyr2 {

namespace {

bool IsSign(char c) {
    return c == '+' || c == '-';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Most digits of a number read the short way: its digits as a whole number
// and the power of ten of its decimals are then both exact doubles, so that
// their quotient is the correctly rounded value, as from_chars gives it.
constexpr int kMostShortDigits = 15;
constexpr double kShortPowersOfTen[kMostShortDigits + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The end of the plain decimal number at `first` ("6771000", "12.34") of at
// most kMostShortDigits digits, with its value; null for any other text (more
// digits, an exponent, no digit on either side of the point), which the full
// reading takes.
const char* ReadShortDecimal(const char* first, const char* last, double& value) {
    uint64_t whole = 0;
    int digits = 0, decimals = 0;
    const char* p = first;
    for (; p != last && IsDigit(*p); ++p, ++digits) {
        if (digits == kMostShortDigits) return nullptr;
        whole = whole * 10 + static_cast<uint64_t>(*p - '0');
    }
    if (p == first) return nullptr;
    if (p != last && *p == '.') {
        const char* fraction = ++p;
        for (; p != last && IsDigit(*p); ++p, ++digits, ++decimals) {
            if (digits == kMostShortDigits) return nullptr;
            whole = whole * 10 + static_cast<uint64_t>(*p - '0');
        }
        if (p == fraction) return nullptr;
    }
    if (p != last && (*p == 'e' || *p == 'E')) return nullptr;
    value = static_cast<double>(whole) / kShortPowersOfTen[decimals];
    return p;
}

// The unsigned number at `first`: hexadecimal after "0x", decimal otherwise.
std::from_chars_result ReadUnsigned(const char* first, const char* last, double& value) {
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        const auto hex = std::from_chars(first + 2, last, value, std::chars_format::hex);
        if (hex.ec != std::errc::invalid_argument && !IsSign(first[2])) return hex;
    }
    if (const char* end = ReadShortDecimal(first, last, value)) return {end, std::errc()};
    return std::from_chars(first, last, value);
}

}  // namespace

const char* ReadNumber(const char* first, const char* last, double& value) {
    const char* p = first;
    while (p != last && std::isspace(static_cast<unsigned char>(*p))) ++p;
    const bool negative = p != last && *p == '-';
    if (p != last && IsSign(*p)) ++p;
    if (p == last || IsSign(*p)) return nullptr;
    double read = 0;
    const auto result = ReadUnsigned(p, last, read);
    if (result.ec == std::errc::invalid_argument) return nullptr;
    if (result.ec == std::errc::result_out_of_range) {
        // No value comes with this result; strtod's for it is exact (zero or
        // infinity), as it needs no rounding.
        read = std::strtod(std::string(p, result.ptr).c_str(), nullptr);
    }
    value = negative ? -read : read;
    return result.ptr;
}

}  // namespace kyr2
