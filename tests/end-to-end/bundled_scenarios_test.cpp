// Every scenario of the installation folder, run by the command as a user runs
// it: with its events file when it has one, the log free of host complaints,
// and the saved scenario reading back to the same text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_command.h"
#include "temp_root.h"

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) {
    return kyr2test::QuotedPath(path.string());
}

// Log lines in which the host reports something wrong with a plug-in or file.
const char* const kComplaints[] = {"unknown scenario line",
                                   "animation component",
                                   "not found",
                                   "not linked",
                                   "names no",
                                   "warning",
                                   "error"};

TEST(BundledScenarios, RunCleanlyAndSurviveASaveAndReload) {
    kyr2test::TempRoot root;
    std::vector<fs::path> scenarios;
    for (const auto& entry : fs::directory_iterator(root.path() / "Scenarios")) {
        if (entry.path().extension() == ".scn") scenarios.push_back(entry.path());
    }
    ASSERT_FALSE(scenarios.empty());
    for (const fs::path& scenario : scenarios) {
        SCOPED_TRACE(scenario.filename().string());
        fs::path events = scenario;
        events.replace_extension(".events");
        const fs::path first = root.path() / "first.scn", second = root.path() / "second.scn";
        std::string arguments = "run " + Quoted(scenario) + " --root " + Quoted(root.path()) +
                                " --until 240 --save " + Quoted(first);
        if (fs::exists(events)) arguments += " --events " + Quoted(events);
        const kyr2test::CommandOutcome run = kyr2test::RunKyr2sim(arguments);
        ASSERT_EQ(run.status, 0) << run.output;
        for (const char* complaint : kComplaints) {
            EXPECT_EQ(run.output.find(complaint), std::string::npos) << complaint << "\n"
                                                                     << run.output;
        }
        const kyr2test::CommandOutcome reload =
            kyr2test::RunKyr2sim("run " + Quoted(first) + " --root " + Quoted(root.path()) +
                                 " --steps 0 --quiet --save " + Quoted(second));
        ASSERT_EQ(reload.status, 0) << reload.output;
        EXPECT_EQ(root.Read("first.scn"), root.Read("second.scn"));
    }
}

}  // namespace
