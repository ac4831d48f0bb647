// What a user gets from `--save` stays the same to the byte: every bundled
// scenario run with its events file (where it has one) to 240 s, and a fleet
// of 10,000 turbine units in orbit stepped for two seconds. The bundled ones
// are held against their saves in saves/, the fleet against the hash of its
// save. Each reference was made by this host with the command of its test;
// when a change is meant to alter what is saved, make them again that way.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "fleet.h"
#include "run_command.h"
#include "temp_root.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBundledUntil = "240";  // s
constexpr int kFleetUnits = 10000;
constexpr const char* kFleetRun = " --dt 0.1 --steps 20";
// FNV-1a of the fleet's save. A Windows build's differs in the last digit of
// one unit's Sun-tracking state, near half a turn: the inverse cosine is
// taken there close to -1, where it magnifies a difference in the last bit of
// its argument, which comes from the positions and rotations worked out with
// that system's own sines, cosines and arc tangents (mingw-w64's, not
// glibc's). The inverse cosine itself gives the same bits on both.
#ifdef _WIN32
constexpr uint64_t kFleetSaveHash = 15297158425130659663ull;
#else
constexpr uint64_t kFleetSaveHash = 8879584670240296363ull;
#endif

std::string Quoted(const fs::path& path) {
    return kyr2test::QuotedPath(path.string());
}

// 64-bit FNV-1a: enough to tell any change of a file from none.
uint64_t Fnv1a(const std::string& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Runs `scenario` with `options` and returns what --save wrote.
std::string SavedBy(const kyr2test::TempRoot& root, const fs::path& scenario,
                    const std::string& options) {
    const fs::path saved = root.path() / "saved.scn";
    const kyr2test::CommandOutcome run =
        kyr2test::RunKyr2sim("run " + Quoted(scenario) + " --root " + Quoted(root.path()) +
                             options + " --quiet --save " + Quoted(saved));
    EXPECT_EQ(run.status, 0) << run.output;
    return root.Read("saved.scn");
}

TEST(SavedScenarios, EveryBundledOneSavesAsItDid) {
    kyr2test::TempRoot root;
    const fs::path scenarios = root.path() / "Scenarios";
    int held = 0;
    for (const auto& entry : fs::recursive_directory_iterator(scenarios)) {
        const fs::path& scenario = entry.path();
        if (scenario.extension() != ".scn") continue;
        const fs::path relative = fs::relative(scenario, scenarios);
        SCOPED_TRACE(relative.string());
        fs::path events = scenario;
        events.replace_extension(".events");
        std::string options = std::string(" --until ") + kBundledUntil;
        if (fs::exists(events)) options += " --events " + Quoted(events);
        const std::string reference = kyr2test::ReadFile(fs::path(SAVES_DIR) / relative);
        ASSERT_FALSE(reference.empty()) << "no reference save in " SAVES_DIR;
        EXPECT_EQ(SavedBy(root, scenario, options), reference);
        ++held;
    }
    EXPECT_EQ(held, 10);
}

TEST(SavedScenarios, AFleetOfTenThousandSavesAsItDid) {
    kyr2test::TempRoot root;
    const fs::path scenario =
        root.Write("Scenarios/fleet.scn",
                   kyr2test::TurbineFleetScenario(kFleetUnits, kyr2test::FleetMotion::Orbiting));
    const std::string saved = SavedBy(root, scenario, kFleetRun);
    EXPECT_NE(saved.find("U9999:Kyr2_93/KVRU"), std::string::npos);
    EXPECT_EQ(Fnv1a(saved), kFleetSaveHash) << "FNV-1a of the save: " << Fnv1a(saved);
}

}  // namespace
