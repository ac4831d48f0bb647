/*
 * Makes the files the host must refuse on a system with ELF plug-ins. The broken plug-ins are
 * damaged copies of one working library, each paired with the text expected of the host; the
 * helpers patch a byte of a copy or find where the library's parts end. The library must be a
 * 64-bit ELF file of more than 20000 bytes, or the fixed cut would leave it whole. The class files
 * are real entries in a folder, each paired with the system's own message for the error that
 * reading it gives.
 */
#include <elf.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <system_error>

#include "unusable_module_files.h"

namespace fs = std::filesystem;

namespace kyr2test {

namespace {

// Takes the bytes by value, so each case starts from the intact library; `offset` must lie inside
// them.
std::string WithByte(std::string bytes, size_t offset, unsigned char value) {
    bytes[offset] = static_cast<char>(value);
    return bytes;
}

// Where the part of `library` that reaches furthest into the file ends.
size_t EndOfLoadedParts(const std::string& library) {
    Elf64_Ehdr header{};
    std::memcpy(&header, library.data(), sizeof header);
    size_t end = 0;
    for (size_t i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        // The bytes are copied out because a string's data need not be aligned for the struct.
        // Headers are taken to lie sizeof(Elf64_Phdr) = 56 bytes apart, so the third is read at
        // e_phoff + 112.
        std::memcpy(&segment, library.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        // Uses p_filesz, not p_memsz, as zero-filled memory takes no bytes in the file. A segment
        // at 0x2000 with 0x300 bytes in the file ends at 0x2300.
        end = std::max<size_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

}  // namespace

std::vector<PluginFileCase> BrokenPluginFiles(const std::string& library) {
    // The 64 bytes of the ELF header alone: enough to be recognised as ELF, with the program
    // headers it points to missing.
    const std::string header = library.substr(0, sizeof(Elf64_Ehdr));
    // The cuts go from nothing to a single missing byte: if the furthest part ends at 50000, that
    // copy keeps 49999 bytes. The last two cases keep the full length and change one header byte.
    return {
        {"", "it is not an ELF file (0 bytes)"},
        {library.substr(0, 16), "it is not an ELF file (16 bytes)"},
        {std::string(200, 'x'), "it is not an ELF file"},
        {header, "the file is cut short: its program headers end past the file's end at byte " +
                     std::to_string(header.size())},
        // As `truncate -s 20000` leaves it: dlopen would fault on a missing page.
        {library.substr(0, 20000), "the file is cut short: loaded part "},
        {library.substr(0, EndOfLoadedParts(library) - 1), "the file is cut short: loaded part "},
        {WithByte(library, EI_CLASS, ELFCLASS32), "it is not a 64-bit ELF file"},
        {WithByte(library, offsetof(Elf64_Ehdr, e_type), ET_EXEC), "it is not a shared object"},
    };
}

// The folder must exist and hold none of these names, since create_symlink throws when it fails.
// Loop.cfg points to itself, so following it never ends; Folder.cfg is a directory; Memory.cfg can
// be opened, but a read at address 0 of the process's memory fails with an I/O error.
UnreadableClassFiles MakeUnreadableClassFiles(const fs::path& folder) {
    fs::create_symlink("Loop.cfg", folder / "Loop.cfg");
    fs::create_directories(folder / "Folder.cfg");
    fs::create_symlink("/proc/self/mem", folder / "Memory.cfg");
    UnreadableClassFiles files;
    files.cases = {
        {"Loop", std::make_error_code(std::errc::too_many_symbolic_link_levels).message()},
        {"Folder", std::make_error_code(std::errc::is_a_directory).message()},
        {"Memory", std::make_error_code(std::errc::io_error).message()},
    };
    // Permission bits do not stop the superuser; the cases above stop anyone.
    if (geteuid() != 0) {
        const fs::path locked = folder / "Locked.cfg";
        // The temporary stream closes at the end of this statement, so the text is written before
        // the permissions go.
        std::ofstream(locked) << "Module = HostTestVessel\n";
        fs::permissions(locked, fs::perms::none);
        files.cases.push_back(
            {"Locked", std::make_error_code(std::errc::permission_denied).message()});
    }
    // The keeper stays empty: these files are unreadable by what they are, with nothing to hold
    // open.
    return files;
}

}  // namespace kyr2test
