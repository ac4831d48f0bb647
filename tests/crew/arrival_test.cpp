// Astronauts coming back through the airlock.
#include <gtest/gtest.h>

#include "airlock_world.h"

namespace kyr2test {
namespace {

const std::string kMember = "Ast-Lemeshkov_Svyatoslav_Petr-39-65-74";
const std::string kAstronaut = "UMmu_Ast-Lemeshkov_Svyatoslav_Petr";
constexpr double kScanStep = 0.25;  // s: a scan every other step after the first

struct PlaceCase {
    const char* what;
    VECTOR3 offset;  // m, in the module's frame
    bool asks;       // pressed E to come aboard
    bool taken;
};

class ReturningTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ReturningTest, ScanTakesAnAstronautInTheBoxWhoAsks) {
    const PlaceCase& c = GetParam();
    AirlockWorld world;
    world.Load({{"A", "Sulm", {CrewLine(kMember)}}});
    world.Press("A", OAPI_KEY_G);
    world.Press("A", OAPI_KEY_E);
    // The timer starts anywhere in [0, 1): this step scans and resets it.
    world.Run(kScanStep, kScanStep);
    ASSERT_TRUE(world.Exists(kAstronaut));

    world.Place(kAstronaut, "A", c.offset);
    if (c.asks) world.Press(kAstronaut, OAPI_KEY_E);
    world.Run(kScanStep, kScanStep);  // the timer stands at exactly 0.25: no scan
    ASSERT_TRUE(world.Exists(kAstronaut));
    world.Run(kScanStep, kScanStep);

