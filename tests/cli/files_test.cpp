// The command's files: an output never overwrites an input, outputs take
// their place only when the run is done, bad names and failed writes are
// clear messages, a signal stops the run with its files complete, any name a
// folder holds can be saved, and what a run stopped by force left beside its
// outputs the next run removes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "host_test_class.h"
#include "run_command.h"
#include "temp_files.h"
#include "temp_root.h"

namespace {

namespace fs = std::filesystem;

// A scenario with no vessels, so a trace of it holds the header line and no rows. The tests that
// compare a whole trace with "time,vessel,animation,state,name" rely on that.
const char kScenario[] =
    "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51544.5\nEND_ENVIRONMENT\n"
    "BEGIN_SHIPS\nEND_SHIPS\n";
// One key event at time 0, enough to make a valid events file. Its exact text is compared later to
// show that a refused run did not touch it.
const char kEvents[] = "0 key D\n";
// Stands in a file before a run. Finding the same text afterwards proves that the run did not
// write there, and finding other text proves that it did.
const char kOld[] = "a file of the user's\n";
// Permissions a target has before a save; a Windows file's only one is
// whether it may be written.
#ifdef _WIN32
const fs::perms kKeptPermissions = fs::perms(0666);
#else
// Chosen to differ from the 0644 that a new file gets under the common umask 022, so a save that
// made a fresh file without copying the mode would show.
const fs::perms kKeptPermissions = fs::perms(0640);
#endif
// The signal that ends a process at once, without a word (kill -9); on
// Windows the C runtime's abort, which ends it as abruptly.
#ifdef _WIN32
const int kKillSignal = SIGABRT;
#else
// No process can catch or ignore SIGKILL, so the run gets no chance to remove its temporary files.
// ProbeScenario writes the number into the scenario, and the vessel raises it.
const int kKillSignal = SIGKILL;
#endif
const size_t kLongestName = 255;  // bytes of one name in a path

// The test vessel's scenario that kills its own run at 0.2 s when `killed`.
std::string ProbeScenario(bool killed) {
    // The first operand must be a std::string, since two string literals cannot be added. At 0.1 s
    // the vessel sets animation 0 to 0.2, which the last test looks for in the trace as ",0.2,".
    return std::string("BEGIN_SHIPS\nProbe:HostTest\n  QUIET\n  ANIMATION 0\n") +
           "  SETANIM_AT 0.1 0 0.2\n" +
           (killed ? "  RAISE_AT 0.2 " + std::to_string(kKillSignal) + "\n" : "") +
           "END\nEND_SHIPS\n";
}

// The names in `folder` that start with a dot.
std::set<std::string> DotFiles(const fs::path& folder) {
    // A set, so that results compare equal whatever order the folder is listed in. The iterator
    // leaves out "." and "..", so an empty result means that no hidden file is there.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.') names.insert(name);
    }
    return names;
}

// Runs the real command on files in a temporary root and judges it by exit status, output text and
// what is on disk afterwards. GoogleTest builds a new fixture for each test, so what one test
// leaves in its root cannot affect another.
class Files : public ::testing::Test {
protected:
    Files() {
        root.Write("st.scn", kScenario);
        root.Write("st.events", kEvents);
    }
    // An empty name gives the root folder itself, which is how the tests pass --root. A name such
    // as "sub/../st.scn" goes through as written, because the path is not normalized here.
    std::string Quoted(const std::string& relative) const {
        return kyr2test::QuotedPath((root.path() / relative).string());
    }
    // "run st.scn --root ROOT --steps 4 --quiet" and `more`.
    std::string RunArguments(const std::string& more) const {
        // The scenario and the root are absolute here, so a test may change the current folder and
        // only the names in `more` depend on it. --quiet keeps the log out of the output that is
        // compared.
        return "run " + Quoted("st.scn") + " --root " + Quoted("") + " --steps 4 --quiet " + more;
    }
    // From its uses below, the first field of `setup` is a shell command that goes before kyr2sim,
    // and the second is where its standard output goes.
    kyr2test::CommandOutcome Run(const std::string& more,
                                 const kyr2test::CommandSetup& setup = {}) const {
        return kyr2test::RunKyr2sim(RunArguments(more), setup);
    }
    struct Message {
        std::string arguments;  // kyr2sim's, whole
        int status;
        // A part of the output, not the whole of it, so a message may go on with a path or a
        // reason that the case does not spell out.
        std::string says;
    };
    // Each run, after `setup`, ends with its status and says what it should.
    static void ExpectMessages(const std::vector<Message>& messages,
                               const kyr2test::CommandSetup& setup = {}) {
        // The checks do not end the test, so one wrong message does not hide the cases after it.
        // The arguments are printed with a wrong status to tell which case it was.
        for (const Message& m : messages) {
            const kyr2test::CommandOutcome outcome = kyr2test::RunKyr2sim(m.arguments, setup);
            EXPECT_EQ(outcome.status, m.status) << m.arguments << "\n" << outcome.output;
            EXPECT_NE(outcome.output.find(m.says), std::string::npos) << outcome.output;
        }
    }
    // Declared last but still built before the constructor's body runs, which writes into it.
    kyr2test::TempRoot root;
};

