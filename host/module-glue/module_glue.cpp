// Load glue, compiled into every plug-in: when the host loads the library it
// announces itself with InitLib and keeps its own "ExitModule" (or
// "opcDLLExit"), which it calls when the library is unloaded.
#include <Orbitersdk.h>
#include <shared_library.h>

extern "C" OAPIFUNC void kyr2host_NoteModuleExit(HINSTANCE hModule, const char* exitName);

namespace {

using ExitFunction = void (*)(HINSTANCE);

// The library's own exit functions, in the order they are looked for.
const char* const kExitFunctions[] = {"ExitModule", "opcDLLExit"};

class ModuleGlue {
public:
    ModuleGlue() {
        instance_ = static_cast<HINSTANCE>(kyr2host::SharedLibraryBaseOf(this));
        if (instance_ == nullptr) return;
        InitLib(instance_);
        for (const char* name : kExitFunctions) {
            if (void* found = kyr2host::SharedLibrarySymbolBeside(this, name)) {
                exit_ = reinterpret_cast<ExitFunction>(found);
                kyr2host_NoteModuleExit(instance_, name);
                break;
            }
        }
    }
    ~ModuleGlue() {
        if (exit_ != nullptr) exit_(instance_);
    }
    ModuleGlue(const ModuleGlue&) = delete;
    ModuleGlue& operator=(const ModuleGlue&) = delete;

private:
    HINSTANCE instance_ = nullptr;
    ExitFunction exit_ = nullptr;
};

ModuleGlue glue;

}  // namespace
