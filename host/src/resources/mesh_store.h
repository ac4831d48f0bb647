// Meshes loaded by name from Meshes/<name>.msh ("\" in the name is a folder),
// each parsed once and kept for the whole run, so that its handle is stable.
//
// Stand-in mesh format: `MSHX1`, `GROUPS n`, then n groups, each a line
// `GEOM nv nt` (other lines before it are skipped), nv vertex lines and nt
// triangle lines. A group without a triangle is dropped and the groups after
// it are renumbered, as the simulator does.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "text/text.h"

namespace kyr2host {

struct MeshRecord {
    std::string name;
    int groupCount = 0;
};

class MeshStore {
public:
    using LogFunction = std::function<void(const std::string&)>;
    MeshStore(std::filesystem::path root, LogFunction log);

    // The mesh, parsed on the first request; null when it cannot be read (logged).
    MeshRecord* Load(std::string_view name);
    MeshRecord* Find(const void* handle) const;

private:
    std::filesystem::path root_;
    LogFunction log_;
    std::unordered_map<std::string, std::unique_ptr<MeshRecord>, CaseBlindHash, CaseBlindEqual>
        byName_;
    std::unordered_set<const void*> handles_;
    // The mesh found last: the vessels of one class ask for the same mesh
    // by the same name, one after the other.
    MeshRecord* last_ = nullptr;
};

}  // namespace kyr2host
