// Load glue, compiled into every plug-in: when the host loads the library it
// announces itself with InitLib and keeps its own "ExitModule" (or
// "opcDLLExit"), which it calls when the library is unloaded.
#include <Orbitersdk.h>
#include <dlfcn.h>

extern "C" OAPIFUNC void kyr2host_NoteModuleExit(HINSTANCE hModule, const char* exitName);

namespace {

using ExitFunction = void (*)(HINSTANCE);

// The library's own exit functions, in the order they are looked for.
const char* const kExitFunctions[] = {"ExitModule", "opcDLLExit"};

class ModuleGlue {
public:
    ModuleGlue() {
        Dl_info info{};
        if (dladdr(static_cast<void*>(this), &info) == 0) return;
        instance_ = info.dli_fbase;
        InitLib(instance_);
        void* self = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
        if (self == nullptr) return;
        for (const char* name : kExitFunctions) {
            if (void* found = dlsym(self, name)) {
                exit_ = reinterpret_cast<ExitFunction>(found);
                kyr2host_NoteModuleExit(instance_, name);
                break;
            }
        }
        dlclose(self);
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
