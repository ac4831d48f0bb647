#include <fcntl.h>
#include <kyr2host/output_file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <streambuf>
#include <system_error>
#include <vector>

#include "simulation/temporary_files.h"

namespace kyr2host {

namespace fs = std::filesystem;

namespace {

constexpr size_t kBufferSize = 1 << 16;   // bytes held before a write
constexpr size_t kMostWritten = 1 << 30;  // bytes one write is given, within every system's count
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kNewFileMode = 0666;  // less the umask, as open() gives a new file

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// The umask can be read only by setting it, so it is 0 for the whole process between the two
// calls.
mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Why the user may not replace `file`, of that status; empty when they may.
std::string Refusal(const fs::path& file, const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return Reason(EISDIR);
    // Its mode bits first: what no one may write is read-only for every
    // user, also where the system's own check refuses it first (a user not
    // the superuser, or Windows).
    if ((status.st_mode & kAnyWrite) == 0) return "the file is read-only";
    if (::access(file.string().c_str(), W_OK) != 0) return Reason(errno);
    return {};
}

}  // namespace

class DescriptorStream::Buffer : public std::streambuf {
public:
    explicit Buffer(int fd) : fd_(fd), data_(kBufferSize) { Reset(); }
    int error() const { return error_; }

    // Writes out what is held; false once any write has failed.
    bool Drain() {
        WriteOut(pbase(), static_cast<size_t>(pptr() - pbase()));
        // The buffer is emptied after a failed write too; the text it held is then lost, and
        // error_ is what tells of it.
        Reset();
        return error_ == 0;
    }

protected:
    // A piece that fills the buffer goes out at once, after what is held.
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        // With 100 bytes free, a piece of 99 is copied, while one of 100 goes straight from the
        // caller's memory once the held text is out, which keeps the order.
        if (count < epptr() - pptr()) {
            std::copy_n(text, count, pptr());
            pbump(static_cast<int>(count));
            return count;
        }
        if (!Drain()) return 0;
        WriteOut(text, static_cast<size_t>(count));
        return error_ == 0 ? count : 0;
    }

    int_type overflow(int_type c) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    void Reset() { setp(data_.data(), data_.data() + data_.size()); }

    void WriteOut(const char* next, size_t left) {
        while (left > 0 && error_ == 0) {
            // A write may take fewer bytes than it was given, so the loop goes on from where it
            // stopped.
            const ssize_t written = ::write(fd_, next, std::min(left, kMostWritten));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                // A write of 0 bytes sets no errno; taking it as EIO also ends a loop that would
                // make no progress.
                error_ = written < 0 ? errno : EIO;
                break;
            }
            next += written;
            left -= static_cast<size_t>(written);
        }
    }

    int fd_;
    int error_ = 0;
    std::vector<char> data_;
};

DescriptorStream::DescriptorStream(int fd)
    : std::ostream(nullptr), buffer_(std::make_unique<Buffer>(fd)) {
    // The base class is built before the buffer exists, so it starts on a null one, which sets
    // badbit; rdbuf attaches the real one and clears that state.
    rdbuf(buffer_.get());
}

DescriptorStream::~DescriptorStream() {
    buffer_->Drain();
}

std::string DescriptorStream::Finish() {
    buffer_->Drain();
    return buffer_->error() == 0 ? std::string() : Reason(buffer_->error());
}

bool IsWindowsDeviceName(const fs::path& path) {
#ifdef _WIN32
    return path.string().rfind("\\\\.\\", 0) == 0;
#else
    (void)path;
    return false;
#endif
}

std::unique_ptr<OutputFile> OutputFile::Open(const fs::path& target, std::string& error) {
    const auto fail = [&](const std::string& reason) {
        error = target.string() + ": cannot be written: " + reason;
        return nullptr;
    };
    if (target.empty()) return fail("no file name given");
    struct stat status {};
    const bool device = IsWindowsDeviceName(target);
    const bool exists = device || ::stat(target.string().c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return fail(Reason(errno));
    if (exists && !device) {
        if (const std::string refusal = Refusal(target, status); !refusal.empty()) {
            return fail(refusal);
        }
    }
    if (device || (exists && !S_ISREG(status.st_mode))) {
        const int fd = ::open(target.string().c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return fail(Reason(errno));
        return std::unique_ptr<OutputFile>(new OutputFile(target.string(), target, fs::path(), fd));
    }
    // The file a link leads to is replaced, not the link.
    std::error_code ec;
    fs::path path = target;
    if (fs::is_symlink(target, ec)) {
        path = exists ? fs::canonical(target, ec) : fs::weakly_canonical(target, ec);
        if (ec) return fail(ec.message());
    }
    const std::vector<StaleTemporary> stale = RemoveStaleTemporaries(path);
    fs::path temporary;
    const int fd = MakeTemporary(path, temporary);
    if (fd < 0) return fail(Reason(errno));
    std::unique_ptr<OutputFile> file(new OutputFile(target.string(), path, temporary, fd));
    for (const StaleTemporary& left : stale) {
        file->removedStale_.push_back("removed " + left.file.string() + ", left by process " +
                                      std::to_string(left.process) + ", which has ended");
    }
    return file;
}

OutputFile::OutputFile(std::string name, fs::path path, fs::path temporary, int fd)
    : name_(std::move(name)),
      path_(std::move(path)),
      temporary_(std::move(temporary)),
      fd_(fd),
      stream_(fd) {}

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
    if (temporary_.empty()) return;
    std::error_code ec;
    fs::remove(temporary_, ec);
    ReleaseTemporary(temporary_);
}

std::ostream& OutputFile::stream() {
    return stream_;
}

std::string OutputFile::Fail(const std::string& reason) {
    failure_ = name_ + ": cannot be written: " + reason;
    return failure_;
}

std::string OutputFile::Finish() {
    if (finished_) return failure_;
    finished_ = true;
    std::string reason = stream_.Finish();
    // The descriptor is about to be closed, so later insertions must fail instead of filling the
    // buffer.
    stream_.setstate(std::ios::badbit);
    // The data must reach the disk before a rename can put it in the target's place.
    if (reason.empty() && !temporary_.empty() && ::fsync(fd_) != 0) reason = Reason(errno);
    if (::close(fd_) != 0 && reason.empty()) reason = Reason(errno);
    fd_ = -1;
    return reason.empty() ? std::string() : Fail(reason);
}

std::string OutputFile::Commit() {
    if (const std::string failure = Finish(); !failure.empty()) return failure;
    if (temporary_.empty()) return {};
    // The target as it stands now, which may have changed since Open.
    struct stat status {};
    const bool exists = ::stat(path_.string().c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return Fail(Reason(errno));
    if (exists) {
        if (const std::string refusal = Refusal(path_, status); !refusal.empty()) {
            return Fail(refusal);
        }
    }
    const mode_t mode = exists ? status.st_mode & 07777 : kNewFileMode & ~CurrentUmask();
    // Through the library, as the rename: on Windows its calls take paths
    // longer than the C runtime's.
    std::error_code ec;
    fs::permissions(temporary_, static_cast<fs::perms>(mode), ec);
    if (ec) return Fail(ec.message());
    // A rename that replaces the target, on Windows as well.
    fs::rename(temporary_, path_, ec);
    if (ec) return Fail(ec.message());
    ReleaseTemporary(temporary_);
    temporary_.clear();
    return {};
}

const std::vector<std::string>& OutputFile::removedStale() const {
    return removedStale_;
}

}  // namespace kyr2host
