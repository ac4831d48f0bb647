// Scenario files: the round trip, the host's lines, and faults with file and line.
#include <cmath>
#include <iterator>
#include <system_error>

#include "host_fixture.h"

namespace kyr2test {
namespace {

using namespace std::string_literals;

class ScenarioTest : public HostFixture {};

// Line ends and indents are mixed on purpose. The planet lies off the origin, so positions
// relative to it differ from global ones; the focus is on the second vessel; and only A's block
// names the docking.
const char* const kScenario =
    "BEGIN_DESC\n"
    "Two test vessels, docked.\n"
    "END_DESC\n"
    "\r\n"
    "BEGIN_ENVIRONMENT\r\n"
    "\tSystem Sol\r\n"
    "  Date MJD 51545.25\n"
    "  Sun 1e11 2e10 0\n"
    "  Planet Mars 10 20 30 3389500\n"
    "END_ENVIRONMENT\n"
    "BEGIN_FOCUS\n"
    "  Ship B\n"
    "END_FOCUS\n"
    "BEGIN_SHIPS\n"
    "A:HostTest\n"
    "  STATUS Orbiting Mars\n"
    "  RPOS 7000000.125 -2.5 3\n"
    "  RVEL 1.5 7500.25 0\n"
    "  AROT 10 -20 30\n"
    "  VROT 0.5 0 -1\n"
    "  PRPLEVEL 0:0.25\n"
    "  DOCKINFO 0:1,B\n"
    "END\n"
    "B:HostTest\n"
    "  RPOS 7000000.125 -2.5 7\n"
    "END\n"
    "END_SHIPS\n";

TEST_F(ScenarioTest, SaveLoadSaveGivesTheSameText) {
    ASSERT_TRUE(sim().LoadScenarioText(kScenario, "a.scn"));
    // The first save is the reference, not the input: saving rewrites numbers in a fixed form,
    // such as -2.5 as -2.500.
    const std::string first = sim().SaveText();
    End();
    ASSERT_TRUE(sim().LoadScenarioText(first, "first.scn"));
    EXPECT_EQ(sim().SaveText(), first);
    EXPECT_NE(first.find("BEGIN_DESC\nTwo test vessels, docked.\nEND_DESC\n"), std::string::npos);
    EXPECT_NE(first.find("  Planet Mars 10 20 30 3389500\n"), std::string::npos) << first;
    EXPECT_NE(first.find("A:HostTest\n  STATUS Orbiting Mars\n  RPOS 7000000.125 -2.500 3.000\n"
                         "  RVEL 1.5000 7500.2500 0.0000\n  AROT 10.000000 -20.000000 30.000000\n"
                         "  VROT 0.5000 0.0000 -1.0000\n  PRPLEVEL 0:0.250000\n  DOCKINFO 0:1,B\n"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("  Ship B\n"), std::string::npos);
}

// What the simulator's own saves hold besides the host's sections and lines:
// its camera, panel and MFD sections, the environment's Script and Help
// lines, the vessels' NAVFREQ and XPDR. All are written back as they stood,
// and no Sun or Planet line is added where the scenario had none.
TEST_F(ScenarioTest, TheSimulatorsOwnSectionsAndLinesAreKeptAndWrittenBack) {
    const std::string saved =
        "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51544.5\n  Script xc/dock\n"
        "  Help CurrentState_img\nEND_ENVIRONMENT\n\n"
        "BEGIN_FOCUS\n  Ship A\nEND_FOCUS\n\n"
        "BEGIN_CAMERA\n  TARGET A\n  MODE Cockpit\n  FOV 50.00\nEND_CAMERA\n\n"
        "BEGIN_MFD Left\n  TYPE Orbit\n\tPROJ Ship\nEND_MFD\n\n"
        "BEGIN_SHIPS\nA:HostTest\n  NAVFREQ 0 12 0 3\n  XPDR 7\nEND\nEND_SHIPS\n\n"
        "BEGIN_ExtMFD\nEND_ExtMFD\n";
    ASSERT_TRUE(sim().LoadScenarioText(saved, "saved.scn"));
    const std::string text = sim().SaveText();
    // The pieces run across section borders, so they also pin the order: camera and MFD between
    // focus and ships, ExtMFD after the ships, each with its blank line between.
    for (const char* kept :
         {"  Date MJD 51544.5\n  Script xc/dock\n  Help CurrentState_img\nEND_ENVIRONMENT\n",
          "END_FOCUS\n\nBEGIN_CAMERA\n  TARGET A\n  MODE Cockpit\n  FOV 50.00\nEND_CAMERA\n\n"
          "BEGIN_MFD Left\n  TYPE Orbit\n\tPROJ Ship\nEND_MFD\n\nBEGIN_SHIPS\n",
          "  NAVFREQ 0 12 0 3\n  XPDR 7\n", "END_SHIPS\n\nBEGIN_ExtMFD\nEND_ExtMFD\n"}) {
        EXPECT_NE(text.find(kept), std::string::npos) << kept << "\n" << text;
    }
    EXPECT_EQ(text.find("  Sun "), std::string::npos) << text;
    EXPECT_EQ(text.find("  Planet "), std::string::npos) << text;
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(LogLines("unknown").empty()) << LogLines("unknown").front();
    EXPECT_TRUE(LogLines("bad").empty()) << LogLines("bad").front();
    End();
    ASSERT_TRUE(sim().LoadScenarioText(text, "again.scn"));
    EXPECT_EQ(sim().SaveText(), text);
}

TEST_F(ScenarioTest, AByteOrderMarkBeforeTheTextIsPassedOver) {
    ASSERT_TRUE(sim().LoadScenarioText(kScenario, "a.scn"));
    const std::string plain = sim().SaveText();
    End();
    // The three bytes are the UTF-8 byte order mark. The s suffix makes them a std::string, as two
    // plain literals or pointers cannot be added.
    const kyr2host::Result marked = sim().LoadScenarioText("\xEF\xBB\xBF"s + kScenario, "a.scn");
    ASSERT_TRUE(marked) << marked.message;
    EXPECT_EQ(sim().SaveText(), plain);
}

TEST_F(ScenarioTest, TheHostsLinesSetTheState) {
    ASSERT_TRUE(sim().LoadScenarioText(kScenario, "a.scn"));
    const auto a = View("A");
    // RPOS counts from the body named in STATUS: Mars lies at x = 10, and the vessel 7000000.125
    // beyond it.
    EXPECT_DOUBLE_EQ(a.globalPos.x, 10 + 7000000.125);
    EXPECT_DOUBLE_EQ(a.globalVel.y, 7500.25);
    // VROT is in degrees per second and angularVel in radians per second, so -1 becomes -RAD.
    EXPECT_NEAR(a.angularVel.z, -RAD, 1e-15);
    // PRPLEVEL is a fraction of the tank: 0.25 of its 100 gives 25.
    EXPECT_DOUBLE_EQ(a.propellants[0].mass, 25);
    EXPECT_EQ(a.docks[0].mate, "B");
    // B's block has no DOCKINFO; the line in A's block must link both sides.
    EXPECT_EQ(View("B").docks[1].mate, "A");
    EXPECT_DOUBLE_EQ(oapiGetSimMJD(), 51545.25);
    VESSELSTATUS status;
    a.iface->GetStatus(status);
    EXPECT_DOUBLE_EQ(status.fuel, 0.25);
    const MATRIX3 r = a.rotation;
    // A vessel made from A's status must be turned as A is, which checks that the angles GetStatus
    // gives lead back to the same matrix. The four elements compared depend on all three angles
    // between them.
    VESSELSTATUS copy = status;
    const OBJHANDLE c = sim().CreateVessel("C", "HostTest", copy);
    ASSERT_NE(c, nullptr);
    const MATRIX3 rc = View("C").rotation;
    for (const auto& [x, y] :
         {std::pair{r.m11, rc.m11}, {r.m12, rc.m12}, {r.m23, rc.m23}, {r.m31, rc.m31}}) {
        EXPECT_NEAR(x, y, 1e-15);
    }
}

TEST_F(ScenarioTest, UnknownLinesAreLoggedAndDropped) {
    // The carriage return in the second line is not followed by a line feed, so it does not end
    // the line; the log shows it as \x0D.
    ASSERT_TRUE(LoadShips("A:HostTest\n  FLAPS 3\n  FLAPS\r4\nEND\n"));
    EXPECT_EQ(LogLines("test.scn:3: vessel A: unknown scenario line 'FLAPS 3'").size(), 1u);
    EXPECT_EQ(LogLines("test.scn:4: vessel A: unknown scenario line 'FLAPS\\x0D4'").size(), 1u);
    EXPECT_EQ(sim().SaveText().find("FLAPS"), std::string::npos);
}

// A line of the host's own keys that it cannot take would leave the vessel
// somewhere else than its file says: the load stops, naming file and line.
TEST_F(ScenarioTest, AHostLineThatCannotBeTakenStopsTheLoadWithFileAndLine) {
    // These break the form or range of a line: too few or too many values, nan, huge numbers,
    // negative or too large indices, missing separators. A well-formed line that merely names
    // something absent, such as an unknown body, does not stop the load.
    const char* const cases[] = {
        "RPOS 1 2",
        "RPOS 1e300 0 0",
        "RVEL 0 -1e80 0",
        "VROT 1e300 0 0",
        "AROT 0 nan 0",
        "STATUS Flying",
        "STATUS",
        "STATUS Orbiting Earth now",
        "PRPLEVEL 0:nan",
        "PRPLEVEL -1:1 1e9:1",
        "NAVFREQ 1.5 0",
        "XPDR 1 2",
        "DOCKINFO -1:0,B 99999999:0,B",
        "DOCKINFO 0:1B",
        "DOCKINFO 0,B:1",
        "DOCKINFO 0:1,",
        "DOCKINFO 0:x,B",
        "DOCKINFO :1,B",
        "DOCKINFO B",
    };
    for (const char* line : cases) {
        End();
        const auto result = LoadShips("A:HostTest\nEND\nB:HostTest\n  RPOS 1 2 3\n  " +
                                      std::string(line) + "\n  " + line + "\nEND\n");
        EXPECT_FALSE(result) << line;
        EXPECT_EQ(result.message,
                  "test.scn:6: vessel B: bad scenario line '" + std::string(line) + "'")
            << line;
        // Vessel A's block was complete and correct, yet A must not remain after the failure
        // either.
        EXPECT_TRUE(kyr2host::VesselNames(sim()).empty()) << line;
    }
}

// Outside a load, a line the host cannot take is logged and changes nothing.
TEST_F(ScenarioTest, AHostLineThatCannotBeTakenAfterTheLoadIsLogged) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  RPOS 1 2 3\nEND\n"));
    // An array and not a pointer to a literal, because ParseScenarioLineEx takes a char* that it
    // may write to.
    char line[] = "RPOS 1e300 0 0";
    View("A").iface->ParseScenarioLineEx(line, nullptr);
    // With no file being read, the message carries no file name or line number.
    EXPECT_EQ(LogLines("vessel A: bad scenario line 'RPOS 1e300 0 0'").size(), 1u);
    EXPECT_EQ(View("A").globalPos.x, 1);
}

// A blank line has nothing for the host to take, and nothing wrong with it.
TEST_F(ScenarioTest, ABlankLineHandedToTheHostIsNoBadLine) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  RPOS 1 2 3\nEND\n"));
    // Messages from the load are dropped, so the check below covers the blank lines alone.
    log_.clear();
    for (const char* blank : {"", "  ", "\t \t"}) {
        std::string line = blank;
        View("A").iface->ParseScenarioLineEx(line.data(), nullptr);
    }
    EXPECT_TRUE(log_.empty()) << log_.front();
    EXPECT_EQ(View("A").globalPos.x, 1);
}

TEST_F(ScenarioTest, OddHostLinesAreLoggedAndTheScenarioStillRoundTrips) {
    const struct {
        const char* line;
        const char* logged;
    } cases[] = {
        {"STATUS Orbiting Vulcan", "STATUS names no body Vulcan; taken as Earth"},
        {"PRPLEVEL 3:1", "PRPLEVEL names no tank 3"},
        {"DOCKINFO 0:1,Nobody", "DOCKINFO names no vessel Nobody"},
        {"DOCKINFO 5:0,B", "DOCKINFO not linked: A has no port 5"},
        {"DOCKINFO 0:7,B", "DOCKINFO not linked: B has no port 7"},
        {"DOCKINFO 0:0,A", "DOCKINFO not linked: A cannot dock to itself"},
    };
    for (const auto& c : cases) {
        End();
        log_.clear();
        ASSERT_TRUE(LoadShips("A:HostTest\n  " + std::string(c.line) + "\nEND\nB:HostTest\nEND\n"))
            << c.line;
        EXPECT_EQ(LogLines("test.scn:3: vessel A: " + std::string(c.logged)).size(), 1u) << c.line;
        // Some steps are run before saving, so that a state spoiled by the odd line would have
        // time to show up as nan in the text.
        for (int i = 0; i < 10; ++i) sim().Step(0.1);
        const std::string saved = sim().SaveText();
        EXPECT_EQ(saved.find("nan"), std::string::npos) << saved;
        End();
        ASSERT_TRUE(sim().LoadScenarioText(saved, "saved.scn")) << c.line;
        EXPECT_EQ(sim().SaveText(), saved) << c.line;
    }
}

TEST_F(ScenarioTest, APlanetLineRenamesThePlanetAndTheOldNameNoLongerResolves) {
    ASSERT_TRUE(sim().LoadScenarioText(
        "BEGIN_ENVIRONMENT\n  Planet Mars 0 0 0 3389500\nEND_ENVIRONMENT\n" +
            ShipsScenario("A:HostTest\n  STATUS Orbiting Earth\n  RPOS 4000000 0 0\nEND\n"),
        "mars.scn"));
    EXPECT_EQ(oapiGetObjectByName("Earth"), nullptr);
    EXPECT_NE(oapiGetObjectByName("Mars"), nullptr);
    // Mars has replaced Earth as the planet, so the unknown name falls back to Mars, and the save
    // then names it.
    EXPECT_EQ(LogLines("vessel A: STATUS names no body Earth; taken as Mars").size(), 1u);
    EXPECT_NE(sim().SaveText().find("A:HostTest\n  STATUS Orbiting Mars\n"), std::string::npos);
}

TEST_F(ScenarioTest, ASimulationWithoutAScenarioSavesNoDescription) {
    EXPECT_EQ(sim().SaveText().find("BEGIN_DESC"), std::string::npos);
}

TEST_F(ScenarioTest, AnEmptyFileIsAnEmptyScenario) {
    // The texts are loaded one after another into the same simulation, and stepping it shows that
    // it runs without vessels.
    for (const char* text : {"", "\n\r\n  \n", "; nothing but a comment\n"}) {
        EXPECT_TRUE(sim().LoadScenarioText(text, "empty.scn"));
        EXPECT_TRUE(kyr2host::VesselNames(sim()).empty());
        sim().Step(0.1);
    }
    EXPECT_TRUE(log_.empty());
}

TEST_F(ScenarioTest, LongLinesAreCutWithAWarning) {
    // Two limits apply: the line is cut to 255 characters, and the log quotes the first 80 of
    // those, the X and 79 y, followed by dots. A single unknown line shows that the rest is thrown
    // away and not read as further lines.
    ASSERT_TRUE(LoadShips("A:HostTest\n  X" + std::string(10'000'000, 'y') + "\nEND\n"));
    EXPECT_EQ(LogLines("test.scn:3: line longer than 255 characters, cut").size(), 1u);
    const auto unknown = LogLines("unknown scenario line");
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_NE(unknown[0].find("'X" + std::string(79, 'y') + "...'"), std::string::npos)
        << unknown[0];
}

TEST_F(ScenarioTest, ALineOfTheLongestLengthIsTakenWhole) {
    // Two spaces, the X and 252 y make exactly 255 characters, so the indent counts towards the
    // limit.
    ASSERT_TRUE(LoadShips("A:HostTest\n  X" + std::string(252, 'y') + "\nEND\n"));
    EXPECT_TRUE(LogLines("line longer than").empty());
    EXPECT_EQ(LogLines("unknown scenario line").size(), 1u);
}

TEST_F(ScenarioTest, ABadFileGivesOneMessageWithFileAndLineAndCreatesNothing) {
    // A block or section that is never closed is reported at the line where it starts, not where
    // the text ends. Two texts need care when edited: \x7f stands in a literal of its own because
    // the E after it would be read as another hex digit, and the s suffix keeps the text beyond
    // the \0, where a plain literal would end.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"BEGIN_SHIPS\nA:Nothing\nEND\nEND_SHIPS\n",
         "bad.scn:2: vessel A: unknown class 'Nothing'"},
        {"BEGIN_SHIPS\nA:HostTest\nEND_SHIPS\n", "bad.scn:2: vessel block A has no END"},
        {"BEGIN_SHIPS\nA:HostTest\n", "bad.scn:2: vessel block A has no END"},
        {"CAMERA\nEND_CAMERA\n", "bad.scn:1: unknown section 'CAMERA'"},
        {"BEGIN_MFD Left\n  TYPE Orbit\nEND_CAMERA\n", "bad.scn:1: section has no END_MFD"},
        {"\nBEGIN_SHIPS\nA:HostTest\nEND\n", "bad.scn:2: section has no END_SHIPS"},
        {"BEGIN_SHIPS\nJustAName\nEND\nEND_SHIPS\n",
         "bad.scn:2: a vessel block starts with NAME:CLASS"},
        {"BEGIN_SHIPS\nA:HostTest\nEND\na:HostTest\nEND\nEND_SHIPS\n",
         "bad.scn:4: the name a is taken"},
        {"BEGIN_ENVIRONMENT\n  Sun 1 2\nEND_ENVIRONMENT\n", "bad.scn:2: Sun wants three numbers"},
        {"BEGIN_FOCUS\n  Vessel A\nEND_FOCUS\n", "bad.scn:2: focus wants 'Ship NAME'"},
        {"BEGIN_ENVIRONMENT\n  Planet Sun 0 0 0 1\nEND_ENVIRONMENT\n",
         "bad.scn:2: the planet's name Sun is taken"},
        // Bytes of a binary file are shown, not sent to the terminal.
        {"\x7f"
         "ELF\x01\x1b[2J\rBEGIN\n",
         "bad.scn:1: unknown section '\x7f"
         "ELF\\x01\\x1B[2J\\x0DBEGIN'"},
        {"BEGIN_SHIPS\nA:Host\0Test\nEND\nEND_SHIPS\n"s,
         "bad.scn:2: vessel A: unknown class 'Host\\x00Test' (looked for "},
    };
    for (const auto& c : cases) {
        const auto result = sim().LoadScenarioText(c.text, "bad.scn");
        EXPECT_FALSE(result) << c.text;
        // rfind from position 0 tests for a beginning, since the last message goes on with the
        // places that were searched.
        EXPECT_EQ(result.message.rfind(c.message, 0), 0u) << result.message;
        EXPECT_TRUE(kyr2host::VesselNames(sim()).empty()) << c.text;
    }
    EXPECT_TRUE(Events().empty());
}