    EXPECT_EQ(world.Exists(kAstronaut), !c.taken);
    if (c.taken) {
        EXPECT_EQ(kyr2host::FocusVessel(world.sim()), "A");
        EXPECT_EQ(world.Debug(),
                  std::string("Ast \"Lemeshkov Svyatoslav Petr\" aged 39 entered into our ship"));
        EXPECT_EQ(world.Crew("A"), std::vector<std::string>{kMember});
    } else {
        EXPECT_TRUE(world.Crew("A").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Box, ReturningTest,
                         ::testing::Values(PlaceCase{"centre", {0, 0, 0}, true, true},
                                           PlaceCase{"upper_corner", {3, 2, 1}, true, true},
                                           PlaceCase{"lower_corner", {-3, -2, -1}, true, true},
                                           PlaceCase{"beside", {3.5, 0, 0}, true, false},
                                           PlaceCase{"ahead", {0, 0, 1.5}, true, false},
                                           PlaceCase{"not_asking", {0, 0, 0}, false, false}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) {
                             return std::string(info.param.what);
                         });

// An astronaut asks to come aboard with the last of its points to parents:
// a point added after the boarding point, or in place of it, asks nothing.
TEST(Returning, OnlyTheLastPointToParentsAsksToComeAboard) {
    struct Case {
        const char* what;
        bool asksFirst;  // pressed E before the other point was added
        bool asksAfter;  // and after
        bool taken;
    };
    const Case cases[] = {
        {"a point after the boarding point", true, false, false},
        {"another point only", false, false, false},
        {"the boarding point after another", false, true, true},
    };
    for (const Case& c : cases) {
        AirlockWorld world;
        world.Load({{"A", "Sulm", {}}});
        world.Press("A", OAPI_KEY_G);
        world.Create(kAstronaut, "UMmu", "A");
        if (c.asksFirst) world.Press(kAstronaut, OAPI_KEY_E);
        world.View(kAstronaut)
            .iface->CreateAttachment(true, _V(0, 0, 1), _V(0, 1, 0), _V(0, 0, 1), "TOOL", false);
        if (c.asksAfter) world.Press(kAstronaut, OAPI_KEY_E);
        world.Run(1);
        EXPECT_EQ(world.Exists(kAstronaut), !c.taken) << c.what;
        EXPECT_EQ(world.Crew("A"),
                  c.taken ? std::vector<std::string>{"Ast-Lemeshkov_Svyatoslav_Petr-30-70-75"}
                          : std::vector<std::string>{})
            << c.what;
    }
}

// Nobody is taken whom the roster cannot hold: the astronaut waits outside
// until a seat is free.
TEST(Returning, FullRosterLeavesTheAstronautWhereItIs) {
    AirlockWorld world;
    std::vector<std::string> lines;
    for (const std::string& member : kEightMembers) lines.push_back(CrewLine(member));
    world.Load({{"A", "Sulm", lines}});
    world.Press("A", OAPI_KEY_G);
    world.Create("UMmu_Ast-Extra_Member", "UMmu", "A");
    world.Press("UMmu_Ast-Extra_Member", OAPI_KEY_E);
    world.Run(1);
    EXPECT_TRUE(world.Exists("UMmu_Ast-Extra_Member"));
    EXPECT_EQ(world.Crew("A").size(), 8u);

    world.Press("A", OAPI_KEY_E);
    world.Run(1);
    EXPECT_FALSE(world.Exists("UMmu_Ast-Extra_Member"));
    const std::vector<std::string> crew = world.Crew("A");
    ASSERT_EQ(crew.size(), 8u);
    EXPECT_EQ(crew.back(), "Ast-Extra_Member-30-70-75");
}

// What an astronaut's name brings aboard: role and name behind "UMmu_",
// within the arrival's 39 characters, kept under a name that a save and a
// reload give back the same.
TEST(Returning, AstronautNameGivesRoleAndName) {
    struct Case {
        std::string vessel;
        std::string taken;  // the member as saved; empty when not taken
    };
    const Case cases[] = {
        {"UMmu_Ast-Abcdefghijklmnopqrstuvwxyzabcd", "Ast-Abcdefghijklmnopqrstuvwxy-30-70-75"},
        {"UMmu_Ast-Abcdefghijklmnopqrstuvwxyzabcde", ""},  // 40 characters
        {"UMmu_Lone_Walker", "-Lone_Walker-30-70-75"},
        {"UMmu_Ast-Test_Pilot__", "Ast-Test_Pilot-30-70-75"},
        {"UMmu_Ast-", "Ast-Unnamed-30-70-75"},
        {"UMmu_Ast-...", "Ast-Unnamed-30-70-75"},
        {"UMmu_", "-Unnamed-30-70-75"},
        {"UMmu1", "-Unnamed-30-70-75"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> taken =
            c.taken.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.taken};
        std::string saved;
        {
            AirlockWorld world;
            world.Load({{"A", "Sulm", {}}});
            world.Press("A", OAPI_KEY_G);
            world.Create(c.vessel, "UMmu", "A");
            world.Press(c.vessel, OAPI_KEY_E);
            world.Run(1);
            EXPECT_EQ(world.Exists(c.vessel), c.taken.empty()) << c.vessel;
            EXPECT_EQ(world.Crew("A"), taken) << c.vessel;
            saved = world.sim().SaveText();
        }
        AirlockWorld reloaded;
        reloaded.LoadText(saved);
        EXPECT_EQ(reloaded.Crew("A"), taken) << c.vessel;
    }
}

// Astronaut vessels are told by the first four characters of their class
// name, case counting.
TEST(Returning, AstronautsAreToldByTheirClassNamePrefix) {
    struct Case {
        std::string className;
        bool astronaut;
    };
    const Case cases[] = {
        {"UMmu", true},  {"UMmu2", true}, {"UMmuSuit/Orlan", true}, {"UMMU", false},
        {"umMu", false}, {"UMm", false},  {"XUMmu", false},         {"U-Mmu", false},
    };
    const std::string astronaut = "UMmu_Ast-Test_Pilot";
    for (const Case& c : cases) {
        AirlockWorld world;
        world.root.Write("Config/Vessels/" + c.className + ".cfg", "Module = UMmu\n");
        world.Load({{"A", "Sulm", {}}});
        world.Press("A", OAPI_KEY_G);
        world.Create(astronaut, c.className, "A");
        world.Press(astronaut, OAPI_KEY_E);
        world.Run(1);
        EXPECT_EQ(world.Exists(astronaut), !c.astronaut) << c.className;
        EXPECT_EQ(world.Crew("A"), c.astronaut ? std::vector<std::string>{"Ast-Test_Pilot-30-70-75"}
                                               : std::vector<std::string>{})
            << c.className;
    }
}

// Leaving and coming back around a save and a reload loses nobody.
TEST(Returning, SaveAndReloadInBetweenLosesNobody) {
    const std::vector<std::string> crew = {kMember, "Ast-Korbets_Anatoly_Vsevolodo-41-67-55"};
    std::string saved;
    double massAtStart = 0;
    {
        AirlockWorld world;
        world.Load({{"A", "Sulm", {CrewLine(crew[0]), CrewLine(crew[1])}}});
        massAtStart = world.View("A").emptyMass;
        world.Press("A", OAPI_KEY_G);
        world.Press("A", OAPI_KEY_E);
        world.Run(1);
        saved = world.sim().SaveText();
    }
    AirlockWorld world;
    world.LoadText(saved);
    EXPECT_EQ(world.Crew("A"), std::vector<std::string>{crew[1]});
    world.Press("A", OAPI_KEY_G);
    world.Place(kAstronaut, "A", {0, 0, 0});
    world.Press(kAstronaut, OAPI_KEY_E);
    world.Run(1);
    EXPECT_FALSE(world.Exists(kAstronaut));
    EXPECT_EQ(world.Crew("A"), (std::vector<std::string>{crew[1], crew[0]}));
    EXPECT_DOUBLE_EQ(world.View("A").emptyMass, massAtStart);
}

}  // namespace
}  // namespace kyr2test
