// The crew's scenario lines, the first-line rule and the mass rule.
#include <gtest/gtest.h>

#include "airlock_world.h"

namespace kyr2test {
namespace {

struct LineCase {
    std::string line;
    std::string saved;  // the member's value as saved; empty when the line is not taken
};

class CrewLineTest : public ::testing::TestWithParam<LineCase> {};

// The block holds nothing but the tested line, so the roster shows either its one member or
// nobody. Taking and passing on exclude each other: a refused line must reach the host's log
// unchanged, and a taken one must not appear there.
TEST_P(CrewLineTest, LineIsTakenOrPassedToTheHost) {
    const LineCase& c = GetParam();
    AirlockWorld world;
    world.Load({{"A", "Sulm", {c.line}}});
    const std::vector<std::string> crew = world.Crew("A");
    if (c.saved.empty()) {
        EXPECT_TRUE(crew.empty());
        EXPECT_TRUE(world.Logged(c.line)) << "not passed to the host";
    } else {
        EXPECT_EQ(crew, std::vector<std::string>{c.saved});
        EXPECT_FALSE(world.Logged(c.line));
    }
}

// The keyword matches in either case, and a role may be empty but a name may not. Long text is
// cut, not refused: "Commander" becomes "Comm" (4 characters) and the surname, first name and
// patronymic end after 25. A weight of 74.9 drops its fraction. Numbers are not pulled into range:
// age 1 to 140, pulse 1 to 180 and weight 5 to 300 are taken with both ends included, and one step
// outside, such as a weight of 4 or 301, refuses the whole line.
INSTANTIATE_TEST_SUITE_P(
    Lines, CrewLineTest,
    ::testing::Values(LineCase{"UMMUCREW Capt-Test_Pilot-30-70-80", "Capt-Test_Pilot-30-70-80"},
                      LineCase{"ummucrew Capt-Test_Pilot-30-70-80", "Capt-Test_Pilot-30-70-80"},
                      LineCase{"UMMUCREW -Test_Pilot-30-70-80", "-Test_Pilot-30-70-80"},
                      LineCase{"UMMUCREW Commander-Test_Pilot-30-70-80",
                               "Comm-Test_Pilot-30-70-80"},
                      LineCase{"UMMUCREW Ast-Lemeshkov_Svyatoslav_Petrovich-39-65-74",
                               "Ast-Lemeshkov_Svyatoslav_Petr-39-65-74"},
                      LineCase{"UMMUCREW Ast-Test.Pilot-30-70-80", "Ast-Test_Pilot-30-70-80"},
                      LineCase{"UMMUCREW A\x01-Test_Pilot-30-70-80", "A_-Test_Pilot-30-70-80"},
                      LineCase{"UMMUCREW Ast-Test_Pilot-30-70-74.9", "Ast-Test_Pilot-30-70-74"},
                      LineCase{"UMMUCREW Ast-Test_Pilot-1-1-5", "Ast-Test_Pilot-1-1-5"},
                      LineCase{"UMMUCREW Ast-Test_Pilot-140-180-300", "Ast-Test_Pilot-140-180-300"},
                      LineCase{"UMMUCREW Ast-Test_Pilot-30-70-4", ""},
                      LineCase{"UMMUCREW Ast-Test_Pilot-30-70-301", ""},
                      LineCase{"UMMUCREW Ast-Test_Pilot-30-0-80", ""},
                      LineCase{"UMMUCREW Ast-Test_Pilot-30-181-80", ""},
                      LineCase{"UMMUCREW Ast-Test_Pilot-0-70-80", ""},
                      LineCase{"UMMUCREW Ast-Test_Pilot-141-70-80", ""},
                      LineCase{"UMMUCREW Ast-Test_Pilot-30-70", ""},
                      LineCase{"UMMUCREW Ast--30-70-80", ""},
                      LineCase{"UMMUCREW AstTestPilot", ""}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, and the lines
        // hold spaces and dashes, so the case's index stands in. Inserting a case renumbers those
        // after it.
        return "line" + std::to_string(info.index);
    });

TEST(CrewLines, NinthLineGoesToTheHost) {
    std::vector<std::string> lines;
    for (const std::string& member : kEightMembers) lines.push_back(CrewLine(member));
    // Well formed like the eight before it, so only the full roster can turn it away.
    const std::string ninth = CrewLine("Ast-Crew_Nine-30-70-80");
    lines.push_back(ninth);
    AirlockWorld world;
    world.Load({{"A", "Sulm", lines}});
    EXPECT_EQ(world.Crew("A"), kEightMembers);
    EXPECT_TRUE(world.Logged(ninth));
}

// A vessel from a scenario block holds the block's crew only; one created
// during the run keeps the default crew. The crew's weight counts in the
// empty mass either way.
TEST(CrewLines, FirstLineRuleAndMass) {
    AirlockWorld world;
    world.Load({{"Empty", "Sulm", {}},
                {"Crewed", "Sulm", {CrewLine("Ast-Test_Pilot-30-70-80")}},
                {"Marked", "Sulm", {"Ant 1 1.0", CrewLine("Ast-Test_Pilot-30-70-80")}}});
    // Made after the load, so it has no scenario block that could empty or replace its default
    // crew.
    world.Create("New", "Sulm", "Empty", {0, 50, 0});
    // With nobody aboard, this is the module's own mass, the base for the three sums below.
    const double bare = world.View("Empty").emptyMass;

    EXPECT_TRUE(world.Crew("Empty").empty());
    EXPECT_EQ(world.Crew("Crewed"), std::vector<std::string>{"Ast-Test_Pilot-30-70-80"});
    // A block that opens with some other line still gives up its crew line, and no default member
    // joins it.
    EXPECT_EQ(world.Crew("Marked"), std::vector<std::string>{"Ast-Test_Pilot-30-70-80"});
    EXPECT_EQ(world.Crew("New"), kDefaultCrewValues);
    EXPECT_DOUBLE_EQ(world.View("Crewed").emptyMass, bare + 80);
    EXPECT_DOUBLE_EQ(world.View("Marked").emptyMass, bare + 80);
    EXPECT_DOUBLE_EQ(world.View("New").emptyMass, bare + 74 + 55);
    // Eight seats, published with the airlock.
    EXPECT_EQ(world.PublishedAirlock("Empty").z, 8);
    // The published figure is the seats still free: 8 less one member is 7, and 8 less the two
    // default members is 6.
    EXPECT_EQ(world.PublishedAirlock("Crewed").z, 7);
    EXPECT_EQ(world.PublishedAirlock("New").z, 6);
}

}  // namespace
}  // namespace kyr2test