TEST_F(Files, AnOutputThatNamesAnInputOrAnotherOutputIsAUsageErrorAndTouchesNothing) {
    // Second names for the scenario's file. Comparing path texts would not find that they lead to
    // it, so these cases need a check of the file itself.
    kyr2test::LinkFile(root.path() / "st.scn", root.path() / "link.scn");
    // This link ends in .svg because --plot refuses other endings with a message of its own.
    // Without it the case could not reach the check against the scenario.
    kyr2test::LinkFile(root.path() / "st.scn", root.path() / "link.svg");
    root.Write("onto-scenario.events", "0 save " + (root.path() / "st.scn").string() + "\n");
    // The save stands on the second line and names its own events file by a relative name, so the
    // message must carry ":2:" and the name must be resolved before it is compared.
    root.Write("onto-itself.events", "0 key D\n1 save onto-itself.events\n");
    // Covers the same name, a linked file, a path with "..", a save asked for by an event, and two
    // outputs with one name. The test creates neither out.scn nor out.svg, so those pairs must be
    // caught with no file there to compare.
    const struct {
        std::string arguments;
        const char* says;
    } cases[] = {
        {"--trace " + Quoted("st.scn"), "--trace names the scenario "},
        {"--save " + Quoted("st.scn"), "--save names the scenario "},
        {"--trace " + Quoted("link.scn"), "--trace names the scenario "},
        {"--save " + Quoted("sub/../st.scn"), "--save names the scenario "},
        {"--events " + Quoted("st.events") + " --trace " + Quoted("st.events"),
         "--trace names the events file "},
        {"--events " + Quoted("st.events") + " --save " + Quoted("st.events"),
         "--save names the events file "},
        {"--events " + Quoted("onto-scenario.events"),
         "onto-scenario.events:1: save names the scenario "},
        {"--save " + Quoted("out.scn") + " --trace " + Quoted("out.scn"),
         "--trace names the file of --save "},
        {"--plot " + Quoted("link.svg"), "--plot names the scenario "},
        {"--plot " + Quoted("st.scn"), "--plot needs a file whose name ends in .svg"},
        {"--trace " + Quoted("out.svg") + " --plot " + Quoted("out.svg"),
         "--plot names the file of --trace "},
        {"--save " + Quoted("out.svg") + " --plot " + Quoted("out.svg"),
         "--plot names the file of --save "},
    };
    for (const auto& c : cases) {
        const kyr2test::CommandOutcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
        // Checked after each case, not once at the end, so a failure names the arguments that
        // changed the file.
        EXPECT_EQ(root.Read("st.scn"), kScenario) << c.arguments;
        EXPECT_EQ(root.Read("st.events"), kEvents) << c.arguments;
    }
    // Run from inside the root, so that the relative "onto-itself.events" on the command line and
    // the same name inside the file both lead to one file.
    const kyr2test::CommandOutcome itself = kyr2test::RunKyr2sim(
        "run " + Quoted("st.scn") + " --root " + Quoted("") + " --events onto-itself.events",
        {"cd " + Quoted(""), ""});
    EXPECT_EQ(itself.status, 2) << itself.output;
    EXPECT_NE(itself.output.find("onto-itself.events:2: save names the events file "),
              std::string::npos)
        << itself.output;
    EXPECT_EQ(root.Read("onto-itself.events"), "0 key D\n1 save onto-itself.events\n");
}

