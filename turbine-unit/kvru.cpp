#include "kvru.h"

using namespace kvru;

const kyr2::ScenarioLine<KVRU> KVRU::kScenarioLines[] = {
    {kDeployKey, &KVRU::deployStatus, &KVRU::deployProgress},
    {kAxis1Key, nullptr, &KVRU::trackState1},
    {kAxis2Key, nullptr, &KVRU::trackState2},
};

KVRU::KVRU(OBJHANDLE hVessel, int flightModel) : Kyr2_OverShip(hVessel, flightModel) {}

void KVRU::clbkSetClassCaps(FILEHANDLE) {
    kyr2::DefineBody(*this, kBody);
    CreateDock(kDock.pos, kDock.dir, kDock.rot);
    AddMesh(oapiLoadMeshGlobal(kMeshName));
    DefineAnimations();
}

void KVRU::DefineAnimations() {
    ANIMATIONCOMPONENT_HANDLE handles[kComponentCount] = {};
    trackAnim1 = CreateAnimation(kHomeAngle1);
    trackAnim2 = CreateAnimation(kHomeAngle2);
    kyr2::AddRotations(*this, trackAnim1, kMesh, kComponents, kAxis1Rows, components, handles);
    kyr2::AddRotations(*this, trackAnim2, kMesh, kComponents, kAxis2Rows, components, handles);
    SetAnimation(trackAnim1, trackState1);
    SetAnimation(trackAnim2, trackState2);
    deployAnim = CreateAnimation(kUnfolded);
    kyr2::AddRotations(*this, deployAnim, kMesh, kComponents, kDeployRows, components, handles);
    SetAnimation(deployAnim, deployProgress);
}

void KVRU::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    kyr2::WriteScenarioLines(*this, scn, kScenarioLines);
}

void KVRU::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    kyr2::ReadScenarioBlock(*this, scn, status, kScenarioLines);
    SetAnimation(trackAnim1, trackState1);
    SetAnimation(trackAnim2, trackState2);
    SetAnimation(deployAnim, deployProgress);
}

bool KVRU::GimbalAtHome() const {
    return trackState1 == kHomeAngle1 && trackState2 == kHomeAngle2;
}

void KVRU::clbkPostStep(double, double simdt, double) {
    if (kyr2::DeployableMechanism{deployStatus, deployProgress}.Advance(kDeployRate, simdt,
                                                                        GimbalAtHome())) {
        SetAnimation(deployAnim, deployProgress);
    }
    kyr2::UpdateSunDirection(*this, kGimbalAxes, sunLocal, sunDistance, sunOffAxis);
    if (deployStatus == kyr2::Open) {
        trackTarget1 =
            kyr2::ComputeTarget(sunLocal, sunDistance, sunOffAxis, kGimbalAxes, trackState1);
        trackTarget2 =
            kyr2::ComputeElevationTarget(sunLocal, sunDistance, kGimbalAxes.tracking, trackState2);
    }
    if (kyr2::Slew(trackState1, trackTarget1, kAxis1Rate, simdt)) {
        SetAnimation(trackAnim1, trackState1);
    }
    if (kyr2::SlewClamped(trackState2, trackTarget2, kAxis2Rate, simdt)) {
        SetAnimation(trackAnim2, trackState2);
    }
}

void KVRU::CommandDeploy(int command) {
    if (command == kyr2::kOpenCommand) {
        deployStatus = kyr2::Opening;
    } else if (command == kyr2::kCloseCommand) {
        deployStatus = kyr2::Closing;
    }
    trackTarget1 = kHomeAngle1;
    trackTarget2 = kHomeAngle2;
}

KYR2_VESSEL_MODULE(KVRU)
KYR2_EMPTY_MODULE_HOOKS()
