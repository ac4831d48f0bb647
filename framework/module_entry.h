// The entry points every plug-in exports, declared once per plug-in:
//
//   KYR2_VESSEL_MODULE(Dravek)     ovcInit, ovcExit, GetModuleVersion
//   KYR2_EMPTY_MODULE_HOOKS()      empty InitModule and ExitModule
#pragma once

#include <Orbitersdk.h>

namespace kyr2 {

// The host's date code of the modules' build date, taken on the first call and kept.
int ModuleVersion();

}  // namespace kyr2

// ovcInit allocates one object of the module class, built from the vessel
// handle and flight model; ovcExit destroys it through its own type (the
// class has no virtual destructor) and ignores a null interface.
#define KYR2_VESSEL_MODULE(ModuleClass)                                                         \
    DLLCLBK VESSEL* ovcInit(OBJHANDLE hvessel, int flightmodel) {                               \
        return new ModuleClass(hvessel, flightmodel);                                           \
    }                                                                                           \
    DLLCLBK void ovcExit(VESSEL* vessel) {                                                      \
        if (vessel != nullptr) delete static_cast<ModuleClass*>(static_cast<VESSEL2*>(vessel)); \
    }                                                                                           \
    DLLCLBK int GetModuleVersion() {                                                            \
        return kyr2::ModuleVersion();                                                           \
    }

#define KYR2_EMPTY_MODULE_HOOKS()         \
    DLLCLBK void InitModule(HINSTANCE) {} \
    DLLCLBK void ExitModule(HINSTANCE) {}
