/*
 * Examines a plug-in file's ELF headers before it is opened as a library, and says in words what
 * is wrong with it. SharedObjectFault opens the file and takes its size, and Fault compares the
 * headers with that size through ReadAt and Inside. An empty string means that none of these
 * checks failed; the code and symbols in the file are not examined.
 */
#include "resources/plugin_file.h"

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace kyr2host {

namespace {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);

// A process can load only libraries of its own word size, so the expected class is that of the
// host itself.
constexpr unsigned char kNativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// Reads `size` bytes at `offset`; false at a short read, with `error` set on a failed one.
bool ReadAt(int fd, void* data, size_t size, off_t offset, int& error) {
    auto* next = static_cast<char*>(data);
    while (size > 0) {
        // pread may deliver less than asked: 40 of 64 bytes leave 24 to be read at an offset 40
        // higher. A signal's interruption is simply retried.
        const ssize_t got = ::pread(fd, next, size, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // Zero marks the end of the file, which lets the caller tell a short file from a
            // failed read.
            error = got < 0 ? errno : 0;
            return false;
        }
        next += got;
        size -= static_cast<size_t>(got);
        offset += got;
    }
    return true;
}

// Whether bytes [offset, offset + size) lie inside a file of `fileSize` bytes.
bool Inside(uint64_t offset, uint64_t size, uint64_t fileSize) {
    // Compares with the space left instead of adding offset and size, as that sum could wrap
    // around. In a file of 100 bytes, offset 90 with size 20 fails because only 10 are left.
    return offset <= fileSize && size <= fileSize - offset;
}

std::string Fault(int fd, uint64_t fileSize) {
    const std::string past = " past the file's end at byte " + std::to_string(fileSize);
    Header header{};
    int error = 0;
    if (!ReadAt(fd, &header, sizeof header, 0, error)) {
        return error != 0 ? "it cannot be read: " + std::generic_category().message(error)
                          : "it is not an ELF file (" + std::to_string(fileSize) + " bytes)";
    }
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "it is not an ELF file";
    // The class decides the layout of the fields after e_ident, so it is checked before any of
    // them is used.
    if (header.e_ident[EI_CLASS] != kNativeClass) {
        return "it is not a " + std::to_string(sizeof(void*) * 8) + "-bit ELF file";
    }
    if (header.e_type != ET_DYN) return "it is not a shared object";
    // The table is read below straight into an array of ProgramHeader, which works only if the
    // entries have that size.
    if (header.e_phentsize != sizeof(ProgramHeader)) return "its program headers are malformed";
    const uint64_t tableSize = uint64_t{header.e_phnum} * sizeof(ProgramHeader);
    if (!Inside(header.e_phoff, tableSize, fileSize)) {
        return "the file is cut short: its program headers end" + past;
    }
    std::vector<ProgramHeader> segments(header.e_phnum);
    if (!ReadAt(fd, segments.data(), tableSize, static_cast<off_t>(header.e_phoff), error)) {
        // The table was inside the size taken earlier, so a short read means that the file has
        // shrunk since; it is reported as an I/O error.
        return "it cannot be read: " + std::generic_category().message(error != 0 ? error : EIO);
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        const ProgramHeader& segment = segments[i];
        // Uses the size in the file, not the size in memory: the part by which the latter is
        // larger is zero-filled and needs no bytes here.
        if (!Inside(segment.p_offset, segment.p_filesz, fileSize)) {
            return "the file is cut short: loaded part " + std::to_string(i) + " ends at byte " +
                   std::to_string(uint64_t{segment.p_offset} + segment.p_filesz) + "," + past;
        }
    }
    return {};
}

}  // namespace

std::string SharedObjectFault(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "it cannot be opened: " + std::generic_category().message(errno);
    struct stat status {};
    // The message is built before the close below, which could change errno.
    std::string fault = ::fstat(fd, &status) != 0
                            ? "it cannot be read: " + std::generic_category().message(errno)
                            : Fault(fd, static_cast<uint64_t>(status.st_size));
    ::close(fd);
    return fault;
}

}  // namespace kyr2host
