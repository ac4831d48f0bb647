// Names compared as the simulator compares them: without regard to case.
#pragma once

#include <string_view>

namespace kyr2 {

// The byte with an ASCII capital letter made small; any other byte as it is.
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `a` and `b` are the same text but for the case of their ASCII letters.
bool SameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kyr2
