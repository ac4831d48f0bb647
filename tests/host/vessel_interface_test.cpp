// Vessel interface calls at their bounds: thruster group types, tank masses,
// dock parameters and positions as the host's other views give them.
#include "host_fixture.h"
#include "view_checks.h"

namespace kyr2test {
namespace {

// Adds nothing to the fixture but a suite name; each test loads its own scenario.
class VesselInterfaceTest : public HostFixture {};

// A group of any of these types can be created and has a handle, but only a named type leads back
// to it. For the others the lookup gives null, setting a level by type does nothing, and reading
// it gives 0.
TEST_F(VesselInterfaceTest, OnlyNamedThrusterGroupTypesAreFoundByType) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    VESSEL* a = View("A").iface;
    THRUSTER_HANDLE thruster =
        a->CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 10, a->GetPropellantHandleByIndex(0), 1000);
    const struct {
        THGROUP_TYPE type;
        bool found;
    } cases[] = {
        {THGROUP_ATT_BACK, true},  // the last named type
        {static_cast<THGROUP_TYPE>(THGROUP_ATT_BACK + 1), false},
        {THGROUP_USER, false},
    };
    for (const auto& c : cases) {
        THGROUP_HANDLE group = a->CreateThrusterGroup(&thruster, 1, c.type);
        ASSERT_NE(group, nullptr) << c.type;
        EXPECT_EQ(a->GetThrusterGroupHandle(c.type), c.found ? group : nullptr) << c.type;
        a->SetThrusterGroupLevel(c.type, 0.5);
        EXPECT_EQ(a->GetThrusterGroupLevel(c.type), c.found ? 0.5 : 0) << c.type;
        // The cases share one thruster, so its level goes back to 0 before the next group is made.
        // This uses the handle, as the type does not reach the group in the last two cases.
        a->SetThrusterGroupLevel(group, 0);
    }
    // The test makes no main group: the HostTest vessel brings its own. The -1 below checks the
    // range's lower side.
    EXPECT_NE(a->GetThrusterGroupHandle(THGROUP_MAIN), nullptr);
    EXPECT_EQ(a->GetThrusterGroupHandle(static_cast<THGROUP_TYPE>(-1)), nullptr);
}

TEST_F(VesselInterfaceTest, SetPropellantMassIsHeldBetweenEmptyAndFull) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    VESSEL* a = View("A").iface;
    PROPELLANT_HANDLE tank = a->GetPropellantHandleByIndex(0);
    // The order matters for -5: it follows 40, so a result of 0 shows that the value was clamped,
    // while a call that was merely ignored would leave 40.
    const struct {
        double set, kept;  // kg; the tank holds 100
    } cases[] = {{40, 40}, {-5, 0}, {0, 0}, {100, 100}, {1e9, 100}};
    for (const auto& c : cases) {
        a->SetPropellantMass(tank, c.set);
        EXPECT_EQ(a->GetPropellantMass(tank), c.kept) << c.set;
    }
}

TEST_F(VesselInterfaceTest, GetDockParamsGivesAGoodPortsParametersAndLeavesTheRestAlone) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\nB:HostTest\nEND\n"));
    VESSEL* a = View("A").iface;
    // Filled with 9s, which no expected value contains, so a component left unwritten shows.
    VECTOR3 pos{9, 9, 9}, dir{9, 9, 9}, rot{9, 9, 9};
    a->GetDockParams(a->GetDockHandle(1), pos, dir, rot);
    ExpectVectorNear(pos, _V(0, 0, -2), 0, "pos");
    ExpectVectorNear(dir, _V(0, 0, -1), 0, "dir");
    ExpectVectorNear(rot, _V(0, 1, 0), 0, "rot");
    int foreign = 0;
    // No handle, an address that is no port at all, and a real port that belongs to another
    // vessel. The 7s must come through each call unchanged.
    const DOCKHANDLE bad[] = {nullptr, &foreign, View("B").iface->GetDockHandle(0)};
    for (DOCKHANDLE handle : bad) {
        VECTOR3 p{7, 7, 7}, d{7, 7, 7}, r{7, 7, 7};
        a->GetDockParams(handle, p, d, r);
        for (const VECTOR3& v : {p, d, r}) ExpectVectorNear(v, _V(7, 7, 7), 0, "a bad handle");
    }
}