TEST_F(Files, AFailedRunLeavesTheOutputsAsTheyWere) {
    // The first event is good and the second names a vessel that the scenario lacks, hence
    // "nobody.events:2" in the message.
    root.Write("nobody.events", "0 key D\n0.1 focus Nobody\n");
    const std::string outputs = " --trace " + Quoted("old.csv") + " --save " + Quoted("old.scn");
    const struct {
        std::string arguments;
        const char* says;
    } cases[] = {
        {"--events " + Quoted("nobody.events"), "nobody.events:2: no vessel Nobody"},
        {"--events " + Quoted("missing.events"), "cannot read the events file"},
    };
    for (const auto& c : cases) {
        // Written anew for each case, so that damage done by one case is not blamed on the next.
        root.Write("old.csv", kOld);
        root.Write("old.scn", kOld);
        const kyr2test::CommandOutcome outcome = Run(c.arguments + outputs);
        EXPECT_EQ(outcome.status, 1) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
        EXPECT_EQ(root.Read("old.csv"), kOld) << c.arguments;
        EXPECT_EQ(root.Read("old.scn"), kOld) << c.arguments;
    }
    root.Write("old.csv", kOld);
    const kyr2test::CommandOutcome missing =
        kyr2test::RunKyr2sim("run " + Quoted("missing.scn") + " --root " + Quoted("") + outputs);
    EXPECT_EQ(missing.status, 1) << missing.output;
    EXPECT_EQ(root.Read("old.csv"), kOld);
    EXPECT_EQ(root.Read("old.scn"), kOld);
    // Temporary files stand beside their target under names that start with a dot, such as
    // ".out.scn.ID.XXXXXX". This test writes no such name itself, so any found here was left by a
    // run.
    for (const auto& entry : fs::directory_iterator(root.path())) {
        EXPECT_NE(entry.path().filename().string().front(), '.')
            << "a temporary file was left behind: " << entry.path();
    }
}

// A step that leaves a state no scenario holds stops the run there, as a
// scenario that cannot be used: a save before it is kept, and nothing of that
// state is written.
TEST_F(Files, AStateBeyondWhatAScenarioHoldsStopsTheRunAndIsNotSaved) {
    kyr2test::WriteHostTestClass(root);
    // At 4e69 per second a step of 0.1 s adds 4e68 to the position: 9.4e69 after step 1, 9.8e69
    // after step 2 and 1.02e70 after step 3, the first that is refused.
    root.Write("far.scn",
               "BEGIN_ENVIRONMENT\n  Planet Earth 0 0 0 6371000 0\nEND_ENVIRONMENT\n"
               "BEGIN_SHIPS\nProbe:HostTest\n  QUIET\n  RPOS 9e69 0 0\n  RVEL 4e69 0 0\nEND\n"
               "END_SHIPS\n");
    // At 0.1 s the position is 9.4e69, still within what a scenario holds, so this save must
    // succeed and outlive the failure at step 3.
    root.Write("far.events", "0.1 save " + (root.path() / "good.scn").string() + "\n");
    root.Write("old.csv", kOld);
    root.Write("old.scn", kOld);
    const kyr2test::CommandOutcome outcome = kyr2test::RunKyr2sim(
        "run " + Quoted("far.scn") + " --root " + Quoted("") + " --dt 0.1 --steps 10 --events " +
        Quoted("far.events") + " --trace " + Quoted("old.csv") + " --save " + Quoted("old.scn"));
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    // The time is printed in full: 0.1 has no exact double, so three steps of it come to
    // 0.30000000000000004.
    EXPECT_NE(outcome.output.find("kyr2sim: step 3 (0.30000000000000004 s): vessel Probe: its "
                                  "RPOS 1.02e+70 0 0 lies beyond what a scenario line holds"),
              std::string::npos)
        << outcome.output;
    EXPECT_EQ(root.Read("old.csv"), kOld);
    EXPECT_EQ(root.Read("old.scn"), kOld);
    // The position is saved as plain digits without an exponent. The double nearest 9.4e69 lies
    // just below it, hence 9399 and so on instead of 94.
    EXPECT_NE(root.Read("good.scn").find("  RPOS 93999999999999999"), std::string::npos)
        << root.Read("good.scn");
    // No steps are run, so this checks only that the saved file, with its very long number, can be
    // loaded again.
    const kyr2test::CommandOutcome reloaded = kyr2test::RunKyr2sim(
        "run " + Quoted("good.scn") + " --root " + Quoted("") + " --steps 0 --quiet");
    EXPECT_EQ(reloaded.status, 0) << reloaded.output;
}

