// The simulator's lifetime order, plug-in loading and its faults.
#include <Orbitersdk.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "host_fixture.h"

// C linkage carries no parameter types, so the linker does not notice if this declaration and the
// host's definition differ. Keep the two in step by hand.
extern "C" OAPIFUNC void kyr2host_NoteModuleExit(HINSTANCE hModule, const char* exitName);

namespace kyr2test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::StartsWith;

class LifetimeTest : public HostFixture {};

TEST_F(LifetimeTest, ScenarioVesselsAreAllCreatedBeforeAnyPostCreationAndExitAfterTheirVisual) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\nB:HostTest\nEND\n"));
    sim().Step(0.1);
    End();
    // Each phase runs through the vessels in scenario order before the next begins, so both
    // pre-steps come before either post-step. The list is read after End() because the visual and
    // exit events arise there.
    EXPECT_THAT(Events(),
                ElementsAre("A ovcInit", "A clbkSetClassCaps", "A clbkLoadStateEx", "B ovcInit",
                            "B clbkSetClassCaps", "B clbkLoadStateEx", "A clbkPostCreation",
                            "B clbkPostCreation", "A clbkVisualCreated 1", "B clbkVisualCreated 1",
                            "A clbkFocusChanged gained", "A clbkPreStep", "B clbkPreStep",
                            "A clbkPostStep", "B clbkPostStep", "A clbkVisualDestroyed",
                            "B clbkVisualDestroyed", "A ovcExit", "B ovcExit"));
}

TEST_F(LifetimeTest, NoVesselIsCreatedOnceTheRunEnds) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  CREATE_AT_END Late\nEND\n"));
    End();
    // This shows that A did try to create a vessel. Without it the next check would also pass if
    // the CREATE_AT_END line were ignored.
    EXPECT_THAT(Events(), Contains("A not created at the end"));
    EXPECT_THAT(Events(), Not(Contains(StartsWith("Late "))));
}

TEST_F(LifetimeTest, RecordedCallsShowTheCallbacksAndWhatTheyAsked) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    const auto calls = View("A").calls;
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.name);
    // Gives the index of the first call of that name. As names runs parallel to calls, the index
    // serves for both lists. A name that was not recorded gives names.size(), which is above every
    // real index.
    const auto at = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_EQ(names.front(), "ovcInit");
    EXPECT_LT(at("clbkSetClassCaps"), at("SetEmptyMass"));
    EXPECT_LT(at("AddMesh"), at("clbkLoadStateEx"));
    EXPECT_LT(at("clbkLoadStateEx"), at("clbkPostCreation"));
    const auto& dock = calls[static_cast<size_t>(at("CreateDock"))];
    // The vector arguments are recorded flat and in order: position (0, 0, 2), direction (0, 0,
    // 1), rotation (0, 1, 0), then one more number, 0.
    EXPECT_THAT(dock.numbers, ElementsAre(0, 0, 2, 0, 0, 1, 0, 1, 0, 0));
}

TEST_F(LifetimeTest, TheFocusShipOfTheScenarioGetsTheFocus) {
    // Without the focus block the first vessel, A, would get the focus. The block names B before
    // the ships section has defined it, so the name can be resolved only after the ships are read.
    ASSERT_TRUE(sim().LoadScenarioText(
        "BEGIN_FOCUS\n  Ship B\nEND_FOCUS\n" + ShipsScenario("A:HostTest\nEND\nB:HostTest\nEND\n"),
        "f.scn"));
    EXPECT_EQ(FocusVessel(sim()), "B");
}

TEST_F(LifetimeTest, ModulesAreLoadedOnceWithTheirGlue) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\nB:HostTest\nEND\n"));
    const auto modules = kyr2host::LoadedModules(sim());
    // Two vessels of one class share a single loaded module.
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_EQ(modules[0].name, "HostTestVessel");
    EXPECT_TRUE(modules[0].initLibCalled);
    EXPECT_EQ(modules[0].exitFunction, "ExitModule");
    // The version is a date code padded to six digits: 60425, the code of Apr 25 2006 in the
    // DateCodes test, is logged as 060425.
    EXPECT_EQ(LogLines("module HostTestVessel: version 060425").size(), 1u);
}

// A library naming an exit function once it is loaded (from a callback, say)
// is ignored: the one found while it loaded is the one called.
TEST_F(LifetimeTest, AnExitFunctionNamedAfterTheLoadIsIgnored) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    kyr2host_NoteModuleExit(nullptr, "LateExit");
    const auto modules = kyr2host::LoadedModules(sim());
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_EQ(modules[0].exitFunction, "ExitModule");
}

