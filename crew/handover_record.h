// The 104-byte record that carries a member's data to the astronaut vessel
// created for it: little-endian integers, texts ended by a zero byte.
//
//   offset  size  content
//        0    40  "UMmu_" and the member text
//       40    40  suit mesh; left empty in a hand-over record
//       80     4  age
//       84     4  pulse
//       88     4  100
//       92     4  weight, kg
//       96     4  0
//      100     4  0
#pragma once

#include <cstddef>
#include <cstdint>

#include "crew_limits.h"

namespace kyr2 {

constexpr size_t kRecordSize = 104;  // bytes
constexpr const char* kEvaRecordFile = "config\\UMmutmp.cfg";
constexpr const char* kHandoverRecordFile = "config\\UMmutmpT.cfg";

struct HandoverRecord {
    char name[kRecordTextMax + 1] = {};
    char mesh[kRecordTextMax + 1] = {};
    int32_t age = 0;
    int32_t pulse = 0;
    int32_t value = 0;
    int32_t weight = 0;  // kg
};

// Writes the record to the file (a path the simulator's way), created or
// overwritten; false when it does not open or is not written whole.
bool WriteHandoverRecord(const char* simPath, const HandoverRecord& record);

// Reads the record from the file; false, and `record` untouched, unless all
// 104 bytes were read.
bool ReadHandoverRecord(const char* simPath, HandoverRecord& record);

}  // namespace kyr2