TEST_F(Files, EmptyNamesAreClearMessages) {
    root.Write("empty-save.events", "0 save \"\"\n");
    // An empty name given on the command line ends with status 2. The one inside the events file
    // ends with status 1 and is reported with that file's name and line.
    ExpectMessages({
        {RunArguments("--save " + kyr2test::QuotedPath("")), 2, "--save needs a file"},
        {RunArguments("--trace " + kyr2test::QuotedPath("")), 2, "--trace needs a file"},
        {RunArguments("--events " + kyr2test::QuotedPath("")), 2, "--events needs a file"},
        {RunArguments("--root " + kyr2test::QuotedPath("")), 2, "--root needs a folder"},
        {RunArguments("--events " + Quoted("empty-save.events")), 1,
         (root.path() / "empty-save.events").string() + ":1: save: the file name is empty"},
        {"run " + kyr2test::QuotedPath(""), 2, "SCENARIO: the file name is empty"},
    });
}

TEST_F(Files, RelativeNamesInACurrentFolderThatIsGoneAreClearMessages) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows does not delete a folder that a process works in";
#endif
    root.Write("relative-save.events", "0 key D\n0 save out.scn\n");
    const std::string gone = (root.path() / "gone").string();
    // The setup makes a folder, enters it and removes it, so kyr2sim starts in a folder that no
    // longer exists. In the cases built by RunArguments the scenario and the root are absolute, so
    // only the relative name under test can fail.
    ExpectMessages(
        {
            {RunArguments("--save out.scn"), 2,
             "--save: 'out.scn' is relative to the current folder, which cannot be found"},
            {RunArguments("--trace out.csv"), 2, "--trace: 'out.csv' is relative"},
            {RunArguments("--events st.events"), 2, "--events: 'st.events' is relative"},
            {RunArguments("--events " + Quoted("relative-save.events")), 1,
             (root.path() / "relative-save.events").string() + ":2: save: 'out.scn' is relative"},
            {"run st.scn", 2, "SCENARIO: 'st.scn' is relative"},
        },
        {"mkdir " + kyr2test::QuotedPath(gone) + " && cd " + kyr2test::QuotedPath(gone) +
             " && rmdir " + kyr2test::QuotedPath(gone),
         ""});
}

TEST_F(Files, AWriteThatFailsIsExitOneWithTheSystemsReason) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device that is always full";
#endif
    // On Linux /dev/full can be opened, but each write to it fails with ENOSPC. The error
    // therefore comes from writing and not from opening, and must still reach the exit status.
    root.Write("full.events", "0 save /dev/full\n");
    const struct {
        std::string arguments;
        kyr2test::CommandSetup setup;
        std::string says;
    } cases[] = {
        {"--trace /dev/full", {}, "/dev/full: cannot be written: No space left on device"},
        {"--save /dev/full", {}, "/dev/full: cannot be written: No space left on device"},
        {"--events " + Quoted("full.events"),
         {},
         "full.events:1: /dev/full: cannot be written: No space left on device"},
    };
    for (const auto& c : cases) {
        const kyr2test::CommandOutcome outcome = Run(c.arguments, c.setup);
        EXPECT_EQ(outcome.status, 1) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
    }
    // Run without --quiet, so that there is a log to lose. Standard output goes to /dev/full, so
    // the message has to arrive by another way.
    const kyr2test::CommandOutcome log = kyr2test::RunKyr2sim(
        "run " + Quoted("st.scn") + " --root " + Quoted("") + " --events " + Quoted("st.events"),
        {"", "/dev/full"});
    EXPECT_EQ(log.status, 1) << log.output;
    EXPECT_NE(
        log.output.find("the log cannot be written to standard output: No space left on device"),
        std::string::npos)
        << log.output;
}

