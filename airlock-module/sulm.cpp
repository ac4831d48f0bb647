/*
 * Connects the vessel to the host's callbacks and leaves the crew's own rules to the crew manager.
 * Construction creates the animations, set-up defines body, docks and crew, scenario lines may
 * then replace state, and post-creation flips the airlock. From then on each step polls for
 * arrivals, checks for a crash and moves antenna and hatch, while keys pick an exit, send a member
 * out or work the airlock. Outcomes meet in one message buffer, where a later message overwrites
 * an earlier one.
 */
#include "sulm.h"

#include <cstdio>
#include <iterator>

#include "crew_text.h"
#include "sulm_tables.h"

using namespace sulm_tables;

namespace {

// The host keeps a transform's group list and only reads it.
MGROUP_ROTATE Rotation(const kyr2::RotationRow& row) {
    return MGROUP_ROTATE(kMesh, const_cast<UINT*>(row.groups.groups), row.groups.count, row.ref,
                         row.axis, static_cast<float>(row.angle * kyr2::kDegree));
}

MGROUP_TRANSLATE Slide(const SlideRow& row) {
    return MGROUP_TRANSLATE(kMesh, const_cast<UINT*>(row.groups.groups), row.groups.count,
                            row.shift);
}

// The transforms of the class, one per table row: built with the first
// airlock module of the process and kept for the life of the library.
struct ClassTransforms {
    // Entry i must be built from row i, because AddComponents pairs them by index; a row added to
    // a table needs its own initialiser here.
    MGROUP_ROTATE antenna[std::size(kAntennaComponents)] = {Rotation(kAntennaComponents[0]),
                                                            Rotation(kAntennaComponents[1])};
    MGROUP_TRANSLATE hatchSlides[std::size(kHatchSlides)] = {Slide(kHatchSlides[0]),
                                                             Slide(kHatchSlides[1])};
    MGROUP_ROTATE hatchTurns[std::size(kHatchTurns)] = {Rotation(kHatchTurns[0]),
                                                        Rotation(kHatchTurns[1])};
};

// No refusal is shown for a step that found nobody: such a step skips
// ShowArrival.
constexpr bool RefusalShownForNoArrival() {
    for (const ArrivalRefusal& refusal : kArrivalRefusals) {
        if (refusal.arrival == kyr2::kNoArrival) return true;
    }
    return false;
}
static_assert(!RefusalShownForNoArrival(), "a step without an arrival shows nothing");

ClassTransforms& SharedTransforms() {
    // The host keeps the pointers given to AddAnimationComponent, so the transforms must outlive
    // the vessels that use them.
    static ClassTransforms transforms;
    return transforms;
}

// Adds each row's transform to `anim` over the row's state range.
template <typename Row, typename Transform, size_t N>
void AddComponents(const VESSEL& vessel, UINT anim, const Row (&rows)[N],
                   Transform (&transforms)[N]) {
    for (size_t i = 0; i < N; ++i) {
        vessel.AddAnimationComponent(anim, rows[i].state0, rows[i].state1, &transforms[i]);
    }
}

}  // namespace

sulm::sulm(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel) {
    DefineAnimations();
    // A new vessel's antenna starts unfolding at once.
    Antenna().Toggle();
}

void sulm::DefineAnimations() {
    ClassTransforms& shared = SharedTransforms();
    antennaAnim = CreateAnimation(kAnimationInitialState);
    AddComponents(*this, antennaAnim, kAntennaComponents, shared.antenna);
    hatchAnim = CreateAnimation(kAnimationInitialState);
    // Slides cover states 0 to 0.4 and turns 0.3 to 1, so they overlap: at 0.1 per second the
    // halves slide for 4 s, start turning after 3 s and finish at 10 s.
    AddComponents(*this, hatchAnim, kHatchSlides, shared.hatchSlides);
    AddComponents(*this, hatchAnim, kHatchTurns, shared.hatchTurns);
}

void sulm::clbkSetClassCaps(FILEHANDLE) {
    // Creation order numbers the ports, so the rows must stay in the order of DockIndex.
    for (const kyr2::DockRow& dock : kDocks) CreateDock(dock.pos, dock.dir, dock.rot);
    SetSize(kSize);
    SetCameraOffset(kCameraOffset);
    SetMeshVisibilityMode(AddMesh(kMeshName), MESHVIS_ALWAYS);
    evaSelection = 0;

    // The calls after Init are made whatever it returned: a crew that is not
    // ready refuses them.
    crewInitResult = crew.Init(GetHandle());
    // Both exits lie inside this box, so an astronaut just put out is already where the arrival
    // scan looks; the scan passes over one that carries no boarding point.
    crew.DefineAirlock(kAirlockAtSetUp, kBoxX1, kBoxX2, kBoxY1, kBoxY2, kBoxZ1, kBoxZ2);
    crew.SetAirlockExit(kExits[0].position, kExits[0].rotation);
    for (const MemberRow& member : kDefaultCrew) {
        crew.AddMember(member.name, member.age, member.pulse, member.weight, member.role);
    }
    crew.SetSuitMesh(kSuitMesh);
}

