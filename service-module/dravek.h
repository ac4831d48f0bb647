// The service module: the station's propulsion module, with a main engine, a
// retro engine and eighteen reaction-control thrusters on one tank, an antenna
// (key G) and two folding solar-array wings (key K) that turn about the
// module's x axis to face the Sun while they are unfolded.
#pragma once

#include <Orbitersdk.h>

#include "dravek_tables.h"
#include "module_framework.h"

class Dravek final : public VESSEL2 {
public:
    Dravek(OBJHANDLE hVessel, int flightModel);
    Dravek(const Dravek&) = delete;
    Dravek& operator=(const Dravek&) = delete;

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    void clbkPostStep(double simt, double simdt, double mjd) override;
    int clbkConsumeBufferedKey(kyr2::KeyCode key, bool down, char* keystate) override;

private:
    static constexpr int kComponentSlots = 12;
    static constexpr int kThrusterSlots = 20;
    using ThrusterHandles = THRUSTER_HANDLE[kThrusterSlots];

    // The arrays, the antenna, then the arrays' rotation: saved and read in
    // this order.
    static const kyr2::ScenarioLine<Dravek> kScenarioLines[3];

    kyr2::DeployableMechanism Antenna() { return {aerialStatus, aerialProgress}; }
    kyr2::DeployableMechanism Arrays() { return {deployStatus, deployProgress}; }

    void DefineEngines(ThrusterHandles& thrusters);
    void DefineReactionControl(ThrusterHandles& thrusters);
    THRUSTER_HANDLE CreateTableThruster(int number) const;
    THGROUP_HANDLE CreateTableGroup(int number, ThrusterHandles& thrusters) const;
    void AddTablePlumes(int first, int last, ThrusterHandles& thrusters) const;
    void DefineAnimations();
    UINT CreateTableAnimation(kyr2::RowRange rows,
                              ANIMATIONCOMPONENT_HANDLE (&handles)[kComponentSlots]);

    UINT deployAnim = 0;
    UINT aerialAnim = 0;
    double deployProgress = 0.0;
    double aerialProgress = 0.0;
    SURFHANDLE exhaustTexture;
    PROPELLANT_HANDLE propellant;
    THRUSTER_HANDLE mainThruster;
    THRUSTER_HANDLE retroThruster;
    THGROUP_HANDLE mainGroup;
    THGROUP_HANDLE retroGroup;
    kyr2::MechStatus deployStatus = kyr2::Closed;
    kyr2::MechStatus aerialStatus = kyr2::Closed;
    // Entry 0 the antenna, 1 to 5 the +x wing, 6 to 10 the -x wing, 11 the
    // rotation of both wings; owned, created in clbkSetClassCaps.
    kyr2::RotationSlots<kComponentSlots> components;
    // Both wings' rotation about x, towards the Sun while they are unfolded.
    kyr2::SunTracker arrayRotation{dravek::kArrayRotation};
};
