/*
 * Wraps the dynamic loader: libraries are opened and searched by handle, and dladdr leads from an
 * address back to the library that holds it.
 */
#include <dlfcn.h>

#include "shared_library.h"

namespace kyr2host {

void* OpenSharedLibrary(const std::string& path, std::string& error) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? why : "unknown error";
    }
    return library;
}

void* SharedLibrarySymbol(void* library, const char* name) {
    return dlsym(library, name);
}

void CloseSharedLibrary(void* library) {
    dlclose(library);
}

void* SharedLibraryBaseOf(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

void* SharedLibrarySymbolBeside(const void* address, const char* name) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return nullptr;
    // RTLD_NOLOAD gives a handle only if the library is already loaded, but still adds a
    // reference, which the dlclose below gives back after the look-up.
    void* self = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (self == nullptr) return nullptr;
    void* found = dlsym(self, name);
    dlclose(self);
    return found;
}

}  // namespace kyr2host
