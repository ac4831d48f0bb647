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
    // The digits are read up to `stop`, where a digit more is one too many.
    const char* const stop = last - first > kMostShortDigits ? first + kMostShortDigits : last;
    uint64_t whole = 0;
    const char* p = first;
    for (; p != stop && IsDigit(*p); ++p) whole = whole * 10 + static_cast<uint64_t>(*p - '0');
    if (p == first) return nullptr;
    const char* fraction = p;
    if (p != last && *p == '.') {
        fraction = ++p;
        const char* const fractionStop = stop + (stop != last);
        for (; p != fractionStop && IsDigit(*p); ++p) {
            whole = whole * 10 + static_cast<uint64_t>(*p - '0');
        }
        if (p == fraction) return nullptr;
    }
    if (p != last && (IsDigit(*p) || *p == 'e' || *p == 'E')) return nullptr;
    value = static_cast<double>(whole) / kShortPowersOfTen[p - fraction];
    return p;
}

bool HasHexPrefix(const char* first, const char* last) {
    return last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X');
}

// The unsigned number at `first` that is no short decimal: hexadecimal after
// "0x", decimal otherwise; a number beyond a double's range as strtod gives
// it. Apart from the short reading, so that it stays lean.
const char* ReadLongUnsigned(const char* first, const char* last, double& value) {
    std::from_chars_result result{};
    if (HasHexPrefix(first, last)) {
        result = std::from_chars(first + 2, last, value, std::chars_format::hex);
        if (result.ec == std::errc::invalid_argument || IsSign(first[2])) {
            result = std::from_chars(first, last, value);
        }
    } else {
        result = std::from_chars(first, last, value);
    }
    if (result.ec == std::errc::invalid_argument) return nullptr;
    if (result.ec == std::errc::result_out_of_range) {
        // No value comes with this result; strtod's for it is exact (zero or
        // infinity), as it needs no rounding.
        value = std::strtod(std::string(first, result.ptr).c_str(), nullptr);
    }
    return result.ptr;
}

// The unsigned number at `first`, or null when none begins there.
const char* ReadUnsigned(const char* first, const char* last, double& value) {
    if (!HasHexPrefix(first, last)) {
        if (const char* end = ReadShortDecimal(first, last, value)) return end;
    }
    return ReadLongUnsigned(first, last, value);
}

}  // namespace

const char* ReadNumber(const char* first, const char* last, double& value) {
    const char* p = first;
    // A digit or a sign is white space in no locale.
    while (p != last && !IsDigit(*p) && !IsSign(*p) &&
           std::isspace(static_cast<unsigned char>(*p))) {
        ++p;
    }
    const bool negative = p != last && *p == '-';
    if (p != last && IsSign(*p)) ++p;
    if (p == last || IsSign(*p)) return nullptr;
    double read = 0;
    const char* const end = ReadUnsigned(p, last, read);
    if (end == nullptr) return nullptr;
    value = negative ? -read : read;
    return end;
}

}  // namespace kyr2
