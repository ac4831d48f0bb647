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

// For the SDK's char* parameters that only read their text: one cast serves
// both SDKs, as the Linux port takes const char* for them.
inline char* ReadOnlyText(const char* text) {
    return const_cast<char*>(text);
}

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

// The scenario writers, the look-ups by name and the exhaust texture's
// registration take char* on Windows and const char* in the Linux port.
inline void WriteScenarioString(FILEHANDLE scn, const char* item, const char* text) {
    oapiWriteScenario_string(scn, detail::ReadOnlyText(item), detail::ReadOnlyText(text));
}

inline void WriteScenarioFloat(FILEHANDLE scn, const char* item, double value) {
    oapiWriteScenario_float(scn, detail::ReadOnlyText(item), value);
}

inline OBJHANDLE ObjectByName(const char* name) {
    return oapiGetObjectByName(detail::ReadOnlyText(name));
}

inline OBJHANDLE VesselByName(const char* name) {
    return oapiGetVesselByName(detail::ReadOnlyText(name));
}

inline SURFHANDLE RegisterExhaustTexture(const char* name) {
    return oapiRegisterExhaustTexture(detail::ReadOnlyText(name));
}

}  // namespace kyr2
