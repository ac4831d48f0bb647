// The airlock module's step and keys.
#include <cstdio>

#include "sulm.h"
#include "sulm_tables.h"

using namespace kyr2_sulm;

void sulm::clbkPostStep(double, double simdt, double) {
    // A result that is neither a refusal nor an arrival passes through ShowArrival without effect,
    // so it needs no check here.
    ShowArrival(crew.ProcessArrivals());
    ApplyCrashRule();
    if (GetHandle() == oapiGetFocusObject()) {
        char* debugLine = oapiDebugString();
        // The message is an argument, not the format, since a % in a member's name would otherwise
        // be read as a conversion.
        std::snprintf(debugLine, kMessageRoom, "%s", messageLine);
    }
    // The temporary works on the vessel's own fields, so the progress carries over to the next
    // step.
    if (kyr2::DeployableMechanism{antennaStatus, antennaProgress}.Advance(kAntennaRate, simdt, true,
                                                                          kyr2::Travel::OneWay)) {
        SetAnimation(antennaAnim, antennaProgress);
    }
    if (kyr2::DeployableMechanism{hatchStatus, hatchProgress}.Advance(kHatchRate, simdt)) {
        SetAnimation(hatchAnim, hatchProgress);
    }
}

void sulm::ShowArrival(int arrival) {
    for (const ArrivalRefusal& refusal : kArrivalRefusals) {
        if (arrival == refusal.arrival) SetMessage(refusal.message);
    }
    if (arrival != 1 && arrival != 2) return;
    const char* name = crew.LastArrivedName();
    std::snprintf(messageLine, sizeof messageLine,
                  arrival == 1 ? kEnteredMessage : kTransferredMessage, crew.RoleOf(name), name,
                  crew.AgeOf(name));
}

void sulm::ApplyCrashRule() {
    if (!GroundContact()) return;
    VECTOR3 airspeed;
    GetHorizonAirspeedVector(airspeed);
    // A vertical speed equal to kCrashSpeed still returns here; only a faster descent sets the
    // pulse of the whole roster to 0.
    if (airspeed.y >= kCrashSpeed) return;
    for (int i = 0; i < crew.MemberCount(); ++i) crew.SetPulse(i, 0);
    SetMessage(kCrashMessage);
}

int sulm::clbkConsumeBufferedKey(kyr2::KeyCode key, bool down, char*) {
    if (!down) return 0;
    for (const ExitSpec& exit : kExits) {
        if (key == exit.key) {
            crew.SetAirlockExit(exit.position, exit.rotation);
            SetMessage(exit.message);
            return 1;
        }
    }
    if (key == OAPI_KEY_E) {
        SendMemberOut();
        return 1;
    }
    if (key == OAPI_KEY_G) {
        ToggleAirlock();
        return 1;
    }
    return 0;
}

void sulm::SendMemberOut() {
    const int r = crew.EvaMember(crew.NameAt(evaSelection));
    // 1 means the member went out, -1 that the airlock is closed and -5 that a docked vessel is in
    // the way; other results keep the message already shown.
    if (r == 1) {
        std::snprintf(messageLine, sizeof messageLine, kEvaMessage, crew.LastEvaName());
        evaSelection = 0;
    } else if (r == -1) {
        SetMessage(kClosedMessage);
    } else if (r == -5) {
        SetMessage(kDockedMessage);
    }
}

void sulm::ToggleAirlock() {
    // Only the status changes here; clbkPostStep moves the hatch over the following steps, while
    // the crew's airlock flips at once.
    hatchStatus = kyr2::ToggledStatus(hatchStatus);
    FlipCrewAirlock();
    SetMessage(crew.GetAirlockState() == 1 ? kOpenedMessage : kShutMessage);
}