// A block without its END would take the next vessel's first line for one
// of its own lines and lose that vessel: a line inside a block with the form
// of a block's first line (NAME:CLASS at the block's indent, of a class the
// installation has) stops the load. Lines that only look alike are lines.
TEST_F(ScenarioTest, AVesselsFirstLineInsideABlockWithoutEndStopsTheLoad) {
    // C:hosttest matches although its case differs and its block is indented, because it stands at
    // the same indent as A's first line. Of the blocks that load, "  B:HostTest" is indented
    // deeper than its block, and B:Nothing names a class that is not installed.
    const struct {
        const char* blocks;
        const char* message;  // empty: it loads
    } cases[] = {
        {"A:HostTest\n  RPOS 1 2 3\nB:HostTest\n  RPOS 4 5 6\nEND\n",
         "test.scn:4: 'B:HostTest' starts a vessel block, but vessel block A before it has no END"},
        {"A:HostTest\nEND\nB:HostTest\nProbe, one : HostTest\nEND\n",
         "test.scn:5: 'Probe, one : HostTest' starts a vessel block, but vessel block B before it "
         "has no END"},
        {"  A:HostTest\n    RPOS 1 2 3\n  C:hosttest\nEND\n",
         "test.scn:4: 'C:hosttest' starts a vessel block, but vessel block A before it has no END"},
        {"A:HostTest\nPRPLEVEL 0:0.5\nDOCKINFO 0:1,B\nEND\nB:HostTest\nEND\n", ""},
        {"A:HostTest\nUMMUCREW Capt-A:B-30-70-80\nEND\n", ""},
        {"A:HostTest\n  B:HostTest\nEND\n", ""},
        {"A:HostTest\nB:Nothing\nEND\n", ""},
    };
    for (const auto& c : cases) {
        End();
        const auto result = LoadShips(c.blocks);
        EXPECT_EQ(result.message, c.message) << c.blocks;
        // An expected message means that no vessel may be left, an empty one that there must be
        // some.
        EXPECT_EQ(kyr2host::VesselNames(sim()).empty(), *c.message != '\0') << c.blocks;
    }
}

