/*
 * Folds a radiator assembly on key D and turns it after the Sun while it is unfolded. The two
 * motions are separate animations on one mesh, tied together in clbkPostStep: folding waits until
 * the rotation is back at rest, and Sun targets are set while the status is Open.
 */
#include "tav_r1.h"

#include <Orbitersdk.h>

#include "module_framework.h"
#include "tav_r1_tables.h"

using namespace tav_r1;

// kComponentSlots is private to the class, so its value is written out here; a row added to
// kComponents needs both numbers changed.
static_assert(kComponentCount == 8, "one slot per rotation component");

const kyr2::ScenarioLine<Tav_R1> Tav_R1::kScenarioLines[] = {
    {"DEPLOY", &Tav_R1::deployStatus, &Tav_R1::deployProgress},
    {"RADROTATE", &Tav_R1::radiatorRotation},
};

void Tav_R1::clbkSetClassCaps(FILEHANDLE) {
    kyr2::DefineBody(*this, kBody);
    for (const kyr2::DockRow& dock : kDocks) CreateDock(dock.pos, dock.dir, dock.rot);
    AddMesh(oapiLoadMeshGlobal(kMeshName));
    DefineAnimations();
}

void Tav_R1::DefineAnimations() {
    ANIMATIONCOMPONENT_HANDLE handles[kComponentSlots] = {};
    deployAnim = CreateAnimation(kDeployInitialState);
    kyr2::AddRotations(*this, deployAnim, kMesh, kComponents, kDeployRows, components, handles);
    SetAnimation(deployAnim, deployProgress);
    radiatorRotation.trackAnim = CreateAnimation(kRotationInitialState);
    kyr2::AddRotations(*this, radiatorRotation.trackAnim, kMesh, kComponents, kRotationRows,
                       components, handles);
    SetAnimation(radiatorRotation.trackAnim, radiatorRotation.trackState);
}

void Tav_R1::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    kyr2::WriteScenarioLines(*this, scn, kScenarioLines);
}

void Tav_R1::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    kyr2::ReadScenarioBlock(*this, scn, status, kScenarioLines);
    SetAnimation(deployAnim, deployProgress);
    SetAnimation(radiatorRotation.trackAnim, radiatorRotation.trackState);
}

void Tav_R1::clbkPostStep(double, double simdt, double) {
    radiatorRotation.UpdateSunDirection(*this);
    if (deployStatus == kyr2::Open) radiatorRotation.ComputeTarget();
    // AtRest is tested before Slew moves the assembly, so folding begins in the step after it gets
    // home. At 0.04 per second a full run takes 25 s; when unfolding, the base turns during the
    // first 5 s (states 0 to 0.2) and the panels during the other 20 s.
    if (Radiators().Moving() &&
        Radiators().Advance(kDeployRate, simdt, radiatorRotation.AtRest())) {
        SetAnimation(deployAnim, deployProgress);
    }
    if (radiatorRotation.Slew(simdt)) {
        SetAnimation(radiatorRotation.trackAnim, radiatorRotation.trackState);
    }
}

int Tav_R1::clbkConsumeBufferedKey(kyr2::KeyCode key, bool down, char* keystate) {
    if (!kyr2::KeyCounts(down, keystate) || key != OAPI_KEY_D) return 0;
    Radiators().Toggle();
    radiatorRotation.ReturnToRest();
    return 1;
}

KYR2_VESSEL_MODULE(Tav_R1)
KYR2_EMPTY_MODULE_HOOKS()
