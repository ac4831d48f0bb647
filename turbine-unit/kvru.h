// The solar turbine unit. A two-axis gimbal carries the whole structure and
// points the concentrator at the Sun while it is open; the concentrator
// folds and unfolds only while the gimbal stands at home, on the command of
// the platform section the unit is docked to.
#pragma once

#include <Orbitersdk.h>

#include "kvru_tables.h"
#include "module_framework.h"

class KVRU final : public Kyr2_OverShip {
public:
    KVRU(OBJHANDLE hVessel, int flightModel);
    KVRU(const KVRU&) = delete;
    KVRU& operator=(const KVRU&) = delete;

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    void clbkPostStep(double simt, double simdt, double mjd) override;
    // 0 opens, 1 closes; any command sends the gimbal home first.
    void CommandDeploy(int command) override;

private:
    void DefineAnimations();
    bool GimbalAtHome() const;

    // The deploy line, then the gimbal angles: saved and read in this order.
    static const kyr2::ScenarioLine<KVRU> kScenarioLines[3];

    // Folds and unfolds only while the gimbal stands at home.
    kyr2::DeployableMechanism Concentrator() { return {deployStatus, deployProgress}; }

    UINT deployAnim = 0;
    double deployProgress = kvru::kUnfolded;  // 0 = folded, 1 = unfolded
    kyr2::MechStatus deployStatus = kyr2::Open;
    // The gimbal: axis 1 about x in [0, 1), axis 2 the Sun's angle from +x in
    // [0, 1]; towards the Sun while the concentrator is open.
    kyr2::SunTracker gimbalAxis1{kvru::kGimbalAxis1};
    kyr2::ElevationTracker gimbalAxis2{kvru::kGimbalAxis2};
    // In creation order; last, after what a step reads.
    kyr2::RotationSlots<kvru::kComponentCount> components;
};
