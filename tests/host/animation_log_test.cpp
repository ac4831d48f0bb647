// The log's motion lines: an animation starts moving and comes to rest.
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

}  // namespace
}  // namespace kyr2test