TEST_F(Files, DevicesAndPipesAreWrittenNotReplaced) {
#ifdef _WIN32
    // The null device; standard output has no name there.
    const kyr2test::CommandOutcome discarded = Run("--trace NUL --save NUL");
    EXPECT_EQ(discarded.status, 0) << discarded.output;
#else
    // Both options name one device and the run still succeeds, whereas one ordinary file given to
    // both is a usage error in the first test.
    const kyr2test::CommandOutcome discarded = Run("--trace /dev/null --save /dev/null");
    EXPECT_EQ(discarded.status, 0) << discarded.output;
    // Moving a finished temporary file onto the name would leave an ordinary file here, which a
    // user with rights over /dev could really cause.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    const kyr2test::CommandOutcome piped = Run("--trace /dev/stdout");
    EXPECT_EQ(piped.status, 0) << piped.output;
    // The output is the trace alone: --quiet leaves no log lines, and a scenario without vessels
    // gives no rows after the header.
    EXPECT_EQ(piped.output, "time,vessel,animation,state,name\n");
#endif
}

TEST_F(Files, TheSaveKeepsTheTargetsPermissionsAndTheUsersFiles) {
    // A user's file with the name that a simple "write to NAME.tmp, then rename" would use for
    // mine.scn. It must survive the save.
    root.Write("mine.scn.tmp", kOld);
    root.Write("kept.scn", kOld);
    fs::permissions(root.path() / "kept.scn", kKeptPermissions);
    const kyr2test::CommandOutcome saved =
        Run("--save " + Quoted("mine.scn") + " --trace " + Quoted("kept.scn"));
    ASSERT_EQ(saved.status, 0) << saved.output;
    EXPECT_EQ(root.Read("mine.scn.tmp"), kOld);
    EXPECT_NE(root.Read("mine.scn").find("BEGIN_SHIPS"), std::string::npos);
    // A new file has the permissions any new file gets.
    EXPECT_EQ(fs::status(root.path() / "mine.scn").permissions(),
              fs::status(root.path() / "st.scn").permissions());
    EXPECT_EQ(root.Read("kept.scn"), "time,vessel,animation,state,name\n");
    EXPECT_EQ(fs::status(root.path() / "kept.scn").permissions(), kKeptPermissions);

    // Refused by its mode bits, so the superuser, whom they do not stop, is
    // refused too.
    root.Write("read-only.scn", kOld);
    // Set after the content is written, since the file could not be written normally once it is
    // read-only.
    fs::permissions(root.path() / "read-only.scn", fs::perms(0444));
    for (const char* option : {"--save", "--trace"}) {
        const kyr2test::CommandOutcome refused =
            Run(std::string(option) + " " + Quoted("read-only.scn"));
        EXPECT_EQ(refused.status, 1) << refused.output;
        EXPECT_NE(refused.output.find("read-only.scn: cannot be written: the file is read-only"),
                  std::string::npos)
            << refused.output;
        EXPECT_EQ(root.Read("read-only.scn"), kOld);
        EXPECT_EQ(fs::status(root.path() / "read-only.scn").permissions(), fs::perms(0444));
    }
}

// A symbolic link keeps leading to the file it named, which takes the save.
TEST_F(Files, ASaveThroughASymbolicLinkGoesToTheFileItNames) {
    root.Write("real.scn", kOld);
    std::error_code ec;
    // The target is relative, and a symbolic link resolves it from its own folder, so it leads to
    // real.scn in the root whatever the current folder is.
    fs::create_symlink("real.scn", root.path() / "link.scn", ec);
    if (ec) {
        // Windows gives the right to make one to few users, and wine to none.
        GTEST_SKIP() << "this system makes no symbolic link: " << ec.message();
    }
    const kyr2test::CommandOutcome linked = Run("--save " + Quoted("link.scn"));
    ASSERT_EQ(linked.status, 0) << linked.output;
    // is_symlink looks at the link and does not follow it. A save that replaced the link would
    // fail here, and real.scn below would still hold the old text.
    EXPECT_TRUE(fs::is_symlink(root.path() / "link.scn"));
    EXPECT_NE(root.Read("real.scn").find("BEGIN_SHIPS"), std::string::npos);
}

