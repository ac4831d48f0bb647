// The crew add-on's records of a run are its own: a run neither reads nor
// writes the records in the root's config/, which another run on the same
// root, or an earlier one, left there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_command.h"
#include "temp_root.h"

namespace {

namespace fs = std::filesystem;

// A 104-byte record of another run: its member's name, and an age that no
// member of the airlock scenario has.
std::string ForeignRecord(const std::string& name) {
    std::string record(104, '\0');
    record.replace(0, name.size(), name);
    record[80] = 99;  // age
    record[84] = 70;  // pulse
    record[88] = 100;
    record[92] = 74;  // weight, kg: that of the member the scenario hands over
    return record;
}

std::string LogLine(const std::string& log, size_t index) {
    size_t start = 0;
    for (size_t i = 0; i < index && start != std::string::npos; ++i) {
        start = log.find('\n', start);
        if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return {};
    return log.substr(start, log.find('\n', start) - start);
}

TEST(CrewRecords, ARunKeepsToItsOwn) {
    kyr2test::TempRoot root;
    const struct {
        const char* file;
        std::string record;
    } foreign[] = {
        {"config/UMmutmp.cfg", ForeignRecord("UMmu_Ast-Other Run")},
        {"config/UMmutmpT.cfg", ForeignRecord("UMmu_Ast-Lemeshkov Svyatoslav Petr")},
    };
    for (const auto& f : foreign) root.Write(f.file, f.record);
    const std::string scenarios = (root.path() / "Scenarios").string();
    const kyr2test::CommandOutcome run = kyr2test::RunKyr2sim(
        "run " + kyr2test::QuotedPath(scenarios + "/airlock.scn") + " --events " +
        kyr2test::QuotedPath(scenarios + "/airlock.events") + " --until 12 --save " +
        kyr2test::QuotedPath((root.path() / "end.scn").string()));
    ASSERT_EQ(run.status, 0) << run.output;

    for (const auto& f : foreign) EXPECT_EQ(root.Read(f.file), f.record) << f.file;
    // The member who went out came back, and the one handed over arrived,
    // each with the age the scenario gave.
    const std::string saved = root.Read("end.scn");
    EXPECT_NE(saved.find("UMMUCREW Eng-Mironova_Elena-34-62-58"), std::string::npos) << saved;
    EXPECT_NE(saved.find("UMMUCREW Ast-Lemeshkov_Svyatoslav_Petr-39-65-74"), std::string::npos)
        << saved;
    EXPECT_EQ(saved.find("UMmu"), std::string::npos) << saved;  // no astronaut left outside

    const std::string named = LogLine(run.output, 1);
    const std::string prefix = "     0.000  working folder ";
    ASSERT_EQ(named.rfind(prefix, 0), 0u) << run.output;
    const fs::path work = named.substr(prefix.size(), named.find(" (") - prefix.size());
    EXPECT_FALSE(fs::exists(work)) << work;
}

}  // namespace
