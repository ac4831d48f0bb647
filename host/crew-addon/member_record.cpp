/*
 * Reads a crew member's age, pulse and weight from fixed places in a binary record file.
 */
#include "member_record.h"

#include <cstdint>
#include <cstdio>

#include "module_framework.h"

namespace kyr2_astronaut {

namespace {

constexpr const char* kRecordFile = "config\\UMmutmp.cfg";
constexpr size_t kRecordBytes = 104;
// Little-endian int32 fields (byte offsets)
constexpr size_t kAgeAt = 80, kPulseAt = 84, kWeightAt = 92;

int LittleEndianAt(const unsigned char* record, size_t at) {
    // Built byte by byte, so the result does not depend on the machine's byte order. The top byte
    // is widened as unsigned first, because shifting it as an int could reach the sign bit.
    const uint32_t value = record[at] | (record[at + 1] << 8) | (record[at + 2] << 16) |
                           (static_cast<uint32_t>(record[at + 3]) << 24);
    return static_cast<int32_t>(value);
}

}  // namespace

bool ReadMemberRecord(MemberValues& values) {
    std::FILE* file = std::fopen(kyr2::ResolveSimPath(kRecordFile).c_str(), "rb");
    if (file == nullptr) return false;
    unsigned char record[kRecordBytes];
    const size_t got = std::fread(record, 1, sizeof record, file);
    std::fclose(file);
    // A file that is too short leaves `values` untouched; bytes beyond the record are ignored.
    if (got != kRecordBytes) return false;
    values = MemberValues{LittleEndianAt(record, kAgeAt), LittleEndianAt(record, kPulseAt),
                          LittleEndianAt(record, kWeightAt)};
    return true;
}

}  // namespace kyr2_astronaut
