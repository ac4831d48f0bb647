// A module that touches the ground sinking faster than 3 m/s kills its crew;
// at the planet's centre, where there is no horizon, nothing is sinking.
#include <gtest/gtest.h>

#include <ostream>

#include "airlock_world.h"

namespace kyr2test {
namespace {

// Puts a ship in ground contact at a chosen sink rate, runs one step, and compares the debug line,
// the crew list and the record left by an EVA with what that rate should give. The last test
// carries a killed crew through saved scenario text into a second world.
const char* const kCrash = "Oooh no ! Crash - All crew aboard killed";
constexpr double kEarthRadius = 6371000;  // m

struct CrashCase {
    const char* name;
    VECTOR3 rpos;    // m from the Earth's centre
    double sinking;  // m/s
    bool crash;
};

// A case shown by its name, not by its bytes (which hold unset padding).
void PrintTo(const CrashCase& c, std::ostream* out) {
    *out << c.name;
}

class CrashTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashTest, CrewIsKilledBeyond3MetresPerSecond) {
    const CrashCase& c = GetParam();
    AirlockWorld world;
    ShipBlock ship{"A", "Sulm", {CrewLine("Ast-Lemeshkov_Svyatoslav_Petr-39-65-74")}};
    ship.rpos = c.rpos;
    ship.rvel = {-c.sinking, 0, 0};
    world.Load({ship});
    world.Run(kStep);
    EXPECT_EQ(world.Debug(), std::string(c.crash ? kCrash
                                                 : "Keyboard Key: G=close/open airlock  "
                                                   "1=select sas1 2=select Sas2 E=EVA"));
    EXPECT_EQ(world.Crew("A"),
              std::vector<std::string>{c.crash ? "Ast-Lemeshkov_Svyatoslav_Petr-39-0-74"
                                               : "Ast-Lemeshkov_Svyatoslav_Petr-39-65-74"});
    // The rule holds in every such step; a dead member goes out with pulse 0.
    world.Press("A", OAPI_KEY_G);
    world.Run(kStep);
    EXPECT_EQ(world.Debug(), std::string(c.crash ? kCrash : "Airlock is now open"));
    world.Press("A", OAPI_KEY_E);
    EXPECT_EQ(ReadRecordFile(world.root, "config/UMmutmp.cfg").pulse, c.crash ? 0 : 65);
}

INSTANTIATE_TEST_SUITE_P(
    Sinking, CrashTest,
    ::testing::Values(CrashCase{"at_the_limit", {kEarthRadius - 1, 0, 0}, 3.0, false},
                      CrashCase{"beyond", {kEarthRadius - 1, 0, 0}, 3.01, true},
                      CrashCase{"at_the_centre", {0, 0, 0}, 0, false}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return info.param.name; });

// Killed members are not read back from a save.
TEST(Crash, DeadCrewIsGoneAfterAReload) {
    std::string saved;
    {
        AirlockWorld world;
        ShipBlock ship{"A", "Sulm", {CrewLine("Ast-Lemeshkov_Svyatoslav_Petr-39-65-74")}};
        ship.rpos = {kEarthRadius - 1, 0, 0};
        ship.rvel = {-5, 0, 0};
        world.Load({ship});
        world.Run(kStep);
        // Only this text outlives the inner scope, so the second world can know the crew from
        // nothing else.
        saved = world.sim().SaveText();
    }
    AirlockWorld world;
    world.LoadText(saved);
    EXPECT_TRUE(world.Crew("A").empty());
}

}  // namespace
}  // namespace kyr2test
