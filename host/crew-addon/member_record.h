// The values the astronaut takes from the record file written for it.
#pragma once

namespace kyr2_astronaut {

struct MemberValues {
    int age, pulse, weight;
};

// Reads "config\UMmutmp.cfg"; false, and `values` untouched, unless the
// whole 104-byte record was read.
bool ReadMemberRecord(MemberValues& values);

}  // namespace kyr2_astronaut
