#include <kyr2host/run_folder.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <system_error>

#include "ignoring_case.h"
#include "simulation/process_ids.h"

namespace kyr2host {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecordsFolder = "config";
constexpr const char* kModulesFolder = "Modules";
// Run folders are named "run-ID-N" in kyr2/runs/ of the state folder, and
// "kyr2-run-ID-N" directly in the shared temporary folder, whose sticky bit
// keeps others from moving them (a folder of ours there would not): ID the
// id of the process that made it, so that one that an ended process left
// (a run stopped by force) is known as such, and N a number that makes it
// new.
constexpr const char* kStateOwnFolder = "kyr2";
constexpr const char* kRunsFolder = "runs";
constexpr const char* kRunPrefix = "run-";
constexpr const char* kTemporaryRunPrefix = "kyr2-run-";
constexpr int kNameAttempts = 100;
constexpr size_t kRecordBytes = 104;  // the crew add-on's hand-over record
constexpr const char* kProbeFile = "probe";

// An environment variable's value as a whole path; empty when it is unset
// or not a whole path (a relative one would depend on where the run starts).
fs::path WholePathFrom(const char* variable) {
#ifdef _WIN32
    std::wstring name(variable, variable + std::char_traits<char>::length(variable));
    const wchar_t* value = _wgetenv(name.c_str());
#else
    const char* value = std::getenv(variable);
#endif
    const fs::path path = value != nullptr ? fs::path(value) : fs::path();
    return path.is_absolute() ? path : fs::path();
}

// The per-user state folder; empty when the environment names none.
fs::path StateFolder() {
#ifdef _WIN32
    return WholePathFrom("LOCALAPPDATA");
#else
    const fs::path state = WholePathFrom("XDG_STATE_HOME");
    if (!state.empty()) return state;
    const fs::path home = WholePathFrom("HOME");
    return home.empty() ? fs::path() : home / ".local" / "state";
#endif
}

// A new folder of the owner's alone in `parent`, named after `prefix`;
// empty, with the reason in `ec`, when none can be made.
fs::path NewFolderIn(const fs::path& parent, const char* prefix, std::error_code& ec) {
    std::random_device random;
    const std::string named = prefix + std::to_string(CurrentProcessId()) + "-";
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const fs::path folder = parent / (named + std::to_string(random()));
        if (fs::create_directory(folder, ec)) {
            fs::permissions(folder, fs::perms::owner_all, ec);
            if (!ec) return folder;
            std::error_code ignored;
            fs::remove(folder, ignored);
            return {};
        }
        if (ec) return {};
    }
    ec = std::make_error_code(std::errc::file_exists);
    return {};
}

// The id of the process that made the run folder of that name, or 0 when
// the name is not one of a run folder.
uint64_t MakerOf(const std::string& name) {
    const size_t prefix = std::char_traits<char>::length(kRunPrefix);
    if (name.compare(0, prefix, kRunPrefix) != 0) return 0;
    const size_t dash = name.find('-', prefix);
    if (dash == std::string::npos || dash == prefix || dash - prefix > 20) return 0;
    uint64_t id = 0;
    for (size_t i = prefix; i < dash; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        id = id * 10 + static_cast<uint64_t>(name[i] - '0');
    }
    return id;
}

// Removes the run folders in `runs` that processes which have ended left;
// a line for the log about each.
std::vector<std::string> RemoveEndedRuns(const fs::path& runs) {
    const uint64_t self = CurrentProcessId();
    std::vector<std::string> removed;
    std::error_code ec;
    for (fs::directory_iterator it(runs, ec), end; !ec && it != end; it.increment(ec)) {
        const uint64_t maker = MakerOf(it->path().filename().string());
        std::error_code kind;
        if (maker == 0 || maker == self || ProcessRuns(maker) ||
            it->symlink_status(kind).type() != fs::file_type::directory) {
            continue;
        }
        std::error_code removal;
        if (fs::remove_all(it->path(), removal) > 0 && !removal) {
            removed.push_back("removed " + it->path().string() +
                              ", the working folder of process " + std::to_string(maker) +
                              ", which has ended");
        }
    }
    return removed;
}

