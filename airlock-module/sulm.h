// The airlock module: a short module with a dock at each end, an antenna
// that unfolds by itself once the vessel exists, an airlock hatch on key G,
// and a crew that leaves and comes aboard through the airlock. It shows
// what happened in one message line, copied to the host's debug line while
// the vessel has the focus.
#pragma once

#include <Orbitersdk.h>

#include <cstdint>

#include "crew_manager.h"
#include "module_framework.h"

class sulm final : public VESSEL2 {
public:
    sulm(OBJHANDLE hVessel, int flightmodel);
    sulm(const sulm&) = delete;
    sulm& operator=(const sulm&) = delete;

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    void clbkPostCreation() override;
    void clbkFocusChanged(bool getfocus, OBJHANDLE hNewVessel, OBJHANDLE hOldVessel) override;
    void clbkPostStep(double simt, double simdt, double mjd) override;
    void clbkVisualCreated(VISHANDLE vis, int refcount) override;
    int clbkConsumeBufferedKey(kyr2::KeyCode key, bool down, char* keystate) override;

private:
    static constexpr size_t kMessageRoom = 256;  // bytes

    // Unfolds once, by itself; a moving status of any value runs up to open.
    kyr2::DeployableMechanism Antenna() { return {antennaStatus, antennaProgress}; }
    // Key G moves it, together with the crew's airlock state; it has no line.
    kyr2::DeployableMechanism Hatch() { return {hatchStatus, hatchProgress}; }

    // Creates the antenna's and then the hatch's animation with their
    // components, whose transforms every airlock module of the process shares.
    void DefineAnimations();
    void SetMessage(const char* text);
    void ShowArrival(int arrival);
    void ApplyCrashRule();
    void SendMemberOut();
    void ToggleAirlock();
    void FlipCrewAirlock();

    kyr2::MechStatus antennaStatus = kyr2::Closed;
    kyr2::MechStatus hatchStatus = kyr2::Closed;
    kyr2::CrewManager crew;
    int32_t evaSelection = 0;  // roster position of the member key E sends out
    int32_t crewInitResult = 0;
    char messageLine[kMessageRoom] = {};
    UINT antennaAnim = 0;
    UINT hatchAnim = 0;
    double antennaProgress = 0;
    double hatchProgress = 0;
};
