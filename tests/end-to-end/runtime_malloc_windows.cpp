/*
 * Swaps one entry in the import address table of the already loaded runtime DLL, so its later
 * calls through that entry land in the replacement. The search follows the in-memory image: DOS
 * header, NT headers, import descriptors, then the thunks of msvcrt.dll. Offsets in these tables
 * are relative to the module's base, hence the additions to base.
 */
#include <windows.h>

#include <cstring>

#include "runtime_malloc.h"

namespace kyr2test {

MallocFunction RedirectRuntimeMalloc(MallocFunction replacement) {
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(L"libstdc++-6.dll"));
    if (base == nullptr) return nullptr;
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* dll =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         dll->Name != 0; ++dll) {
        if (_stricmp(reinterpret_cast<const char*>(base + dll->Name), "msvcrt.dll") != 0) continue;
        // The two tables run in parallel: the first still holds the names after loading, while the
        // loader has overwritten the second with addresses. Both pointers must advance together.
        auto* name = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
        auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk);
        for (; name->u1.AddressOfData != 0; ++name, ++slot) {
            // An import by ordinal carries no name, so its value must not be followed as an
            // offset.
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) continue;
            const auto* byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), "malloc") != 0) continue;
            DWORD protection = 0;
            // The table's page may be read-only, and writing to it would then fault.
            if (!VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE,
                                &protection)) {
                return nullptr;
            }
            const auto previous = reinterpret_cast<MallocFunction>(slot->u1.Function);
            slot->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, protection, &protection);
            return previous;
        }
    }
    return nullptr;
}

}  // namespace kyr2test
