#include "process_memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace kyr2bench {

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in bytes; 0 when missing.
size_t StatusBytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string key;
    size_t kib = 0;
    while (status >> key) {
        if (key == name + ":") {
            status >> kib;
            return kib * 1024;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

}  // namespace

bool StartMemoryPeak() {
    malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";  // the peak resident size starts again from the resident size
    clear.flush();
    return clear.good();
}

size_t ResidentBytes() {
    return StatusBytes("VmRSS");
}

size_t PeakResidentBytes() {
    return StatusBytes("VmHWM");
}

}  // namespace kyr2bench
