/*
 * Turns a mesh name into a record of its name and group count, reading the file on the first
 * request and answering later ones from memory. Load reads the text whole and passes it to
 * ParseMesh, whose failure is logged and gives null. The store owns each record, and the raw
 * pointer it hands out doubles as the handle that Find checks.
 */
#include "resources/mesh_store.h"

#include <sim_path.h>

#include <cstdio>
#include <string_view>
#include <system_error>

#include "resources/whole_file.h"
#include "text/text.h"

namespace kyr2host {

namespace {

// Reads the stand-in format; returns the number of groups kept, or -1 with
// `error` set.
int ParseMesh(std::string_view text, const std::string& name, const MeshStore::LogFunction& log,
              std::string& error) {
    std::string_view rest = text, line;
    int lineNumber = 0;
    // Blank lines are skipped but still counted, so the line numbers in errors match the file.
    auto next = [&](std::string_view& out) {
        while (NextLine(rest, out)) {
            ++lineNumber;
            if (!Trim(out).empty()) return true;
        }
        return false;
    };
    if (!next(line) || Trim(line) != "MSHX1") {
        error = "line " + std::to_string(lineNumber) + ": not a mesh (no MSHX1 line)";
        return -1;
    }
    int groups = 0;
    if (!next(line) || std::sscanf(std::string(line).c_str(), " GROUPS %d", &groups) != 1 ||
        groups < 0) {
        error = "line " + std::to_string(lineNumber) + ": no GROUPS count";
        return -1;
    }
    int kept = 0;
    for (int group = 0; group < groups; ++group) {
        // At least one stays -1 when the text runs out before a full GEOM line; negative counts
        // end in the same error.
        int vertices = -1, triangles = -1;
        while (next(line)) {
            if (std::sscanf(std::string(line).c_str(), " GEOM %d %d", &vertices, &triangles) == 2) {
                break;
            }
        }
        if (vertices < 0 || triangles < 0) {
            error = "group " + std::to_string(group) + " has no GEOM line";
            return -1;
        }
        // Widened first, as the sum of two large int counts could overflow.
        const long long lines = static_cast<long long>(vertices) + triangles;
        for (long long i = 0; i < lines; ++i) {
            if (!next(line)) {
                error = "line " + std::to_string(lineNumber) + ": group " + std::to_string(group) +
                        " ends early";
                return -1;
            }
        }
        // Tested after the group's lines are consumed, so the next group is read from its own
        // start. With triangle counts 12, 0 and 4 the result is 2, and the third group becomes
        // number 1.
        if (triangles == 0) {
            log("mesh " + name + ": group " + std::to_string(group) +
                " has no triangle; dropped, and the groups after it renumbered");
            continue;
        }
        ++kept;
    }
    return kept;
}

}  // namespace

MeshStore::MeshStore(std::filesystem::path root, LogFunction log)
    : root_(std::move(root)), log_(std::move(log)) {}

MeshRecord* MeshStore::Load(std::string_view meshName) {
    // Matches the exact spelling only; another casing falls through to the case-blind map and gets
    // the same record.
    if (last_ != nullptr && last_->name == meshName) return last_;
    const std::string name(meshName);
    if (auto it = byName_.find(name); it != byName_.end()) return last_ = it->second.get();
    const std::string path = kyr2::ResolveSimPathBelow(root_, "Meshes/" + name + ".msh");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        log_("mesh " + name + ": file not found (looked for " + path + ")");
        return nullptr;
    }
    std::string text, error;
    if (!ReadWholeFile(path, text, error)) {
        log_("mesh " + name + ": " + path + " cannot be read: " + error);
        return nullptr;
    }
    const int groups = ParseMesh(text, name, log_, error);
    // Nothing is stored for a failed mesh, so the next request reads and logs again.
    if (groups < 0) {
        log_("mesh " + name + ": " + path + ": " + error);
        return nullptr;
    }
    auto record = std::make_unique<MeshRecord>();
    record->name = name;
    record->groupCount = groups;
    MeshRecord* handle = record.get();
    handles_.insert(handle);
    byName_.emplace(name, std::move(record));
    return last_ = handle;
}

// The pointer is only looked up by address, not dereferenced, so an unknown or null handle gives
// null.
MeshRecord* MeshStore::Find(const void* handle) const {
    if (handles_.count(handle) == 0) return nullptr;
    return static_cast<MeshRecord*>(const_cast<void*>(handle));
}

}  // namespace kyr2host
