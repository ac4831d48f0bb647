// Names compared as the simulator compares them: without regard to case.
#pragma once

#include <string_view>

namespace kyr2 {

// Whether `a` and `b` are the same text but for the case of their ASCII letters.
bool SameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kyr2
