// A broken plug-in for the host's tests: it exports ovcInit but no ovcExit.
#include <Orbitersdk.h>

DLLCLBK VESSEL* ovcInit(OBJHANDLE, int) {
    return nullptr;
}
