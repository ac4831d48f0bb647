// VESSEL: the host's own scenario lines, and the VESSEL2 callbacks' default
// behaviour (save and load the host's lines; ignore everything else).
#include "interface/vessel_access.h"
#include "scenario/world_scenario.h"

using kyr2host::LookUpVessel;
using kyr2host::ScenarioReader;
using kyr2host::ScenarioWriter;

// The call is recorded before scn is checked, so a handle without a writer still leaves its
// record. Nothing is written unless both the vessel and the writer are found.
void VESSEL::SaveDefaultState(FILEHANDLE scn) const {
    auto self = LookUpVessel(vessel_);
    self.Record("SaveDefaultState", {});
    ScenarioWriter* writer = ScenarioWriter::Find(scn);
    if (self && writer != nullptr) kyr2host::WriteDefaultState(*self.world, *self.vessel, *writer);
}

// Inside clbkLoadStateEx the line goes into the state being read, and a line
// the host cannot take stops the scenario's load; at any other time it takes
// effect at once, and one it cannot take is logged.
void VESSEL::ParseScenarioLineEx(char* line, void* status) const {
    auto self = LookUpVessel(vessel_);
    // Recorded ahead of the checks below, with a null line as an empty string, since no string can
    // be built from a null pointer.
    if (kyr2host::World* recorder = kyr2host::RecordingWorld(self.world)) {
        recorder->Record("ParseScenarioLineEx", {}, {line != nullptr ? line : ""});
    }
    (void)status;
    if (!self || line == nullptr) return;
    // The vessel has a reader while its state is being read: the line then goes into that reader's
    // state, and Apply is not called here.
    if (ScenarioReader* reader = self.vessel->reader) {
        if (!kyr2host::ParseHostLine(*self.world, *self.vessel, reader->state(), line)) {
            reader->MarkBad();
        }
        return;
    }
    // Without a reader, a temporary state takes this single line and is applied at once.
    kyr2host::VesselLoadState state(*self.vessel, self.world->planet());
    if (!kyr2host::ParseHostLine(*self.world, *self.vessel, state, line)) {
        self.world->Log(kyr2host::BadLineMessage(*self.vessel, line));
    }
    state.Apply(*self.vessel);
    // Linking works on the vessel as Apply left it, hence the order.
    self.world->LinkPendingDocks({self.vessel});
}

VESSEL2::VESSEL2(OBJHANDLE hVessel, int fmodel) : VESSEL(hVessel, fmodel) {
    version_ = 1;
}

void VESSEL2::clbkSetClassCaps(FILEHANDLE) {}
// An override replaces this body, so it has to call SaveDefaultState itself to keep the host's
// lines.
void VESSEL2::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
}
// Hands each line that oapiReadScenario_nextline delivers to ParseScenarioLineEx. An override that
// reads its own lines has to pass the others on the same way, or the host's values in them are
// lost.
void VESSEL2::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) ParseScenarioLineEx(line, status);
}
void VESSEL2::clbkSetStateEx(const void*) {}
void VESSEL2::clbkPostCreation() {}
void VESSEL2::clbkFocusChanged(bool, OBJHANDLE, OBJHANDLE) {}
void VESSEL2::clbkPreStep(double, double, double) {}
void VESSEL2::clbkPostStep(double, double, double) {}
bool VESSEL2::clbkPlaybackEvent(double, double, const char*, const char*) {
    return false;
}
void VESSEL2::clbkVisualCreated(VISHANDLE, int) {}
void VESSEL2::clbkVisualDestroyed(VISHANDLE, int) {}
void VESSEL2::clbkDrawHUD(int, const HUDPAINTSPEC*, HDC) {}
void VESSEL2::clbkRCSMode(int) {}
void VESSEL2::clbkADCtrlMode(DWORD) {}
void VESSEL2::clbkHUDMode(int) {}
void VESSEL2::clbkMFDMode(int, int) {}
void VESSEL2::clbkNavMode(int, bool) {}
void VESSEL2::clbkDockEvent(int, OBJHANDLE) {}
void VESSEL2::clbkAnimate(double) {}
// Zero means that the key was not consumed and is left to the simulator's own handling.
int VESSEL2::clbkConsumeDirectKey(char*) {
    return 0;
}
int VESSEL2::clbkConsumeBufferedKey(DWORD, bool, char*) {
    return 0;
}
bool VESSEL2::clbkLoadGenericCockpit() {
    return false;
}
bool VESSEL2::clbkLoadPanel(int) {
    return false;
}
bool VESSEL2::clbkPanelMouseEvent(int, int, int, int) {
    return false;
}
bool VESSEL2::clbkPanelRedrawEvent(int, int, SURFHANDLE) {
    return false;
}
bool VESSEL2::clbkLoadVC(int) {
    return false;
}
bool VESSEL2::clbkVCMouseEvent(int, int, VECTOR3&) {
    return false;
}
bool VESSEL2::clbkVCRedrawEvent(int, int, SURFHANDLE) {
    return false;
}
