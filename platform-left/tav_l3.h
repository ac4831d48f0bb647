// The power platform's left section. Its node turns about the section's x
// axis to face the Sun while the platform is open; key D folds or unfolds the
// platform: the node first turns back to its rest angle, then the fold
// sequence runs as a timer, and the turbine units docked at the two side
// ports are told to fold or unfold with it.
#pragma once

#include <Orbitersdk.h>

#include "module_framework.h"
#include "tav_l3_tables.h"

class Tav_L3 final : public Kyr2_OverShip {
public:
    Tav_L3(OBJHANDLE hVessel, int flightModel);
    Tav_L3(const Tav_L3&) = delete;
    Tav_L3& operator=(const Tav_L3&) = delete;

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    void clbkPostStep(double simt, double simdt, double mjd) override;
    int clbkConsumeBufferedKey(kyr2::KeyCode key, bool down, char* keystate) override;

private:
    // Passes the command to the turbine units that the last step found at
    // the side ports, the +z port's first.
    void SendDeployCommand(int command);

    // The fold sequence, then the node angle: saved and read in this order.
    static const kyr2::ScenarioLine<Tav_L3> kScenarioLines[2];

    // The fold sequence has no animation: it only times the fold, and runs
    // while the node stands exactly at its rest angle.
    kyr2::DeployableMechanism FoldSequence() { return {deployStatus, deployProgress}; }

    double deployProgress = 1.0;  // fold sequence, 1 = unfolded
    kyr2::MechStatus deployStatus = kyr2::Open;
    DOCKHANDLE sideDockPlusZ = nullptr;
    DOCKHANDLE sideDockMinusZ = nullptr;
    OBJHANDLE sideMatePlusZ = nullptr;   // docked at sideDockPlusZ, refreshed every step
    OBJHANDLE sideMateMinusZ = nullptr;  // docked at sideDockMinusZ, refreshed every step
    kyr2::RotationSlots<1> components;   // the node's rotation
    // The node about x, towards the Sun while the platform is open.
    kyr2::SunTracker node{tav_l3::kNodeRotation};
};
