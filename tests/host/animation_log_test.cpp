// The log's motion lines: an animation starts moving and comes to rest.
#include <algorithm>
#include <sstream>

#include "host_fixture.h"

namespace kyr2test {
namespace {

class AnimationLogTest : public HostFixture {};

TEST_F(AnimationLogTest, AnAnimationIsLoggedWhenItStartsMovingAndWhenItComesToRest) {
    // Animation 1 is set at load time, which is no motion; each request
    // below is done in the step after its time.
    ASSERT_TRUE(
        LoadShips("A:HostTest\n  ANIMATION 0\n  ANIMATION 0.5\n  SETANIM 1 0.75\n"
                  "  SETANIM_AT 0.05 0 0.1\n  SETANIM_AT 0.15 0 0.2\n  SETANIM_AT 0.35 0 0.2\n"
                  "  SETANIM_AT 0.45 1 0.25\n  SETANIM_AT 0.45 0 0.125\n  SETANIM_AT 0.55 1 0.3\n"
                  "END\n"));
    const struct {
        int step;
        std::vector<std::string> lines;
    } steps[] = {
        {1, {"A: animation 0 moving from 0.0000"}},
        {2, {}},
        {3, {"A: animation 0 at rest at 0.2000"}},
        {4, {}},  // set to the state it has: no change
        {5, {"A: animation 0 moving from 0.2000", "A: animation 1 moving from 0.7500"}},
        {6, {"A: animation 0 at rest at 0.1250"}},
        {7, {"A: animation 1 at rest at 0.3000"}},
        {8, {}},
    };
    EXPECT_TRUE(LogLines(": animation ").empty());
    for (const auto& row : steps) {
        log_.clear();
        sim().Step(0.1);
        EXPECT_EQ(LogLines(": animation "), row.lines) << "step " << row.step;
    }
}

TEST_F(AnimationLogTest, MotionLinesGoByVesselIndexAndAnimationIdAsVesselsAreDeleted) {
    // A sets its animations the other way round and deletes B in the second
    // step, before C, moving on, takes B's place in the list.
    ASSERT_TRUE(
        LoadShips("A:HostTest\n  ANIMATION 0\n  ANIMATION 0\n  SETANIM_AT 0.05 1 0.5\n"
                  "  SETANIM_AT 0.05 0 0.5\n  DELETE_AT 0.15 B\n  QUIET\nEND\n"
                  "B:HostTest\n  ANIMATION 0\n  SETANIM_AT 0.05 0 0.5\n  QUIET\nEND\n"
                  "C:HostTest\n  ANIMATION 0\n  SETANIM_AT 0.05 0 0.5\n  SETANIM_AT 0.15 0 0.7\n"
                  "  QUIET\nEND\n"));
    const std::vector<std::vector<std::string>> steps = {
        {"A: animation 0 moving from 0.0000", "A: animation 1 moving from 0.0000",
         "B: animation 0 moving from 0.0000", "C: animation 0 moving from 0.0000"},
        {"A: animation 0 at rest at 0.5000", "A: animation 1 at rest at 0.5000"},
        {"C: animation 0 at rest at 0.7000"},
    };
    for (size_t step = 0; step < steps.size(); ++step) {
        log_.clear();
        sim().Step(0.1);
        EXPECT_EQ(LogLines(": animation "), steps[step]) << "step " << step + 1;
    }
}

TEST_F(AnimationLogTest, TheClassFileNamesAnimationsInTheLogAndTheTrace) {
    // The second name is left empty and the third animation has none: both by number.
    root_.Write("Config/Vessels/Named.cfg",
                "Module = HostTestVessel\nAnimationNames = lid , ,spare\n");
    std::ostringstream trace;
    std::vector<std::string> log;
    {
        kyr2host::SimulationOptions options;
        options.root = root_.path();
        options.trace = &trace;
        options.log = [&log](double, const std::string& text) { log.push_back(text); };
        kyr2host::Simulation sim(options);
        ASSERT_TRUE(sim.LoadScenarioText(
            ShipsScenario("A:Named\n  ANIMATION 0\n  ANIMATION 0\n  ANIMATION 0\n  ANIMATION 0\n"
                          "  SETANIM_AT 0.05 0 0.5\n  SETANIM_AT 0.05 1 0.5\n"
                          "  SETANIM_AT 0.05 3 0.5\nEND\n"),
            "t"));
        sim.Step(0.1);
        sim.Step(0.1);
    }
    const std::vector<std::string> moving = {
        "A: lid (animation 0) moving from 0.0000", "A: animation 1 moving from 0.0000",
        "A: animation 3 moving from 0.0000", "A: lid (animation 0) at rest at 0.5000"};
    for (const std::string& line : moving) {
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
    }
    EXPECT_NE(trace.str().find("0.1,A,0,0.5,lid\n0.1,A,1,0.5,\n0.1,A,3,0.5,\n"), std::string::npos)
        << trace.str();
}

}  // namespace
}  // namespace kyr2test
