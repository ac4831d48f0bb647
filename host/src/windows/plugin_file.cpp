// The Windows rendition of the plug-in file check: a DLL is a PE file, whose
// section table names the parts of the file that the loader maps.
#include "resources/plugin_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace kyr2host {

namespace {

// Offsets and values here follow the PE format; the checks below use only the few fields they
// need.
constexpr uint32_t kHeaderOffsetAt = 0x3c;  // where the MZ stub keeps the PE header's offset
constexpr uint16_t kMachineX64 = 0x8664;
constexpr uint16_t kMachineArm64 = 0xaa64;
constexpr uint16_t kCharacteristicDll = 0x2000;
constexpr uint16_t kOptionalMagic64 = 0x20b;
constexpr size_t kFileHeaderSize = 24;  // "PE\0\0" and the COFF file header
constexpr size_t kSectionHeaderSize = 40;

// Copies the bytes because a field may lie at an unaligned offset. The caller must have checked
// that the range is inside the file; the value is read in the machine's own byte order.
uint16_t Word(const std::vector<char>& bytes, size_t at) {
    uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

uint32_t Long(const std::vector<char>& bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Whether bytes [offset, offset + size) lie inside a file of `fileSize` bytes.
bool Inside(uint64_t offset, uint64_t size, uint64_t fileSize) {
    // Subtracting avoids a sum that could wrap. For 512 bytes at 4096 in a file of 4300, 4300 -
    // 4096 leaves 204, so they do not fit.
    return offset <= fileSize && size <= fileSize - offset;
}

// Returns the first fault found, or an empty text for none. The order of the checks matters: each
// one proves that the bytes the next one reads are there.
std::string Fault(const std::vector<char>& bytes) {
    const uint64_t fileSize = bytes.size();
    const std::string past = " past the file's end at byte " + std::to_string(fileSize);
    // The offset field ends at 0x3c + 4 = 64, so a shorter file cannot hold it.
    if (fileSize < kHeaderOffsetAt + 4) {
        return "it is not a PE file (" + std::to_string(fileSize) + " bytes)";
    }
    if (bytes[0] != 'M' || bytes[1] != 'Z') return "it is not a PE file";
    const uint32_t header = Long(bytes, kHeaderOffsetAt);
    if (!Inside(header, kFileHeaderSize, fileSize)) {
        return "the file is cut short: its PE header ends" + past;
    }
    if (std::memcmp(bytes.data() + header, "PE\0\0", 4) != 0) return "it is not a PE file";
    // This field and those at 6, 20 and 22 lie within the 24 bytes just checked.
    const uint16_t machine = Word(bytes, header + 4);
    if (machine != kMachineX64 && machine != kMachineArm64) return "it is not a 64-bit PE file";
    const uint16_t sections = Word(bytes, header + 6);
    const uint16_t optionalSize = Word(bytes, header + 20);
    if ((Word(bytes, header + 22) & kCharacteristicDll) == 0) return "it is not a DLL";
    const uint64_t optional = uint64_t{header} + kFileHeaderSize;
    if (!Inside(optional, optionalSize, fileSize)) {
        return "the file is cut short: its optional header ends" + past;
    }
    // The size test comes first, as the magic takes two bytes.
    if (optionalSize < 2 || Word(bytes, optional) != kOptionalMagic64) {
        return "it is not a 64-bit PE file";
    }
    const uint64_t table = optional + optionalSize;
    // With the header at 128 and an optional header of 240 bytes, the table starts at 128 + 24 +
    // 240 = 392; three sections end it at 512.
    if (!Inside(table, uint64_t{sections} * kSectionHeaderSize, fileSize)) {
        return "the file is cut short: its section headers end" + past;
    }
    for (size_t i = 0; i < sections; ++i) {
        const size_t entry = table + i * kSectionHeaderSize;
        // Offsets 16 and 20 of a section header hold the size and the place of its data in the
        // file. A section without file data, with both 0, passes.
        const uint32_t size = Long(bytes, entry + 16);
        const uint32_t offset = Long(bytes, entry + 20);
        if (!Inside(offset, size, fileSize)) {
            return "the file is cut short: loaded part " + std::to_string(i) + " ends at byte " +
                   std::to_string(uint64_t{offset} + size) + "," + past;
        }
    }
    return {};
}

}  // namespace

// Reads the whole file into memory, so that Fault can check every offset against its true size. An
// empty result means that no fault was found.
std::string SharedObjectFault(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "it cannot be opened: " + std::generic_category().message(errno);
    // The extra parentheses keep this line from being parsed as a function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return "it cannot be read: " + std::generic_category().message(errno);
    return Fault(bytes);
}

}  // namespace kyr2host
