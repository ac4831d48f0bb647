// Names that the crew layer shares with the crew add-on and with the other
// vessels running this layer.
#pragma once

#include <cstddef>

namespace kyr2 {

constexpr const char* kAddonModule = "UMmu";       // its module file is the installation check
constexpr const char* kAstronautClass = "UMmu";    // also the prefix a scan looks for
constexpr const char* kAirlockId = "UMmu";         // the published airlock point
constexpr const char* kBoardingId = "U-Mm";        // an astronaut asking to come aboard
constexpr const char* kAstronautPrefix = "UMmu_";  // astronaut vessels and record names
constexpr const char* kHandoverPrefix = "UMmuT";   // hand-over vessels, then the receiver
constexpr size_t kPrefixLength = 5;

}  // namespace kyr2
