// The command as a user runs it: its exit statuses and messages.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host_test_class.h"
#include "run_command.h"
#include "scenario_text.h"
#include "temp_root.h"

namespace {

// With no vessels listed, a run of this scenario creates none, so tests of options, plots and
// saves depend on no vessel class, and a trace of it holds its header line alone.
const char kEmptyScenario[] =
    "BEGIN_DESC\nNothing but the environment.\nEND_DESC\n"
    "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51544.5\nEND_ENVIRONMENT\n"
    "BEGIN_SHIPS\nEND_SHIPS\n";

// Google Test builds a new fixture object for each test, so each has a `root` of its own. The
// tests write their files there, name them on the command line through Quoted, and read back what
// the run left.
class Command : public ::testing::Test {
protected:
    // Takes a path relative to `root` and returns it absolute and quoted, so that a name with a
    // space, such as "Kyr-2 station.scn", stays one argument. An empty `relative` gives the root
    // folder itself with a separator at its end, as joining a path with "" does.
    std::string Quoted(const std::string& relative) const {
        return kyr2test::QuotedPath((root.path() / relative).string());
    }
    // Starts with a space, so it can be appended straight after another argument.
    std::string RootOption() const { return " --root " + Quoted(""); }
    kyr2test::TempRoot root;
};

// Runs the command once per row and compares the exit status and a part of the output. Status 2
// stands for a command line that cannot be used, in contrast to status 1, which the tests below
// expect for files that cannot be.
TEST_F(Command, HelpAndUsageErrors) {
    struct Case {
        std::string arguments;
        int status;
        // Only a part of the output, so a row need not repeat the whole message.
        const char* says;
    };
    // The scenario really exists, so a row that names it fails for its options and not for a
    // missing file.
    root.Write("Scenarios/empty.scn", kEmptyScenario);
    const std::string scenario = Quoted("Scenarios/empty.scn");
    // The limits are tried from both sides. 1e30 s at the default 0.05 s would be 2e31 steps,
    // beyond the 1.8e19 or so that 64 bits count. A step of 1e-300 s is positive and below 1 s, so
    // it passes the check of --dt and is refused only for the number of steps it leads to. In the
    // row `--trace --save`, the second option must not be swallowed as the name of the trace file.
    const Case cases[] = {
        {"--help", 0, "usage: kyr2sim run SCENARIO"},
        {"--version", 0, "kyr2sim 1."},
        {"", 2, "no command given"},
        {"fly " + scenario, 2, "unknown command 'fly'"},
        {"run", 2, "run needs a SCENARIO"},
        {"run " + scenario + " --until 5 --steps 3", 2, "not both"},
        {"run " + scenario + " --dt 0", 2, "--dt needs a positive number"},
        {"run " + scenario + " --steps", 2, "--steps needs a value"},
        {"run " + scenario + " --steps 3x", 2, "--steps needs a whole number"},
        {"run " + scenario + " --seed 1.5", 2, "--seed needs a whole number"},
        {"run " + scenario + " --wobble 1", 2, "unknown option '--wobble'"},
        {"run " + scenario + " --root /nonexistent/kyr2", 2, "does not exist"},
        {"run " + scenario + " --until 1e30", 2, "more steps than can be counted"},
        {"run " + scenario + " --dt 1e-300", 2, "more steps than can be counted"},
        {"run " + scenario + " --dt 1e300", 2, "--dt needs a step above 0 and at most 1 s"},
        {"run " + scenario + " --dt 1.5", 2, "--dt needs a step above 0 and at most 1 s"},
        {"--help", 0, "step length in seconds, above 0 and at most 1 (default 0.05)"},
        {"run " + scenario + " --help", 0, "usage: kyr2sim run SCENARIO"},
        {"--help extra", 2, "unexpected word after --help: 'extra'"},
        {"--version 2", 2, "unexpected word after --version: '2'"},
        {"run " + scenario + " --version", 2, "unknown option '--version'"},
        {"run " + scenario + " --trace --save --until 1", 2,
         "--trace needs a value (one that starts with -- is written --trace=VALUE)"},
        {"run " + scenario + " --events --until 1", 2, "--events needs a value"},
        {"run " + scenario + " --plot " + Quoted("out.png"), 2,
         "--plot needs a file whose name ends in .svg"},
        {"run " + scenario + " --trace=", 2, "--trace needs a file"},
        {"run " + scenario + " --quiet=yes", 2, "--quiet takes no value"},
        {"run " + scenario + " --wobble=1", 2, "unknown option '--wobble'"},
        {"run " + scenario + " --steps 1 extra", 2, "more than one scenario: 'extra'"},
    };
    for (const Case& c : cases) {
        const kyr2test::CommandOutcome outcome = kyr2test::RunKyr2sim(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << c.arguments << "\n"
                                                                  << outcome.output;
        // A usage error names the one problem and where to read more.
        if (c.status == 2) {
            EXPECT_EQ(outcome.output.find("usage:"), std::string::npos) << outcome.output;
        }
    }
    // Here the whole output is compared, which the table does not do: one line for the problem,
    // one that points to the help, and nothing else.
    const kyr2test::CommandOutcome usage = kyr2test::RunKyr2sim("run " + scenario + " --dt x");
    EXPECT_EQ(usage.output, "kyr2sim: --dt needs a positive number\nsee kyr2sim --help\n");
}

// After '=' a value may start with dashes; the next word never does.
TEST_F(Command, AValueFollowsAnEqualsSign) {
    root.Write("Scenarios/empty.scn", kEmptyScenario);
    const kyr2test::CommandOutcome outcome =
        kyr2test::RunKyr2sim("run " + Quoted("Scenarios/empty.scn") +
                             " --dt=0.5 --steps=2 --trace=" + Quoted("--odd.csv") +
                             " --save=" + Quoted("--odd.scn") + " --plot=" + Quoted("--odd.SVG"));
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // Two steps of 0.5 s end the run at 1.000, the time that stands before the message.
    EXPECT_NE(outcome.output.find("     1.000  scenario saved in " +
                                  (root.path() / "--odd.scn").string() + "\n"),
              std::string::npos)
        << outcome.output;
    // The scenario has no vessels, so there is no animation to trace and the header is all the
    // file holds.
    EXPECT_EQ(root.Read("--odd.csv"), "time,vessel,animation,state,name\n");
    // The upper-case ending shows that .SVG is taken as well as .svg.
    EXPECT_NE(root.Read("--odd.SVG").find("<svg"), std::string::npos);
}

// The three numbers of a vessel's line `key` in a save.
VECTOR3 SavedVector(const std::string& saved, const std::string& key) {
    // Stays NaN when no line starts with `key`. Comparisons with NaN are false, so the checks on
    // the result then fail, where a default of zero could pass for a saved value.
    VECTOR3 value{NAN, NAN, NAN};
    // The vessel's name is fixed, so this serves only saves of a scenario whose vessel is called
    // Dravek.
    for (const std::string& line : kyr2test::BlockLines(saved, "Dravek")) {
        std::istringstream words(line);
        std::string word;
        // The first word must equal `key` as a whole. If several lines had the same key, the last
        // would count.
        if (words >> word && word == key) words >> value.x >> value.y >> value.z;
    }
    return value;
}

// At the longest step a low orbit and a module's tumble stay close to what
// the default step makes of them over a whole revolution.
TEST_F(Command, TheLongestStepKeepsTheMotionSound) {
    // The speed is that of a circular orbit at this radius: 2 * pi * 6771000 m / 7672.6 m/s is
    // about 5545 s, the length of both runs, so each covers one revolution. The spin about two
    // axes makes the vessel tumble rather than turn evenly about one.
    root.Write("Scenarios/tumble.scn",
               "BEGIN_SHIPS\nDravek:Kyr2_93/Dravek\n  STATUS Orbiting Earth\n"
               "  RPOS 6771000 0 0\n  RVEL 0 0 7672.6\n  AROT 0 0 0\n  VROT 5 0 20\nEND\n"
               "END_SHIPS\n");
    std::string saves[2];
    // The order matters below: saves[0] comes from the longest step and saves[1] from the default
    // one, against which it is judged.
    const char* const steps[] = {"1", "0.05"};
    for (int i = 0; i < 2; ++i) {
        const std::string save = std::string("tumble-") + steps[i] + ".scn";
        const kyr2test::CommandOutcome outcome =
            kyr2test::RunKyr2sim("run " + Quoted("Scenarios/tumble.scn") + " --dt " + steps[i] +
                                 " --until 5545 --quiet --save " + Quoted(save));
        // Ends the test here, since without a successful run there may be no save to read.
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        saves[i] = root.Read(save);
    }
    const VECTOR3 place = SavedVector(saves[0], "RPOS");
    // A circular orbit keeps its radius, so this catches drift inwards or outwards. It cannot see
    // a vessel that runs ahead or lags on the same circle.
    EXPECT_NEAR(length(place), 6771000, 1) << saves[0];
    // The distance between the two end points covers drift along the orbit as well: 50 m is what
    // the vessel travels in about 6.5 ms.
    EXPECT_LT(length(place - SavedVector(saves[1], "RPOS")), 50) << saves[0] << saves[1];
    const VECTOR3 rates = SavedVector(saves[0], "VROT");
    const VECTOR3 fineRates = SavedVector(saves[1], "VROT");
    // The first pair spells out its type because the element type of the list is deduced from it;
    // the bare braces after it give none.
    for (const auto& [rate, fine] :
         {std::pair{rates.x, fineRates.x}, {rates.y, fineRates.y}, {rates.z, fineRates.z}}) {
        EXPECT_NEAR(rate, fine, 1) << saves[0] << saves[1];
    }
}

// The first line of the log tells which root was taken and why. A scenario two folders below
// Scenarios still finds its own installation, --root is reported as the reason when given, and a
// scenario outside any Scenarios folder gets the build's installation.
TEST_F(Command, TheDefaultRootIsTheInstallationThatHoldsTheScenario) {
    kyr2test::WriteHostTestClass(root);
    const std::string ship = "BEGIN_SHIPS\nA:HostTest\n  QUIET\nEND\nEND_SHIPS\n";
    root.Write("Scenarios/Deep/Er/one.scn", ship);
    // Lies directly in the root and not under Scenarios, so the folder around it is not taken for
    // its installation.
    root.Write("empty.scn", kEmptyScenario);
    const std::filesystem::path staged = kyr2test::StagedRoot();
    const struct {
        std::string arguments;
        int status;
        std::string firstLine;
    } cases[] = {
        {Quoted("Scenarios/Deep/Er/one.scn"), 0,
         "root " + root.path().string() + " (the installation the scenario lies in)"},
        {Quoted("Scenarios/Deep/Er/one.scn") + " --root " + Quoted(""), 0,
         "root " + (root.path() / "").string() + " (--root)"},
        {Quoted("empty.scn"), 0, "root " + staged.string() + " (the build's installation folder)"},
    };
    for (const auto& c : cases) {
        const kyr2test::CommandOutcome outcome =
            kyr2test::RunKyr2sim("run " + c.arguments + " --steps 1");
        EXPECT_EQ(outcome.status, c.status) << outcome.output;
        // Compares the whole first line, with its time of 0.000, so that nothing may be logged
        // before the root.
        EXPECT_EQ(outcome.output.substr(0, outcome.output.find('\n')), "     0.000  " + c.firstLine)
            << outcome.output;
    }
}

// Each file here is named by a well-formed command line but cannot be used, so the status is 1 and
// the message has to lead to the file, with the line number where one applies.
TEST_F(Command, UnusableFilesExitWithOneAndNameTheFile) {
    root.Write("Scenarios/empty.scn", kEmptyScenario);
    root.Write("bad.events", "0 key D\n2 teleport X\n");
    root.Write("focus.events", "1 focus Nobody\n");
    const std::string scenario = Quoted("Scenarios/empty.scn");
    const kyr2test::CommandOutcome missing = kyr2test::RunKyr2sim(
        "run " + Quoted("Scenarios/none.scn") + RootOption() + " --trace " + Quoted("none.csv"));
    EXPECT_EQ(missing.status, 1) << missing.output;
    EXPECT_NE(missing.output.find("none.scn"), std::string::npos) << missing.output;
    // A run that fails to load its scenario must not leave an empty trace behind.
    EXPECT_FALSE(std::filesystem::exists(root.path() / "none.csv"));

    const kyr2test::CommandOutcome badEvents = kyr2test::RunKyr2sim(
        "run " + scenario + RootOption() + " --events " + Quoted("bad.events"));
    EXPECT_EQ(badEvents.status, 1) << badEvents.output;
    EXPECT_NE(badEvents.output.find("bad.events:2: unknown verb 'teleport'"), std::string::npos)
        << badEvents.output;

    // A folder in place of a file: on Linux it can be opened for reading and fails only when it is
    // read, so a check of the opening alone would take it for an empty file.
    const kyr2test::CommandOutcome eventsFolder =
        kyr2test::RunKyr2sim("run " + scenario + RootOption() + " --events " + Quoted("Scenarios"));
    EXPECT_EQ(eventsFolder.status, 1) << eventsFolder.output;
    EXPECT_NE(eventsFolder.output.find("Scenarios: cannot read the events file"), std::string::npos)
        << eventsFolder.output;

    const kyr2test::CommandOutcome unknownVessel =
        kyr2test::RunKyr2sim("run " + scenario + RootOption() + " --events " +
                             Quoted("focus.events") + " --save " + Quoted("out.scn"));
    EXPECT_EQ(unknownVessel.status, 1) << unknownVessel.output;
    EXPECT_NE(unknownVessel.output.find("focus.events:1: "), std::string::npos)
        << unknownVessel.output;
    // The run was refused, so --save must not have written anything.
    EXPECT_FALSE(std::filesystem::exists(root.path() / "out.scn"));
}

// The faulty events are due at 5 s or, in the last row, at 1 s, yet each must be refused at the
// start, with no step taken and no save written.
TEST_F(Command, EveryEventIsCheckedAgainstTheScenarioBeforeTheFirstStep) {
    kyr2test::WriteHostTestClass(root);
    // A step would log the motion of A's animation.
    root.Write("Scenarios/two.scn",
               "BEGIN_SHIPS\nA:HostTest\n  QUIET\n  ANIMATION 0\n  SETANIM_AT 0.05 0 0.5\nEND\n"
               "B:HostTest\n  QUIET\nEND\nEND_SHIPS\n");
    // A vessel with 2 ports has ports 0 and 1, so both 7 and -1 are refused. The lower-case `a` is
    // found as vessel A, and the message shows the name as the scenario writes it. In the last row
    // the key comes at 5 s, after the event at 1 s that names Later, so the key cannot excuse the
    // unknown name, although it stands first in the file.
    const struct {
        const char* events;
        const char* says;
    } cases[] = {
        {"5 focus Nobody\n", "checks.events:1: no vessel Nobody in the scenario"},
        {"0 focus B\n5 dock A 0 B 7\n", "checks.events:2: vessel B has no port 7 (it has 2)"},
        {"5 undock a -1\n", "checks.events:1: vessel A has no port -1 (it has 2)"},
        {"5 thrust B 3 1\n", "checks.events:1: vessel B has no thruster group pitch up (3)"},
        {"5 place A Nowhere 0 0 0\n", "checks.events:1: no vessel or body Nowhere in the scenario"},
        {"5 key D\n1 focus Later\n", "checks.events:2: no vessel Later in the scenario"},
    };
    for (const auto& c : cases) {
        root.Write("checks.events", c.events);
        const kyr2test::CommandOutcome outcome =
            kyr2test::RunKyr2sim("run " + Quoted("Scenarios/two.scn") + " --until 10 --events " +
                                 Quoted("checks.events") + " --save " + Quoted("out.scn"));
        EXPECT_EQ(outcome.status, 1) << c.events << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << c.events << outcome.output;
        // A's animation would be logged as moving at the first step, so the absence of that word
        // shows that none was taken.
        EXPECT_EQ(outcome.output.find("moving"), std::string::npos) << c.events << outcome.output;
        EXPECT_FALSE(std::filesystem::exists(root.path() / "out.scn")) << c.events;
    }
}

// A key may make a module create a vessel, so a name that is unknown at the start is not an error
// if a key comes before it in time. It is announced at the start and checked when its event is
// due.
TEST_F(Command, AVesselNamedAfterAKeyIsCheckedWhenDue) {
    kyr2test::WriteHostTestClass(root);
    root.Write("Scenarios/one.scn", "BEGIN_SHIPS\nA:HostTest\n  QUIET\nEND\nEND_SHIPS\n");
    root.Write("later.events", "1 key D\n5 focus Later\n6 focus Later\n");
    // Ends in the option's name, so that each run below appends its own length.
    const std::string run =
        "run " + Quoted("Scenarios/one.scn") + " --events " + Quoted("later.events") + " --until ";
    const kyr2test::CommandOutcome early = kyr2test::RunKyr2sim(run + "2");
    EXPECT_EQ(early.status, 0) << early.output;
    EXPECT_NE(early.output.find("     0.000  events: Later is not in the scenario; checked when "
                                "due (first at " +
                                (root.path() / "later.events").string() + ":2)\n"),
              std::string::npos)
        << early.output;
    // The same files run past 5 s: nothing has created Later by then, and the notice turns into an
    // error.
    const kyr2test::CommandOutcome due = kyr2test::RunKyr2sim(run + "10");
    EXPECT_EQ(due.status, 1) << due.output;
    EXPECT_NE(due.output.find("later.events:2: no vessel Later"), std::string::npos) << due.output;
}

TEST_F(Command, AClassOrPlugInThatCannotBeUsedIsExitOneNamingIt) {
    const std::string file = kyr2test::ModuleFileName("Sulm");
    const std::filesystem::path sulm = root.path() / "Modules" / file;
    const std::filesystem::path staged = kyr2test::StagedRoot() / "Modules" / file;
    // Has to come before the copy, because copy_file without options reports an error when its
    // target exists.
    root.Remove("Modules/" + file);
    std::filesystem::copy_file(staged, sulm);
    // Keeps the beginning of the module and drops the rest. The copy in this test's root is cut,
    // so the staged module stays whole for other tests.
    std::filesystem::resize_file(sulm, 20000);
    // The class file exists, but one level above Config/Vessels, where `../Out` would lead. The
    // second case thus fails because the name leaves the folder and not because there is no such
    // file.
    root.Write("Config/Out.cfg", "Module = Dravek\n");
    root.Write("Scenarios/outside.scn", "BEGIN_SHIPS\nA:../Out\nEND\nEND_SHIPS\n");
    const struct {
        std::string scenario;
        std::string says;
    } cases[] = {
        {"Scenarios/Kyr-2 station.scn",
         "module " + sulm.string() + " cannot be loaded: the file is cut short: loaded part "},
        {"Scenarios/outside.scn", "outside.scn:2: vessel A: unknown class '../Out'"},
    };
    for (const auto& c : cases) {
        const kyr2test::CommandOutcome outcome =
            kyr2test::RunKyr2sim("run " + Quoted(c.scenario) + RootOption() + " --steps 1");
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
    }
}

// A byte-order mark that an editor puts before the text is passed over at the
// start of every file the host reads: scenario, events and class file.
TEST_F(Command, AByteOrderMarkIsPassedOverAtTheStartOfEveryFile) {
    // The code point U+FEFF in UTF-8. If it were kept, it would become part of the first word, and
    // BEGIN_SHIPS, for one, would no longer be recognised.
    const std::string mark = "\xEF\xBB\xBF";
    // The mark stands in one file at a time, then in all three, so that each reader is tried by
    // itself.
    const struct {
        std::string scenario, events, classFile;
    } cases[] = {
        {mark, "", ""},
        {"", mark, ""},
        {"", "", mark},
        {mark, mark, mark},
    };
    kyr2test::WriteHostTestClass(root);
    for (const auto& c : cases) {
        root.Write("Config/Vessels/Marked.cfg", c.classFile + "Module = HostTestVessel\n");
        root.Write("Scenarios/marked.scn",
                   c.scenario + "BEGIN_SHIPS\nA:Marked\n  QUIET\nEND\nEND_SHIPS\n");
        // Ends in a carriage return and a line feed, as files from Windows do; the key must still
        // be read as D.
        root.Write("marked.events", c.events + "0.5 key D\r\n");
        const kyr2test::CommandOutcome outcome =
            kyr2test::RunKyr2sim("run " + Quoted("Scenarios/marked.scn") + RootOption() +
                                 " --steps 20 --events " + Quoted("marked.events"));
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        // 20 steps of the default 0.05 s reach 1 s, past the event at 0.5 s. The key in the log
        // shows that scenario, class file and events were all read.
        EXPECT_NE(outcome.output.find("0.500  key D (0x20) to A: "), std::string::npos)
            << outcome.output;
    }
}

// A message that echoes a word or a line of its input shows no more than its
// first 80 characters, and "..." after them, however long the input.
TEST_F(Command, AMessageEchoesAtMostTheFirst80CharactersOfItsInput) {
    // A command line of Windows' command prompt holds at most 8191 characters.
    const std::string longWord(1'000, 'w'), longLine(1 << 20, 'w');
    const std::string shown = std::string(80, 'w') + "...";
    root.Write("Scenarios/empty.scn", kEmptyScenario);
    root.Write("Scenarios/long.scn", longLine + "\n");
    root.Write("verb.events", "0 " + longLine + "\n");
    root.Write("time.events", longLine + " key D\n");
    root.Write("vessel.events", "0 focus " + longLine + "\n");
    const std::string run = "run " + Quoted("Scenarios/empty.scn") + RootOption();
    // The limit counts all that is echoed: for the unknown option the two dashes are part of the
    // 80 characters, which leaves 78 for the letters.
    const struct {
        std::string arguments;
        int status;
        std::string says;
    } cases[] = {
        {longWord, 2, "unknown command '" + shown + "'"},
        {"--help " + longWord, 2, "unexpected word after --help: '" + shown + "'"},
        {run + " " + longWord, 2, "more than one scenario: '" + shown + "'"},
        {run + " --" + longWord + " 1", 2, "unknown option '--" + std::string(78, 'w') + "...'"},
        {"run " + Quoted("Scenarios/long.scn") + RootOption(), 1,
         "long.scn:1: unknown section '" + shown + "'"},
        {run + " --events " + Quoted("verb.events"), 1, "verb.events:1: unknown verb '" + shown},
        {run + " --events " + Quoted("time.events"), 1, "time.events:1: '" + shown + "' is not a"},
        {run + " --events " + Quoted("vessel.events"), 1,
         "vessel.events:1: no vessel " + shown + " in the scenario"},
    };
    for (const auto& c : cases) {
        const kyr2test::CommandOutcome outcome = kyr2test::RunKyr2sim(c.arguments);
        // The output is cut in the failure message too, since a message that echoed its input in
        // full could be a megabyte long.
        EXPECT_EQ(outcome.status, c.status) << outcome.output.substr(0, 1000);
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output.substr(0, 1000);
        // Bounds the output as a whole, so that the long input cannot slip in anywhere besides the
        // message looked for above.
        EXPECT_LT(outcome.output.size(), 1000u) << outcome.output.substr(0, 1000);
    }
}

TEST_F(Command, ARunSavesTheScenarioItRan) {
    root.Write("Scenarios/empty.scn", kEmptyScenario);
    // The first event falls inside the run of 20 * 0.05 = 1 s. The second, at 1e300 s, is far
    // beyond any step the run can reach and must be reported as left over, not refused.
    root.Write("save.events",
               "0.5 save " + (root.path() / "middle.scn").string() + "\n1e300 key D\n");
    const kyr2test::CommandOutcome outcome = kyr2test::RunKyr2sim(
        "run " + Quoted("Scenarios/empty.scn") + RootOption() + " --steps 20 --events " +
        Quoted("save.events") + " --save " + Quoted("end.scn"));
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // One save is made by the event at 0.5 s and one by --save after the last step, at 1 s.
    const std::string saves[] = {
        "     0.500  scenario saved in " + (root.path() / "middle.scn").string() + "\n",
        "     1.000  scenario saved in " + (root.path() / "end.scn").string() + "\n"};
    for (const std::string& saved : saves) {
        EXPECT_NE(outcome.output.find(saved), std::string::npos) << saved << outcome.output;
    }
    EXPECT_NE(outcome.output.find("1 event(s) after the end of the run (" +
                                  (root.path() / "save.events").string() + ":2 and later)"),
              std::string::npos)
        << outcome.output;
    EXPECT_NE(root.Read("middle.scn").find("BEGIN_SHIPS"), std::string::npos);
    EXPECT_NE(root.Read("end.scn").find("BEGIN_SHIPS"), std::string::npos);
}

// The plot's time axis: a tick every 1, 2 or 5 times a power of ten, about
// ten of them.
TEST_F(Command, ThePlotsTimeAxisHasATickEveryRoundStep) {
    root.Write("Scenarios/empty.scn", kEmptyScenario);
    // A tenth of 240 is 24, and the ticks expected are at the next round step above it, 50; a
    // tenth of 3 is 0.3, which gives 0.5. The labels that must be missing belong to a finer step
    // (20, 0.2) or lie past the end of the run (250, 3.5).
    const struct {
        const char* length;
        // The angle brackets around a number are those of the SVG tags, so `>20<` matches the
        // label 20 and not a part of 200.
        std::vector<const char*> ticks;  // labels drawn
        std::vector<const char*> none;   // labels not drawn
    } cases[] = {
        {"--until 240", {">0<", ">50<", ">100<", ">200<"}, {">20<", ">250<"}},
        {"--until 3", {">0<", ">0.5<", ">3<"}, {">0.2<", ">3.5<"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const kyr2test::CommandOutcome outcome =
            kyr2test::RunKyr2sim("run " + Quoted("Scenarios/empty.scn") + RootOption() + " " +
                                 c.length + " --quiet --plot " + Quoted("axis.svg"));
        // Both cases write axis.svg, so going on after a failed run could read the plot of the
        // case before.
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        const std::string plot = root.Read("axis.svg");
        for (const char* tick : c.ticks) EXPECT_NE(plot.find(tick), std::string::npos) << tick;
        for (const char* tick : c.none) EXPECT_EQ(plot.find(tick), std::string::npos) << tick;
    }
}

// One plug-in vessel taken through the whole chain: keys from an events file, the trace, a save,
// and a reload of that save. The comma and the space in its name test each format that has to
// carry it.
TEST_F(Command, RunsKeysSavesAndReloadsAPlugIn) {
    kyr2test::WriteHostTestClass(root);
    root.Write("Scenarios/test.scn",
               "BEGIN_SHIPS\n"
               "Probe, one:HostTest\n  QUIET\n  ANIMATION 0\n  SETANIM_AT 0.1 0 0.5\nEND\n"
               "END_SHIPS\n");
    // Two keys due at the same time, one by its name with a modifier and one by its bare code.
    // Both must be delivered, and the log tells which of them the vessel consumed.
    root.Write("keys.events", "0.5 key D lshift\n0.5 key 0x01\n");
    const kyr2test::CommandOutcome run =
        kyr2test::RunKyr2sim("run " + Quoted("Scenarios/test.scn") + RootOption() +
                             " --steps 20 --events " + Quoted("keys.events") + " --trace " +
                             Quoted("trace.csv") + " --save " + Quoted("first.scn"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("0.500  key D (0x20) lshift to Probe, one: consumed"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("0.500  key 0x01 to Probe, one: not consumed"), std::string::npos)
        << run.output;
    const std::string trace = root.Read("trace.csv");
    EXPECT_EQ(trace.rfind("time,vessel,animation,state,name\n", 0), 0u) << trace;
    // The name holds a comma, so it must be quoted to stay one column. The row ends in a comma
    // because the animation's name is empty.
    EXPECT_NE(trace.find(",\"Probe, one\",0,0.5,\n"), std::string::npos) << trace;

    // With no steps between loading and saving, the second save shows only what the reload made of
    // the first. --root is needed because first.scn lies outside Scenarios, where the default
    // would be the build's installation.
    const kyr2test::CommandOutcome reload =
        kyr2test::RunKyr2sim("run " + Quoted("first.scn") + RootOption() +
                             " --steps 0 --quiet --save " + Quoted("second.scn"));
    ASSERT_EQ(reload.status, 0) << reload.output;
    EXPECT_NE(root.Read("first.scn").find("Probe, one:HostTest\n"), std::string::npos);
    // Equal to the last character: what a save writes, loading reads back without loss or change.
    EXPECT_EQ(root.Read("first.scn"), root.Read("second.scn"));
}

}  // namespace
