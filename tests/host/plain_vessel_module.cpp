// A plug-in for the host's tests whose vessels are plain VESSELs, as an older
// add-on's are: without the callbacks, the host reads and writes their
// scenario lines itself.
#include <Orbitersdk.h>

DLLCLBK VESSEL* ovcInit(OBJHANDLE vessel, int flightModel) {
    return new VESSEL(vessel, flightModel);
}

DLLCLBK void ovcExit(VESSEL* vessel) {
    delete vessel;
}
