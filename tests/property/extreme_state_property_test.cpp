// Every save loads, for random extreme states of every module class (places,
// velocities, orientations, spins and mechanisms anywhere a scenario line
// holds, up to 1e70) run at random step lengths up to 1e300 s: a step either
// leaves a state whose save loads and saves again as the same text, or fails,
// and then nothing is saved.
#include <gtest/gtest.h>
#include <kyr2host/simulation.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "random_state.h"
#include "temp_root.h"

namespace kyr2test {
namespace {

constexpr uint64_t kSeed = 23;
constexpr int kScenariosPerClass = 80;
constexpr int kVesselsPerScenario = 4;
constexpr int kStepsPerScenario = 4;

// Step lengths besides the random ones: none at all, and at the edges.
const double kEdgeSteps[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             0,
                             -0.05,
                             1e300,
                             1e308,
                             std::numeric_limits<double>::denorm_min()};

class ExtremeState {
public:
    explicit ExtremeState(uint64_t seed) : random_(seed) {}

    // The scenarios' values reach 10^N (N from 1 to 70), so that some runs
    // go on for all their steps and others leave the range at once.
    void NewScenario() { reach_ = Uniform(1, 70); }
    // Any number a state line holds: of any sign, from 1e-10 to the
    // scenario's reach, now and then 0 or 1e70 itself.
    double Value() {
        switch (Whole(0, 39)) {
            case 0:
                return 0;
            case 1:
                return Sign() * 1e70;
            default:
                return Sign() * std::pow(10.0, Uniform(-10, reach_));
        }
    }
    // A step length: from 1 ms to 1e300 s, mostly short, now and then an
    // edge one.
    double Step() {
        switch (Whole(0, 7)) {
            case 0:
                return kEdgeSteps[Whole(0, std::size(kEdgeSteps) - 1)];
            case 1:
                return std::pow(10.0, Uniform(-3, 300));
            default:
                return std::pow(10.0, Uniform(-3, 3));
        }
    }
    std::string Block(const ModuleClass& module) {
        std::string lines = Whole(0, 1) == 0 ? "  STATUS Orbiting Earth\n" : "  STATUS Landed\n";
        for (const char* key : {"RPOS", "RVEL", "AROT"}) {
            if (Whole(0, 3) != 0) lines += "  " + std::string(key) + Values(3) + "\n";
        }
        // A fast spin about axes of unequal moments leaves any range within
        // a step or two: fewer blocks have one, so that more runs go on.
        if (Whole(0, 3) == 0) lines += "  VROT" + Values(3) + "\n";
        if (Whole(0, 1) == 0) lines += "  PRPLEVEL 0:" + Text(Uniform(0, 1)) + "\n";
        for (const char* key : module.mechanisms) {
            lines += "  " + std::string(key) + " " + std::to_string(Whole(0, 3)) + Values(1) + "\n";
        }
        for (const char* key : module.values) lines += "  " + std::string(key) + Values(1) + "\n";
        return lines;
    }
    int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    double Sign() { return Whole(0, 1) == 0 ? 1.0 : -1.0; }
    static std::string Text(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", value);
        return text;
    }
    // " V1 V2 ..." of `count` values.
    std::string Values(int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += " " + Text(Value());
        return text;
    }
    std::mt19937_64 random_;
    double reach_ = 70;
};

class ExtremeStateProperty : public ::testing::Test {
protected:
    kyr2host::SimulationOptions Options() const {
        kyr2host::SimulationOptions options;
        options.root = root_.path();
        return options;
    }
    // The saves of the scenario, one after each step that held; false when a
    // step went wrong (a failure is added).
    bool RunSaves(const std::string& text, std::vector<std::string>& saves) {
        kyr2host::Simulation sim(Options());
        const kyr2host::Result loaded = sim.LoadScenarioText(text, "extreme.scn");
        if (!loaded) {
            ADD_FAILURE() << loaded.message;
            return false;
        }
        for (int s = 0; s < kStepsPerScenario; ++s) {
            const double dt = random_.Step();
            const bool takesStep = static_cast<bool>(kyr2host::CheckStepLength(dt));
            const uint64_t before = sim.StepCount();
            const kyr2host::Result stepped = sim.Step(dt);
            ++steps_;
            if (!takesStep) {
                EXPECT_FALSE(stepped) << dt;
                EXPECT_EQ(sim.StepCount(), before) << dt;
            } else if (!stepped) {
                ++stopped_;
                if (sim.SaveText() != "") {
                    ADD_FAILURE() << "saved after: " << stepped.message;
                    return false;
                }
                return true;
            }
            saves.push_back(sim.SaveText());
            if (saves.back().empty()) {
                ADD_FAILURE() << "a step of " << dt << " s held, but its save was refused";
                return false;
            }
        }
        return true;
    }
    // The save loads, and saves again as the same text.
    bool Loads(const std::string& saved) {
        kyr2host::Simulation sim(Options());
        const kyr2host::Result loaded = sim.LoadScenarioText(saved, "saved.scn");
        if (!loaded) {
            ADD_FAILURE() << loaded.message << "\n" << saved;
            return false;
        }
        const std::string again = sim.SaveText();
        if (again != saved) {
            ADD_FAILURE() << "saved again differs:\n" << saved << "\n---\n" << again;
            return false;
        }
        return true;
    }

    TempRoot root_;
    ExtremeState random_{kSeed};
    int steps_ = 0, stopped_ = 0;
};

TEST_F(ExtremeStateProperty, EverySaveLoads) {
    int saves = 0;
    for (const ModuleClass& module : ModuleClasses()) {
        SCOPED_TRACE(module.className);
        for (int s = 0; s < kScenariosPerClass; ++s) {
            random_.NewScenario();
            std::string text = random_.Whole(0, 1) == 0
                                   ? ""
                                   : "BEGIN_ENVIRONMENT\n  Planet Earth 0 0 0 6371000 0\n"
                                     "END_ENVIRONMENT\n";
            text += "BEGIN_SHIPS\n";
            for (int v = 0; v < kVesselsPerScenario; ++v) {
                text += "V" + std::to_string(v) + ":" + module.className + "\n" +
                        random_.Block(module) + "END\n";
            }
            text += "END_SHIPS\n";
            std::vector<std::string> run;
            ASSERT_TRUE(RunSaves(text, run)) << "scenario " << s;
            for (const std::string& saved : run) ASSERT_TRUE(Loads(saved)) << "scenario " << s;
            saves += static_cast<int>(run.size());
        }
    }
    // Both ends of the property were met: runs that went on, and runs stopped.
    EXPECT_GT(saves, 0);
    EXPECT_GT(stopped_, 0);
    RecordProperty("saves", saves);
    RecordProperty("steps", steps_);
    RecordProperty("stopped", stopped_);
}

}  // namespace
}  // namespace kyr2test
