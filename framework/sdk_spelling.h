// The few things the simulator's SDKs spell differently, named once so that
// module code builds unchanged against each: the Windows SDK, its Linux port
// and the headless host.
#pragma once

#include <Orbitersdk.h>

namespace kyr2 {

namespace detail {

template <class Callback>
struct KeyParameter;

template <class Vessel, class Key>
struct KeyParameter<int (Vessel::*)(Key, bool, char*)> {
    using type = Key;
};

}  // namespace detail

// The scan code parameter of clbkConsumeBufferedKey: DWORD on Windows, int in
// the Linux port; taken from the SDK's own declaration.
using KeyCode = detail::KeyParameter<decltype(&VESSEL2::clbkConsumeBufferedKey)>::type;

// The counts the host returns (vessels, attachment points): DWORD on Windows.
using Count = decltype(oapiGetVesselCount());

// The module instance handle of InitModule and ExitModule.
#if defined(_WIN32)
using ModuleInstance = HINSTANCE;
#else
using ModuleInstance = void*;
#endif

// The scenario writers take char* on Windows and const char* in the Linux
// port; they only read their texts, so one cast here serves both.
inline void WriteScenarioString(FILEHANDLE scn, const char* item, const char* text) {
    oapiWriteScenario_string(scn, const_cast<char*>(item), const_cast<char*>(text));
}

inline void WriteScenarioFloat(FILEHANDLE scn, const char* item, double value) {
    oapiWriteScenario_float(scn, const_cast<char*>(item), value);
}

}  // namespace kyr2
