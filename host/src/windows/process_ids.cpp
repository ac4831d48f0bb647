// The Windows rendition of the process ids: a process that has ended keeps
// its object while a handle to it is open, signalled from its end on.
#include "simulation/process_ids.h"

#include <windows.h>

#include <limits>

namespace kyr2host {

uint64_t CurrentProcessId() {
    return GetCurrentProcessId();
}

bool ProcessRuns(uint64_t id) {
    if (id == 0 || id > std::numeric_limits<DWORD>::max()) return false;
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    // One that may not be opened (another user's) runs.
    if (process == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;
    const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
}

}  // namespace kyr2host