TEST_F(ScenarioTest, SaveWritesTheWholeFileOrNothing) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    const auto file = root_.path() / "Scenarios" / "saved.scn";
    ASSERT_TRUE(sim().Save(file));
    EXPECT_EQ(root_.Read("Scenarios/saved.scn"), sim().SaveText());
    // A missing folder makes the save fail; it is not created.
    EXPECT_FALSE(sim().Save(root_.path() / "no-such-folder" / "x.scn"));
    // The target is the folder that holds the save just written, so it can be neither opened as a
    // file nor replaced by one.
    const auto ontoFolder = sim().Save(root_.path() / "Scenarios");
    EXPECT_FALSE(ontoFolder);
    EXPECT_EQ(ontoFolder.message, (root_.path() / "Scenarios").string() + ": cannot be written: " +
                                      std::make_error_code(std::errc::is_a_directory).message());
    EXPECT_FALSE(std::filesystem::exists(root_.path() / "Scenarios.tmp"));
}

TEST_F(ScenarioTest, AScenarioThatCannotBeReadIsRefusedWithTheSystemsReason) {
    const struct {
        std::filesystem::path file;
        std::errc reason;
    } cases[] = {
        {root_.path() / "missing.scn", std::errc::no_such_file_or_directory},
        {root_.path() / "Scenarios", std::errc::is_a_directory},
    };
    // The reason is built from the error code because its wording differs between systems.
    for (const auto& c : cases) {
        const auto result = sim().LoadScenario(c.file);
        EXPECT_FALSE(result) << c.file;
        EXPECT_EQ(result.message, c.file.string() + ": cannot be read: " +
                                      std::make_error_code(c.reason).message());
    }
}

