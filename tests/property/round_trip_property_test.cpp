// A save read back and saved again is the same text, for thousands of random
// valid states of every module class and of docked sets, fresh from their
// lines and after a few steps.
#include <gtest/gtest.h>
#include <kyr2host/simulation.h>

#include <sstream>
#include <string>

#include "random_state.h"
#include "temp_root.h"

namespace kyr2test {
namespace {

constexpr uint64_t kSeed = 9;
constexpr int kScenariosPerClass = 40;
constexpr int kVesselsPerScenario = 50;
constexpr int kDockedSetsPerScenario = 7;  // of 7 vessels each
constexpr double kStep = 0.05;             // s

class RoundTripProperty : public ::testing::Test {
protected:
    // The scenario's save once loaded and stepped `steps` times.
    std::string Saved(const std::string& text, const std::string& name, int steps) {
        kyr2host::SimulationOptions options;
        options.root = root_.path();
        kyr2host::Simulation sim(options);
        const kyr2host::Result loaded = sim.LoadScenarioText(text, name);
        EXPECT_TRUE(loaded) << loaded.message;
        for (int i = 0; i < steps; ++i) sim.Step(kStep);
        return sim.SaveText();
    }

    // Holds the save of `ships` to the save of its save; returns false at the
    // first scenario whose saves differ.
    bool SavesReadBack(const std::string& ships, int steps) {
        const std::string first =
            Saved("BEGIN_SHIPS\n" + ships + "END_SHIPS\n", "random.scn", steps);
        const std::string second = Saved(first, "first.scn", 0);
        if (first == second) return true;
        std::istringstream a(first), b(second);
        std::string lineA, lineB;
        int number = 0;
        while (std::getline(a, lineA) && std::getline(b, lineB) && lineA == lineB) ++number;
        ADD_FAILURE() << "line " << number + 1 << " first saved '" << lineA << "', then '" << lineB
                      << "'";
        return false;
    }

    TempRoot root_;
    RandomState random_{kSeed};
};

TEST_F(RoundTripProperty, EveryModuleClass) {
    int states = 0;
    for (const ModuleClass& module : ModuleClasses()) {
        SCOPED_TRACE(module.className);
        for (int s = 0; s < kScenariosPerClass; ++s) {
            std::string ships;
            for (int v = 0; v < kVesselsPerScenario; ++v) {
                ships += "V" + std::to_string(v) + ":" + module.className + "\n" +
                         random_.Block(module) + "END\n";
            }
            ASSERT_TRUE(SavesReadBack(ships, s % 2 == 0 ? 0 : 3)) << "scenario " << s;
            states += kVesselsPerScenario;
        }
    }
    RecordProperty("states", states);
}

TEST_F(RoundTripProperty, DockedSets) {
    int states = 0;
    for (int s = 0; s < kScenariosPerClass; ++s) {
        std::string ships;
        for (int d = 0; d < kDockedSetsPerScenario; ++d) {
            ships += random_.DockedSet("S" + std::to_string(d));
        }
        ASSERT_TRUE(SavesReadBack(ships, s % 2 == 0 ? 0 : 3)) << "scenario " << s;
        states += kDockedSetsPerScenario * 7;
    }
    RecordProperty("states", states);
}

}  // namespace
}  // namespace kyr2test
