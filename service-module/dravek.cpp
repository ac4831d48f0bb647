/*
 * Builds the service module from the numbered tables in dravek_tables.h and then runs its antenna
 * and solar arrays. clbkSetClassCaps creates the tank, thrusters, groups, plumes, mesh and
 * animations in an order where each step uses handles from earlier ones. After that the status and
 * progress fields hold the state: keys change the status, the post-step advances the progress and
 * turns the arrays, and SetAnimation carries the result to the mesh. Saving and loading go through
 * the same fields.
 */
#include "dravek.h"

#include <Orbitersdk.h>

#include "dravek_tables.h"
#include "module_framework.h"

using namespace dravek;

// The class's slot counts are private and cannot be named here, so the literals repeat them.
// Change a table's length, the header's constant and the literal together.
static_assert(kComponentCount == 12, "one slot per rotation component");
static_assert(kThrusterCount == 20, "one handle per thruster");

const kyr2::ScenarioLine<Dravek> Dravek::kScenarioLines[] = {
    {"DEPLOY", &Dravek::deployStatus, &Dravek::deployProgress},
    {"AERIAL", &Dravek::aerialStatus, &Dravek::aerialProgress},
    {"SPROTATE", &Dravek::arrayRotation},
};

Dravek::Dravek(OBJHANDLE hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {
    // Registered here because the plumes defined in clbkSetClassCaps already need the handle.
    exhaustTexture = kyr2::RegisterExhaustTexture("Exhaust_atsmb");
}

void Dravek::clbkSetClassCaps(FILEHANDLE) {
    SetSize(kBody.size);
    SetEmptyMass(kBody.emptyMass);
    SetCameraOffset(kBody.cameraOffset);
    SetTouchdownPoints(kBody.touchdownPoints[0], kBody.touchdownPoints[1],
                       kBody.touchdownPoints[2]);
    EnableTransponder(true);
    InitNavRadios(kBody.navRadios);
    SetRotDrag(kBody.rotDrag);
    for (const kyr2::DockRow& dock : kDocks) CreateDock(dock.pos, dock.dir, dock.rot);
    // The tank comes before the engines: CreateTableThruster passes this member to every thruster.
    propellant =
        CreatePropellantResource(kPropellantMaxMass, kPropellantInitialMass, kPropellantEfficiency);
    ThrusterHandles thrusters = {};
    DefineEngines(thrusters);
    DefineReactionControl(thrusters);
    AddMesh(oapiLoadMeshGlobal(kMeshName));
    DefineAnimations();
    SetCW(kBody.cw.zPos, kBody.cw.zNeg, kBody.cw.x, kBody.cw.y);
    SetCrossSections(kBody.crossSections);
    SetPMI(kBody.pmi);
}

void Dravek::DefineEngines(ThrusterHandles& thrusters) {
    mainThruster = thrusters[0] = CreateTableThruster(1);
    mainGroup = CreateTableGroup(1, thrusters);
    retroThruster = thrusters[1] = CreateTableThruster(2);
    retroGroup = CreateTableGroup(2, thrusters);
    AddTablePlumes(kEngineBlock.plumes.first, kEngineBlock.plumes.last, thrusters);
}

// Within a block the thrusters come first, since its groups and plumes look up their handles. The
// second block fills slots 6 to 13 with thrusters 7 to 14, then creates groups 7 to 10 and plumes
// 17 to 28.
void Dravek::DefineReactionControl(ThrusterHandles& thrusters) {
    for (const DefinitionBlock& block : kReactionControlBlocks) {
        for (int number = block.thrusters.first; number <= block.thrusters.last; ++number) {
            thrusters[number - 1] = CreateTableThruster(number);
        }
        for (int number = block.groups.first; number <= block.groups.last; ++number) {
            CreateTableGroup(number, thrusters);
        }
        AddTablePlumes(block.plumes.first, block.plumes.last, thrusters);
    }
}

THRUSTER_HANDLE Dravek::CreateTableThruster(int number) const {
    const ThrusterRow& thruster = kThrusters[number - 1];
    return CreateThruster(thruster.pos, thruster.dir, thruster.maxThrust, propellant, kIsp, kIspRef,
                          kPressureRef);
}

THGROUP_HANDLE Dravek::CreateTableGroup(int number, ThrusterHandles& thrusters) const {
    const ThrusterGroupRow& group = kThrusterGroups[number - 1];
    THRUSTER_HANDLE members[2] = {};
    // Table numbers start at 1 and slots at 0: group 5 lists thrusters 3 and 6, so it takes slots
    // 2 and 5. A group can hold two thrusters at most.
    for (int i = 0; i < group.count; ++i) members[i] = thrusters[group.thrusters[i] - 1];
    return CreateThrusterGroup(members, group.count, group.type);
}

void Dravek::AddTablePlumes(int first, int last, ThrusterHandles& thrusters) const {
    for (int number = first; number <= last; ++number) {
        const ExhaustRow& plume = kExhausts[number - 1];
        AddExhaust(thrusters[plume.thruster - 1], plume.length, plume.width, plume.pos, plume.dir,
                   plume.texture == PlumeTexture::Module ? exhaustTexture : nullptr);
    }
}

void Dravek::DefineAnimations() {
    // One array serves all three animations because a row names its parent by its index in the
    // whole table: row 7 hangs on row 6.
    ANIMATIONCOMPONENT_HANDLE handles[kComponentSlots] = {};
    aerialAnim = CreateTableAnimation(kAntennaRows, handles);
    SetAnimation(aerialAnim, aerialProgress);
    deployAnim = CreateTableAnimation(kArrayRows, handles);
    SetAnimation(deployAnim, deployProgress);
    arrayRotation.trackAnim = CreateTableAnimation(kRotationRows, handles);
    SetAnimation(arrayRotation.trackAnim, arrayRotation.trackState);
}

UINT Dravek::CreateTableAnimation(kyr2::RowRange rows,
                                  ANIMATIONCOMPONENT_HANDLE (&handles)[kComponentSlots]) {
    const UINT anim = CreateAnimation(kAnimationInitialState);
    kyr2::AddRotations(*this, anim, kMesh, kComponents, rows, components, handles);
    return anim;
}

void Dravek::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    kyr2::WriteScenarioLines(*this, scn, kScenarioLines);
}