TEST_F(Files, ASignalStopsTheRunAtTheEndOfTheStepWithItsFilesComplete) {
    kyr2test::WriteHostTestClass(root);
    // Left without its END, so that each case can add a RAISE_AT line. The animation goes to 0.2,
    // 0.4 and 0.6 at 0.1, 0.2 and 0.3 s, so the trace shows at which step a run stopped.
    const std::string probe =
        "BEGIN_SHIPS\nProbe:HostTest\n  QUIET\n  ANIMATION 0\n"
        "  SETANIM_AT 0.1 0 0.2\n  SETANIM_AT 0.2 0 0.4\n  SETANIM_AT 0.3 0 0.6\n";
    root.Write("probe.scn", probe + "END\nEND_SHIPS\n");
    const std::string common = " --root " + Quoted("") + " --dt 0.1 --quiet";
    // The reference: an ordinary run of two steps of 0.1 s. A run of ten steps that is signalled
    // at 0.2 s must leave the same bytes.
    const kyr2test::CommandOutcome twoSteps =
        kyr2test::RunKyr2sim("run " + Quoted("probe.scn") + common + " --steps 2 --save " +
                             Quoted("two.scn") + " --trace " + Quoted("two.csv"));
    ASSERT_EQ(twoSteps.status, 0) << twoSteps.output;
    // Makes sure that the reference holds the change made at 0.2 s. Without it, a stopped run that
    // lost its last step could still compare equal.
    ASSERT_NE(root.Read("two.csv").find(",0.4,\n"), std::string::npos) << root.Read("two.csv");
    const struct {
        int signal;
        int status;
        // The statuses follow the shell's rule of 128 plus the signal's number: 128 + 2 = 130 for
        // SIGINT and 128 + 15 = 143 for SIGTERM.
        const char* name;
    } cases[] = {{SIGINT, 130, "SIGINT"}, {SIGTERM, 143, "SIGTERM"}};
    for (const auto& c : cases) {
        root.Write("raise.scn",
                   probe + "  RAISE_AT 0.2 " + std::to_string(c.signal) + "\nEND\nEND_SHIPS\n");
        const kyr2test::CommandOutcome stopped =
            kyr2test::RunKyr2sim("run " + Quoted("raise.scn") + common + " --steps 10 --save " +
                                 Quoted("stopped.scn") + " --trace " + Quoted("stopped.csv"));
        EXPECT_EQ(stopped.status, c.status) << stopped.output;
        EXPECT_NE(stopped.output.find(std::string("stopped by ") + c.name +
                                      " at the end of step 2; the scenario as at this step is "
                                      "saved in " +
                                      (root.path() / "stopped.scn").string()),
                  std::string::npos)
            << stopped.output;
        EXPECT_EQ(root.Read("stopped.csv"), root.Read("two.csv")) << c.name;
        // Equal only if the saved scenario leaves out the RAISE_AT line, which the reference never
        // had.
        EXPECT_EQ(root.Read("stopped.scn"), root.Read("two.scn")) << c.name;
    }
    // Signal 2 is SIGINT. This run has no --quiet and no outputs, so the stop appears as a timed
    // log line that ends right after the step, with no word of a saved file.
    root.Write("raise.scn", probe + "  RAISE_AT 0.2 2\nEND\nEND_SHIPS\n");
    const kyr2test::CommandOutcome logged = kyr2test::RunKyr2sim(
        "run " + Quoted("raise.scn") + " --root " + Quoted("") + " --dt 0.1 --steps 10");
    EXPECT_EQ(logged.status, 130) << logged.output;
    EXPECT_NE(logged.output.find("     0.200  stopped by SIGINT at the end of step 2\n"),
              std::string::npos)
        << logged.output;
}

// Every name a folder holds, up to its longest, and of characters of more
// than one byte, is saved and replaced like any other.
TEST_F(Files, NamesUpToTheLongestAFolderHoldsAreSaved) {
    std::vector<std::string> names;
    // A temporary name ".NAME.ID.XXXXXX" adds nine bytes and the id's digits. With a ten-digit id,
    // 236 bytes come to exactly 255 and 237 to 256; from 248 up the name is too long with any id,
    // so it cannot be used whole.
    for (const size_t length : {236, 237, 248, 254, 255}) {
        names.push_back(std::string(length, 's'));
        names.push_back(std::string(length, 't'));
    }
#ifndef _WIN32
    std::string accents;
    while (accents.size() + 2 <= kLongestName) accents += "\xc3\xa9";  // e acute, two bytes
    // The loop stops at 127 characters of two bytes, 254 in all, because two more would pass 255.
    // The last letter fills the name to exactly 255 bytes and tells the save from the trace.
    names.push_back(accents + "s");
    names.push_back(accents + "t");
#endif
    // Names are taken in pairs, a save and a trace of equal length, so the list must hold an even
    // number of them.
    for (size_t i = 0; i < names.size(); i += 2) {
        const std::string& save = names[i];
        const std::string& trace = names[i + 1];
        // Only the save's target exists beforehand, so each pair tests both replacing a file and
        // creating one.
        root.Write(save, kOld);
        const kyr2test::CommandOutcome outcome =
            Run("--save " + Quoted(save) + " --trace " + Quoted(trace));
        EXPECT_EQ(outcome.status, 0) << save.size() << " bytes\n" << outcome.output;
        EXPECT_NE(root.Read(save).find("BEGIN_SHIPS"), std::string::npos) << save.size();
        EXPECT_EQ(root.Read(trace), "time,vessel,animation,state,name\n") << trace.size();
        EXPECT_EQ(DotFiles(root.path()), std::set<std::string>()) << save.size();
        root.Remove(save);
        root.Remove(trace);
    }
}

