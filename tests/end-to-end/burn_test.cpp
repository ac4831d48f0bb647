// A burn of the service module's main engine through the command: the saved
// velocity and propellant agree with the engine's thrust and exhaust speed
// (in free space: the planet of the scenario does not pull).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "rocket_burn.h"
#include "run_command.h"
#include "temp_root.h"

namespace {

constexpr double kThrust = 5880;      // N, main engine
constexpr double kIsp = 2992.05;      // m/s
constexpr double kEmptyMass = 19050;  // kg
constexpr double kTankMass = 2232;    // kg, full
constexpr double kBurn = 10;          // s

// The numbers after `key` on its line of the saved scenario.
std::istringstream LineOf(const std::string& scenario, const std::string& key) {
    const size_t at = scenario.find("  " + key + " ");
    if (at == std::string::npos) return std::istringstream();
    const size_t start = at + key.size() + 3;
    return std::istringstream(scenario.substr(start, scenario.find('\n', start) - start));
}

TEST(Burn, VelocityAndPropellantFollowTheRocketEquation) {
    kyr2test::TempRoot root;
    root.Write("Scenarios/burn.scn",
               "BEGIN_ENVIRONMENT\n  Planet Earth 0 0 0 6371000 0\nEND_ENVIRONMENT\n"
               "BEGIN_SHIPS\nDravek:Kyr2_93/Dravek\n  STATUS Orbiting Earth\n"
               "  RPOS 6771000 0 0\n  RVEL 0 0 0\n  AROT 0 0 0\n  PRPLEVEL 0:1\nEND\nEND_SHIPS\n");
    root.Write("burn.events", "0 thrust Dravek 0 1\n10 thrust Dravek 0 0\n");
    const std::string at = root.path().string() + "/";
    const kyr2test::CommandOutcome run =
        kyr2test::RunKyr2sim("run " + kyr2test::QuotedPath(at + "Scenarios/burn.scn") + " --root " +
                             kyr2test::QuotedPath(at) + " --until 20 --events " +
                             kyr2test::QuotedPath(at + "burn.events") + " --save " +
                             kyr2test::QuotedPath(at + "after.scn"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("thrust Dravek group main (0) level 1"), std::string::npos)
        << run.output;

    const std::string saved = root.Read("after.scn");
    double vx = 0, vy = 0, vz = 0;
    LineOf(saved, "RVEL") >> vx >> vy >> vz;
    std::string level;
    LineOf(saved, "PRPLEVEL") >> level;
    ASSERT_EQ(level.rfind("0:", 0), 0u) << saved;
    const double remaining = std::stod(level.substr(2)) * kTankMass;

    const kyr2test::RocketBurn expected =
        kyr2test::ByRocketEquation(kThrust, kIsp, kEmptyMass + kTankMass, kBurn);
    EXPECT_NEAR(kTankMass - remaining, expected.propellant, expected.propellant * 0.01) << saved;
    EXPECT_NEAR(vz, expected.speed, 0.01 * expected.speed) << saved;
    EXPECT_NEAR(vx, 0, 1e-9);
    EXPECT_NEAR(vy, 0, 1e-9);
}

}  // namespace
