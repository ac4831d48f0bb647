// The texts that the simulator's two SDKs take as char* or as const char*,
// held against the header's shape of each: compiled, never run.
#include <Orbitersdk.h>

#include <type_traits>

// The type of a text the SDK only reads, and of the key's scan code.
#if defined(KYR2_SDK_SHAPE_WINDOWS)
using ReadText = char*;
using Key = DWORD;
#elif defined(KYR2_SDK_SHAPE_LINUX)
using ReadText = const char*;
using Key = int;
#else
#error "compile this against one of the SDK shapes"
#endif

static_assert(std::is_same_v<decltype(&oapiGetObjectByName), OBJHANDLE (*)(ReadText)>);
static_assert(std::is_same_v<decltype(&oapiGetVesselByName), OBJHANDLE (*)(ReadText)>);
static_assert(std::is_same_v<decltype(&oapiRegisterExhaustTexture), SURFHANDLE (*)(ReadText)>);
static_assert(
    std::is_same_v<decltype(&oapiWriteScenario_string), void (*)(FILEHANDLE, ReadText, ReadText)>);
static_assert(
    std::is_same_v<decltype(&oapiWriteScenario_int), void (*)(FILEHANDLE, ReadText, int)>);
static_assert(
    std::is_same_v<decltype(&oapiWriteScenario_float), void (*)(FILEHANDLE, ReadText, double)>);
static_assert(
    std::is_same_v<decltype(&VESSEL2::clbkConsumeBufferedKey), int (VESSEL2::*)(Key, bool, char*)>);
#if defined(KYR2_SDK_SHAPE_WINDOWS)
// GetClassName, which the Windows headers' macro turns into GetClassNameA.
static_assert(std::is_same_v<decltype(&VESSEL::GetClassName), char* (VESSEL::*)() const>);
#endif
