/*
 * Turns a node towards the Sun while the platform is open and passes fold orders on to vessels
 * docked at its side ports. clbkSetClassCaps creates the ports and the node animation that the
 * later callbacks use. The key sets a new fold direction and sends the node home; clbkPostStep
 * then does the moving, a little each step.
 */
#include "tav_l3.h"

#include "tav_l3_tables.h"

using namespace tav_l3;

const kyr2::ScenarioLine<Tav_L3> Tav_L3::kScenarioLines[] = {
    {kDeployKey, &Tav_L3::deployStatus, &Tav_L3::deployProgress},
    {kNodeAngleKey, &Tav_L3::node},
};

Tav_L3::Tav_L3(OBJHANDLE hVessel, int flightModel) : Kyr2_OverShip(hVessel, flightModel) {}

void Tav_L3::clbkSetClassCaps(FILEHANDLE) {
    kyr2::DefineBody(*this, kBody);

    const kyr2::DockRow& forward = kDocks[kForwardPort];
    CreateDock(forward.pos, forward.dir, forward.rot);
    const kyr2::DockRow& plusZ = kDocks[kSidePortPlusZ];
    sideDockPlusZ = CreateDock(plusZ.pos, plusZ.dir, plusZ.rot);
    const kyr2::DockRow& minusZ = kDocks[kSidePortMinusZ];
    sideDockMinusZ = CreateDock(minusZ.pos, minusZ.dir, minusZ.rot);

    const UINT mesh = AddMesh(oapiLoadMeshGlobal(kMeshName));

    ANIMATIONCOMPONENT_HANDLE handles[1] = {};
    // The animation starts at the rest angle, the pose the mesh is modelled in, so a trackState of
    // 0.75 against a rest of 0.5 shows the node a quarter turn (90 degrees) away.
    node.trackAnim = CreateAnimation(kNodeRotation.restAngle);
    kyr2::AddRotations(*this, node.trackAnim, mesh, kComponents, kNodeRows, components, handles);
    SetAnimation(node.trackAnim, node.trackState);
}

void Tav_L3::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    kyr2::WriteScenarioLines(*this, scn, kScenarioLines);
}

void Tav_L3::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    kyr2::ReadScenarioBlock(*this, scn, status, kScenarioLines);
    SetAnimation(node.trackAnim, node.trackState);
}

void Tav_L3::clbkPostStep(double, double simdt, double) {
    sideMatePlusZ = GetDockStatus(sideDockPlusZ);
    sideMateMinusZ = GetDockStatus(sideDockMinusZ);
    if (FoldSequence().Moving()) FoldSequence().Advance(kFoldRate, simdt, node.AtRest());
    node.UpdateSunDirection(*this);
    // No Sun target is set unless the platform is open, so the rest target given by the key stands
    // during a fold.
    if (deployStatus == kyr2::Open) node.ComputeTarget();
    if (node.Slew(simdt)) SetAnimation(node.trackAnim, node.trackState);
}

int Tav_L3::clbkConsumeBufferedKey(kyr2::KeyCode key, bool down, char* keystate) {
    if (!kyr2::KeyCounts(down, keystate) || key != OAPI_KEY_D) return 0;
    FoldSequence().Toggle();
    node.ReturnToRest();
    // The status is read after Toggle, so the units get the new direction. Before the first step
    // both mates are null and nothing is sent.
    SendDeployCommand(deployStatus == kyr2::Closing ? kyr2::kCloseCommand : kyr2::kOpenCommand);
    return 1;
}

void Tav_L3::SendDeployCommand(int command) {
    for (OBJHANDLE mate : {sideMatePlusZ, sideMateMinusZ}) {
        if (mate == nullptr) continue;
        VESSEL* vessel = oapiGetVesselInterface(mate);
        if (vessel == nullptr) continue;
        const char* className = vessel->GetClassName();
        if (className == nullptr || kyr2::MatchKey(className, kTurbineUnitClass) == nullptr)
            continue;
        // A vessel of that name whose object is not one of the station's
        // modules is skipped.
        if (Kyr2_OverShip* unit = kyr2::AsOverShip(vessel)) unit->CommandDeploy(command);
    }
}

KYR2_VESSEL_MODULE(Tav_L3)
KYR2_EMPTY_MODULE_HOOKS()
