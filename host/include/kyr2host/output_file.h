// Output files that are written whole or not at all, and output streams that
// keep the system's reason when a write fails (a full disk, say).
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kyr2host {

// An output stream onto an open file descriptor, which it does not own. The
// first write that fails is kept with the system's reason; later writes fail.
class DescriptorStream : public std::ostream {
public:
    explicit DescriptorStream(int fd);
    ~DescriptorStream() override;
    DescriptorStream(const DescriptorStream&) = delete;
    DescriptorStream& operator=(const DescriptorStream&) = delete;

    // Writes out what is buffered; empty when every byte written so far
    // reached the file, else the system's reason for the first failure.
    std::string Finish();

private:
    class Buffer;
    std::unique_ptr<Buffer> buffer_;
};

// Whether `path` is one of Windows' device names (NUL, CON, COM1, ...), which
// a whole path spells \\.\NAME and which have no status there; never on
// other systems, whose devices are told by their status.
bool IsWindowsDeviceName(const std::filesystem::path& path);

// A file that replaces its target only once it is complete. The text goes to
// a new temporary file in the target's folder, ".NAME.ID.XXXXXX" (so it
// never meets a file of the user's; with ID this process's id, and for a
// name near the longest a folder holds, NAME cut and hashed so that it fits),
// and takes the target's place on Commit, with the target's permissions as
// they are then (for a new file, 0666 less the umask). Until then, and
// whenever something fails, the target stays as it was. A target that is a
// symbolic link is replaced where the link points. A target that is not a
// regular file (a device such as /dev/null, a pipe) is written directly.
// A target the user may not write is refused, when the file is opened and
// again when it is put in place, as writing into it would be; so is one that
// no permission bit lets anyone write (a read-only file), which refuses the
// superuser too, whom access() lets write anything. Open removes the
// temporary files of the target that processes which have ended left.
class OutputFile {
public:
    // The file open for writing; null with `error` set ("TARGET: cannot be
    // written: REASON") when it cannot be.
    static std::unique_ptr<OutputFile> Open(const std::filesystem::path& target,
                                            std::string& error);
    // Removes the temporary file unless it was put in place.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    std::ostream& stream();
    // Writes out and closes the file; empty when every byte reached the disk,
    // else the message. The target is not touched yet.
    std::string Finish();
    // Finishes (if not yet done) and puts the file in place; empty or the message.
    std::string Commit();
    // A line for the log for each temporary file that Open removed.
    const std::vector<std::string>& removedStale() const;

private:
    OutputFile(std::string name, std::filesystem::path path, std::filesystem::path temporary,
               int fd);
    std::string Fail(const std::string& reason);

    std::string name_;                 // the target as given, for messages
    std::filesystem::path path_;       // where the file goes, links followed
    std::filesystem::path temporary_;  // empty: the target is written directly
    int fd_;
    DescriptorStream stream_;
    bool finished_ = false;
    std::string failure_;
    std::vector<std::string> removedStale_;
};

}  // namespace kyr2host
