// Numbers as scenario lines, events files and command lines write them.
#pragma once

#include <string_view>

namespace kyr2host {

// The whole word as a finite number; false when it is not one.
bool ParseNumber(std::string_view word, double& value);

}  // namespace kyr2host
