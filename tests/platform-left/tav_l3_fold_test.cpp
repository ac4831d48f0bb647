// Key D on the platform section: the fold sequence, its gate on the node,
// the command to the turbine units at the side ports, and its scenario lines.
#include <gtest/gtest.h>

#include <cmath>

#include "platform_station.h"

namespace kyr2test {
namespace {

// A station around the section "P" (which has the focus), stepped once so
// that the section has looked at its side ports.
std::unique_ptr<Station> Started(const std::vector<std::string>& sectionLines,
                                 const std::vector<DockedShip>& docked,
                                 const VECTOR3& sun = {1, 0, 0}) {
    std::unique_ptr<Station> station =
        StartStation(Scenario(DockedStation(sectionLines, docked), "P", sun), true);
    station->Run(1, 1);
    return station;
}

int KeyD(Station& station, kyr2host::KeyMods mods = {}, bool down = true) {
    return station.sim.Key(OAPI_KEY_D, mods, down);
}

std::string Commands(Station& station) {
    return station.sim.DebugString();
}

TEST(TavL3Fold, FoldRunsOnlyOnceTheNodeStandsExactlyAtRest) {
    const VECTOR3 sunAtPointTwo = {0, std::cos(0.4 * PI), std::sin(0.4 * PI)};
    std::unique_ptr<Station> station = Started({"DOCKROTATE 0.2"}, {}, sunAtPointTwo);
    ASSERT_EQ(KeyD(*station), 1);
    EXPECT_EQ(station->Saved("P", "DEPLOY"), "2 1.0000");

    const int steps = station->StepsUntil(
        [&] {
            EXPECT_EQ(SavedMechanism(*station, "P").progress, 1.0);
            return station->AnimationState("P", 0) == 0.5;
        },
        100, 1);
    EXPECT_GE(steps, 30) << "the node turns back at 3.6 degrees per second";
    EXPECT_LE(steps, 31);
    station->Run(1, 1);
    EXPECT_NEAR(SavedMechanism(*station, "P").progress, 0.93, 1e-9);
    station->Run(14, 1);
    EXPECT_EQ(station->Saved("P", "DEPLOY"), "2 0.0000");
    station->Run(1, 1);
    EXPECT_EQ(station->Saved("P", "DEPLOY"), "0 0.0000");
    EXPECT_EQ(station->AnimationState("P", 0), 0.5);
}

// A probe whose class is written in lower case takes the commands too.
TEST(TavL3Fold, SecondKeyDReversesTheSectionAndTheUnits) {
    std::unique_ptr<Station> station =
        Started({}, {{kSidePortPlusZ, "K", "Kyr2_93/KVRU", {}},
                     {kSidePortMinusZ, "Q", "kyr2_93/kvru_probe", {}}});
    EXPECT_EQ(KeyD(*station), 1);
    EXPECT_EQ(KeyD(*station), 1);
    EXPECT_EQ(SavedMechanism(*station, "P").status, kOpening);
    EXPECT_EQ(SavedMechanism(*station, "K").status, kOpening);
    EXPECT_EQ(Commands(*station), "Q:1;Q:0;");
}

// Which docked vessels a fold command reaches: the turbine units at the side
// ports, the +z port's first, by class name and only when they are station
// modules. The extra classes are each of a station module that would note a
// command.
TEST(TavL3Fold, OnlyTurbineUnitsAtTheSidePortsAreCommandedThePlusZPortsFirst) {
    struct Case {
        const char* what;
        std::vector<DockedShip> docked;
        const char* commands;
    };
    const Case cases[] = {
        {"units created in another order than the ports', and one at the forward port",
         {{kSidePortMinusZ, "B", kCommandProbe, {}},
          {kForwardPort, "F", kCommandProbe, {}},
          {kSidePortPlusZ, "A", kCommandProbe, {}}},
         "A:1;B:1;"},
        {"a vessel of the units' class name that is no station module",
         {{kSidePortPlusZ, "X", kBareProbe, {}}, {kSidePortMinusZ, "B", kCommandProbe, {}}},
         "B:1;"},
        {"a class name that is a unit's cut short, and another class",
         {{kSidePortPlusZ, "S", "Kyr2_93/KVR", {}}, {kSidePortMinusZ, "O", "Kyr2_93/Other", {}}},
         ""},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Station> station = StartStation("", true);
        station->root.Write("Config/Vessels/Kyr2_93/KVR.cfg", "Module = CommandProbe\n");
        station->root.Write("Config/Vessels/Kyr2_93/Other.cfg", "Module = CommandProbe\n");
        ASSERT_TRUE(
            station->sim.LoadScenarioText(Scenario(DockedStation({}, c.docked), "P"), "docked.scn"))
            << c.what;
        station->Run(1, 1);
        ASSERT_EQ(KeyD(*station), 1) << c.what;
        EXPECT_EQ(Commands(*station), c.commands) << c.what;
    }
}

TEST(TavL3Fold, OnlyUnitsFoundByTheLastStepAreCommanded) {
    std::unique_ptr<Station> station =
        StartStation(Scenario(Ship("P", "Kyr2_93/TAV-L3") + Ship("A", kCommandProbe), "P"), true);
    station->Run(1, 1);
    ASSERT_TRUE(station->sim.Dock("A", 0, "P", kSidePortPlusZ));
    ASSERT_EQ(KeyD(*station), 1);
    EXPECT_EQ(Commands(*station), "");
    station->Run(1, 1);
    ASSERT_EQ(KeyD(*station), 1);
    EXPECT_EQ(Commands(*station), "A:0;");
}

TEST(TavL3Fold, SectionThatOpensTracksTheSunInThatSameStep) {
    Station station(Alone("P", "Kyr2_93/TAV-L3", {"DEPLOY 3 0.9300"}, {0, 0, 1}));
    station.Run(1, 1);
    EXPECT_EQ(station.Saved("P", "DEPLOY"), "3 1.0000");
    EXPECT_EQ(station.AnimationState("P", 0), 0.5);
    station.Run(1, 1);
    EXPECT_EQ(station.Saved("P", "DEPLOY"), "1 1.0000");
    EXPECT_NEAR(station.AnimationState("P", 0), 0.49, 1e-12);
}

// Saved in the middle of a fold, with the section's node and the units'
// gimbals and concentrators all on their way, and loaded again: every module
// line goes on as it would have without the reload.
TEST(TavL3Fold, FoldResumesAfterSaveAndReload) {
    const char* const vessels[] = {"P", "K1", "K2"};
    auto moduleLines = [&](Station& station) {
        std::vector<std::string> lines;
        for (const char* vessel : vessels) {
            for (const std::string& line : SavedModuleLines(station, vessel)) {
                lines.push_back(vessel + (" " + line));
            }
        }
        return lines;
    };

    std::unique_ptr<Station> station =
        Started({"DOCKROTATE 0.4"},
                {{kSidePortPlusZ, "K1", "Kyr2_93/KVRU", {"SPROTATE_1 0.2", "SPROTATE_2 0.3"}},
                 {kSidePortMinusZ, "K2", "Kyr2_93/KVRU", {"SPROTATE_1 0.05", "SPROTATE_2 0.45"}}});
    ASSERT_EQ(KeyD(*station), 1);
    station->Run(12, 1);
    ASSERT_EQ(SavedMechanism(*station, "P").status, kClosing);
    ASSERT_LT(SavedMechanism(*station, "P").progress, 1.0);
    ASSERT_LT(SavedMechanism(*station, "K2").progress, 1.0);
    ASSERT_NE(station->Saved("K1", "SPROTATE_1"), "0");
    const std::string saved = station->sim.SaveText();
    const std::vector<std::string> atSave = moduleLines(*station);
    std::vector<std::vector<std::string>> uninterrupted;
    for (int i = 0; i < 30; ++i) {
        station->Run(1, 1);
        uninterrupted.push_back(moduleLines(*station));
    }

    station.reset();
    station = StartStation(saved);
    EXPECT_EQ(moduleLines(*station), atSave);
    for (int i = 0; i < 30; ++i) {
        station->Run(1, 1);
        EXPECT_EQ(moduleLines(*station), uninterrupted[i])
            << "step " << i + 1 << " after the reload";
    }
    EXPECT_EQ(station->Saved("P", "DEPLOY"), "0 0.0000");
    EXPECT_EQ(station->Saved("K1", "DEPLOY"), "0 0.0000");
}

}  // namespace
}  // namespace kyr2test
