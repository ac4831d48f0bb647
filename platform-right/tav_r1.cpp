#include "tav_r1.h"

#include <Orbitersdk.h>

#include "module_framework.h"
#include "tav_r1_tables.h"

using namespace tav_r1;

static_assert(kComponentCount == 8, "one slot per rotation component");

const Tav_R1::ScenarioLine Tav_R1::kScenarioLines[] = {
    {"DEPLOY", &Tav_R1::deployStatus, &Tav_R1::deployProgress},
    {"RADROTATE", nullptr, &Tav_R1::radState},
};

Tav_R1::~Tav_R1() {
    for (MGROUP_ROTATE* component : components) delete component;
}

void Tav_R1::clbkSetClassCaps(FILEHANDLE) {
    SetSize(kSize);
    SetEmptyMass(kEmptyMass);
    SetCameraOffset(kCameraOffset);
    SetTouchdownPoints(kTouchdownPoints[0], kTouchdownPoints[1], kTouchdownPoints[2]);
    SetRotDrag(kRotDrag);
    SetCW(kCW.zPos, kCW.zNeg, kCW.x, kCW.y);
    SetCrossSections(kCrossSections);
    SetPMI(kPMI);
    EnableTransponder(true);
    InitNavRadios(kNavRadios);
    for (const DockRow& dock : kDocks) CreateDock(dock.pos, dock.dir, dock.rot);
    AddMesh(oapiLoadMeshGlobal(kMeshName));
    DefineAnimations();
}

void Tav_R1::DefineAnimations() {
    ANIMATIONCOMPONENT_HANDLE handles[kComponentSlots] = {};
    deployAnim = CreateAnimation(kDeployInitialState);
    AddTableComponents(deployAnim, kDeploySlots.first, kDeploySlots.end, handles);
    SetAnimation(deployAnim, deployProgress);
    radAnim = CreateAnimation(kRotationInitialState);
    AddTableComponents(radAnim, kRotationSlots.first, kRotationSlots.end, handles);
    SetAnimation(radAnim, radState);
}

void Tav_R1::AddTableComponents(UINT anim, int firstSlot, int endSlot,
                                ANIMATIONCOMPONENT_HANDLE (&handles)[kComponentSlots]) {
    for (int slot = firstSlot; slot < endSlot; ++slot) {
        const RotationRow& row = kComponents[slot];
        // The host keeps the group list and reads it only.
        components[slot] =
            new MGROUP_ROTATE(kMesh, const_cast<UINT*>(row.groups.groups), row.groups.count,
                              row.ref, row.axis, static_cast<float>(row.angle * kyr2::kDegree));
        handles[slot] =
            AddAnimationComponent(anim, row.state0, row.state1, components[slot],
                                  row.parent == kNoParent ? nullptr : handles[row.parent]);
    }
}

void Tav_R1::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    for (const ScenarioLine& line : kScenarioLines) {
        if (line.status != nullptr) {
            kyr2::WriteMechanismLine(scn, line.key, this->*line.status, this->*line.value);
        } else {
            oapiWriteScenario_float(scn, line.key, this->*line.value);
        }
    }
}

void Tav_R1::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* text = nullptr;
    while (oapiReadScenario_nextline(scn, text)) {
        bool known = false;
        for (const ScenarioLine& line : kScenarioLines) {
            const char* value = kyr2::MatchKey(text, line.key);
            if (value == nullptr) continue;
            if (line.status != nullptr) {
                kyr2::ParseMechanismValue(value, this->*line.status, this->*line.value);
            } else {
                kyr2::ParseDoubleValue(value, this->*line.value);
            }
            known = true;
            break;
        }
        if (!known) ParseScenarioLineEx(text, status);
    }
    SetAnimation(deployAnim, deployProgress);
    SetAnimation(radAnim, radState);
}

void Tav_R1::clbkPostStep(double, double simdt, double) {
    kyr2::UpdateSunDirection(*this, kRotationAxes, sunLocal, sunDistance, sunOffAxis);
    if (deployStatus == kyr2::Open) {
        radTarget = kyr2::ComputeTarget(sunLocal, sunDistance, sunOffAxis, kRotationAxes, radState);
    }
    if (Radiators().Advance(kDeployRate, simdt, radState == kRotationRest)) {
        SetAnimation(deployAnim, deployProgress);
    }
    if (kyr2::Slew(radState, radTarget, kRotationRate, simdt)) SetAnimation(radAnim, radState);
}

int Tav_R1::clbkConsumeBufferedKey(DWORD key, bool down, char* keystate) {
    if (!kyr2::KeyCounts(down, keystate) || key != OAPI_KEY_D) return 0;
    Radiators().Toggle();
    radTarget = kRotationRest;
    return 1;
}

KYR2_VESSEL_MODULE(Tav_R1)
KYR2_EMPTY_MODULE_HOOKS()
