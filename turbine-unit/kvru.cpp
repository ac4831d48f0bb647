#include "kvru.h"

using namespace kvru;

const KVRU::AngleLine KVRU::kAngleLines[] = {{kAxis1Key, &KVRU::trackState1},
                                             {kAxis2Key, &KVRU::trackState2}};

KVRU::KVRU(OBJHANDLE hVessel, int flightModel) : Kyr2_OverShip(hVessel, flightModel) {}

KVRU::~KVRU() {
    for (MGROUP_ROTATE* component : components) delete component;
}

void KVRU::clbkSetClassCaps(FILEHANDLE) {
    SetSize(kSize);
    SetEmptyMass(kEmptyMass);
    SetCameraOffset(kCameraOffset);
    SetTouchdownPoints(kTouchdownPoints[0], kTouchdownPoints[1], kTouchdownPoints[2]);
    SetRotDrag(kRotDrag);
    SetCW(kCW[0], kCW[1], kCW[2], kCW[3]);
    SetCrossSections(kCrossSections);
    SetPMI(kPMI);
    EnableTransponder(true);
    InitNavRadios(kNavRadios);
    CreateDock(kDockPos, kDockDir, kDockRot);
    AddMesh(oapiLoadMeshGlobal(kMeshName));
    DefineAnimations();
}

void KVRU::DefineAnimations() {
    ANIMATIONCOMPONENT_HANDLE handles[kComponentCount] = {};
    trackAnim1 = CreateAnimation(kHomeAngle1);
    trackAnim2 = CreateAnimation(kHomeAngle2);
    AddComponents(0, kGimbalComponentCount, handles);
    SetAnimation(trackAnim1, trackState1);
    SetAnimation(trackAnim2, trackState2);
    deployAnim = CreateAnimation(kUnfolded);
    AddComponents(kGimbalComponentCount, kComponentCount, handles);
    SetAnimation(deployAnim, deployProgress);
}

void KVRU::AddComponents(size_t first, size_t end, ANIMATIONCOMPONENT_HANDLE* handles) {
    for (size_t row = first; row < end; ++row) {
        const RotationComponent& c = kComponents[row];
        components[row] = new MGROUP_ROTATE(0, c.groups.index, c.groups.count, c.ref, c.axis,
                                            static_cast<float>(c.angle * kyr2::kDegree));
        handles[row] =
            AddAnimationComponent(AnimationId(c.animation), c.state0, c.state1, components[row],
                                  c.parent == 0 ? nullptr : handles[c.parent - 1]);
    }
}

UINT KVRU::AnimationId(Animation animation) const {
    switch (animation) {
        case Animation::Tracking1:
            return trackAnim1;
        case Animation::Tracking2:
            return trackAnim2;
        case Animation::Deploy:
            break;
    }
    return deployAnim;
}

void KVRU::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    kyr2::WriteMechanismLine(scn, kDeployKey, deployStatus, deployProgress);
    for (const AngleLine& line : kAngleLines)
        oapiWriteScenario_float(scn, line.key, this->*line.angle);
}

void KVRU::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        if (!ReadOwnLine(line)) ParseScenarioLineEx(line, status);
    }
    SetAnimation(trackAnim1, trackState1);
    SetAnimation(trackAnim2, trackState2);
    SetAnimation(deployAnim, deployProgress);
}

bool KVRU::ReadOwnLine(const char* line) {
    if (const char* value = kyr2::MatchKey(line, kDeployKey)) {
        kyr2::ParseMechanismValue(value, deployStatus, deployProgress);
        return true;
    }
    for (const AngleLine& angle : kAngleLines) {
        if (const char* value = kyr2::MatchKey(line, angle.key)) {
            kyr2::ParseDoubleValue(value, this->*angle.angle);
            return true;
        }
    }
    return false;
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
        // At the Sun's centre there is no direction to follow: axis 2 holds, as axis 1 does.
        trackTarget2 = sunDistance > 0 ? kyr2::ComputeElevationTarget(sunLocal, sunDistance,
                                                                      kGimbalAxes.tracking)
                                       : trackState2;
    }
    if (kyr2::Slew(trackState1, trackTarget1, kAxis1Rate, simdt)) {
        SetAnimation(trackAnim1, trackState1);
    }
    if (kyr2::SlewClamped(trackState2, trackTarget2, kAxis2Rate, simdt)) {
        SetAnimation(trackAnim2, trackState2);
    }
}

void KVRU::CommandDeploy(int command) {
    if (command == kOpenCommand) {
        deployStatus = kyr2::Opening;
    } else if (command == kCloseCommand) {
        deployStatus = kyr2::Closing;
    }
    trackTarget1 = kHomeAngle1;
    trackTarget2 = kHomeAngle2;
}

KYR2_VESSEL_MODULE(KVRU)
KYR2_EMPTY_MODULE_HOOKS()
