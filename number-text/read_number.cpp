#include "read_number.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kyr2 {

namespace {

bool IsSign(char c) {
    return c == '+' || c == '-';
}

// The unsigned number at `first`: hexadecimal after "0x", decimal otherwise.
std::from_chars_result ReadUnsigned(const char* first, const char* last, double& value) {
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        const auto hex = std::from_chars(first + 2, last, value, std::chars_format::hex);
        if (hex.ec != std::errc::invalid_argument && !IsSign(first[2])) return hex;
    }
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
