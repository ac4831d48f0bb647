/*
 * Turns a thruster group type into text by using it as an index into a fixed name table, keeping
 * the number in every result.
 */
#include "world/group_names.h"

#include <Orbitersdk.h>

#include "world/records.h"

namespace kyr2host {

namespace {

// The names of THGROUP_TYPE values 0 to kNamedGroupTypes - 1, in their order.
const char* const kGroupTypeNames[kNamedGroupTypes] = {
    "main",           "retro",        "hover",          "pitch up",          "pitch down",
    "yaw left",       "yaw right",    "bank left",      "bank right",        "translate right",
    "translate left", "translate up", "translate down", "translate forward", "translate back",
};

}  // namespace

std::string GroupTypeText(int type) {
    const std::string number = std::to_string(type);
    // The inner parentheses make a std::string first; two bare char pointers cannot be added.
    if (type >= 0 && type < kNamedGroupTypes) return kGroupTypeNames[type] + (" (" + number + ")");
    if (type >= THGROUP_USER) return "user (" + number + ")";
    // Negative types and those between the table and THGROUP_USER end here: -1 gives "-1".
    return number;
}

}  // namespace kyr2host
