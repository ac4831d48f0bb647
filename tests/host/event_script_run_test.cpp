// A script of events run on a simulation: each event when due, between the steps.
#include <kyr2host/event_script.h>

#include "host_fixture.h"

namespace kyr2test {
namespace {

using ::testing::ElementsAre;

class EventScriptRunTest : public HostFixture {
protected:
    // The name "run.events" comes back in the message of a failing event. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    std::vector<kyr2host::Event> Parse(const std::string& text) {
        std::vector<kyr2host::Event> events;
        const kyr2host::Result parsed = kyr2host::ParseEvents(text, "run.events", events);
        EXPECT_TRUE(parsed) << parsed.message;
        return events;
    }
    // `steps` steps of 0.1 s.
    static kyr2host::ScriptSteps Steps(uint64_t steps) {
        kyr2host::ScriptSteps run;
        run.dt = 0.1;
        run.steps = steps;
        return run;
    }
};

TEST_F(EventScriptRunTest, EachEventRunsBeforeTheFirstStepThatStartsAtOrAfterItsTime) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    // The steps start at 0, 0.1 and 0.2 s and the run ends at 0.3 s. The key at 0.25 s finds no
    // later step to go before, so stepDone sees one key line after every step and the second comes
    // only at the end.
    const auto events = Parse("0 key G\n0.25 key D\n5 key E\n");
    std::vector<size_t> keysAfterStep;
    kyr2host::ScriptSteps run = Steps(3);
    run.stepDone = [&](uint64_t step) {
        // Steps are numbered from 0, so the number equals the count of entries made so far.
        EXPECT_EQ(step, keysAfterStep.size());
        keysAfterStep.push_back(LogLines("key ").size());
    };
    const kyr2host::ScriptOutcome outcome = kyr2host::RunEventScript(sim(), events, run);
    ASSERT_TRUE(outcome.result) << outcome.result.message;
    EXPECT_THAT(keysAfterStep, ElementsAre(1u, 1u, 1u));
    // The key due at the end of the run is carried out; the one after it is not.
    EXPECT_EQ(LogLines("key ").size(), 2u);
    EXPECT_EQ(outcome.eventsDone, 2u);
    EXPECT_EQ(sim().StepCount(), 3u);
}

TEST_F(EventScriptRunTest, AStopRequestEndsTheRunBeforeTheNextStepAndItsEvents) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    const auto events = Parse("0 key G\n0.2 key D\n");
    kyr2host::ScriptSteps run = Steps(10);
    // Two steps bring the run to 0.2 s, when key D is due. The stop is asked for first, so D is
    // left out and only G counts as done.
    run.stopRequested = [&] { return sim().StepCount() == 2; };
    const kyr2host::ScriptOutcome outcome = kyr2host::RunEventScript(sim(), events, run);
    ASSERT_TRUE(outcome.result) << outcome.result.message;
    EXPECT_EQ(sim().StepCount(), 2u);
    EXPECT_EQ(outcome.eventsDone, 1u);
}

TEST_F(EventScriptRunTest, ASaveHookCarriesOutTheSavesInPlaceOfTheirFiles) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    const auto events = Parse("0.1 save first.scn\n0.2 save second.scn\n");
    kyr2host::ScriptSteps run = Steps(3);
    std::vector<std::string> saves;
    // An event runs before the step that starts at its time: the save at 0.1 s sees one step done,
    // the one at 0.2 s two.
    run.save = [&](const kyr2host::Event& event) {
        saves.push_back(event.names[0] + " at " + std::to_string(sim().StepCount()));
        return kyr2host::Result::Ok();
    };
    const kyr2host::ScriptOutcome outcome = kyr2host::RunEventScript(sim(), events, run);
    ASSERT_TRUE(outcome.result) << outcome.result.message;
    EXPECT_THAT(saves, ElementsAre("first.scn at 1", "second.scn at 2"));
    EXPECT_FALSE(std::filesystem::exists(root_.path() / "first.scn"));
    EXPECT_TRUE(LogLines("scenario saved").empty());
}

TEST_F(EventScriptRunTest, AFailingEventEndsTheRunWithItsFileAndLine) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    // No vessel is called Nobody, which parsing does not notice; the event fails only when it is
    // carried out, after one step. Key G alone counts as done.
    const auto events = Parse("0 key G\n0.1 focus Nobody\n0.2 key D\n");
    const kyr2host::ScriptOutcome outcome = kyr2host::RunEventScript(sim(), events, Steps(10));
    EXPECT_FALSE(outcome.result);
    // A result of 0 from rfind with start 0 means that the message begins with this text.
    EXPECT_EQ(outcome.result.message.rfind("run.events:2: ", 0), 0u) << outcome.result.message;
    EXPECT_EQ(outcome.eventsDone, 1u);
    EXPECT_EQ(sim().StepCount(), 1u);
}

}  // namespace
}  // namespace kyr2test