TEST_F(VesselInterfaceTest, TheViewShowsTheShapeTheVesselWasGiven) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    VESSEL* a = View("A").iface;
    // Every value set here is different, so a swapped axis or a mixed-up field shows in the view.
    // The view is asked for only after the last setter.
    a->SetSize(3.5);
    a->SetCameraOffset(_V(0.5, 1, 1.5));
    a->SetPMI(_V(4, 5, 6));
    a->SetCrossSections(_V(7, 8, 9));
    a->SetRotDrag(_V(0.1, 0.2, 0.3));
    const auto view = View("A");
    EXPECT_EQ(view.size, 3.5);
    ExpectVectorNear(view.cameraOffset, _V(0.5, 1, 1.5), 0, "camera offset");
    ExpectVectorNear(view.pmi, _V(4, 5, 6), 0, "moments");
    ExpectVectorNear(view.crossSections, _V(7, 8, 9), 0, "cross sections");
    ExpectVectorNear(view.rotDrag, _V(0.1, 0.2, 0.3), 0, "rotation drag");
}

// A port or mesh index past the vessel's last names nothing and changes
// nothing; nor does any index of a vessel that is gone.
TEST_F(VesselInterfaceTest, AnIndexPastTheLastPortOrMeshNamesNothing) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    VESSEL* a = View("A").iface;
    EXPECT_NE(a->GetDockHandle(1), nullptr);
    // HostTest has two ports, 0 and 1, so 2 is the first index past the end.
    EXPECT_EQ(a->GetDockHandle(2), nullptr);
    a->SetMeshVisibilityMode(0, MESHVIS_ALWAYS);
    // The vessel has a single mesh, so index 1 is past the end. The different mode would show on
    // mesh 0 if the call fell back to it.
    a->SetMeshVisibilityMode(1, MESHVIS_COCKPIT);
    ASSERT_EQ(View("A").meshes.size(), 1u);
    EXPECT_EQ(View("A").meshes[0].visibility, MESHVIS_ALWAYS);
    int foreign = 0;
    // Its handle is the address of a local int, which the host knows as no vessel.
    const VESSEL gone(&foreign);
    EXPECT_EQ(gone.GetDockHandle(0), nullptr);
    gone.SetMeshVisibilityMode(0, MESHVIS_COCKPIT);
    EXPECT_EQ(View("A").meshes[0].visibility, MESHVIS_ALWAYS);
}

// Calls on a vessel the host does not know, or with no file or line, are
// harmless and give what a failed call gives.
TEST_F(VesselInterfaceTest, CallsWithoutAVesselFileOrLineDoNothing) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    VESSEL* a = View("A").iface;
    const VECTOR3 pos = View("A").globalPos;
    int foreign = 0;
    const VESSEL gone(&foreign);
    EXPECT_FALSE(gone.InitNavRadios(4));
    EXPECT_EQ(gone.AddAnimationComponent(0, 0, 1, nullptr, nullptr), nullptr);
    // A well-formed position line, so if it were taken for some vessel it could move one. The
    // position read above is compared at the end with no tolerance, and no step runs in between.
    char line[] = "RPOS 1 2 3";
    gone.ParseScenarioLineEx(line, nullptr);
    a->ParseScenarioLineEx(nullptr, nullptr);
    a->SaveDefaultState(nullptr);
    ExpectVectorNear(View("A").globalPos, pos, 0, "position");
}

// The status gives the main engine's level less the retro engine's.
TEST_F(VesselInterfaceTest, TheStatusGivesMainLessRetroAsTheMainEngineLevel) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    VESSEL* a = View("A").iface;
    // HostTest has a main group but the test must add a retro one, here with a thruster along -z.
    THRUSTER_HANDLE retro =
        a->CreateThruster(_V(0, 0, 0), _V(0, 0, -1), 10, a->GetPropellantHandleByIndex(0), 1000);
    ASSERT_NE(a->CreateThrusterGroup(&retro, 1, THGROUP_RETRO), nullptr);
    // These levels and their differences are exact in binary, so they can be compared with
    // EXPECT_EQ: 0.5 - 0.25 gives 0.25, and retro alone gives -1.
    const struct {
        double main, retro, status;
    } cases[] = {{1, 0, 1}, {0, 1, -1}, {0.5, 0.25, 0.25}};
    for (const auto& c : cases) {
        a->SetThrusterGroupLevel(THGROUP_MAIN, c.main);
        a->SetThrusterGroupLevel(THGROUP_RETRO, c.retro);
        VESSELSTATUS status{};
        a->GetStatus(status);
        EXPECT_EQ(status.eng_main, c.status) << c.main << " " << c.retro;
    }
}

