// The step loop, with vessels created and deleted by a plug-in during it.
#include <algorithm>

#include "host_fixture.h"

namespace kyr2test {
namespace {

using ::testing::ElementsAre;

class StepTest : public HostFixture {
protected:
    // The events after the scenario's start (from the first pre-step on).
    std::vector<std::string> StepEvents() const {
        const auto events = Events();
        // A has to be the scenario's first vessel, as its pre-step marks the start; without one
        // the result is empty.
        auto first = std::find(events.begin(), events.end(), "A clbkPreStep");
        return std::vector<std::string>(first, events.end());
    }
};

TEST_F(StepTest, CreationAndDeletionDuringAStepLeaveTheRoundIntact) {
    ASSERT_TRUE(
        LoadShips("A:HostTest\n  DELETE_AT 0.1 B\n  CREATE_AT 0.1 D\nEND\n"
                  "B:HostTest\nEND\nC:HostTest\nEND\n"));
    // A's post-step deletes B and creates D in the middle of the round. B drops out of the count
    // at once and gets no post-step, but its exit waits until C has had its turn. D is initialised
    // and counted at once, yet gets no post-step in this round.
    sim().Step(0.1);
    EXPECT_THAT(StepEvents(),
                ElementsAre("A clbkPreStep", "B clbkPreStep", "C clbkPreStep", "A clbkPostStep",
                            "A count 2", "D ovcInit", "D clbkSetClassCaps", "D clbkPostCreation",
                            "D clbkVisualCreated 1", "A count 3", "C clbkPostStep",
                            "B clbkVisualDestroyed", "B ovcExit"));
    EXPECT_THAT(kyr2host::VesselNames(sim()), ElementsAre("A", "C", "D"));
    EXPECT_EQ(oapiGetVesselByName("B"), nullptr);
    EXPECT_EQ(LogLines("deleted B").size(), 1u);
    EXPECT_EQ(LogLines("created D (HostTest)").size(), 1u);
    // D now takes part in full, after A and C: three vessels with two calls each make the last six
    // events.
    sim().Step(0.1);
    const auto events = Events();
    EXPECT_THAT(std::vector<std::string>(events.end() - 6, events.end()),
                ElementsAre("A clbkPreStep", "C clbkPreStep", "D clbkPreStep", "A clbkPostStep",
                            "C clbkPostStep", "D clbkPostStep"));
}

TEST_F(StepTest, AVesselThatDeletesItselfKeepsItsObjectUntilTheRoundEnds) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  DELETE_AT 0.1 A\nEND\nB:HostTest\nEND\n"));
    // The focus passes to B while A's post-step is still running, since B's gain comes before A's
    // own "count 1". A's exit follows B's post-step.
    sim().Step(0.1);
    EXPECT_EQ(FocusVessel(sim()), "B");
    EXPECT_THAT(StepEvents(), ElementsAre("A clbkPreStep", "B clbkPreStep", "A clbkPostStep",
                                          "B clbkFocusChanged gained", "A count 1",
                                          "B clbkPostStep", "A clbkVisualDestroyed", "A ovcExit"));
}

TEST_F(StepTest, TimeIsCountedInStepsAndTheDateFollows) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    for (int i = 0; i < 1000; ++i) sim().Step(0.1);
    // Compared exactly: adding 0.1 a thousand times would gather rounding errors, while a product
    // of count and length does not.
    EXPECT_EQ(sim().SimTime(), 1000 * 0.1);
    EXPECT_EQ(sim().StepCount(), 1000u);
    EXPECT_EQ(oapiGetSimStep(), 0.1);
    EXPECT_DOUBLE_EQ(oapiGetSimMJD(), 51544.5 + 100.0 / 86400.0);
    const auto calls = View("A").calls;
    // Searched from the back to find the last of the thousand post-steps, whose numbers are the
    // time, the step's length and the date.
    const auto post = std::find_if(calls.rbegin(), calls.rend(),
                                   [](const auto& call) { return call.name == "clbkPostStep"; });
    ASSERT_NE(post, calls.rend());
    EXPECT_THAT(post->numbers, ElementsAre(100.0, 0.1, 51544.5 + 100.0 / 86400.0));
}

TEST_F(StepTest, ChangesOfTheDebugLineAreLogged) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    // Writes straight into the host's buffer, so the host can notice the change only by comparing
    // the text at a step.
    std::snprintf(oapiDebugString(), 256, "hello");
    sim().Step(0.1);
    // The text is unchanged at this second step, so the log still holds a single line for it.
    sim().Step(0.1);
    EXPECT_THAT(LogLines("debug:"), ElementsAre("debug: hello"));
    EXPECT_STREQ(sim().DebugString(), "hello");
    // An empty line counts as a change too, and is logged in words of its own.
    oapiDebugString()[0] = '\0';
    sim().Step(0.1);
    EXPECT_THAT(LogLines("debug"), ElementsAre("debug: hello", "debug line cleared"));
}

}  // namespace
}  // namespace kyr2test
