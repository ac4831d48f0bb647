// Paths spelt the simulator's way ("Kyr2_93\KVRU", "config\UMmutmp.cfg"),
// relative to its working directory, resolved as Linux builds of the
// simulator do.
#pragma once

#include <string>

namespace kyr2 {

// "\" becomes "/", and each component matches an existing entry of its folder,
// exactly if there is one, else without regard to case. Components that match
// nothing (a file still to be created) stay as written.
std::string ResolveSimPath(const std::string& simPath);

// The file name a plug-in module has on this platform ("UMmu" -> "UMmu.so").
std::string ModuleFileName(const std::string& module);

}  // namespace kyr2
