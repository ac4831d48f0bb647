// Set-up, scenario lines and messages of the airlock module.
#include "sulm.h"

#include <cstdio>

#include "sulm_animations.h"
#include "sulm_tables.h"

using namespace kyr2_sulm;

sulm::sulm(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel) {
    CreateAnimations(*this, antennaAnim, hatchAnim);
    // A new vessel's antenna starts unfolding at once.
    antennaStatus = kyr2::ToggledStatus(antennaStatus);
}

void sulm::clbkSetClassCaps(FILEHANDLE) {
    for (const DockSpec& dock : kDocks) CreateDock(dock.pos, dock.dir, dock.rot);
    SetSize(kSize);
    SetCameraOffset(kCameraOffset);
    SetMeshVisibilityMode(AddMesh(kMeshName), MESHVIS_ALWAYS);
    evaSelection = 0;

    // The calls after Init are made whatever it returned: a crew that is not
    // ready refuses them.
    crewInitResult = crew.Init(GetHandle());
    crew.DefineAirlock(kAirlockOpenAtSetUp, kBoxX1, kBoxX2, kBoxY1, kBoxY2, kBoxZ1, kBoxZ2);
    crew.SetAirlockExit(kExits[0].position, kExits[0].rotation);
    for (const MemberSpec& member : kDefaultCrew) {
        crew.AddMember(member.name, member.age, member.pulse, member.weight, member.role);
    }
    crew.SetSuitMesh(kSuitMesh);
}

void sulm::clbkPostCreation() {
    // Set-up left the airlock open; the hatch starts closed.
    FlipCrewAirlock();
}

void sulm::clbkVisualCreated(VISHANDLE, int) {
    if (crewInitResult == 1) {
        SetMessage(kKeysMessage);
    } else {
        std::snprintf(messageLine, sizeof messageLine,
                      crewInitResult == -999 ? kNotInstalledMessage : kCrewErrorMessage,
                      kCrewAddonAddress);
    }
}

void sulm::clbkFocusChanged(bool getfocus, OBJHANDLE, OBJHANDLE) {
    if (!getfocus) oapiDebugString()[0] = '\0';
}

void sulm::clbkSaveState(FILEHANDLE scn) {
    VESSEL2::clbkSaveState(scn);
    kyr2::WriteMechanismLine(scn, kAntennaKey, antennaStatus, antennaProgress);
    crew.SaveCrew(scn);
}

void sulm::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line;
    while (oapiReadScenario_nextline(scn, line)) {
        // The antenna's line goes on to the crew and the host as well.
        if (const char* value = kyr2::MatchKey(line, kAntennaKey)) {
            kyr2::ParseMechanismValue(value, antennaStatus, antennaProgress);
        }
        if (crew.LoadCrewLine(line) != 1) ParseScenarioLineEx(line, status);
    }
    SetAnimation(antennaAnim, antennaProgress);
}

void sulm::SetMessage(const char* text) {
    std::snprintf(messageLine, sizeof messageLine, "%s", text);
}

void sulm::FlipCrewAirlock() {
    crew.SetAirlockState(crew.GetAirlockState() == 0 ? 1 : 0);
}