TEST_F(LifetimeTest, AModuleWithoutItsExportsIsAnErrorNamingTheFile) {
    root_.AddModule(HOST_TEST_NO_EXIT_MODULE, "Broken");
    root_.Write("Config/Vessels/Broken.cfg", "Module = Broken\n");
    const auto result = LoadShips("A:HostTest\nEND\nX:Broken\nEND\n");
    ASSERT_FALSE(result);
    EXPECT_NE(result.message.find("test.scn:4: vessel X: module "), std::string::npos)
        << result.message;
    EXPECT_NE(result.message.find(ModuleFileName("Broken") + " does not export ovcExit"),
              std::string::npos)
        << result.message;
    // One unusable module fails the whole load: A, though sound and listed first, is not left
    // behind, and no event of it is recorded.
    EXPECT_TRUE(kyr2host::VesselNames(sim()).empty());
    EXPECT_TRUE(Events().empty());
}

// A plug-in's vessel without the callbacks (a plain VESSEL): the host reads
// the vessel's lines itself, takes its own, stops at one it cannot take, and
// saves them back.
TEST_F(LifetimeTest, APlainVesselsLinesAreTheHostsToReadAndSave) {
    root_.AddModule(HOST_TEST_PLAIN_MODULE, "Plain");
    root_.Write("Config/Vessels/Plain.cfg", "Module = Plain\n");
    const std::string block = "P:Plain\n  RPOS 7000000 1 2\n  RVEL 0 7500 0\n";
    ASSERT_TRUE(LoadShips(block + "END\n"));
    EXPECT_EQ(View("P").globalPos.y, 1);
    EXPECT_EQ(View("P").globalVel.y, 7500);
    const std::string saved = sim().SaveText();
    // The save adds a STATUS line the scenario did not have, and writes positions with three
    // decimals and velocities with four.
    EXPECT_NE(saved.find("P:Plain\n  STATUS Orbiting Earth\n  RPOS 7000000.000 1.000 2.000\n"
                         "  RVEL 0.0000 7500.0000 0.0000\n"),
              std::string::npos)
        << saved;
    End();
    const kyr2host::Result bad = LoadShips(block + "  RPOS 1e300 0 0\nEND\n");
    EXPECT_EQ(bad.message, "test.scn:5: vessel P: bad scenario line 'RPOS 1e300 0 0'");
}

TEST_F(LifetimeTest, AClassNameWithAFolderFindsItsClassFileWithoutRegardToCase) {
    // The key is in capitals and a comment follows the value; neither may keep the module from
    // being found.
    root_.Write("Config/Vessels/Station/Probe.cfg", "MODULE = HostTestVessel ; comment\n");
    ASSERT_TRUE(LoadShips("A:station/PROBE\nEND\n"));
    // The vessel keeps the class name as the scenario spelled it, not as the file is spelled on
    // disk.
    EXPECT_EQ(View("A").className, "station/PROBE");
    EXPECT_EQ(View("A").module, "HostTestVessel");
}

TEST_F(LifetimeTest, ObjectHandlesAreCheckedAndNamesFoundWithoutRegardToCase) {
    ASSERT_TRUE(LoadShips("Alpha:HostTest\nEND\n"));
    OBJHANDLE alpha = oapiGetVesselByName("ALPHA");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(oapiGetObjectByName("sun"), oapiGetObjectByName("Sun"));
    EXPECT_EQ(oapiGetVesselByName("Sun"), nullptr);
    EXPECT_EQ(oapiGetVesselByIndex(0), alpha);
    EXPECT_EQ(oapiGetVesselByIndex(1), nullptr);
    // The address of a local variable is a valid pointer but no object's handle, so calls given it
    // must answer null or zero.
    int foreign = 0;
    EXPECT_EQ(oapiGetVesselInterface(&foreign), nullptr);
    EXPECT_EQ(oapiGetEmptyMass(&foreign), 0);
    // Four bytes hold three characters and the terminator, so "Alpha" is cut to "Alp". The buffer
    // starts as "xyz" so that a call that wrote nothing would show.
    char name[4] = "xyz";
    oapiGetObjectName(alpha, name, sizeof name);
    EXPECT_STREQ(name, "Alp");
    VESSEL stale(&foreign);
    EXPECT_EQ(stale.GetMass(), 0);
    EXPECT_EQ(stale.CreateDock(_V(0, 0, 0), _V(0, 0, 1), _V(0, 1, 0)), nullptr);
}

TEST_F(LifetimeTest, TheHandleOfADeletedVesselNamesNoLaterVessel) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  QUIET\nEND\n"));
    const VESSELSTATUS status{};
    std::vector<OBJHANDLE> deleted;
    for (const char* name : {"B", "C", "D", "E"}) {
        const OBJHANDLE vessel = sim().CreateVessel(name, "HostTest", status);
        ASSERT_NE(vessel, nullptr);
        // Each new handle is compared with those of all vessels deleted so far; E, for example,
        // with those of B, C and D.
        for (OBJHANDLE old : deleted) EXPECT_NE(vessel, old) << name;
        ASSERT_TRUE(oapiDeleteVessel(vessel, nullptr));
        deleted.push_back(vessel);
    }
    // F is made after the last deletion, so E's old handle is also tested against a later vessel.
    const OBJHANDLE last = sim().CreateVessel("F", "HostTest", status);
    for (OBJHANDLE old : deleted) {
        EXPECT_NE(last, old);
        EXPECT_EQ(oapiGetVesselInterface(old), nullptr);
    }
}

