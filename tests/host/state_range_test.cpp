// Every save loads again: a step that leaves a state no scenario holds (a
// place or a velocity beyond 1e70, a spin or a date that is no number) stops
// the run there and is never saved, a step length that is none is refused,
// and a save refuses what a plug-in set beyond the range.
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "host_fixture.h"

namespace kyr2test {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Written to the file before a save that must fail, then compared byte for byte to show that the
// refused save did not touch it.
const char kKept[] = "a good save of the user's\n";

class StateRangeTest : public HostFixture {
protected:
    // Loads `blocks`, in free space or in orbit about the planet.
    kyr2host::Result Load(const std::string& blocks, bool freeSpace) {
        // Ends the scenario of the case before, so that one test can load many in turn.
        End();
        return freeSpace ? LoadShipsInFreeSpace(blocks) : LoadShips(blocks);
    }
    // The save refused with `says`, and the file kept as it was.
    void ExpectNotSaved(const std::string& says) {
        // The three ways to save refuse differently: the text comes back empty, while the stream
        // and the file each give a failed Result whose message holds the reason.
        EXPECT_EQ(sim().SaveText(), "");
        std::ostringstream text;
        const kyr2host::Result saved = sim().SaveTo(text);
        EXPECT_FALSE(saved);
        EXPECT_NE(saved.message.find(says), std::string::npos) << saved.message;
        root_.Write("kept.scn", kKept);
        const kyr2host::Result file = sim().Save(root_.path() / "kept.scn");
        EXPECT_FALSE(file);
        // For a file the same reason follows the file's name, so `says` has to begin right where
        // the fault is described.
        EXPECT_NE(file.message.find("kept.scn: not saved: " + says), std::string::npos)
            << file.message;
        EXPECT_EQ(root_.Read("kept.scn"), kKept);
    }
};

TEST_F(StateRangeTest, AStepThatLeavesWhatAScenarioHoldsStopsTheRunUnsaved) {
    const struct {
        const char* what;
        std::string blocks;
        bool freeSpace;
        // Place plus velocity times dt gives the expected numbers: 1e70 + 1e70 * 0.05 = 1.05e70 in
        // the first case.
        double dt;
        // The count at which the run stops, the failing step included. From 9e69 at 4e69 a second,
        // steps of 0.1 s reach 9.4e69, 9.8e69 and then 1.02e70, so the third fails. Two steps of
        // 1e308 s add up to more than a double holds, so the time is inf at the second.
        uint64_t failingStep;
        std::string step, fault;  // the step's message: "STEP: FAULT...; the run stops ..."
    } cases[] = {
        {"a velocity that carries it past 1e70",
         "A:HostTest\n  RPOS 1e70 0 0\n  RVEL 1e70 0 0\nEND\n", false, 0.05, 1, "step 1 (0.05 s)",
         "vessel A: its RPOS 1.05e+70 0 0 lies beyond what a scenario line holds (each value "
         "within 1e+70)"},
        {"a step of 1e300 s in orbit", "A:HostTest\n  RPOS 6771000 0 0\n  RVEL 0 0 7672.6\nEND\n",
         false, 1e300, 1, "step 1 (1e+300 s)", "vessel A: its RPOS "},
        {"a place that passes 1e70 after some steps",
         "A:HostTest\n  RPOS 9e69 0 0\n  RVEL 4e69 0 0\nEND\n", true, 0.1, 3,
         "step 3 (0.30000000000000004 s)", "vessel A: its RPOS 1.02e+70 0 0"},
        {"docked vessels moving as one",
         "A:HostTest\n  RPOS 0 1e70 0\n  RVEL 0 1e70 0\n  DOCKINFO 0:1,B\nEND\n"
         "B:HostTest\n  RPOS 0 1e70 4\n  RVEL 0 1e70 0\nEND\n",
         true, 0.05, 1, "step 1 (0.05 s)", "vessel A: its RPOS 0 1.05e+70 "},
        {"a spin whose rates overflow", "A:HostTest\n  VROT 1e70 0 1e70\nEND\n", true, 0.05, 1,
         "step 1 (0.05 s)", "vessel A: its VROT "},
        {"a turn through an angle beyond any number", "A:HostTest\n  VROT 0 0 1e70\nEND\n", true,
         1e300, 1, "step 1 (1e+300 s)", "vessel A: its orientation (AROT) is no longer a number"},
        {"a date beyond any number", "A:HostTest\nEND\n", true, 1e308, 2, "step 2 (inf s)",
         "the date (MJD inf) is no longer a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load(c.blocks, c.freeSpace));
        // The loop needs a default Result to read as success, or it would take no step. It ends at
        // the first failure, or at failingStep steps if none fails, which the next check then
        // reports.
        kyr2host::Result stepped;
        while (stepped && sim().StepCount() < c.failingStep) stepped = sim().Step(c.dt);
        EXPECT_FALSE(stepped);
        EXPECT_EQ(sim().StepCount(), c.failingStep);
        // rfind from position 0 matches only at the start, so a fault in the table may stop short
        // of the full message where the remaining digits don't matter.
        EXPECT_EQ(stepped.message.rfind(c.step + ": " + c.fault, 0), 0u) << stepped.message;
        const std::string stops = "; the run stops here, as no scenario could hold this state";
        EXPECT_EQ(stepped.message.substr(stepped.message.size() - stops.size()), stops);
        // Once stopped, the run stays stopped: another step repeats the first message and is not
        // counted.
        const kyr2host::Result again = sim().Step(c.dt);
        EXPECT_EQ(again.message, stepped.message);
        EXPECT_EQ(sim().StepCount(), c.failingStep);
        // The save gives the same fault without the step's prefix, since it judges the state and
        // not the step that led to it.
        ExpectNotSaved(c.fault);
    }
}

// Only what passes the range stops a run: a state at its very edge goes on,
// and its save reads back as itself.
TEST_F(StateRangeTest, AStateAtTheEdgeOfTheRangeGoesOnAndReadsBack) {
    const struct {
        const char* what;
        std::string blocks;
        bool freeSpace;
        // Chosen to keep each case inside the range over five steps: at 1e70 a second, 1e-60 s
        // moves the vessel only 1e10 a step. In the case of three vessels each value stays at
        // 9e69, while their sum has a length of about 1.56e70.
        double dt;
    } cases[] = {
        {"at 1e70 on every axis, at rest", "A:HostTest\n  RPOS 1e70 -1e70 1e70\nEND\n", true, 0.05},
        {"moving at 1e70 on every axis", "A:HostTest\n  RVEL -1e70 1e70 -1e70\nEND\n", true, 1e-60},
        {"spinning at 1e70 deg/s about one axis", "A:HostTest\n  VROT 1e70 0 0\nEND\n", true, 0.05},
        {"many vessels whose sum passes the range",
         "A:HostTest\n  RPOS 9e69 0 0\nEND\nB:HostTest\n  RPOS 0 9e69 0\nEND\n"
         "C:HostTest\n  RPOS 0 0 -9e69\nEND\n",
         true, 0.05},
        {"in orbit at a step of a day", "A:HostTest\n  RPOS 6771000 0 0\n  RVEL 0 0 7672.6\nEND\n",
         false, 86400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load(c.blocks, c.freeSpace));
        for (int i = 0; i < 5; ++i) {
            const kyr2host::Result stepped = sim().Step(c.dt);
            ASSERT_TRUE(stepped) << stepped.message;
        }
        // Saved, ended, loaded and saved again: equal texts show that the numbers at the edge lose
        // nothing when written and read.
        const std::string saved = sim().SaveText();
        ASSERT_NE(saved, "");
        End();
        const kyr2host::Result loaded = sim().LoadScenarioText(saved, "saved.scn");
        ASSERT_TRUE(loaded) << loaded.message << "\n" << saved;
        EXPECT_EQ(sim().SaveText(), saved);
    }
}

TEST_F(StateRangeTest, AStepLengthThatIsNoneIsRefusedWithoutAStep) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    const struct {
        // A NaN compares false with everything, so a check written only as "dt <= 0" would let it
        // through; the infinities and zero need refusing as well.
        double dt;
        const char* says;
    } cases[] = {
        {kNan, "a step of nan s cannot be taken"},    {kInf, "a step of inf s cannot be taken"},
        {-kInf, "a step of -inf s cannot be taken"},  {0, "a step of 0 s cannot be taken"},
        {-0.05, "a step of -0.05 s cannot be taken"},
    };
    for (const auto& c : cases) {
        const kyr2host::Result stepped = sim().Step(c.dt);
        EXPECT_FALSE(stepped) << c.dt;
        EXPECT_EQ(stepped.message,
                  std::string(c.says) + ": a step's length is a finite number of seconds above 0");
        // The refusal comes before anything moves: neither the count nor the time has changed.
        EXPECT_EQ(sim().StepCount(), 0u);
        EXPECT_EQ(sim().SimTime(), 0);
    }
    // Unlike a state out of range, a refused length does not stop the run, so a good step and a
    // save still succeed afterwards.
    EXPECT_TRUE(sim().Step(0.05));
    EXPECT_NE(sim().SaveText(), "");
}

// What a plug-in sets outside a step's motion is held at the save.
TEST_F(StateRangeTest, ASaveRefusesWhatAPlugInSetBeyondTheRange) {
    const struct {
        const char* what;
        std::string blocks;
        // A plain function pointer, so the lambdas capture nothing and get the simulation and
        // vessel A as arguments. The spin is set in radians and reported in degrees: 1e300 * 180 /
        // pi is about 5.7296e301. The last case sets nothing, as its nan comes from the scenario's
        // own line.
        void (*set)(kyr2host::Simulation& sim, VESSEL& vessel);
        const char* says;
    } cases[] = {
        {"a spin", "A:HostTest\nEND\n",
         [](kyr2host::Simulation&, VESSEL& a) { a.SetAngularVel(_V(0, 1e300, 0)); },
         "vessel A: its VROT 0 5.729577951308233e+301 0 lies beyond"},
        {"an orientation", "A:HostTest\nEND\n",
         [](kyr2host::Simulation&, VESSEL& a) {
             // The identity matrix but for a single NaN, which is enough to make the whole
             // orientation unfit to save.
             a.SetRotationMatrix(_M(1, 0, 0, 0, 1, kNan, 0, 0, 1));
         },
         "vessel A: its orientation (AROT) is no longer a number"},
        {"a vessel made far away", "A:HostTest\nEND\n",
         [](kyr2host::Simulation& sim, VESSEL&) {
             VESSELSTATUS status{};
             status.rpos = _V(-2e70, 0, 0);
             // The message must name C, the vessel just created, although A itself is within the
             // range.
             sim.CreateVessel("C", "HostTest", status);
         },
         "vessel C: its RPOS -2e+70 0 0 lies beyond"},
        {"a module's number that is none", "A:HostTest\n  SAVE_FLOAT nan\nEND\n",
         [](kyr2host::Simulation&, VESSEL&) {},
         "vessel A: its line SAVED_F would hold nan, which is no number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load(c.blocks, true));
        // No step is taken between the change and the save, so it is the save's own check that has
        // to find it.
        c.set(sim(), *View("A").iface);
        ExpectNotSaved(c.says);
    }
}

}  // namespace
}  // namespace kyr2test
