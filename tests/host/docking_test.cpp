// Docking and undocking through the host.
#include <algorithm>

#include "host_fixture.h"
#include "view_checks.h"

namespace kyr2test {
namespace {

class DockingTest : public HostFixture {};

// Positions, directions and velocities agree to this, m and m/s.
constexpr double kClose = 1e-9;

TEST_F(DockingTest, DockingMovesTheVesselSoThatThePortsMeetAndLinksBothSides) {
    ASSERT_TRUE(
        LoadShips("A:HostTest\n  RPOS 100 0 0\n  AROT 0 90 0\nEND\n"
                  "B:HostTest\n  RPOS -50 20 0\n  RVEL 1 2 3\nEND\n"));
    ASSERT_TRUE(sim().Dock("A", 0, "B", 0));
    const auto a = View("A");
    const auto b = View("B");
    VECTOR3 portA, portB, dirA, dirB, rotA, rotB;
    // Ports are given in each vessel's own frame, and the two vessels start out turned
    // differently, so they can be compared only after conversion to the global frame.
    a.iface->Local2Global(a.docks[0].pos, portA);
    b.iface->Local2Global(b.docks[0].pos, portB);
    a.iface->GlobalRot(a.docks[0].dir, dirA);
    b.iface->GlobalRot(b.docks[0].dir, dirB);
    a.iface->GlobalRot(a.docks[0].rot, rotA);
    b.iface->GlobalRot(b.docks[0].rot, rotB);
    ExpectVectorNear(portA, portB, kClose);
    // Mated ports face each other, so their directions are opposite, while their rotation vectors
    // point the same way.
    ExpectVectorNear(dirA, dirB * -1.0, kClose);
    ExpectVectorNear(rotA, rotB, kClose);
    ExpectVectorNear(a.globalVel, b.globalVel, kClose);
    EXPECT_EQ(a.docks[0].mate, "B");
    EXPECT_EQ(b.docks[0].mate, "A");
    EXPECT_EQ(a.iface->GetDockStatus(a.iface->GetDockHandle(0)), b.handle);
    EXPECT_EQ(LogLines("A port 0 docked to B port 0").size(), 1u);
    // Port 1 is still free on both sides, but a second link between vessels that are already
    // docked to each other is refused.
    EXPECT_FALSE(sim().Dock("A", 1, "B", 1));
    EXPECT_FALSE(sim().Dock("A", 7, "B", 1));
}

TEST_F(DockingTest, AModuleDocksItsVesselToAnother) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\nB:HostTest\n  RPOS 10 0 0\nEND\n"));
    // This docking goes through the vessel interface, the way a plug-in asks for it, and not
    // through the simulation. The call returns 1 for success.
    EXPECT_EQ(View("A").iface->Dock(View("B").handle, 0, 0), 1);
    EXPECT_EQ(View("A").docks[0].mate, "B");
    EXPECT_EQ(View("B").docks[0].mate, "A");
}

TEST_F(DockingTest, DockedVesselsMoveTogetherAndUndockingParts) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  PRPLEVEL 0:1\nEND\nB:HostTest\n  RPOS 0 0 50\nEND\n"));
    ASSERT_TRUE(sim().Dock("B", 1, "A", 0));
    ASSERT_TRUE(sim().Thrust("A", THGROUP_MAIN, 1));
    for (int i = 0; i < 10; ++i) sim().Step(0.1);
    const VECTOR3 gap = View("B").globalPos - View("A").globalPos;
    // B was loaded 50 m away. Docking has brought it to 4 m, and ten steps of A's burn must leave
    // that distance as it was.
    ExpectVectorNear(gap, _V(0, 0, 4), kClose);
    ExpectVectorNear(View("B").globalVel, View("A").globalVel, kClose);
    EXPECT_GT(View("A").globalVel.z, 0);
    ASSERT_TRUE(sim().Undock("A", 0));
    EXPECT_EQ(View("A").docks[0].mate, "");
    EXPECT_EQ(View("B").docks[1].mate, "");
    const VECTOR3 apart = View("B").globalPos - View("A").globalPos;
    // No step has run since the undocking, so the change from 4 to 4.1 m is made by Undock itself.
    ExpectVectorNear(apart, _V(0, 0, 4.1), kClose);
    EXPECT_FALSE(sim().Undock("A", 0));
    // Apart, the burn moves A alone.
    for (int i = 0; i < 10; ++i) sim().Step(0.1);
    // The engine is still burning. Taking equal masses, the docked pair gains v in the first ten
    // steps and A alone gains 2v in the next ten. A then has 3v and B has v, a difference of 2v
    // against the required 1.5v. If B were still carried along, the difference would be zero.
    EXPECT_GT(View("A").globalVel.z - View("B").globalVel.z, 0.5 * View("A").globalVel.z);
    const auto events = Events();
    // Each vessel is told of its own port: B hears of port 1 when docking, A of port 0 when
    // undocking.
    EXPECT_NE(std::find(events.begin(), events.end(), "B clbkDockEvent 1 mate"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "A clbkDockEvent 0 free"), events.end());
}