// Whether two entry names are one: without regard to case where the system
// ignores it.
bool SameName(const std::string& a, const std::string& b) {
#ifdef _WIN32
    return kyr2::SameIgnoringCase(a, b);
#else
    return a == b;
#endif
}

// Links every top-level entry of `root` but config/ into `folder`, or, where
// the system makes no links, copies Modules/; what it did, for the log.
std::string MirrorRoot(const fs::path& root, const fs::path& folder, std::error_code& ec) {
    bool linked = false, copied = false;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        if (SameName(name.string(), kRecordsFolder)) continue;
        std::error_code linkError;
        if (it->is_directory(linkError)) {
            fs::create_directory_symlink(it->path(), folder / name, linkError);
        } else {
            fs::create_symlink(it->path(), folder / name, linkError);
        }
        if (!linkError) {
            linked = true;
        } else if (SameName(name.string(), kModulesFolder)) {
            fs::copy(it->path(), folder / name, fs::copy_options::recursive, ec);
            copied = !ec;
        }
    }
    if (ec) return {};
    if (copied) return "Modules/ copied from the root, which the system cannot link to";
    return linked ? "the root's other entries linked" : "nothing else from the root";
}

// Whether a file of a record's size can be written in `folder`, and, when
// not, the system's reason: a full disk shows here, before a member's
// record needs the room. The file is removed again.
std::error_code ProbeWrite(const fs::path& folder) {
    const fs::path probe = folder / kProbeFile;
    std::FILE* file = std::fopen(probe.string().c_str(), "wb");
    if (file == nullptr) return {errno, std::generic_category()};
    const char bytes[kRecordBytes] = {};
    int error = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes ? 0 : errno;
    if (std::fclose(file) != 0 && error == 0) error = errno;
    std::error_code ignored;
    fs::remove(probe, ignored);
    return error != 0 ? std::error_code(error, std::generic_category()) : std::error_code();
}

}  // namespace

RunFolder::RunFolder(fs::path path) : path_(std::move(path)) {}

RunFolder::~RunFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::unique_ptr<RunFolder> RunFolder::Make(const fs::path& root, std::string& error) {
    std::error_code ec;
    // The links lead to the root from wherever the folder is.
    const fs::path wholeRoot = fs::absolute(root, ec);
    fs::path folder, tried;
    std::vector<std::string> removed;
    const fs::path state = StateFolder();
    if (!state.empty()) {
        tried = state / kStateOwnFolder / kRunsFolder;
        fs::create_directories(tried, ec);
        if (!ec) {
            removed = RemoveEndedRuns(tried);
            folder = NewFolderIn(tried, kRunPrefix, ec);
        }
    }
    if (folder.empty()) {
        const fs::path temporary = fs::temp_directory_path(ec);
        if (!ec) {
            tried = temporary;
            folder = NewFolderIn(temporary, kTemporaryRunPrefix, ec);
        }
    }
    if (folder.empty()) {
        error = "no working folder of the run's own for the crew's records can be made (last in " +
                tried.string() + "): " + ec.message();
        return nullptr;
    }
    // Owned from here on, so that a failure below removes it.
    std::unique_ptr<RunFolder> run(new RunFolder(folder));
    run->removedEnded_ = std::move(removed);
    fs::create_directory(folder / kRecordsFolder, ec);
    if (!ec) ec = ProbeWrite(folder / kRecordsFolder);
    if (!ec) run->contents_ = MirrorRoot(wholeRoot, folder, ec);
    if (ec) {
        error = "the run's working folder " + folder.string() +
                " cannot hold the crew's records: " + ec.message();
        return nullptr;
    }
    return run;
}

}  // namespace kyr2host