TEST_F(VesselInterfaceTest, AThrusterWithoutADirectionPushesNothing) {
    // The tank is filled by PRPLEVEL, so an unchanged velocity cannot be put down to a lack of
    // propellant.
    ASSERT_TRUE(LoadShipsInFreeSpace("A:HostTest\n  PRPLEVEL 0:1\nEND\n"));
    VESSEL* a = View("A").iface;
    // Dividing a zero vector by its length would give NaN; at full level the thruster must leave
    // the velocity at exactly 0.
    THRUSTER_HANDLE none =
        a->CreateThruster(_V(0, 0, 0), _V(0, 0, 0), 10, a->GetPropellantHandleByIndex(0), 1000);
    a->SetThrusterLevel(none, 1);
    sim().Step(1);
    ExpectVectorNear(View("A").globalVel, _V(0, 0, 0), 0, "velocity");
}

// What a module that calls the base class's callbacks gets: nothing is taken
// or handled.
TEST_F(VesselInterfaceTest, TheBaseClassesCallbacksTakeNothing) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    // A plain VESSEL2 made on A's handle, so the base class's own callbacks run and not those the
    // HostTest module overrides.
    VESSEL2 base(View("A").handle, 1);
    char keystate[256] = {};
    VECTOR3 point{};
    EXPECT_FALSE(base.clbkPlaybackEvent(1, 1, "KEY", "D"));
    EXPECT_EQ(base.clbkConsumeDirectKey(keystate), 0);
    EXPECT_EQ(base.clbkConsumeBufferedKey(OAPI_KEY_D, true, keystate), 0);
    EXPECT_FALSE(base.clbkLoadGenericCockpit());
    EXPECT_FALSE(base.clbkLoadPanel(0));
    EXPECT_FALSE(base.clbkPanelMouseEvent(0, 0, 0, 0));
    EXPECT_FALSE(base.clbkPanelRedrawEvent(0, 0, nullptr));
    EXPECT_FALSE(base.clbkLoadVC(0));
    EXPECT_FALSE(base.clbkVCMouseEvent(0, 0, point));
    EXPECT_FALSE(base.clbkVCRedrawEvent(0, 0, nullptr));
}

TEST_F(VesselInterfaceTest, GetGlobalPosAgreesWithOapiGetGlobalPos) {
    ASSERT_TRUE(sim().LoadScenarioText(
        "BEGIN_ENVIRONMENT\n  Planet Earth 10 20 30 6371000\nEND_ENVIRONMENT\n" +
            ShipsScenario("A:HostTest\n  RPOS 7000000 1 2\n  RVEL 0 7500 0\nEND\n"),
        "pos.scn"));
    VESSEL* a = View("A").iface;
    VECTOR3 start{};
    a->GetGlobalPos(start);
    // RPOS counts from the planet's centre: 10 + 7000000, 20 + 1 and 30 + 2.
    ExpectVectorNear(start, _V(7000010, 21, 32), 0, "the planet's position plus RPOS");
    // Compares the three sources before any step and again after one; the second pass steps once
    // more before the end position is read.
    for (int step = 0; step < 2; ++step) {
        VECTOR3 own{}, host{};
        a->GetGlobalPos(own);
        oapiGetGlobalPos(a->GetHandle(), &host);
        ExpectVectorNear(own, host, 0, "step " + std::to_string(step));
        ExpectVectorNear(own, View("A").globalPos, 0, "step " + std::to_string(step));
        sim().Step(1);
    }
    VECTOR3 end{};
    oapiGetGlobalPos(a->GetHandle(), &end);
    // RVEL points along +y, so y must grow. Without this check the positions could agree simply
    // because nothing moved.
    EXPECT_GT(end.y, start.y) << "the vessel moved";
}

}  // namespace
}  // namespace kyr2test
