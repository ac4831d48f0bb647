// Paths spelt the simulator's way ("Kyr2_93\KVRU", "config\UMmutmp.cfg"),
// relative to its working directory, resolved as Linux builds of the
// simulator do.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kyr2 {

// "\" becomes "/", and each component matches an existing entry of its folder,
// exactly if there is one, else without regard to case. Components that match
// nothing (a file still to be created) stay as written.
std::string ResolveSimPath(const std::string& simPath);

// The same for a path relative to `folder`, which is taken as it stands: only
// the components of `simPath` are matched.
std::string ResolveSimPathBelow(const std::filesystem::path& folder, const std::string& simPath);

// The file names a plug-in module may have on this platform, in the order the
// headless host looks for them: "<module>.dll" on Windows; "<module>.so" (the
// headless host's name) and "lib<module>.so" (the Linux port's; the prefix
// goes on the last component of a module in a subfolder) elsewhere.
std::vector<std::string> ModuleFileNames(const std::string& module);

}  // namespace kyr2
