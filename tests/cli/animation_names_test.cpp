// The bundled class files name every animation of their modules, in the
// order each module creates them: each mechanism, once set going, is logged
// under its own name.
#include <gtest/gtest.h>
#include <kyr2host/simulation.h>
#include <kyr2host/test_view.h>

#include <algorithm>
#include <string>
#include <vector>

#include "temp_root.h"

namespace {

struct NamedMotion {
    const char* vessel;  // "NAME:CLASS" and its scenario lines
    DWORD key;           // pressed at the start; 0 for none
    const char* moving;  // the log line's start
};

// The attitude puts the Sun off every vessel axis, so that every tracker turns.
const NamedMotion kMotions[] = {
    {"D:Kyr2_93/Dravek\n", OAPI_KEY_G, "D: antenna (animation 0) moving"},
    {"D:Kyr2_93/Dravek\n", OAPI_KEY_K, "D: solar arrays (animation 1) moving"},
    {"D:Kyr2_93/Dravek\n  DEPLOY 1 1.0\n", 0, "D: array rotation (animation 2) moving"},
    {"L:Kyr2_93/TAV-L3\n", 0, "L: node rotation (animation 0) moving"},
    {"R:Kyr2_93/TAV-R1\n  DEPLOY 0 0.0\n", OAPI_KEY_D, "R: radiators (animation 0) moving"},
    {"R:Kyr2_93/TAV-R1\n", 0, "R: radiator rotation (animation 1) moving"},
    {"K:Kyr2_93/KVRU\n", 0, "K: gimbal axis 1 (animation 0) moving"},
    {"K:Kyr2_93/KVRU\n  SPROTATE_2 0.3\n", 0, "K: gimbal axis 2 (animation 1) moving"},
    {"K:Kyr2_93/KVRU\n  DEPLOY 3 0.2\n", 0, "K: concentrator (animation 2) moving"},
    {"S:Sulm\n", 0, "S: antenna (animation 0) moving"},
    {"S:Sulm\n", OAPI_KEY_G, "S: hatch (animation 1) moving"},
};

TEST(AnimationNames, EveryMechanismOfTheModulesIsLoggedByItsName) {
    kyr2test::TempRoot root;
    for (const NamedMotion& motion : kMotions) {
        SCOPED_TRACE(motion.moving);
        std::vector<std::string> log;
        kyr2host::SimulationOptions options;
        options.root = root.path();
        options.log = [&log](double, const std::string& text) { log.push_back(text); };
        kyr2host::Simulation sim(options);
        const std::string scenario =
            std::string("BEGIN_SHIPS\n") + motion.vessel + "  AROT 30 40 50\nEND\nEND_SHIPS\n";
        ASSERT_TRUE(sim.LoadScenarioText(scenario, "names.scn"));
        if (motion.key != 0) sim.Key(motion.key);
        for (int i = 0; i < 20; ++i) sim.Step(0.05);
        const bool found = std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.rfind(motion.moving, 0) == 0;
        });
        EXPECT_TRUE(found);
        // Every animation of the vessel has a row of its own above.
        const std::string name(motion.vessel, std::string(motion.vessel).find(':'));
        const auto view = kyr2host::ViewVessel(sim, name);
        ASSERT_TRUE(view);
        const auto rows =
            std::count_if(std::begin(kMotions), std::end(kMotions), [&](const NamedMotion& other) {
                return std::string(other.moving).rfind(name + ":", 0) == 0;
            });
        EXPECT_EQ(static_cast<size_t>(rows), view->animations.size());
    }
}

}  // namespace
