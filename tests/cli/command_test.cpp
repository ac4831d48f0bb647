// The command as a user runs it: its exit statuses and messages.
#include <gtest/gtest.h>

#include <string>

#include "host_test_class.h"
#include "run_command.h"
#include "temp_root.h"

namespace {

const char kEmptyScenario[] =
    "BEGIN_DESC\nNothing but the environment.\nEND_DESC\n"
    "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51544.5\nEND_ENVIRONMENT\n"
    "BEGIN_SHIPS\nEND_SHIPS\n";

class Command : public ::testing::Test {
protected:
    std::string Quoted(const std::string& relative) const {
        return kyr2test::QuotedPath((root.path() / relative).string());
    }
    std::string RootOption() const { return " --root " + Quoted(""); }
    kyr2test::TempRoot root;
};

TEST_F(Command, HelpAndUsageErrors) {
    struct Case {
        std::string arguments;
        int status;
        const char* says;
    };
    root.Write("Scenarios/empty.scn", kEmptyScenario);
    const std::string scenario = Quoted("Scenarios/empty.scn");
    const Case cases[] = {
        {"--help", 0, "usage: kyr2sim run SCENARIO"},
        {"", 2, "no command given"},
        {"fly " + scenario, 2, "unknown command 'fly'"},
        {"run", 2, "run needs a SCENARIO"},
        {"run " + scenario + " --until 5 --steps 3", 2, "not both"},
        {"run " + scenario + " --dt 0", 2, "--dt needs a positive number"},
        {"run " + scenario + " --steps", 2, "--steps needs a value"},
        {"run " + scenario + " --wobble 1", 2, "unknown option '--wobble'"},
        {"run " + scenario + " --root /nonexistent/kyr2", 2, "does not exist"},
        {"run " + scenario + " --until 1e30", 2, "more steps than can be counted"},
        {"run " + scenario + " --dt 1e-300", 2, "more steps than can be counted"},
    };
    for (const Case& c : cases) {
        const kyr2test::CommandOutcome outcome = kyr2test::RunKyr2sim(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << c.arguments << "\n"
                                                                  << outcome.output;
    }
}

TEST_F(Command, UnusableFilesExitWithOneAndNameTheFile) {
    root.Write("Scenarios/empty.scn", kEmptyScenario);
    root.Write("bad.events", "0 key D\n2 teleport X\n");
    root.Write("focus.events", "1 focus Nobody\n");
    const std::string scenario = Quoted("Scenarios/empty.scn");
    const kyr2test::CommandOutcome missing = kyr2test::RunKyr2sim(
        "run " + Quoted("Scenarios/none.scn") + RootOption() + " --trace " + Quoted("none.csv"));
    EXPECT_EQ(missing.status, 1) << missing.output;
    EXPECT_NE(missing.output.find("none.scn"), std::string::npos) << missing.output;
    EXPECT_FALSE(std::filesystem::exists(root.path() / "none.csv"));

    const kyr2test::CommandOutcome badEvents = kyr2test::RunKyr2sim(
        "run " + scenario + RootOption() + " --events " + Quoted("bad.events"));
    EXPECT_EQ(badEvents.status, 1) << badEvents.output;
    EXPECT_NE(badEvents.output.find("bad.events:2: unknown verb 'teleport'"), std::string::npos)
        << badEvents.output;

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
    EXPECT_FALSE(std::filesystem::exists(root.path() / "out.scn"));
}

TEST_F(Command, AClassOrPlugInThatCannotBeUsedIsExitOneNamingIt) {
    const std::filesystem::path sulm = root.path() / "Modules" / "Sulm.so";
    const std::filesystem::path staged = std::filesystem::canonical(sulm);
    root.Remove("Modules/Sulm.so");
    std::filesystem::copy_file(staged, sulm);
    std::filesystem::resize_file(sulm, 20000);
    root.Write("Config/Out.cfg", "Module = Dravek\n");
    root.Write("Scenarios/outside.scn", "BEGIN_SHIPS\nA:../Out\nEND\nEND_SHIPS\n");
    const struct {
        std::string scenario;
        std::string says;
    } cases[] = {
        {"Scenarios/Kyr-2 station.scn",
         "module " + sulm.string() + " cannot be loaded: the file is cut short: segment "},
        {"Scenarios/outside.scn", "outside.scn:2: vessel A: unknown class '../Out'"},
    };
    for (const auto& c : cases) {
        const kyr2test::CommandOutcome outcome =
            kyr2test::RunKyr2sim("run " + Quoted(c.scenario) + RootOption() + " --steps 1");
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
    }
}

TEST_F(Command, ARunSavesTheScenarioItRan) {
    root.Write("Scenarios/empty.scn", kEmptyScenario);
    root.Write("save.events",
               "0.5 save " + (root.path() / "middle.scn").string() + "\n1e300 key D\n");
    const kyr2test::CommandOutcome outcome = kyr2test::RunKyr2sim(
        "run " + Quoted("Scenarios/empty.scn") + RootOption() + " --steps 20 --events " +
        Quoted("save.events") + " --save " + Quoted("end.scn"));
    EXPECT_EQ(outcome.status, 0) << outcome.output;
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

TEST_F(Command, RunsKeysSavesAndReloadsAPlugIn) {
    kyr2test::WriteHostTestClass(root);
    root.Write("Scenarios/test.scn",
               "BEGIN_SHIPS\n"
               "Probe, one:HostTest\n  QUIET\n  ANIMATION 0\n  SETANIM_AT 0.1 0 0.5\nEND\n"
               "END_SHIPS\n");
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
    EXPECT_NE(trace.find(",\"Probe, one\",0,0.5,\n"), std::string::npos) << trace;

    const kyr2test::CommandOutcome reload =
        kyr2test::RunKyr2sim("run " + Quoted("first.scn") + RootOption() +
                             " --steps 0 --quiet --save " + Quoted("second.scn"));
    ASSERT_EQ(reload.status, 0) << reload.output;
    EXPECT_NE(root.Read("first.scn").find("Probe, one:HostTest\n"), std::string::npos);
    EXPECT_EQ(root.Read("first.scn"), root.Read("second.scn"));
}

}  // namespace
