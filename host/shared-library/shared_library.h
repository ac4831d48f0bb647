// Shared libraries opened by path, and their exported functions found by
// name: dlopen on POSIX systems, LoadLibrary on Windows. A library handle is
// the system's own (what dlopen or LoadLibrary returns).
#pragma once

#include <string>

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

}  // namespace kyr2host
