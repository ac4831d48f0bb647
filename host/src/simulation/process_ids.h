// Processes told by their ids, the system's way: process_ids.cpp (POSIX
// systems) and windows/process_ids.cpp.
#pragma once

#include <cstdint>

namespace kyr2host {

// The id of this process.
uint64_t CurrentProcessId();
// Whether a process of that id runs now (one of another user's counts).
bool ProcessRuns(uint64_t id);

}  // namespace kyr2host
