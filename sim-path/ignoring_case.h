// Names compared as the simulator compares them: without regard to case.
#pragma once

#include <cstddef>
#include <string_view>

namespace kyr2 {

// The byte with an ASCII capital letter made small; any other byte as it is.
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `a` and `b` are the same text but for the case of their ASCII
// letters. Most names are compared with one of the same case: a byte that
// equals its fellow needs no case made small. Inline, as the keys of scenario
// lines are told apart with it line by line.
inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace kyr2