// A relative name that is not found from the folder the program started in
// is looked up in the installation folder.
TEST_F(ScenarioTest, ARelativeNameNotFoundHereIsTakenFromTheInstallationFolder) {
    const std::filesystem::path file = "Scenarios/only-installed.scn";
    // If the file also existed in the current folder, the load would succeed without the fallback
    // and prove nothing.
    ASSERT_FALSE(std::filesystem::exists(file));
    root_.Write(file.string(), ShipsScenario("A:HostTest\nEND\n"));
    EXPECT_TRUE(sim().LoadScenario(file));
    EXPECT_EQ(kyr2host::VesselNames(sim()), std::vector<std::string>{"A"});
}

// Vessels docked in the scenario are logged as they are linked, once a
// docking, in the words of a docking during the run.
TEST_F(ScenarioTest, DockingsOfTheScenarioAreLoggedAsRunTimeDockingsAre) {
    // In the second case both blocks name the same docking, and it is logged once, from the side
    // of the block read first. In the third only B names it, so B comes first in the message. In
    // the fourth one line makes two dockings.
    const struct {
        const char* blocks;
        std::vector<std::string> logged;
    } cases[] = {
        {"A:HostTest\n  DOCKINFO 0:1,B\nEND\nB:HostTest\nEND\n", {"A port 0 docked to B port 1"}},
        {"A:HostTest\n  DOCKINFO 0:1,B\nEND\nB:HostTest\n  DOCKINFO 1:0,A\nEND\n",
         {"A port 0 docked to B port 1"}},
        {"A:HostTest\nEND\nB:HostTest\n  DOCKINFO 1:0,A\nEND\n", {"B port 1 docked to A port 0"}},
        {"A:HostTest\n  DOCKINFO 0:1,B 1:0,C\nEND\nB:HostTest\nEND\nC:HostTest\nEND\n",
         {"A port 0 docked to B port 1", "A port 1 docked to C port 0"}},
        {"A:HostTest\nEND\nB:HostTest\nEND\n", {}},
    };
    for (const auto& c : cases) {
        End();
        log_.clear();
        ASSERT_TRUE(LoadShips(c.blocks)) << c.blocks;
        EXPECT_EQ(LogLines(" docked to "), c.logged) << c.blocks;
    }
    // This builds on the last case, which leaves A and B undocked and no docking in the log; a
    // case added after it would have to do the same.
    ASSERT_TRUE(sim().Dock("A", 0, "B", 1));
    EXPECT_EQ(LogLines(" docked to "), std::vector<std::string>{"A port 0 docked to B port 1"});
}

