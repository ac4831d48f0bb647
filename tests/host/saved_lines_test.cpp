// The host's lines are saved in the one form that reads back as itself: a save
// of a reloaded save is the same text.
#include "host_fixture.h"

namespace kyr2test {
namespace {

class SavedLinesTest : public HostFixture {};

TEST_F(SavedLinesTest, EachValueIsWrittenInTheFormItReadsBackAs) {
    const struct {
        const char* line;   // as the scenario gives it
        const char* saved;  // the host's lines from RPOS to the first after AROT
    } cases[] = {
        {"AROT -0.0000000001 0 -0.0000000001",
         "RPOS 6771000.000 0.000 0.000\n  RVEL 0.0000 0.0000 0.0000\n"
         "  AROT 0.000000 0.000000 0.000000\n  SAVED_F"},
        {"RPOS 6771000 -0.0001 -0.00001",
         "RPOS 6771000.000 0.000 0.000\n  RVEL 0.0000 0.0000 0.0000\n"
         "  AROT 0.000000 0.000000 0.000000\n  SAVED_F"},
        // Exact halves round to even, and every digit of a large value is written.
        {"RPOS 6771000.0625 0.1875 1e20",
         "RPOS 6771000.062 0.188 100000000000000000000.000\n  RVEL 0.0000 0.0000 0.0000\n"
         "  AROT 0.000000 0.000000 0.000000\n  SAVED_F"},
        {"RVEL -0.00001 0 0",
         "RPOS 6771000.000 0.000 0.000\n  RVEL 0.0000 0.0000 0.0000\n"
         "  AROT 0.000000 0.000000 0.000000\n  SAVED_F"},
        // A pitch written as 90 degrees is in gimbal lock: the whole turn is gamma's.
        {"AROT 30 89.9999999 50",
         "RPOS 6771000.000 0.000 0.000\n  RVEL 0.0000 0.0000 0.0000\n"
         "  AROT 0.000000 90.000000 20.000000\n  SAVED_F"},
        {"AROT 30 -89.9999999 50",
         "RPOS 6771000.000 0.000 0.000\n  RVEL 0.0000 0.0000 0.0000\n"
         "  AROT 0.000000 -90.000000 80.000000\n  SAVED_F"},
        {"AROT -179.9999999 10 -179.9999999",
         "RPOS 6771000.000 0.000 0.000\n  RVEL 0.0000 0.0000 0.0000\n"
         "  AROT 180.000000 10.000000 180.000000\n  SAVED_F"},
        // A turn too slow for the line's decimals reads back as none.
        {"VROT 0.00001 -0.00001 0",
         "RPOS 6771000.000 0.000 0.000\n  RVEL 0.0000 0.0000 0.0000\n"
         "  AROT 0.000000 0.000000 0.000000\n  SAVED_F"},
    };
    for (const auto& c : cases) {
        End();
        ASSERT_TRUE(
            LoadShips("A:HostTest\n  RPOS 6771000 0 0\n  " + std::string(c.line) + "\nEND\n"))
            << c.line;
        const std::string first = sim().SaveText();
        EXPECT_NE(first.find(c.saved), std::string::npos) << c.line << "\n" << first;
        End();
        ASSERT_TRUE(sim().LoadScenarioText(first, "first.scn")) << c.line;
        EXPECT_EQ(sim().SaveText(), first) << c.line;
    }
}

// Fast enough, a rate's degrees read back and turned into degrees again land
// a unit in the last place away: the text written is the one that stays.
TEST_F(SavedLinesTest, AFastTurnIsWrittenInTheTextThatReadsBackAsItself) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  RPOS 6771000 0 0\nEND\n"));
    View("A").iface->SetAngularVel(_V(1722000000000.0, 0, 0));
    const std::string first = sim().SaveText();
    EXPECT_NE(first.find("  VROT 98663332321527.7812 0.0000 0.0000\n"), std::string::npos) << first;
    End();
    ASSERT_TRUE(sim().LoadScenarioText(first, "first.scn"));
    EXPECT_EQ(sim().SaveText(), first);
}

}  // namespace
}  // namespace kyr2test
