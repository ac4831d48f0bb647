/*
 * Wraps the Win32 loader: libraries are opened and searched by module handle, and ModuleHolding
 * leads from an address back to its module for the two look-ups that start from one.
 */
#include <windows.h>

#include <cstring>

#include "shared_library.h"

namespace kyr2host {

namespace {

// The text of the calling thread's last system error.
std::string LastErrorText() {
    const DWORD code = GetLastError();
    char* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in `text`, hence
    // the cast; LocalFree must release it, and accepts the null left by a failure.
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length > 0 ? std::string(text, length) : "error " + std::to_string(code);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == ' ' || reason.back() == '.')) {
        reason.pop_back();
    }
    return reason;
}

// A function's address as the untyped pointer the callers cast back.
void* AsPointer(FARPROC function) {
    void* pointer = nullptr;
    static_assert(sizeof pointer == sizeof function);
    memcpy(&pointer, &function, sizeof pointer);
    return pointer;
}

HMODULE ModuleHolding(const void* address) {
    HMODULE module = nullptr;
    // UNCHANGED_REFCOUNT takes no reference, so callers have nothing to free and the handle holds
    // only while the library stays loaded.
    const DWORD flags =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    return GetModuleHandleExA(flags, static_cast<const char*>(address), &module) ? module : nullptr;
}

}  // namespace

void* OpenSharedLibrary(const std::string& path, std::string& error) {
    // No message box for a library that cannot be loaded: the error is returned.
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE library = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    // The reason is read before SetErrorMode, so that no later system call can replace the
    // thread's last error.
    if (library == nullptr) error = LastErrorText();
    SetErrorMode(previous);
    return library;
}

void* SharedLibrarySymbol(void* library, const char* name) {
    return AsPointer(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseSharedLibrary(void* library) {
    FreeLibrary(static_cast<HMODULE>(library));
}

void* SharedLibraryBaseOf(const void* address) {
    // An HMODULE is the module's base address, so it is returned as it is.
    return ModuleHolding(address);
}

void* SharedLibrarySymbolBeside(const void* address, const char* name) {
    HMODULE module = ModuleHolding(address);
    return module != nullptr ? AsPointer(GetProcAddress(module, name)) : nullptr;
}

}  // namespace kyr2host
