// Every Sun-following module finds the Sun's direction in every
// step, whatever its mechanisms are doing: folded, moving or open.
#include <gtest/gtest.h>
#include <kyr2host/test_view.h>

#include <string>

#include "temp_root.h"

namespace {

// One vessel class to load, with scenario lines pasted unchanged into its ship block, so each must
// end in a newline.
struct FoldedModule {
    const char* className;
    const char* lines;  // folded, or on the way
};

const FoldedModule kModules[] = {
    {"Kyr2_93/Dravek", "  DEPLOY 0 0.0000\n  SPROTATE 0.3\n"},
    {"Kyr2_93/TAV-L3", "  DEPLOY 2 0.5000\n  DOCKROTATE 0.2\n"},
    {"Kyr2_93/TAV-R1", "  DEPLOY 0 0.0000\n"},
    {"Kyr2_93/KVRU", "  DEPLOY 3 0.2000\n"},
};

TEST(SunEveryStep, FoundInEveryStepWhateverTheStatus) {
    for (const FoldedModule& module : kModules) {
        SCOPED_TRACE(module.className);
        kyr2test::TempRoot root;
        kyr2host::SimulationOptions options;
        options.root = root.path();
        options.recordCalls = true;
        kyr2host::Simulation sim(options);
        const std::string scenario = std::string("BEGIN_SHIPS\nM:") + module.className +
                                     "\n  STATUS Orbiting Earth\n  RPOS 6771000 0 0\n" +
                                     module.lines + "END\nEND_SHIPS\n";
        ASSERT_TRUE(sim.LoadScenarioText(scenario, "folded.scn"));
        for (int step = 0; step < 3; ++step) {
            // The recorded calls pile up over the vessel's life, so this index marks where the
            // coming step's calls begin; without it, a lookup made in an earlier step could
            // satisfy the check.
            const size_t before = kyr2host::ViewVessel(sim, "M")->calls.size();
            sim.Step(0.05);
            const auto calls = kyr2host::ViewVessel(sim, "M")->calls;
            // Boils the step down to one letter per call of interest, in call order. A Sun lookup
            // followed by a conversion gives "SL" even with unrelated calls between them, since
            // those add no letter; "LS" alone fails.
            std::string order;
            for (size_t i = before; i < calls.size(); ++i) {
                const auto& call = calls[i];
                // Lookups of other bodies are left out, so they cannot stand in for the Sun's.
                if (call.name == "oapiGetObjectByName" &&
                    call.texts == std::vector<std::string>{"Sun"}) {
                    order += "S";
                } else if (call.name == "Global2Local") {
                    order += "L";
                }
            }
            EXPECT_NE(order.find("SL"), std::string::npos) << "step " << step << ": " << order;
        }
    }
}

}  // namespace
