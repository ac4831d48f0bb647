// Thruster group types as the log and the messages name them.
#pragma once

#include <string>

namespace kyr2host {

// The type's name and number, "main (0)" or "pitch up (3)"; a type of the
// simulator's user range is "user (64)", and one without a name its number.
std::string GroupTypeText(int type);

}  // namespace kyr2host
