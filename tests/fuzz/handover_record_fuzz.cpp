// The hand-over record file: read; a record read has its texts ended within
// their fields, and writes back as the same record.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "handover_record.h"

namespace {

// A folder of this process's own for the record file.
const std::string& RecordFile() {
    // Set up once per process; the process id in the folder name keeps fuzzers running side by
    // side off each other's file.
    static const std::string file = [] {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("kyr2-handover-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        return (folder / "record.cfg").string();
    }();
    return file;
}

// Looks no further than the field's own `room` bytes, where strlen would run on past a text
// without its end.
bool Ended(const char* text, size_t room) {
    return std::memchr(text, '\0', room) != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(RecordFile().c_str(), "wb");
    if (file == nullptr) kyr2fuzz::Finding("the record file cannot be written");
    std::fwrite(data, 1, size, file);
    // Closing flushes the buffered bytes, which the read below depends on.
    std::fclose(file);
    kyr2::HandoverRecord record;
    if (!kyr2::ReadHandoverRecord(RecordFile().c_str(), record)) return 0;
    // Has to come before the strcmp calls below, which rely on both texts ending within their
    // fields.
    if (!Ended(record.name, sizeof record.name) || !Ended(record.mesh, sizeof record.mesh)) {
        kyr2fuzz::Finding("a record text without its end");
    }
    if (!kyr2::WriteHandoverRecord(RecordFile().c_str(), record)) kyr2fuzz::Finding("not written");
    kyr2::HandoverRecord again;
    // A failed read stops the chain before `again` is compared. The numbers must agree exactly,
    // not just nearly.
    if (!kyr2::ReadHandoverRecord(RecordFile().c_str(), again) ||
        std::strcmp(again.name, record.name) != 0 || std::strcmp(again.mesh, record.mesh) != 0 ||
        again.age != record.age || again.pulse != record.pulse || again.value != record.value ||
        again.weight != record.weight) {
        kyr2fuzz::Finding("the record does not read back as written");
    }
    return 0;
}
