// The crew layer's fixed sizes and value ranges.
#pragma once

#include <cstddef>

namespace kyr2 {

// Texts (characters, without the terminating zero)
constexpr size_t kNameRoom = 40;         // bytes of a member's name field
constexpr size_t kNameKept = 25;         // characters of a name the roster keeps
constexpr size_t kRoleKept = 4;          // characters of a role the roster keeps
constexpr size_t kLongestName = 39;      // a longer name is never found
constexpr size_t kRecordTextMax = 38;    // characters of a hand-over record's text fields
constexpr size_t kReceiverNameMax = 33;  // a receiving vessel's name, behind "UMmuT"
constexpr size_t kArrivalKept = 32;      // characters of an arrival's text behind its prefix

// Roster
constexpr int kRosterSize = 100;  // members a manager holds at most
constexpr int kDefaultSeats = 8;

// Member values kept in the roster: [min, max]
constexpr int kAgeMin = 1, kAgeMax = 140;  // years
constexpr int kPulseMin = 0, kPulseMax = 180;
constexpr int kWeightMin = 5, kWeightMax = 300;  // kg
constexpr int kSetPulseMax = 130;

}  // namespace kyr2