// A run killed at once leaves its temporary files; the next run that writes
// the same target removes those, and says so, but never one of a process
// that runs, another target's or a file of the user's.
TEST_F(Files, WhatAKilledRunLeftBesideItsOutputsTheNextRunRemoves) {
    kyr2test::WriteHostTestClass(root);
    root.Write("killed.scn", ProbeScenario(true));
    root.Write("probe.scn", ProbeScenario(false));
    // No temporary name can hold all of these 255 bytes and more besides, so this output tests
    // that a leftover is still matched to its target when its name does not carry the target's in
    // full.
    const std::string longName(kLongestName, 'l');
    // Shared by the killed run and the next one: leftovers are removed only by a run that writes
    // the same targets.
    const std::string outputs = " --root " + Quoted("") + " --dt 0.1 --steps 4 --save " +
                                Quoted("out.scn") + " --trace " + Quoted(longName);
    const kyr2test::CommandOutcome killed =
        kyr2test::RunKyr2sim("run " + Quoted("killed.scn") + outputs + " --quiet");
    // Only "not zero" is asked, since how a killed process is reported depends on the system.
    EXPECT_NE(killed.status, 0) << killed.output;
    const std::set<std::string> left = DotFiles(root.path());
    // One temporary file for the save and one for the trace. This must stop the test if it fails,
    // as the id is read from one of these names below.
    ASSERT_EQ(left.size(), 2u) << killed.output;
    // The killed run's id, from ".out.scn.ID.XXXXXX".
    const auto leftSave = std::find_if(left.begin(), left.end(), [](const std::string& name) {
        return name.rfind(".out.scn.", 0) == 0;
    });
    ASSERT_NE(leftSave, left.end());
    // ".out.scn." is 9 characters and ".XXXXXX" is 7. In ".out.scn.4321.Ab12Cd", 20 characters
    // long, 20 - 9 - 7 leaves the 4 of "4321".
    const std::string killedId = leftSave->substr(9, leftSave->size() - 9 - 7);
    // Each name misses the pattern of a removable leftover in one respect: a live id (this test's
    // own process), another target, an extra ending, or no id at all.
    const std::set<std::string> kept = {
        ".out.scn." + std::to_string(getpid()) + ".Ab12Cd",  // a process that runs
        ".other.scn." + killedId + ".Ab12Cd",                // another target's
        ".out.scn." + killedId + ".Ab12Cd.bak",              // a file of the user's
        ".out.scn.tmp",
    };
    for (const std::string& name : kept) root.Write(name, kOld);

    // Run without --quiet, because the removals are reported in the log.
    const kyr2test::CommandOutcome next =
        kyr2test::RunKyr2sim("run " + Quoted("probe.scn") + outputs);
    ASSERT_EQ(next.status, 0) << next.output;
    for (const std::string& name : left) {
        EXPECT_NE(next.output.find("     0.000  removed " + (root.path() / name).string() +
                                   ", left by process " + killedId + ", which has ended\n"),
                  std::string::npos)
            << next.output;
    }
    // One comparison shows three things: the killed run's files are gone, the four others remain,
    // and this run left no temporary file of its own.
    EXPECT_EQ(DotFiles(root.path()), kept);
    EXPECT_NE(root.Read("out.scn").find("BEGIN_SHIPS"), std::string::npos);
    EXPECT_NE(root.Read(longName).find(",0.2,\n"), std::string::npos) << root.Read(longName);
}

}  // namespace
