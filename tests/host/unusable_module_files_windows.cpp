/*
 * Makes the files the host must refuse on a system with PE plug-ins. Offsets read from the working
 * library's own headers decide where its copies are cut and which words are patched, so the cases
 * fit any build of it that is longer than 20000 bytes. The class files are a directory and a file
 * held open without sharing; the second is unreadable only while its handle is open, so the handle
 * travels to the caller in the keeper.
 */
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

#include "unusable_module_files.h"

namespace fs = std::filesystem;

namespace kyr2test {

namespace {

// Copies four bytes because the offset need not be aligned; `at` + 4 must not pass the end of the
// bytes.
uint32_t LongAt(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Patches its own copy, so `library` stays intact for the other cases.
std::string WithWord(std::string bytes, size_t offset, uint16_t value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

}  // namespace

std::vector<PluginFileCase> BrokenPluginFiles(const std::string& library) {
    const size_t header = LongAt(library, 0x3c);  // the PE header's offset
    // The section headers follow the 4-byte signature, the 20-byte file header and the optional
    // header, whose size is the little-endian word at header + 20. With header = 256 and bytes F0
    // 00, that is 256 + 24 + 240 = 520. Without the casts a signed char would turn F0 into -16.
    const size_t sections = header + 24 + static_cast<unsigned char>(library[header + 20]) +
                            256 * static_cast<unsigned char>(library[header + 21]);
    // The flags word is also put together low byte first: bytes 22 20 give 0x2022, and clearing
    // 0x2000 below leaves 0x0022, a file no longer marked as a DLL.
    const uint16_t characteristics =
        static_cast<uint16_t>(static_cast<unsigned char>(library[header + 22]) |
                              static_cast<unsigned char>(library[header + 23]) << 8);
    // Each cut ends inside or just before the next structure: 10 bytes into the signature and file
    // header, 6 bytes into the optional header, then right where the first section header would
    // begin.
    return {
        {"", "it is not a PE file (0 bytes)"},
        {library.substr(0, 16), "it is not a PE file (16 bytes)"},
        {std::string(200, 'x'), "it is not a PE file"},
        {library.substr(0, header + 10),
         "the file is cut short: its PE header ends past the file's end at byte " +
             std::to_string(header + 10)},
        {library.substr(0, header + 30),
         "the file is cut short: its optional header ends past the file's end at byte " +
             std::to_string(header + 30)},
        {library.substr(0, sections),
         "the file is cut short: its section headers end past the file's end at byte " +
             std::to_string(sections)},
        // As `truncate -s 20000` leaves it: the loader would read past the end.
        {library.substr(0, 20000), "the file is cut short: loaded part "},
        {WithWord(library, header + 4, 0x14c), "it is not a 64-bit PE file"},  // i386
        {WithWord(library, header + 22, characteristics & ~0x2000), "it is not a DLL"},
    };
}

// Windows refuses to open a directory as a file and refuses a second open of an unshared one; both
// are expected as permission denied.
UnreadableClassFiles MakeUnreadableClassFiles(const fs::path& folder) {
    fs::create_directories(folder / "Folder.cfg");
    const fs::path locked = folder / "Locked.cfg";
    // Written and closed before the exclusive open below, which would otherwise meet this stream's
    // own handle.
    std::ofstream(locked) << "Module = HostTestVessel\n";
    // Held open without sharing, as a program that has it open for itself.
    HANDLE held = CreateFileW(locked.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    UnreadableClassFiles files;
    files.cases = {
        {"Folder", std::make_error_code(std::errc::permission_denied).message()},
        {"Locked", std::make_error_code(std::errc::permission_denied).message()},
    };
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null, so a plain null test would
    // not do. CloseHandle runs as the deleter when the last copy of the keeper goes, and the file
    // can be opened again from then on.
    if (held != INVALID_HANDLE_VALUE) files.keeper = std::shared_ptr<void>(held, CloseHandle);
    return files;
}

}  // namespace kyr2test