// This flips the state rather than setting it, so the result depends on kAirlockAtSetUp: changing
// that constant changes what a new vessel starts with, while hatchProgress still starts at 0.
void sulm::clbkPostCreation() {
    // Set-up left the airlock open; the hatch starts closed.
    FlipCrewAirlock();
}

void sulm::clbkVisualCreated(VISHANDLE, int) {
    if (crewInitResult == kyr2::kCrewReady) {
        SetMessage(kKeysMessage);
    } else {
        // Either format is filled with the address alone, so each must keep exactly one %s.
        std::snprintf(
            messageLine, sizeof messageLine,
            crewInitResult == kyr2::kCrewAddonMissing ? kNotInstalledMessage : kCrewErrorMessage,
            kCrewAddonAddress);
    }
}

void sulm::clbkFocusChanged(bool getfocus, OBJHANDLE, OBJHANDLE) {
    // The debug line belongs to the whole host; without this the last message would stay on screen
    // after the focus has moved on.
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
        // Lines the crew does not take go to the host's parser, which fills `status` with the
        // standard vessel state.
        if (crew.LoadCrewLine(line) != kyr2::kCrewLineTaken) ParseScenarioLineEx(line, status);
    }
    // The step sets this animation only when Advance reports true, so a loaded position must be
    // shown here.
    SetAnimation(antennaAnim, antennaProgress);
}

void sulm::clbkPostStep(double, double simdt, double) {
    const int arrival = crew.ProcessArrivals();
    if (arrival != kyr2::kNoArrival) ShowArrival(arrival);
    // Runs after ShowArrival, so a crash message replaces an arrival's, and before the copy below,
    // so it shows in the same step.
    ApplyCrashRule();
    if (GetHandle() == oapiGetFocusObject()) {
        kyr2::CopyText(oapiDebugString(), kMessageRoom, messageLine);
    }
    // At 0.052 per second of simulated time a full unfolding takes about 19 s.
    if (Antenna().Advance(kAntennaRate, simdt, true, kyr2::Travel::OneWay)) {
        SetAnimation(antennaAnim, antennaProgress);
    }
    if (Hatch().Advance(kHatchRate, simdt)) SetAnimation(hatchAnim, hatchProgress);
}

void sulm::ShowArrival(int arrival) {
    for (const ArrivalRefusal& refusal : kArrivalRefusals) {
        if (arrival == refusal.arrival) SetMessage(refusal.message);
    }
    if (arrival != kyr2::kArrivedThroughAirlock && arrival != kyr2::kArrivedByHandover) return;
    const char* name = crew.LastArrivedName();
    std::snprintf(messageLine, sizeof messageLine,
                  arrival == kyr2::kArrivedThroughAirlock ? kEnteredMessage : kTransferredMessage,
                  crew.RoleOf(name), name, crew.AgeOf(name));
}

void sulm::ApplyCrashRule() {
    if (!GroundContact()) return;
    // Without a horizon (at the planet's centre) there is no sinking speed.
    VECTOR3 airspeed;
    // Up is positive: sinking at 4 m/s gives -4 and kills, while exactly -3 does not.
    if (!GetHorizonAirspeedVector(airspeed) || airspeed.y >= kCrashSpeed) return;
    for (int i = 0; i < crew.MemberCount(); ++i) crew.SetPulse(i, 0);
    SetMessage(kCrashMessage);
}

int sulm::clbkConsumeBufferedKey(kyr2::KeyCode key, bool down, char*) {
    // Acting on the release too would make one stroke of G flip the airlock twice.
    if (!down) return 0;
    for (const ExitRow& exit : kExits) {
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
    const int result = crew.EvaMember(crew.NameAt(evaSelection));
    if (result == kyr2::kEvaOut) {
        std::snprintf(messageLine, sizeof messageLine, kEvaMessage, crew.LastEvaName());
        evaSelection = 0;
    } else if (result == kyr2::kEvaAirlockClosed) {
        SetMessage(kClosedMessage);
    } else if (result == kyr2::kEvaDockedWithoutAirlock) {
        SetMessage(kDockedMessage);
    }
}

// Hatch and crew state must change together. The crew's state switches at once, while the hatch
// still has to travel, and the message reads the state after the flip.
void sulm::ToggleAirlock() {
    Hatch().Toggle();
    FlipCrewAirlock();
    SetMessage(crew.GetAirlockState() == kyr2::kAirlockOpen ? kOpenedMessage : kShutMessage);
}

void sulm::SetMessage(const char* text) {
    kyr2::CopyText(messageLine, sizeof messageLine, text);
}

// Any state other than closed becomes closed.
void sulm::FlipCrewAirlock() {
    crew.SetAirlockState(crew.GetAirlockState() == kyr2::kAirlockClosed ? kyr2::kAirlockOpen
                                                                        : kyr2::kAirlockClosed);
}

// The airlock module exports no InitModule or ExitModule.
KYR2_VESSEL_MODULE(sulm)