// Undocking from either side frees both ports: neither names a mate any more,
// and each can dock again.
TEST_F(DockingTest, UndockingFreesBothPorts) {
    const struct {
        const char* vessel;
        int port;
    } undockings[] = {{"A", 0}, {"B", 1}};
    for (const auto& u : undockings) {
        SCOPED_TRACE(u.vessel);
        End();
        ASSERT_TRUE(
            LoadShipsInFreeSpace("A:HostTest\nEND\nB:HostTest\n  RPOS 0 0 50\nEND\n"
                                 "C:HostTest\n  RPOS 0 50 0\nEND\n"));
        // The link is the same in both passes; only the side that undocks changes, so neither side
        // may depend on being the one asked.
        ASSERT_TRUE(sim().Dock("B", 1, "A", 0));
        ASSERT_TRUE(sim().Undock(u.vessel, u.port));
        const auto a = View("A");
        const auto b = View("B");
        for (const auto& [view, port] : {std::pair{a, 0}, {b, 1}}) {
            SCOPED_TRACE(view.name);
            const kyr2host::DockView& dock = view.docks[static_cast<size_t>(port)];
            EXPECT_EQ(dock.mate, "");
            EXPECT_EQ(dock.matePort, -1);
            EXPECT_EQ(view.iface->GetDockStatus(view.iface->GetDockHandle(port)), nullptr);
        }
        // A leftover DOCKINFO line would dock the two again when the save is loaded.
        EXPECT_EQ(sim().SaveText().find("DOCKINFO"), std::string::npos);
        // C takes both freed ports in turn, B's port 1 with its own port 0 and A's port 0 with its
        // port 1. A port still marked as taken would refuse.
        EXPECT_TRUE(sim().Dock("C", 0, "B", 1));
        EXPECT_TRUE(sim().Dock("A", 0, "C", 1));
    }
}

// DOCKINFO lines of both vessels that agree make one docking; one that names
// a port the other's line has linked already is logged as not linked.
TEST_F(DockingTest, DockinfoLinesOfBothMatesLinkThemOnce) {
    const struct {
        const char* a;       // A's DOCKINFO items
        const char* b;       // B's
        const char* logged;  // the line logged, or empty
        int bPort;           // B's port docked to A's port 0
    } cases[] = {
        {"0:1,B", "1:0,A", "", 1},
        {"0:1,B", "0:0,A", "test.scn:7: vessel B: DOCKINFO not linked: A port 0 is taken", 1},
        {"0:1,B", "1:1,A", "test.scn:7: vessel B: DOCKINFO not linked: B port 1 is taken", 1},
    };
    // An item reads own port, mate's port, mate's name. In each case A's "0:1,B" links A port 0 to
    // B port 1 first. In the second case B's "0:0,A" then finds A port 0 taken; in the third
    // "1:1,A" finds B port 1 taken. The refused line must leave the first link as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        End();
        log_.clear();
        ASSERT_TRUE(LoadShips("A:HostTest\n  DOCKINFO " + std::string(c.a) +
                              "\nEND\nB:HostTest\n  RPOS 0 0 4\n  DOCKINFO " + c.b + "\nEND\n"));
        const auto notLinked = LogLines("not linked");
        if (*c.logged == '\0') {
            // The message is evaluated only when the check fails, and the list then has a first
            // element.
            EXPECT_TRUE(notLinked.empty()) << notLinked.front();
        } else {
            EXPECT_EQ(notLinked, std::vector<std::string>{c.logged});
        }
        const auto a = View("A");
        const auto b = View("B");
        EXPECT_EQ(a.docks[0].mate, "B");
        EXPECT_EQ(a.docks[0].matePort, c.bPort);
        EXPECT_EQ(a.docks[1].mate, "");
        EXPECT_EQ(a.docks[1].matePort, -1);
        const size_t bPort = static_cast<size_t>(c.bPort);
        EXPECT_EQ(b.docks[bPort].mate, "A");
        EXPECT_EQ(b.docks[bPort].matePort, 0);
        // With two ports, 1 - bPort is the other one: port 0 when bPort is 1.
        EXPECT_EQ(b.docks[1 - bPort].mate, "");
        const std::string saved = sim().SaveText();
        End();
        // The save holds the links as they ended up, so loading it and saving again must give the
        // same text, even where a line was refused.
        ASSERT_TRUE(sim().LoadScenarioText(saved, "saved.scn"));
        EXPECT_EQ(sim().SaveText(), saved);
    }
}