void Dravek::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    kyr2::ReadScenarioBlock(*this, scn, status, kScenarioLines);
    // Reading changes only the fields, so the animations made earlier must be set to the loaded
    // values.
    SetAnimation(deployAnim, deployProgress);
    SetAnimation(aerialAnim, aerialProgress);
    SetAnimation(arrayRotation.trackAnim, arrayRotation.trackState);
}

void Dravek::clbkPostStep(double, double simdt, double) {
    arrayRotation.UpdateSunDirection(*this);
    if (Antenna().Advance(kAntennaRate, simdt)) SetAnimation(aerialAnim, aerialProgress);
    // The wings fold or unfold only with their rotation at rest. At 0.067 per second the full
    // travel then takes about 15 seconds.
    if (Arrays().Moving() && Arrays().Advance(kArrayRate, simdt, arrayRotation.AtRest())) {
        SetAnimation(deployAnim, deployProgress);
    }
    // The Sun sets the target only while the wings are fully unfolded. Slew below runs in every
    // state, so that wings told to fold can still turn back to rest.
    if (deployStatus == kyr2::Open) arrayRotation.ComputeTarget();
    if (arrayRotation.Slew(simdt)) {
        SetAnimation(arrayRotation.trackAnim, arrayRotation.trackState);
    }
}

int Dravek::clbkConsumeBufferedKey(kyr2::KeyCode key, bool down, char* keystate) {
    if (!kyr2::KeyCounts(down, keystate)) return 0;
    if (key == OAPI_KEY_G) {
        Antenna().Toggle();
        return 1;
    }
    if (key == OAPI_KEY_K) {
        Arrays().Toggle();
        // With the status no longer Open, the post-step computes no Sun target that would replace
        // this one.
        arrayRotation.ReturnToRest();
        return 1;
    }
    return 0;
}

KYR2_VESSEL_MODULE(Dravek)
KYR2_EMPTY_MODULE_HOOKS()
