/*
 * Runs the turbine unit's gimbal and concentrator through set-up, saving, loading and each time
 * step. CommandDeploy only records the wanted motion and sends both axes to rest; clbkPostStep
 * then carries it out over the following steps. The pose is held in the two track states and
 * deployProgress, and the mesh shows a change only once SetAnimation has passed it on.
 */
#include "kvru.h"

using namespace kvru;

const kyr2::ScenarioLine<KVRU> KVRU::kScenarioLines[] = {
    {kDeployKey, &KVRU::deployStatus, &KVRU::deployProgress},
    {kAxis1Key, &KVRU::gimbalAxis1},
    {kAxis2Key, &KVRU::gimbalAxis2},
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
    // The state given to CreateAnimation is the one the mesh file is modelled in, so the mesh has
    // to show the gimbal at home and the concentrator unfolded.
    gimbalAxis1.trackAnim = CreateAnimation(kHomeAngle1);
    gimbalAxis2.trackAnim = CreateAnimation(kHomeAngle2);
    kyr2::AddRotations(*this, gimbalAxis1.trackAnim, kMesh, kComponents, kAxis1Rows, components,
                       handles);
    kyr2::AddRotations(*this, gimbalAxis2.trackAnim, kMesh, kComponents, kAxis2Rows, components,
                       handles);
    SetAnimation(gimbalAxis1.trackAnim, gimbalAxis1.trackState);
    SetAnimation(gimbalAxis2.trackAnim, gimbalAxis2.trackState);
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
    // Reading the scenario changes only the members, so the animations are brought into line here.
    SetAnimation(gimbalAxis1.trackAnim, gimbalAxis1.trackState);
    SetAnimation(gimbalAxis2.trackAnim, gimbalAxis2.trackState);
    SetAnimation(deployAnim, deployProgress);
}

bool KVRU::GimbalAtHome() const {
    return gimbalAxis1.AtRest() && gimbalAxis2.AtRest();
}

void KVRU::clbkPostStep(double, double simdt, double) {
    // The gimbal is tested before it slews below, so an arrival home in this step counts from the
    // next one.
    if (Concentrator().Moving() && Concentrator().Advance(kDeployRate, simdt, GimbalAtHome())) {
        SetAnimation(deployAnim, deployProgress);
    }
    gimbalAxis1.UpdateSunDirection(*this);
    if (deployStatus == kyr2::Open) {
        gimbalAxis1.ComputeTarget();
        // Axis 2's target is worked out from axis 1, which therefore has to be updated first.
        gimbalAxis2.ComputeTarget(gimbalAxis1);
    }
    if (gimbalAxis1.Slew(simdt)) SetAnimation(gimbalAxis1.trackAnim, gimbalAxis1.trackState);
    if (gimbalAxis2.Slew(simdt)) SetAnimation(gimbalAxis2.trackAnim, gimbalAxis2.trackState);
}

void KVRU::CommandDeploy(int command) {
    if (command == kyr2::kOpenCommand) {
        deployStatus = kyr2::Opening;
    } else if (command == kyr2::kCloseCommand) {
        deployStatus = kyr2::Closing;
    }
    // With the status at Opening or Closing, clbkPostStep computes no Sun targets, so these rest
    // targets stand while the axes slew home.
    gimbalAxis1.ReturnToRest();
    gimbalAxis2.ReturnToRest();
}

KYR2_VESSEL_MODULE(KVRU)
KYR2_EMPTY_MODULE_HOOKS()
