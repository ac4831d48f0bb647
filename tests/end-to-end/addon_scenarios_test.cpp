// The add-on's own scenarios (Scenarios/Kyr-2/), as a player loads them in
// the simulator: only lines the simulator knows, every vessel docked where
// its DOCKINFO says, and a few minutes later the station still together and
// in its orbit; the camera outside, looking at a vessel of the scenario; and
// every airlock module with its crew, one of whom goes out on E.
#include <Orbitersdk.h>
#include <gtest/gtest.h>
#include <kyr2host/simulation.h>
#include <kyr2host/test_view.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "airlock_world.h"
#include "temp_root.h"

namespace fs = std::filesystem;

namespace {

constexpr double kDt = 0.1;            // s
constexpr int kSteps = 1800;           // three minutes
constexpr double kRadiusShare = 0.01;  // of the starting distance from the planet's centre
constexpr double kHeld = 1e-3;         // m, docked vessels' distances as they were

// Environment lines only the headless host knows.
const char* const kHostOnlyLines[] = {"Sun ", "Planet "};

// The simulator's camera section, its lines in the simulator's order: the
// target's name and the position (distance in units of the target's size,
// longitude and latitude in degrees) are the scenario's own.
constexpr const char* kCameraBegin = "BEGIN_CAMERA\n";
constexpr const char* kCameraEnd = "END_CAMERA\n";
struct CameraLine {
    const char* key;
    const char* value;  // nullptr: the scenario's own
};
const CameraLine kCameraLines[] = {{"TARGET", nullptr},
                                   {"MODE", "Extern"},
                                   {"POS", nullptr},
                                   {"TRACKMODE", "TargetRelative"},
                                   {"FOV", "50.00"}};

constexpr const char* kAirlockClass = "Sulm";
constexpr const char* kAstronautClass = "UMmu";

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

// The camera section as it stands in `text`, its first line to its last;
// empty when there is none.
std::string CameraSection(const std::string& text) {
    const size_t begin = text.find(kCameraBegin);
    const size_t end = text.find(kCameraEnd, begin);
    if (begin == std::string::npos || end == std::string::npos) return {};
    return text.substr(begin, end + std::string(kCameraEnd).size() - begin);
}

std::vector<std::string> VesselsOfClass(kyr2host::Simulation& sim, const std::string& className) {
    std::vector<std::string> names;
    for (const std::string& name : kyr2host::VesselNames(sim)) {
        if (kyr2host::ViewVessel(sim, name)->className == className) names.push_back(name);
    }
    return names;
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

TEST(AddonScenarios, OpenWithTheCameraOutsideLookingAtTheStation) {
    kyr2test::TempRoot root;
    for (const fs::path& scenario : AddonScenarios(root.path())) {
        SCOPED_TRACE(scenario.filename().string());
        const std::string section =
            CameraSection(root.Read(fs::relative(scenario, root.path()).string()));
        ASSERT_FALSE(section.empty());
        kyr2host::SimulationOptions options;
        options.root = root.path();
        kyr2host::Simulation sim(options);
        ASSERT_TRUE(sim.LoadScenario(scenario));

        std::istringstream lines(section);
        std::string line;
        std::getline(lines, line);
        for (const CameraLine& expected : kCameraLines) {
            ASSERT_TRUE(std::getline(lines, line)) << expected.key;
            std::istringstream words(line);
            std::string key, value;
            words >> key;
            EXPECT_EQ(key, expected.key);
            if (expected.value != nullptr) {
                words >> value;
                EXPECT_EQ(value, expected.value) << key;
            } else if (key == "TARGET") {
                words >> value;
                EXPECT_TRUE(kyr2host::ViewVessel(sim, value).has_value()) << value;
            } else {
                double distance = 0, longitude = 0, latitude = 0;
                EXPECT_TRUE(words >> distance >> longitude >> latitude) << line;
                EXPECT_GT(distance, 0) << line;
            }
            EXPECT_TRUE((words >> std::ws).eof()) << line;
        }
        std::getline(lines, line);
        EXPECT_EQ(line, "END_CAMERA");
        // The simulator reads the save's camera as the scenario's.
        EXPECT_EQ(CameraSection(sim.SaveText()), section);
    }
}

TEST(AddonScenarios, EveryAirlockHasItsCrewAndSendsAMemberOut) {
    kyr2test::AirlockWorld world;
    const std::vector<std::string> rest(kyr2test::kDefaultCrewValues.begin() + 1,
                                        kyr2test::kDefaultCrewValues.end());
    int withAirlock = 0;
    for (const fs::path& scenario : AddonScenarios(world.root.path())) {
        SCOPED_TRACE(scenario.filename().string());
        world.LoadText(world.root.Read(fs::relative(scenario, world.root.path()).string()));
        const std::vector<std::string> airlocks = VesselsOfClass(world.sim(), kAirlockClass);
        if (airlocks.empty()) continue;
        ++withAirlock;
        int sentOut = 0;
        for (const std::string& airlock : airlocks) {
            SCOPED_TRACE(airlock);
            EXPECT_EQ(world.Crew(airlock), kyr2test::kDefaultCrewValues);
            // An airlock whose port holds another module hands members over instead.
            if (!world.View(airlock).docks.at(0).mate.empty()) continue;
            EXPECT_EQ(world.Press(airlock, OAPI_KEY_G), 1);
            EXPECT_EQ(world.Press(airlock, OAPI_KEY_E), 1);
            world.Run(kyr2test::kStep);
            ++sentOut;
            EXPECT_EQ(world.Debug(), "EVA OK - Lemeshkov Svyatoslav Petr left the ship");
            EXPECT_EQ(VesselsOfClass(world.sim(), kAstronautClass).size(),
                      static_cast<size_t>(sentOut));
            EXPECT_EQ(world.Crew(airlock), rest);
        }
        EXPECT_GT(sentOut, 0);
        // The save keeps the rest aboard: reloaded, they are there.
        world.LoadText(world.sim().SaveText());
        for (const std::string& airlock : airlocks) {
            const bool free = world.View(airlock).docks.at(0).mate.empty();
            EXPECT_EQ(world.Crew(airlock), free ? rest : kyr2test::kDefaultCrewValues) << airlock;
        }
    }
    EXPECT_EQ(withAirlock, 2);
}

}  // namespace