// Partners changed between two steps: each vessel moves with its new one.
TEST_F(DockingTest, VesselsThatChangePartnersBetweenStepsMoveWithTheNewOnes) {
    ASSERT_TRUE(LoadShipsInFreeSpace(
        "A:HostTest\n  PRPLEVEL 0:1\nEND\nB:HostTest\n  RPOS 0 0 50\nEND\n"
        "C:HostTest\n  RPOS 100 0 0\nEND\nD:HostTest\n  RPOS 100 0 50\nEND\n"));
    ASSERT_TRUE(sim().Dock("B", 1, "A", 0));
    ASSERT_TRUE(sim().Dock("D", 1, "C", 0));
    ASSERT_TRUE(sim().Thrust("A", THGROUP_MAIN, 1));
    // This step moves the pairs A-B and C-D. Anything remembered from it about who moves with whom
    // is out of date once the partners change below.
    sim().Step(0.1);
    ASSERT_TRUE(sim().Undock("A", 0));
    ASSERT_TRUE(sim().Undock("C", 0));
    ASSERT_TRUE(sim().Dock("C", 0, "A", 0));
    ASSERT_TRUE(sim().Dock("D", 1, "B", 1));
    sim().Step(0.1);
    ExpectVectorNear(View("C").globalVel, View("A").globalVel, kClose);
    ExpectVectorNear(View("D").globalVel, View("B").globalVel, kClose);
    // The burn now pushes A and C, while B and D only coast. If the old pairs still held, B would
    // keep up with A.
    EXPECT_GT(View("A").globalVel.z, View("B").globalVel.z);
}

// Lone vessels that come and go leave the docked ones moving as one; a docked
// one that goes leaves its mate to move alone.
TEST_F(DockingTest, DockedVesselsMoveAsOneWhileOthersComeAndGo) {
    ASSERT_TRUE(
        LoadShipsInFreeSpace("L:HostTest\nEND\nA:HostTest\n  PRPLEVEL 0:1\nEND\n"
                             "B:HostTest\n  RPOS 0 0 50\nEND\n"));
    ASSERT_TRUE(sim().Dock("B", 1, "A", 0));
    ASSERT_TRUE(sim().Thrust("A", THGROUP_MAIN, 1));
    sim().Step(0.1);
    // L was loaded ahead of the docked pair, so its removal also tests that the pair is still
    // found when the vessels before it change.
    ASSERT_TRUE(oapiDeleteVessel(View("L").handle, nullptr));
    ASSERT_NE(sim().CreateVessel("N", "HostTest", VESSELSTATUS{}), nullptr);
    // Taken after the first step, so that the gain below covers exactly the five steps that
    // follow.
    const double before = View("A").globalVel.z;
    for (int i = 0; i < 5; ++i) sim().Step(0.1);
    ExpectVectorNear(View("B").globalPos - View("A").globalPos, _V(0, 0, 4), kClose);
    ExpectVectorNear(View("B").globalVel, View("A").globalVel, kClose);
    const double together = View("A").globalVel.z - before;
    EXPECT_GT(together, 0);
    ASSERT_TRUE(oapiDeleteVessel(View("B").handle, nullptr));
    for (int i = 0; i < 5; ++i) sim().Step(0.1);
    // A burns for another five steps, now without B's mass. Taking equal masses it gains about
    // twice as much as before; if B still counted, the gain would be about the same and miss the
    // factor of 1.5.
    EXPECT_GT(View("A").globalVel.z - before - together, 1.5 * together);
}

TEST_F(DockingTest, PlacePutsAVesselInAnotherOnesFrame) {
    // A is turned, so its x axis differs from the global one, and an offset applied in global axes
    // would miss the expected point.
    ASSERT_TRUE(LoadShips("A:HostTest\n  RPOS 10 0 0\n  AROT 0 0 90\nEND\nB:HostTest\nEND\n"));
    ASSERT_TRUE(sim().Place("B", "A", _V(1, 0, 0)));
    const auto a = View("A");
    VECTOR3 expected;
    a.iface->Local2Global(_V(1, 0, 0), expected);
    ExpectVectorNear(View("B").globalPos, expected, kClose);
    EXPECT_FALSE(sim().Place("B", "Nowhere", _V(0, 0, 0)));
}

// A place no scenario line could hold is refused, and nothing moves: a save
// always reads back.
TEST_F(DockingTest, APlaceBeyondWhatAScenarioHoldsIsRefused) {
    const struct {
        VECTOR3 offset;
        bool placed;
    } cases[] = {
        {_V(1e300, 0, 0), false},
        {_V(0, -2e70, 0), false},
        {_V(0, 0, 1e70), true},
    };
    // The limit goes by size and not by sign, so -2e70 is refused, and 1e70 itself is still
    // allowed.
    for (const auto& c : cases) {
        End();
        ASSERT_TRUE(LoadShips("A:HostTest\n  RPOS 10 0 0\nEND\nB:HostTest\n  RPOS 0 5 0\nEND\n"));
        const kyr2host::Result result = sim().Place("B", "Earth", c.offset);
        EXPECT_EQ(bool(result), c.placed) << c.offset.x << " " << c.offset.y;
        if (!c.placed) {
            EXPECT_EQ(result.message,
                      "B would be placed farther than 1e+70 m from Earth, where no scenario can "
                      "hold it");
            // B keeps the y of 5 it was loaded with, so the refusal came before any move.
            EXPECT_EQ(View("B").globalPos.y, 5);
        }
        // The round trip is run for refused and accepted places alike; the accepted 1e70 shows
        // that a position at the limit can be read back.
        const std::string saved = sim().SaveText();
        End();
        EXPECT_TRUE(sim().LoadScenarioText(saved, "saved.scn")) << saved;
        EXPECT_EQ(sim().SaveText(), saved);
    }
}

}  // namespace
}  // namespace kyr2test
