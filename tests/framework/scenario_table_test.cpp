/*
 * Checks scenario lines read and saved through a table that ties each key to members of a struct.
 * The first test calls ReadScenarioLine directly; the others start a probe station in the
 * simulated host, load lines into its vessel "T" and compare what it saves. Rows are tried in
 * table order when reading and written in that order when saving, whatever order the lines were
 * loaded in.
 */
#include "scenario_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "table_probe_station.h"

namespace kyr2 {
namespace {

// The starting numbers all differ, so a value written to the wrong member shows up.
struct Fields {
    MechStatus status = Closed;
    double progress = 0.5;
    double rot = 0.25;
    double rotate = 0.75;
};

// "ROT" comes before "ROTATE", so it takes every line of either key.
const ScenarioLine<Fields> kLines[] = {
    {"DEPLOY", &Fields::status, &Fields::progress},
    {"ROT", nullptr, &Fields::rot},
    {"ROTATE", nullptr, &Fields::rotate},
};

TEST(ReadScenarioLine, TheFirstMatchingKeyTakesTheLine) {
    struct Case {
        const char* line;
        bool consumed;
        int status;
        double progress, rot, rotate;
    };
    // "ROTATE 0.5" matches the "ROT" row, whose rest "ATE 0.5" does not parse: the line is
    // consumed, yet rot stays 0.25 and rotate 0.75.
    const Case cases[] = {
        {"DEPLOY 3 0.25", true, 3, 0.25, 0.25, 0.75},
        {"deploy 2", true, 2, 0.5, 0.25, 0.75},
        {"DEPLOYED 1", true, 0, 0.5, 0.25, 0.75},
        {"ROT 0.125", true, 0, 0.5, 0.125, 0.75},
        {"rot -1", true, 0, 0.5, -1, 0.75},
        {"ROTATE 0.5", true, 0, 0.5, 0.25, 0.75},
        {"RO 0.5", false, 0, 0.5, 0.25, 0.75},
        {"STATUS Orbiting Earth", false, 0, 0.5, 0.25, 0.75},
        {"", false, 0, 0.5, 0.25, 0.75},
    };
    for (const Case& c : cases) {
        Fields fields;
        EXPECT_EQ(ReadScenarioLine(fields, c.line, kLines), c.consumed) << "'" << c.line << "'";
        EXPECT_EQ(fields.status, c.status) << "'" << c.line << "'";
        EXPECT_EQ(fields.progress, c.progress) << "'" << c.line << "'";
        EXPECT_EQ(fields.rot, c.rot) << "'" << c.line << "'";
        EXPECT_EQ(fields.rotate, c.rotate) << "'" << c.line << "'";
    }
}

// Through the host: a vessel whose save and load go through one table.
TEST(ScenarioTable, SavesInTableOrderAndHandsOnlyForeignLinesToTheHost) {
    struct Case {
        std::vector<std::string> loaded;
        std::vector<std::string> saved;
    };
    // The loaded "ROTATE 0.5" is lost to the "ROT" row, so 0.75 is saved. A progress is saved with
    // four decimals, a plain value without padding.
    const Case cases[] = {
        {{}, {"DEPLOY 0 0.0000", "ROT 0.25", "ROTATE 0.75"}},
        {{"ROTATE 0.5", "deploy 3 0.25", "ROT 0.125", "FOREIGN 1"},
         {"DEPLOY 3 0.2500", "ROT 0.125", "ROTATE 0.75"}},
    };
    for (const Case& c : cases) {
        const auto station = kyr2test::StartTableProbe(c.loaded);
        EXPECT_EQ(kyr2test::ModuleLines(station->SavedLines("T")), c.saved);
        std::vector<std::string> handedOn;
        for (const kyr2host::RecordedCall& call :
             kyr2test::CallsDuring(station->View("T"), "clbkLoadStateEx")) {
            // A line reaches the host through this call, with the line as its first text.
            if (call.name == "ParseScenarioLineEx") handedOn.push_back(call.texts.at(0));
        }
        for (const std::string& line : c.loaded) {
            const bool foreign = line == "FOREIGN 1";
            EXPECT_EQ(std::count(handedOn.begin(), handedOn.end(), line), foreign ? 1 : 0) << line;
        }
    }
}

// The largest progress a line takes is saved whole and reads back as itself;
// a larger one is not taken.
TEST(ScenarioTable, AMechanismLineOfAnyTakenProgressReadsBackAsSaved) {
    // The text takes 86 characters: 9 for "DEPLOY 1 ", the minus sign, 71 digits, the point and 4
    // decimals.
    char largest[128];
    std::snprintf(largest, sizeof largest, "DEPLOY 1 %0.4f", -1e70);
    // Refusing a progress does not undo the status before it: "DEPLOY 2 -1e71" saves status 2 with
    // the starting progress 0.
    const struct {
        const char* loaded;
        std::string saved;
    } cases[] = {
        {"DEPLOY 1 -1e70", largest},
        {"DEPLOY 1 1e300", "DEPLOY 1 0.0000"},
        {"DEPLOY 2 -1e71", "DEPLOY 2 0.0000"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> saved =
            kyr2test::ModuleLines(kyr2test::StartTableProbe({c.loaded})->SavedLines("T"));
        // Stops here on an empty list, since front() below needs an element.
        ASSERT_FALSE(saved.empty()) << c.loaded;
        EXPECT_EQ(saved.front(), c.saved) << c.loaded;
        EXPECT_EQ(kyr2test::ModuleLines(kyr2test::StartTableProbe(saved)->SavedLines("T")), saved)
            << c.loaded;
    }
}

}  // namespace
}  // namespace kyr2
