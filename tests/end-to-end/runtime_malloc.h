// The malloc that the C++ runtime's DLL (libstdc++-6.dll) calls, for every
// operator new of every DLL in a Windows process, redirected.
#pragma once

#include <cstddef>

namespace kyr2test {

using MallocFunction = void* (*)(std::size_t);

// Points the runtime DLL's import of malloc at `replacement`; the malloc it
// called before, or null when the DLL or its import is not found.
MallocFunction RedirectRuntimeMalloc(MallocFunction replacement);

}  // namespace kyr2test
