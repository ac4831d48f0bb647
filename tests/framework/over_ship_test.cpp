/*
 * Checks kyr2::AsOverShip, which turns a VESSEL pointer into a Kyr2_OverShip pointer or gives
 * null. The fixture loads two vessels into a simulated host; a test then either asks about the
 * object the host holds for a vessel, or borrows that vessel's handle to build an object of its
 * own. Modules from the scenario and a subclass defined here must be found, while null and vessels
 * of other classes must be refused.
 */
#include "over_ship.h"

#include <gtest/gtest.h>
#include <kyr2host/simulation.h>
#include <kyr2host/test_view.h>

#include <string>

#include "temp_root.h"

namespace {

// A vessel object of the callbacks alone, not one of the station's modules.
class BareVessel final : public VESSEL2 {
public:
    using VESSEL2::VESSEL2;
};

// A station module of this process that notes the last command it got.
class CommandNote final : public Kyr2_OverShip {
public:
    using Kyr2_OverShip::Kyr2_OverShip;
    void CommandDeploy(int command) override { last = command; }
    // Starts at a value no test sends, so a 1 here proves that the call arrived.
    int last = -1;
};

const char* const kScenario =
    "BEGIN_SHIPS\n"
    "P:Kyr2_93/TAV-L3\n"
    "  STATUS Orbiting Earth\n"
    "  RPOS 0 0 7000000\n"
    "END\n"
    "K:Kyr2_93/KVRU\n"
    "  STATUS Orbiting Earth\n"
    "  RPOS 0 50 7000000\n"
    "END\n"
    "END_SHIPS\n";

kyr2host::SimulationOptions InRoot(const kyr2test::TempRoot& root) {
    kyr2host::SimulationOptions options;
    options.root = root.path();
    return options;
}

class AsOverShipTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.LoadScenarioText(kScenario, "over_ship.scn")); }

    // The name must be one from the scenario, since the view is dereferenced unchecked.
    VESSEL* Interface(const std::string& name) { return kyr2host::ViewVessel(sim, name)->iface; }

    kyr2test::TempRoot root;
    // Declared after root because its initialiser reads root's path; members are built in this
    // order and destroyed in reverse.
    kyr2host::Simulation sim{InRoot(root)};
};

TEST_F(AsOverShipTest, FindsTheModulesOfOtherLibraries) {
    for (const char* name : {"P", "K"}) {
        VESSEL* vessel = Interface(name);
        Kyr2_OverShip* module = kyr2::AsOverShip(vessel);
        ASSERT_NE(module, nullptr) << name;
        EXPECT_EQ(static_cast<VESSEL*>(module), vessel) << name;
    }
}

TEST_F(AsOverShipTest, FindsAModuleOfThisProcessAndReachesItsCommand) {
    CommandNote note(kyr2host::ViewVessel(sim, "K")->handle, 1);
    Kyr2_OverShip* module = kyr2::AsOverShip(&note);
    ASSERT_EQ(module, &note);
    module->CommandDeploy(1);
    EXPECT_EQ(note.last, 1);
}

TEST_F(AsOverShipTest, RefusesWhatIsNotAModule) {
    const OBJHANDLE handle = kyr2host::ViewVessel(sim, "K")->handle;
    VESSEL plain(handle, 1);
    BareVessel bare(handle, 1);
    EXPECT_EQ(kyr2::AsOverShip(nullptr), nullptr);
    EXPECT_EQ(kyr2::AsOverShip(&plain), nullptr);
    EXPECT_EQ(kyr2::AsOverShip(&bare), nullptr);
}

}  // namespace
