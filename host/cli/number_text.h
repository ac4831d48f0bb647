// Numbers of the command line and of events files.
#pragma once

#include <string>

namespace kyr2sim {

// The whole text as a finite number in range; false when it is not one.
bool ParseNumber(const std::string& text, double& value);

}  // namespace kyr2sim