TEST_F(LifetimeTest, ManyVesselsMadeAndDeletedAreFoundExactlyWhileTheyLive) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  QUIET\nEND\n"));
    const VESSELSTATUS status{};
    // A takes index 0, so "Unit i" is at kept[i + 1] until the deletions.
    std::vector<OBJHANDLE> kept{oapiGetVesselByName("A")}, deleted;
    for (int i = 0; i < 300; ++i) {
        const std::string name = "Unit " + std::to_string(i);
        const OBJHANDLE vessel = sim().CreateVessel(name, "HostTest", status);
        ASSERT_NE(vessel, nullptr) << name;
        kept.push_back(vessel);
    }
    // Starting at 1 spares A. Indices 1, 4, ... 298 go, which are units 0, 3, ... 297: 100 of the
    // 301 vessels, leaving 201.
    for (size_t i = 1; i < kept.size(); i += 3) {
        ASSERT_TRUE(oapiDeleteVessel(kept[i], nullptr));
        deleted.push_back(kept[i]);
        // The entry is only cleared, since erasing it here would shift the later ones and upset
        // the stride of three.
        kept[i] = nullptr;
    }
    // remove keeps the order of the rest, which the comparison by index below relies on: the host
    // closes its gaps but keeps the order of creation.
    kept.erase(std::remove(kept.begin(), kept.end(), nullptr), kept.end());
    ASSERT_EQ(oapiGetVesselCount(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(oapiGetVesselByIndex(static_cast<int>(i)), kept[i]);
        char name[32];
        oapiGetObjectName(kept[i], name, sizeof name);
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(oapiGetVesselByName(name), kept[i]) << name;
        EXPECT_NE(oapiGetVesselInterface(kept[i]), nullptr);
        // An address inside a live vessel's record is no handle.
        EXPECT_EQ(oapiGetVesselInterface(static_cast<char*>(kept[i]) + 8), nullptr);
    }
    for (OBJHANDLE old : deleted) {
        EXPECT_EQ(oapiGetVesselInterface(old), nullptr);
        EXPECT_EQ(oapiGetEmptyMass(old), 0);
    }
    EXPECT_EQ(oapiGetVesselByName("Unit 0"), nullptr);
    // With unit 0 gone, kept begins A, Unit 1, Unit 2, so index 2 is Unit 2.
    EXPECT_EQ(oapiGetVesselByName("unit 2"), kept[2]);
}

// The code is the year's last two digits, the month and the day as one number: Jan 5 2010 gives 10
// * 10000 + 1 * 100 + 5 = 100105. A day below ten may be padded with a blank, as __DATE__ does.
// Text that is not exactly a month, day and year in range gives 0.
TEST_F(LifetimeTest, DateCodes) {
    const struct {
        const char* date;
        int code;
    } cases[] = {
        {"Apr 25 2006", 60425},
        {"Jan  5 2010", 100105},
        {"Dec 31 1999", 991231},
        {"Foo 25 2006", 0},
        {"Apr 25", 0},
        {"Apr", 0},
        {"", 0},
        {"Apr 25 2006 x", 0},
        {"Apr 0 2006", 0},
        {"Apr 32 2006", 0},
        {"Apr 25 -1", 0},
        {nullptr, 0},
    };
    for (const auto& c : cases) {
        // Streaming a null char pointer is undefined, so the null row prints a word instead.
        EXPECT_EQ(Date2Int(c.date), c.code) << (c.date != nullptr ? c.date : "(none)");
    }
}

// Whatever folder a simulation works in, the program is back in its own
// once the simulation ends.
TEST_F(LifetimeTest, TheProgramsFolderIsItsOwnAgainOnceTheSimulationEnds) {
    // The working folder belongs to the whole process, so one left changed would affect the tests
    // that run after this.
    const std::filesystem::path before = std::filesystem::current_path();
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    End();
    EXPECT_EQ(std::filesystem::current_path(), before);
}

// The host works in its installation folder; one it cannot enter is said.
TEST_F(LifetimeTest, ARootThatIsNotAFolderIsLogged) {
    const std::filesystem::path file = root_.Write("not-a-folder", "a file\n");
    // The root must be set before construction, so this test builds a simulation of its own and
    // sends its log to the fixture's list.
    kyr2host::SimulationOptions options;
    options.root = file;
    options.log = [this](double, const std::string& text) { log_.push_back(text); };
    { kyr2host::Simulation sim(options); }
    ASSERT_EQ(log_.size(), 1u);
    // rfind with position 0 tests for a prefix. The system's reason comes after it and differs
    // between platforms, so it is not compared.
    EXPECT_EQ(log_[0].rfind("root " + file.string() + " cannot be entered: ", 0), 0u) << log_[0];
}

}  // namespace
}  // namespace kyr2test
