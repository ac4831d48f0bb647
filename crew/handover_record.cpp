#include "handover_record.h"

#include <cstdio>
#include <string>

#include "crew_text.h"
#include "sim_path.h"

namespace kyr2 {

namespace {

constexpr size_t kNameOffset = 0, kMeshOffset = 40, kTextField = 40;
// The integer fields in record order, at offsets 80 to 100.
constexpr size_t kIntegerOffset = 80, kIntegerCount = 6;

using RecordBytes = unsigned char[kRecordSize];

void PutText(RecordBytes bytes, size_t offset, const char* text) {
    char field[kTextField] = {};
    CopyText(field, sizeof field, text, kRecordTextMax);
    for (size_t i = 0; i < kTextField; ++i)
        bytes[offset + i] = static_cast<unsigned char>(field[i]);
}

void GetText(const RecordBytes bytes, size_t offset, char* text, size_t room) {
    char field[kTextField + 1] = {};
    for (size_t i = 0; i < kTextField; ++i) field[i] = static_cast<char>(bytes[offset + i]);
    CopyText(text, room, field);
}

void PutInt32(RecordBytes bytes, size_t offset, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

int32_t GetInt32(const RecordBytes bytes, size_t offset) {
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

// The file opened to be written from its start. A file that holds a record
// already is written over in place: emptying it first ("wb") makes some file
// systems (ext4) flush it to the disk when it is closed, a wait of a few
// hundred microseconds or more at every extra-vehicular activity. Any other
// file is created or emptied.
std::FILE* OpenForRecord(const std::string& path) {
    if (std::FILE* file = std::fopen(path.c_str(), "r+b")) {
        if (std::fseek(file, 0, SEEK_END) == 0 && std::ftell(file) == long{kRecordSize} &&
            std::fseek(file, 0, SEEK_SET) == 0) {
            return file;
        }
        std::fclose(file);
    }
    return std::fopen(path.c_str(), "wb");
}

}  // namespace

bool WriteHandoverRecord(const char* simPath, const HandoverRecord& record) {
    RecordBytes bytes = {};
    PutText(bytes, kNameOffset, record.name);
    PutText(bytes, kMeshOffset, record.mesh);
    const int32_t integers[kIntegerCount] = {
        record.age, record.pulse, record.value, record.weight, 0, 0};
    for (size_t i = 0; i < kIntegerCount; ++i) PutInt32(bytes, kIntegerOffset + 4 * i, integers[i]);

    std::FILE* file = OpenForRecord(ResolveSimPath(simPath));
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes, 1, kRecordSize, file) == kRecordSize;
    return std::fclose(file) == 0 && written;
}

bool ReadHandoverRecord(const char* simPath, HandoverRecord& record) {
    std::FILE* file = std::fopen(ResolveSimPath(simPath).c_str(), "rb");
    if (file == nullptr) return false;
    RecordBytes bytes = {};
    const bool whole = std::fread(bytes, 1, kRecordSize, file) == kRecordSize;
    std::fclose(file);
    if (!whole) return false;
    GetText(bytes, kNameOffset, record.name, sizeof record.name);
    GetText(bytes, kMeshOffset, record.mesh, sizeof record.mesh);
    record.age = GetInt32(bytes, kIntegerOffset);
    record.pulse = GetInt32(bytes, kIntegerOffset + 4);
    record.value = GetInt32(bytes, kIntegerOffset + 8);
    record.weight = GetInt32(bytes, kIntegerOffset + 12);
    return true;
}

}  // namespace kyr2
