// Vessel names: blanks inside a name are kept through creation, docking, focus
// and the scenario's round trip; names that cannot read back are refused.
#include "host_fixture.h"

namespace kyr2test {
namespace {

// Names enter the host by two ways, through oapiCreateVessel in a running simulation and through
// scenario text, and both are tested. Accepted names are followed through docking and focus into a
// save, which is loaded again and compared. Refused names must leave the vessel list unchanged;
// the API reports them in the log, while a scenario load returns a message with file and line.
class NamesTest : public HostFixture {};

TEST_F(NamesTest, ANameWithBlanksSurvivesCreationDockingFocusAndTheRoundTrip) {
    for (const std::string name : {"Sulm B", "Kyr-2  airlock 3", "UMmuTSulm_B", "B"}) {
        // Ends the previous name's simulation, so that each round starts with Maker alone.
        End();
        // Created by a plug-in during a step, as with oapiCreateVessel.
        ASSERT_TRUE(LoadShips("Maker:HostTest\n  CREATE_AT 0.05 " + name + "\nEND\n"));
        sim().Step(0.1);
        ASSERT_NE(oapiGetVesselByName(name.c_str()), nullptr) << name;
        EXPECT_EQ(LogLines("created " + name + " (HostTest)").size(), 1u) << name;
        // Port 0 of the new vessel meets port 1 of Maker, hence Maker's saved line "DOCKINFO
        // 1:0,name": own port, mate's port, mate.
        ASSERT_TRUE(sim().Dock(name, 0, "Maker", 1)) << name;
        ASSERT_TRUE(sim().SetFocus(name)) << name;

        const std::string saved = sim().SaveText();
        // The line breaks at both ends pin the whole line, so a name cut at its first blank would
        // not match.
        for (const std::string& line : {"\n" + name + ":HostTest\n", "\n  Ship " + name + "\n",
                                        "\n  DOCKINFO 1:0," + name + "\n"}) {
            EXPECT_NE(saved.find(line), std::string::npos) << line << " in\n" << saved;
        }
        End();
        ASSERT_TRUE(sim().LoadScenarioText(saved, "saved.scn")) << name;
        // No step is run between load and save, so the two texts must agree exactly.
        EXPECT_EQ(sim().SaveText(), saved);
        EXPECT_EQ(FocusVessel(sim()), name);
        EXPECT_EQ(View(name).docks[0].mate, "Maker");
        EXPECT_EQ(View("Maker").docks[1].mate, name);
    }
}

TEST_F(NamesTest, ANameThatCannotReadBackIsRefusedWithAClearMessage) {
    ASSERT_TRUE(LoadShips("Maker:HostTest\nEND\n"));
    const struct {
        const char* name;
        const char* message;  // after "cannot create ... (HostTest): "
    } cases[] = {
        {"", "vessel name '' is not usable: it is empty"},
        {" B", "vessel name ' B' is not usable: it starts or ends with a blank"},
        {"Sulm B ", "vessel name 'Sulm B ' is not usable: it starts or ends with a blank"},
        {"A:B",
         "vessel name 'A:B' is not usable: it holds a ':', which ends the name in a "
         "scenario"},
        {"A\tB",
         "vessel name 'A\\x09B' is not usable: it holds a tab, a line break or another "
         "control character"},
        {"A\nB",
         "vessel name 'A\\x0AB' is not usable: it holds a tab, a line break or another "
         "control character"},
        {"maker", "the name maker is taken"},
    };
    VESSELSTATUS status{};
    for (const auto& c : cases) {
        log_.clear();
        EXPECT_EQ(oapiCreateVessel(c.name, "HostTest", status), nullptr) << c.name;
        ASSERT_EQ(log_.size(), 1u) << c.name;
        // Control characters appear escaped in the message, a tab as \x09 and a line break as
        // \x0A. The name "maker" is refused because names are compared without regard to case.
        EXPECT_NE(log_[0].find("(HostTest): " + std::string(c.message)), std::string::npos)
            << log_[0];
        // A line break inside the name must not split the log entry.
        EXPECT_EQ(log_[0].find('\n'), std::string::npos) << log_[0];
    }
    EXPECT_EQ(kyr2host::VesselNames(sim()), std::vector<std::string>{"Maker"});
}

TEST_F(NamesTest, AScenarioNameThatCannotReadBackStopsTheLoadWithFileAndLine) {
    const auto result = sim().LoadScenarioText(
        "BEGIN_SHIPS\nA:HostTest\nEND\nSulm\tB:HostTest\nEND\nEND_SHIPS\n", "bad.scn");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.message,
              "bad.scn:4: vessel name 'Sulm\\x09B' is not usable: it holds a tab, a line break or "
              "another control character");
    EXPECT_TRUE(kyr2host::VesselNames(sim()).empty());
}

}  // namespace
}  // namespace kyr2test