TEST_F(ScenarioTest, SaveRefusesAReadOnlyFileAndAnEmptyName) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    const auto file = root_.Write("read-only.scn", "the user's\n");
    // On Linux a file's own mode does not prevent its replacement by a rename, as that depends on
    // the folder, so the refusal has to come from looking at the mode.
    std::filesystem::permissions(file, std::filesystem::perms(0444));
    const auto refused = sim().Save(file);
    EXPECT_EQ(refused.message, file.string() + ": cannot be written: the file is read-only");
    EXPECT_EQ(root_.Read("read-only.scn"), "the user's\n");
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0444));
    EXPECT_EQ(sim().Save("").message, "a save needs a file name");
    EXPECT_EQ(sim().LoadScenario("").message, "no scenario file named");
}

// As in the simulator: a tank that no PRPLEVEL line names starts empty, and
// a save leaves empty tanks out.
TEST_F(ScenarioTest, TanksStartEmptyUnlessPrplevelFillsThemAndEmptyOnesAreNotSaved) {
    ASSERT_TRUE(
        LoadShips("A:HostTest\nEND\nB:HostTest\n  PRPLEVEL 0:0.5\nEND\n"
                  "C:HostTest\n  PRPLEVEL 0:0\nEND\n"));
    EXPECT_EQ(View("A").propellants[0].mass, 0);
    EXPECT_EQ(View("B").propellants[0].mass, 50);
    EXPECT_EQ(View("C").propellants[0].mass, 0);
    // The order to thrust is accepted, but with A's tank empty the step must leave its velocity at
    // exactly 0.
    ASSERT_TRUE(sim().Thrust("A", THGROUP_MAIN, 1));
    sim().Step(1);
    EXPECT_EQ(length(View("A").globalVel), 0);
    const std::string text = sim().SaveText();
    // Equal first and last positions mean at most one PRPLEVEL line. They are equal when there is
    // none as well, so the next check makes sure that B's is there.
    EXPECT_EQ(text.find("PRPLEVEL"), text.rfind("PRPLEVEL")) << text;
    EXPECT_NE(text.find("  PRPLEVEL 0:0.500000\n"), std::string::npos) << text;
}

