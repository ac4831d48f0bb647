// One entry of a vessel's crew roster.
#pragma once

#include <cstdint>

#include "crew_limits.h"

namespace kyr2 {

struct CrewMember {
    char name[kNameRoom];      // at most 25 characters: ASCII letters, digits and blanks
    int32_t age;               // years
    int32_t pulse;             // 0 marks a member killed
    double weight;             // kg
    char role[kRoleKept + 1];  // such as "Ast"; may be empty
};

}  // namespace kyr2
