// Shared libraries opened by path, and their exported functions found by
// name: dlopen on POSIX systems, LoadLibrary on Windows. A library handle is
// the system's own (what dlopen or LoadLibrary returns).
#pragma once

#include <string>
#include <vector>

namespace kyr2host {

// The opened library, or null with `error` holding the system's reason.
void* OpenSharedLibrary(const std::string& path, std::string& error);
// The exported function or object `name` of an opened library, or null.
void* SharedLibrarySymbol(void* library, const char* name);
void CloseSharedLibrary(void* library);

// The library whose code or data holds `address`: its base address (what a
// plug-in is given as its module handle), or null when none does.
void* SharedLibraryBaseOf(const void* address);
// The exported function `name` of the library that holds `address`, or null.
void* SharedLibrarySymbolBeside(const void* address, const char* name);

// The file names, in the order they are looked for, that a plug-in `module`
// has in the headless host's Modules/ folder: "<module>.so" or
// "lib<module>.so" (as Linux builds of the simulator name them; the prefix
// goes on the last component of a module in a subfolder) on POSIX
// systems, "<module>.dll" on Windows.
std::vector<std::string> SharedLibraryFileNames(const std::string& module);

}  // namespace kyr2host
