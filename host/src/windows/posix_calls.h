// The few POSIX calls and flags that the host and the command use and that
// Windows' C runtime lacks or spells otherwise, given with their meaning
// there; the Windows build includes this header ahead of every host and
// command source.
#pragma once

#include <fcntl.h>
#include <io.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <cerrno>

// A descriptor that child processes do not inherit; Windows has no
// controlling terminal to keep from acquiring.
#ifndef O_CLOEXEC
#define O_CLOEXEC _O_NOINHERIT
#endif
#ifndef O_NOCTTY
#define O_NOCTTY 0
#endif

// A new file from `pattern` (ending in XXXXXX), opened for writing in binary
// mode, so that what is written is what the file holds.
inline int mkostemp(char* pattern, int flags) {
    const size_t length = strlen(pattern);
    for (int attempt = 0; attempt < 100; ++attempt) {
        memcpy(pattern + length - 6, "XXXXXX", 6);
        if (_mktemp_s(pattern, length + 1) != 0) return -1;
        const int fd =
            _open(pattern, _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | flags, _S_IREAD | _S_IWRITE);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

inline int fsync(int fd) {
    return _commit(fd);
}

// A handler installed with signal() on Windows is reset once it runs, as
// SA_RESETHAND asks; no other flag is known there.
#define SA_RESETHAND 1
struct sigaction {
    void (*sa_handler)(int);
    int sa_flags;
    int sa_mask;
};
inline int sigemptyset(int* set) {
    *set = 0;
    return 0;
}
inline int sigaction(int signal, const struct sigaction* action, struct sigaction*) {
    if (action->sa_flags != SA_RESETHAND) {
        errno = EINVAL;
        return -1;
    }
    return ::signal(signal, action->sa_handler) == SIG_ERR ? -1 : 0;
}
