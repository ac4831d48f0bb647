// The entry points every plug-in exports, declared once per plug-in:
//
//   KYR2_VESSEL_MODULE(Dravek)     ovcInit, ovcExit
//   KYR2_EMPTY_MODULE_HOOKS()      empty InitModule and ExitModule
//
// GetModuleVersion and the load glue come with the SDK's static library.
#pragma once

#include <Orbitersdk.h>

#include "sdk_spelling.h"

// ovcInit allocates one object of the module class, built from the vessel
// handle and flight model; ovcExit destroys it through its own type (the
// class has no virtual destructor) and ignores a null interface.
#define KYR2_VESSEL_MODULE(ModuleClass)                                                         \
    DLLCLBK VESSEL* ovcInit(OBJHANDLE hvessel, int flightmodel) {                               \
        return new ModuleClass(hvessel, flightmodel);                                           \
    }                                                                                           \
    DLLCLBK void ovcExit(VESSEL* vessel) {                                                      \
        if (vessel != nullptr) delete static_cast<ModuleClass*>(static_cast<VESSEL2*>(vessel)); \
    }

#define KYR2_EMPTY_MODULE_HOOKS()                    \
    DLLCLBK void InitModule(kyr2::ModuleInstance) {} \
    DLLCLBK void ExitModule(kyr2::ModuleInstance) {}
