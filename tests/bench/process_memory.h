// This process's resident memory, as the kernel counts it.
#pragma once

#include <cstddef>

namespace kyr2bench {

// Hands freed memory back to the system and starts a new peak from what is
// resident now; false when the peak cannot be started again.
bool StartMemoryPeak();
size_t ResidentBytes();      // now
size_t PeakResidentBytes();  // the most since StartMemoryPeak

}  // namespace kyr2bench
