// The antenna that unfolds by itself and the hatch on key G.
#include <gtest/gtest.h>

#include <algorithm>

#include "airlock_world.h"
#include "mech_status.h"

namespace kyr2test {
namespace {

// Runs one module for a set time and checks two mechanisms through the animation states and the
// saved block. The antenna moves without a key and is stored in the scenario; the hatch moves on
// key G and is not. These two indices follow the order in which the module creates its animations.
constexpr UINT kAntenna = 0, kHatch = 1;

std::string AntennaLine(AirlockWorld& world) {
    for (const std::string& line : world.SavedBlock("A")) {
        // A match at position 0 only, so the capitalised key must begin the line. With no such
        // line the empty result fails the caller's comparison.
        if (line.rfind("Ant ", 0) == 0) return line;
    }
    return "";
}

// The antenna's line as saved after `seconds`: its status and progress.
struct AntennaCase {
    std::vector<std::string> lines;
    double seconds;
    int status;
    std::string progress;
};

class AntennaTest : public ::testing::TestWithParam<AntennaCase> {};

TEST_P(AntennaTest, UnfoldsOnceAndStaysOpen) {
    const AntennaCase& c = GetParam();
    AirlockWorld world;
    world.Load({{"A", "Sulm", c.lines}});
    world.Run(c.seconds);
    EXPECT_EQ(AntennaLine(world), "Ant " + std::to_string(c.status) + " " + c.progress);
    // The saved text has four decimals, so the tolerance absorbs its rounding.
    EXPECT_NEAR(world.View("A").animations[kAntenna].state, std::stod(c.progress), 1e-4);
}

// Progress grows by 0.052 per second: 10 s give 0.52, and 1 is reached after about 19.23 s. At
// 19.25 s the status is still kOpening, at 19.3 s it is kOpen. A loaded status 2 also runs
// upwards, from 0.5 to 0.552 in 1 s, and stops at 1; status 1 leaves 0.25 where it is.
INSTANTIATE_TEST_SUITE_P(Antenna, AntennaTest,
                         ::testing::Values(AntennaCase{{}, 0, kOpening, "0.0000"},
                                           AntennaCase{{}, 10, kOpening, "0.5200"},
                                           AntennaCase{{}, 19.25, kOpening, "1.0000"},
                                           AntennaCase{{}, 19.3, kOpen, "1.0000"},
                                           AntennaCase{{"ant 2 0.5"}, 0, kClosing, "0.5000"},
                                           AntennaCase{{"ant 2 0.5"}, 1, kClosing, "0.5520"},
                                           AntennaCase{{"ant 2 0.5"}, 10, kOpen, "1.0000"},
                                           AntennaCase{{"Ant 1 0.25"}, 10, kOpen, "0.2500"}),
                         [](const ::testing::TestParamInfo<AntennaCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

TEST(Antenna, LineGoesOnToTheHost) {
    AirlockWorld world;
    world.Load({{"A", "Sulm", {"ant 2 0.5"}}});
    EXPECT_TRUE(world.Logged("ant 2 0.5"));
}

TEST(Hatch, KeyGOpensAndClosesWithTheAirlock) {
    AirlockWorld world;
    world.Load({{"A", "Sulm", {}}});
    EXPECT_EQ(world.Press("A", OAPI_KEY_G), 1);
    world.Run(2);
    EXPECT_EQ(world.Debug(), std::string("Airlock is now open"));
    EXPECT_NEAR(world.View("A").animations[kHatch].state, 0.2, 1e-9);
    EXPECT_EQ(world.PublishedAirlock("A").x, 1);

    EXPECT_EQ(world.Press("A", OAPI_KEY_G), 1);
    world.Run(1);
    EXPECT_EQ(world.Debug(), std::string("Airlock is now closed"));
    // The hatch travels 0.1 per second, so 2 s of opening give 0.2 and 1 s of closing brings it
    // back to 0.1. The message and the published value follow the key press, and read closed while
    // the hatch is still partly open.
    EXPECT_NEAR(world.View("A").animations[kHatch].state, 0.1, 1e-9);
    EXPECT_EQ(world.PublishedAirlock("A").x, 0);
    // The hatch has no scenario line: the block holds the host's lines and the antenna's.
    const std::vector<std::string> keys = {"STATUS", "RPOS", "RVEL", "AROT", "VROT", "Ant"};
    for (const std::string& line : world.SavedBlock("A")) {
        const std::string key = line.substr(0, line.find(' '));
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << line;
    }
}

}  // namespace
}  // namespace kyr2test
