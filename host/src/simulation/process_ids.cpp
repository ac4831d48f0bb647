#include "simulation/process_ids.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace kyr2host {

uint64_t CurrentProcessId() {
    return static_cast<uint64_t>(::getpid());
}

bool ProcessRuns(uint64_t id) {
    if (id == 0 || id > static_cast<uint64_t>(std::numeric_limits<pid_t>::max())) return false;
    // Signal 0 only asks whether one could be sent; a process of another
    // user refuses it, and runs.
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

}  // namespace kyr2host
