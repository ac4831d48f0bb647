// GetModuleVersion, as the SDK's static library gives it to every plug-in:
// the host's date code of the modules' build date, taken on the first call
// and kept.
#include <Orbitersdk.h>

DLLCLBK int GetModuleVersion() {
    static const int version = Date2Int("Apr 25 2006");
    return version;
}
