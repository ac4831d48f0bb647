// A plug-in file checked before it is loaded. dlopen maps the segments the
// file's program headers name; a segment that lies past the end of a file cut
// short faults (SIGBUS) once touched, so such a file is refused beforehand.
// On Windows (windows/plugin_file.cpp) the file is a PE DLL, held likewise to
// its section table.
#pragma once

#include <string>

namespace kyr2host {

// Empty when `path` is an ELF shared object of this machine's class whose
// program headers and segments lie inside the file (a 64-bit PE DLL whose
// headers and sections do, on Windows); else what is wrong.
std::string SharedObjectFault(const std::string& path);

}  // namespace kyr2host
