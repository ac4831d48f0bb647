#include "dravek.h"

#include <Orbitersdk.h>

#include "dravek_tables.h"
#include "module_framework.h"

using namespace dravek;

static_assert(kComponentCount == 12, "one slot per rotation component");
static_assert(kThrusterCount == 20, "one handle per thruster");

const Dravek::ScenarioLine Dravek::kScenarioLines[] = {
    {"DEPLOY", &Dravek::deployStatus, &Dravek::deployProgress},
    {"AERIAL", &Dravek::aerialStatus, &Dravek::aerialProgress},
    {"SPROTATE", nullptr, &Dravek::trackState},
};

Dravek::Dravek(OBJHANDLE hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {
    exhaustTexture = oapiRegisterExhaustTexture("Exhaust_atsmb");
}

Dravek::~Dravek() {
    for (MGROUP_ROTATE* component : components) delete component;
}

void Dravek::clbkSetClassCaps(FILEHANDLE) {
    SetSize(kSize);
    SetEmptyMass(kEmptyMass);
    SetCameraOffset(kCameraOffset);
    SetTouchdownPoints(kTouchdownPoints[0], kTouchdownPoints[1], kTouchdownPoints[2]);
    EnableTransponder(true);
    InitNavRadios(kNavRadios);
    SetRotDrag(kRotDrag);
    for (const DockRow& dock : kDocks) CreateDock(dock.pos, dock.dir, dock.rot);
    propellant =
        CreatePropellantResource(kPropellantMaxMass, kPropellantInitialMass, kPropellantEfficiency);
    ThrusterHandles thrusters = {};
    DefineEngines(thrusters);
    DefineReactionControl(thrusters);
    AddMesh(oapiLoadMeshGlobal(kMeshName));
    DefineAnimations();
    SetCW(kCW.zPos, kCW.zNeg, kCW.x, kCW.y);
    SetCrossSections(kCrossSections);
    SetPMI(kPMI);
}

void Dravek::DefineEngines(ThrusterHandles& thrusters) {
    mainThruster = thrusters[0] = CreateTableThruster(1);
    mainGroup = CreateTableGroup(1, thrusters);
    retroThruster = thrusters[1] = CreateTableThruster(2);
    retroGroup = CreateTableGroup(2, thrusters);
    AddTablePlumes(kEngineBlock.plumes.first, kEngineBlock.plumes.last, thrusters);
}

void Dravek::DefineReactionControl(ThrusterHandles& thrusters) {
    for (const DefinitionBlock& block : kReactionControlBlocks) {
        for (int number = block.thrusters.first; number <= block.thrusters.last; ++number) {
            thrusters[number - 1] = CreateTableThruster(number);
        }
        for (int number = block.groups.first; number <= block.groups.last; ++number) {
            CreateTableGroup(number, thrusters);
        }
        AddTablePlumes(block.plumes.first, block.plumes.last, thrusters);
    }
}

THRUSTER_HANDLE Dravek::CreateTableThruster(int number) const {
    const ThrusterRow& thruster = kThrusters[number - 1];
    return CreateThruster(thruster.pos, thruster.dir, thruster.maxThrust, propellant, kIsp, kIspRef,
                          kPressureRef);
}

THGROUP_HANDLE Dravek::CreateTableGroup(int number, ThrusterHandles& thrusters) const {
    const ThrusterGroupRow& group = kThrusterGroups[number - 1];
    THRUSTER_HANDLE members[2] = {};
    for (int i = 0; i < group.count; ++i) members[i] = thrusters[group.thrusters[i] - 1];
    return CreateThrusterGroup(members, group.count, group.type);
}

void Dravek::AddTablePlumes(int first, int last, ThrusterHandles& thrusters) const {
    for (int number = first; number <= last; ++number) {
        const ExhaustRow& plume = kExhausts[number - 1];
        AddExhaust(thrusters[plume.thruster - 1], plume.length, plume.width, plume.pos, plume.dir,
                   plume.texture == PlumeTexture::Module ? exhaustTexture : nullptr);
    }
}

void Dravek::DefineAnimations() {
    ANIMATIONCOMPONENT_HANDLE handles[kComponentSlots] = {};
    aerialAnim = CreateTableAnimation(kAntennaEntries.first, kAntennaEntries.end, handles);
    SetAnimation(aerialAnim, aerialProgress);
    deployAnim = CreateTableAnimation(kArrayEntries.first, kArrayEntries.end, handles);
    SetAnimation(deployAnim, deployProgress);
    trackAnim = CreateTableAnimation(kRotationEntries.first, kRotationEntries.end, handles);
    SetAnimation(trackAnim, trackState);
}

UINT Dravek::CreateTableAnimation(int firstEntry, int endEntry,
                                  ANIMATIONCOMPONENT_HANDLE (&handles)[kComponentSlots]) {
    const UINT anim = CreateAnimation(kAnimationInitialState);
    for (int entry = firstEntry; entry < endEntry; ++entry) {
        const RotationRow& row = kComponents[entry];
        // The host keeps the group list and reads it only.
        components[entry] =
            new MGROUP_ROTATE(kMesh, const_cast<UINT*>(row.groups.groups), row.groups.count,
                              row.ref, row.axis, static_cast<float>(row.angle * kyr2::kDegree));
        handles[entry] = AddAnimationComponent(
            anim, 0, 1, components[entry], row.parent == kNoParent ? nullptr : handles[row.parent]);
    }
    return anim;
}

void Dravek::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    for (const ScenarioLine& line : kScenarioLines) {
        if (line.status != nullptr) {
            kyr2::WriteMechanismLine(scn, line.key, this->*line.status, this->*line.value);
        } else {
            oapiWriteScenario_float(scn, line.key, this->*line.value);
        }
    }
}

void Dravek::clbkLoadStateEx(FILEHANDLE scn, void* status) {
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
    SetAnimation(aerialAnim, aerialProgress);
    SetAnimation(trackAnim, trackState);
}

void Dravek::clbkPostStep(double, double simdt, double) {
    kyr2::UpdateSunDirection(*this, kRotationAxes, sunLocal, sunDistance, sunOffAxis);
    if (Antenna().Advance(kAntennaRate, simdt)) SetAnimation(aerialAnim, aerialProgress);
    if (Arrays().Advance(kArrayRate, simdt, trackState == kRotationRest)) {
        SetAnimation(deployAnim, deployProgress);
    }
    if (deployStatus == kyr2::Open) {
        trackTarget =
            kyr2::ComputeTarget(sunLocal, sunDistance, sunOffAxis, kRotationAxes, trackState);
    }
    if (kyr2::Slew(trackState, trackTarget, kRotationRate, simdt)) {
        SetAnimation(trackAnim, trackState);
    }
}

int Dravek::clbkConsumeBufferedKey(DWORD key, bool down, char* keystate) {
    if (!kyr2::KeyCounts(down, keystate)) return 0;
    if (key == OAPI_KEY_G) {
        Antenna().Toggle();
        return 1;
    }
    if (key == OAPI_KEY_K) {
        Arrays().Toggle();
        trackTarget = kRotationRest;
        return 1;
    }
    return 0;
}

KYR2_VESSEL_MODULE(Dravek)
KYR2_EMPTY_MODULE_HOOKS()
