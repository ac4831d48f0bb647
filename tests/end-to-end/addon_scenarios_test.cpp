// The add-on's own scenarios (Scenarios/Kyr-2/), as a player loads them in
// the simulator: only lines the simulator knows, every vessel docked where
// its DOCKINFO says, and a few minutes later the station still together and
// in its orbit.
#include <Orbitersdk.h>
#include <gtest/gtest.h>
#include <kyr2host/simulation.h>
#include <kyr2host/test_view.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "temp_root.h"

namespace fs = std::filesystem;

namespace {

constexpr double kDt = 0.1;            // s
constexpr int kSteps = 1800;           // three minutes
constexpr double kRadiusShare = 0.01;  // of the starting distance from the planet's centre
constexpr double kHeld = 1e-3;         // m, docked vessels' distances as they were

// Environment lines only the headless host knows.
const char* const kHostOnlyLines[] = {"Sun ", "Planet "};

std::vector<fs::path> AddonScenarios(const fs::path& root) {
    std::vector<fs::path> scenarios;
    for (const auto& entry : fs::directory_iterator(root / "Scenarios" / "Kyr-2")) {
        if (entry.path().extension() == ".scn") scenarios.push_back(entry.path());
    }
    return scenarios;
}

// Each docked pair once, by the first vessel's name and port.
std::map<std::string, std::string> DockedPairs(kyr2host::Simulation& sim) {
    std::map<std::string, std::string> pairs;
    for (const std::string& name : kyr2host::VesselNames(sim)) {
        const kyr2host::VesselView view = *kyr2host::ViewVessel(sim, name);
        for (size_t port = 0; port < view.docks.size(); ++port) {
            const kyr2host::DockView& dock = view.docks[port];
            if (!dock.mate.empty() && name < dock.mate) {
                pairs[name + ":" + std::to_string(port)] =
                    dock.mate + ":" + std::to_string(dock.matePort);
            }
        }
    }
    return pairs;
}

TEST(AddonScenarios, StayDockedAndInOrbitForThreeMinutes) {
    kyr2test::TempRoot root;
    const std::vector<fs::path> scenarios = AddonScenarios(root.path());
    ASSERT_EQ(scenarios.size(), 6u);
    for (const fs::path& scenario : scenarios) {
        SCOPED_TRACE(scenario.filename().string());
        const std::string text = root.Read(fs::relative(scenario, root.path()).string());
        for (const char* line : kHostOnlyLines) {
            EXPECT_EQ(text.find("\n  " + std::string(line)), std::string::npos) << line;
        }
        kyr2host::SimulationOptions options;
        options.root = root.path();
        kyr2host::Simulation sim(options);
        ASSERT_TRUE(sim.LoadScenario(scenario));
        const std::map<std::string, std::string> docked = DockedPairs(sim);
        EXPECT_EQ(docked.empty(), text.find("DOCKINFO") == std::string::npos);

        std::map<std::string, VECTOR3> start;
        for (const std::string& name : kyr2host::VesselNames(sim)) {
            start[name] = kyr2host::ViewVessel(sim, name)->globalPos;
        }
        for (int step = 0; step < kSteps; ++step) sim.Step(kDt);

        EXPECT_EQ(DockedPairs(sim), docked);
        const std::string first = start.begin()->first;
        const VECTOR3 firstNow = kyr2host::ViewVessel(sim, first)->globalPos;
        for (const auto& [name, before] : start) {
            const VECTOR3 now = kyr2host::ViewVessel(sim, name)->globalPos;
            EXPECT_NEAR(length(now), length(before), kRadiusShare * length(before)) << name;
            if (!docked.empty()) {
                EXPECT_NEAR(length(now - firstNow), length(before - start[first]), kHeld) << name;
            }
        }
    }
}

}  // namespace
