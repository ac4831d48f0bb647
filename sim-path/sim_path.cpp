#include "sim_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "ignoring_case.h"

namespace kyr2 {

namespace {

// The entry of `folder` that `component` names: itself when it exists, else
// the first entry equal to it without regard to case, else itself.
std::string MatchComponent(const std::filesystem::path& folder, const std::string& component) {
    std::error_code ec;
    if (std::filesystem::exists(folder / component, ec)) return component;
    std::string best;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (SameIgnoringCase(name, component) && (best.empty() || name < best)) best = name;
    }
    return best.empty() ? component : best;
}

// `resolved` followed by each component of `path` from `start` on, matched.
std::string ResolveComponents(std::filesystem::path resolved, const std::string& path,
                              size_t start) {
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string component = path.substr(start, end - start);
        if (!component.empty() && component != "." && component != "..") {
            resolved /= MatchComponent(resolved, component);
        } else if (component == "..") {
            resolved /= component;
        }
        start = end + 1;
    }
    return resolved.make_preferred().string();
}

std::string WithSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

std::string ResolveSimPath(const std::string& simPath) {
    const std::string path = WithSlashes(simPath);
    // The root ("/", or "Z:/" on Windows) as it stands, then each component.
    const std::filesystem::path root = std::filesystem::path(path).root_path();
    return ResolveComponents(root, path, root.string().size());
}

std::string ResolveSimPathBelow(const std::filesystem::path& folder, const std::string& simPath) {
    return ResolveComponents(folder, WithSlashes(simPath), 0);
}

std::vector<std::string> ModuleFileNames(const std::string& module) {
#if defined(_WIN32)
    return {module + ".dll"};
#else
    const size_t folder = module.find_last_of("/\\") + 1;
    return {module + ".so", module.substr(0, folder) + "lib" + module.substr(folder) + ".so"};
#endif
}

}  // namespace kyr2
