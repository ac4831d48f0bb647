// The right section of the power platform: a folding radiator assembly
// (key D) that turns about an axis parallel to the section's z axis to follow
// the Sun while it is unfolded.
#pragma once

#include <Orbitersdk.h>

#include "module_framework.h"
#include "tav_r1_tables.h"

class Tav_R1 final : public VESSEL2 {
public:
    Tav_R1(OBJHANDLE hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {}
    Tav_R1(const Tav_R1&) = delete;
    Tav_R1& operator=(const Tav_R1&) = delete;

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    void clbkPostStep(double simt, double simdt, double mjd) override;
    int clbkConsumeBufferedKey(kyr2::KeyCode key, bool down, char* keystate) override;

private:
    static constexpr int kComponentSlots = 8;

    // The radiators, then their rotation: saved and read in this order.
    static const kyr2::ScenarioLine<Tav_R1> kScenarioLines[2];

    kyr2::DeployableMechanism Radiators() { return {deployStatus, deployProgress}; }

    void DefineAnimations();

    // Components 1 to 7 unfold the radiators, 8 turns them; owned, created
    // in clbkSetClassCaps.
    kyr2::RotationSlots<kComponentSlots> components;
    // The radiators' rotation about z, towards the Sun while they are unfolded.
    kyr2::SunTracker radiatorRotation{tav_r1::kRadiatorRotation};
    UINT deployAnim = 0;
    double deployProgress = 1.0;
    kyr2::MechStatus deployStatus = kyr2::Open;
};
