/*
 * Loads a file into a string through plain descriptor calls, 64 KiB a read, until a read brings
 * nothing.
 */
#include "resources/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace kyr2host {

namespace {

// Windows' C runtime reads a file as text unless told otherwise.
#ifdef O_BINARY
constexpr int kBytesAsTheyAre = O_BINARY;
#else
constexpr int kBytesAsTheyAre = 0;
#endif

}  // namespace

bool ReadWholeFile(const std::string& file, std::string& text, std::string& reason) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | kBytesAsTheyAre);
    if (fd < 0) {
        reason = std::generic_category().message(errno);
        return false;
    }
    char chunk[1 << 16];
    for (;;) {
        const auto got = ::read(fd, chunk, sizeof chunk);
        // A signal that breaks in before any byte has come is no failure, so the read is made
        // again.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) reason = std::generic_category().message(errno);
            break;
        }
        text.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    // `reason` doubles as the failure mark, so it must come in empty.
    return reason.empty();
}

}  // namespace kyr2host