TEST_F(ScenarioTest, TheModulesWritesAreRecordedWithTheirKeysAndValues) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    // Called for its effect: saving makes the module write its own lines, and those calls are
    // recorded.
    sim().SaveText();
    std::vector<kyr2host::RecordedCall> writes;
    for (const auto& call : View("A").calls) {
        // The record holds other calls too, so those whose name begins with the prefix are picked
        // out, in the order they were made.
        if (call.name.rfind("oapiWriteScenario_", 0) == 0) writes.push_back(call);
    }
    // Numeric arguments and texts are recorded apart: a number's key is its one text, while a
    // string has its key and then its value there.
    const struct {
        const char* name;
        std::vector<double> numbers;
        std::vector<std::string> texts;
    } expected[] = {
        {"oapiWriteScenario_float", {0.1}, {"SAVED_F"}},
        {"oapiWriteScenario_int", {-7}, {"SAVED_I"}},
        {"oapiWriteScenario_string", {}, {"SAVED_S", "a b"}},
    };
    // This must stop the test on a mismatch, as the loop indexes expected by the number of writes.
    ASSERT_EQ(writes.size(), std::size(expected));
    for (size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i].name, expected[i].name);
        EXPECT_EQ(writes[i].numbers, expected[i].numbers) << expected[i].name;
        EXPECT_EQ(writes[i].texts, expected[i].texts) << expected[i].name;
    }
}

TEST_F(ScenarioTest, ModuleLinesFollowTheHostsLines) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  PRPLEVEL 0:1\nEND\n"));
    const std::string text = sim().SaveText();
    // One unbroken piece from PRPLEVEL to END shows that the module's lines come directly after
    // the host's and close the block.
    EXPECT_NE(text.find("  PRPLEVEL 0:1.000000\n  SAVED_F 0.1\n  SAVED_I -7\n  SAVED_S a b\nEND\n"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace kyr2test
