// Paths spelt the simulator's way ("Kyr2_93\KVRU", "config\UMmutmp.cfg"),
// relative to its working directory, resolved as Linux builds of the
// simulator do.
#pragma once

#include <string>
#include <vector>

namespace kyr2 {

// "\" becomes "/", and each component matches an existing entry of its folder,
// exactly if there is one, else without regard to case. Components that match
// nothing (a file still to be created) stay as written.
std::string ResolveSimPath(const std::string& simPath);

// The file names a plug-in module may have in the simulator on this platform,
// in the order they are looked for: "UMmu.dll" on Windows; "libUMmu.so" (the
// Linux port's name) and "UMmu.so" (the headless host's) elsewhere.
std::vector<std::string> ModuleFileNames(const std::string& module);

}  // namespace kyr2
