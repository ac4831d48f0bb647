#include "simulation/temporary_files.h"

#include <fcntl.h>
#include <stdlib.h>

#include <mutex>
#include <set>
#include <string>
#include <system_error>

#include "simulation/process_ids.h"
#include "text/text.h"

namespace kyr2host {

namespace fs = std::filesystem;

namespace {

using NameText = fs::path::string_type;

constexpr size_t kLongestName = 255;  // bytes of one name in a path (Windows: characters)
constexpr size_t kIdDigits = 10;      // the most a process id takes, in decimal
constexpr size_t kRandomPart = 6;     // mkostemp's letters and digits
constexpr size_t kFrame = 3 + kIdDigits + kRandomPart;  // the dots, the id and the random part
constexpr size_t kHashPart = 17;                        // "~" and 16 hexadecimal digits

// The names of the temporary files this process has made and not released,
// and the look at one with this process's id that decides it is stale.
std::mutex g_heldLock;
std::set<NameText> g_held;

// The part of a temporary file's name that stands for the target's name: the
// name itself, or, when ".NAME.ID.XXXXXX" could pass kLongestName, its
// start, not cut inside a UTF-8 character, and a hash of the whole.
std::string TargetKey(const std::string& name) {
    if (name.size() + kFrame <= kLongestName) return name;
    size_t kept = kLongestName - kFrame - kHashPart;
    while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
    return name.substr(0, kept) +
           Format("~%016llx", static_cast<unsigned long long>(CaseBlindHash{}(name)));
}

// ".KEY.", with which every temporary file of `target` starts.
std::string Prefix(const fs::path& target) {
    return "." + TargetKey(target.filename().string()) + ".";
}

bool IsDigit(NameText::value_type c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(NameText::value_type c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The writer's id in what follows ".KEY." in a temporary file's name
// ("ID.XXXXXX"); 0 when that is not of this form, so not such a file.
uint64_t WriterOf(const NameText& rest) {
    const size_t dot = rest.find('.');
    if (dot == 0 || dot > kIdDigits || rest.size() != dot + 1 + kRandomPart || rest[0] == '0') {
        return 0;
    }
    uint64_t id = 0;
    for (size_t i = 0; i < dot; ++i) {
        if (!IsDigit(rest[i])) return 0;
        id = id * 10 + static_cast<uint64_t>(rest[i] - '0');
    }
    for (size_t i = dot + 1; i < rest.size(); ++i) {
        if (!IsLetterOrDigit(rest[i])) return 0;
    }
    return id;
}

}  // namespace

int MakeTemporary(const fs::path& target, fs::path& made) {
    std::string pattern =
        (target.parent_path() / (Prefix(target) + std::to_string(CurrentProcessId()) + ".XXXXXX"))
            .string();
    const std::lock_guard<std::mutex> lock(g_heldLock);
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    made = pattern;
    g_held.insert(made.filename().native());
    return fd;
}

void ReleaseTemporary(const fs::path& made) {
    const std::lock_guard<std::mutex> lock(g_heldLock);
    g_held.erase(made.filename().native());
}

std::vector<StaleTemporary> RemoveStaleTemporaries(const fs::path& target) {
    const NameText prefix = fs::path(Prefix(target)).native();
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const uint64_t self = CurrentProcessId();
    std::vector<StaleTemporary> removed;
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        const NameText name = entry->path().filename().native();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const uint64_t writer = WriterOf(name.substr(prefix.size()));
        std::error_code kind;
        if (writer == 0 || entry->symlink_status(kind).type() != fs::file_type::regular) continue;
        // One with this process's id that it does not hold is an ended
        // process's that had the same id.
        const std::lock_guard<std::mutex> lock(g_heldLock);
        if (writer == self ? g_held.count(name) > 0 : ProcessRuns(writer)) continue;
        std::error_code removal;
        if (fs::remove(entry->path(), removal)) removed.push_back({entry->path(), writer});
    }
    return removed;
}

}  // namespace kyr2host
