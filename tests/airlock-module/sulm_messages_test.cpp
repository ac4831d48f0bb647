// What the airlock module tells the user on the host's debug line.
#include <gtest/gtest.h>

#include "airlock_world.h"

namespace kyr2test {
namespace {

const char* const kKeys = "Keyboard Key: G=close/open airlock  1=select sas1 2=select Sas2 E=EVA";
const char* const kNotInstalled =
    "This addon require UMMU addon wich is not installed or outdated. See "
    "https://crew-addon.example.org to install it";

// The crew add-on is found under every name of its module file the headless
// host looks for (those of the simulator's Linux port too); then the crew
// lines are taken.
TEST(Messages, StartMessageTellsWhetherTheCrewAddonIsInstalled) {
    struct Case {
        const char* addonModule;  // the add-on's module file, or null when it is absent
        const char* message;
    };
    std::vector<Case> cases;
    const std::vector<std::string> names = ModuleNamesFound("UMmu");
    for (const std::string& name : names) cases.push_back({name.c_str(), kKeys});
    cases.push_back({nullptr, kNotInstalled});
    const std::string member = "Eng-Mironova_Elena-34-70-60";
    for (const Case& c : cases) {
        const char* what = c.addonModule != nullptr ? c.addonModule : "absent";
        AirlockWorld world;
        world.root.Remove("Modules/" + ModuleFileName("UMmu"));
        if (c.addonModule != nullptr) {
            world.root.AddModule(StagedRoot() / "Modules" / ModuleFileName("UMmu"), c.addonModule);
        }
        world.Load({{"A", "Sulm", {CrewLine(member)}}});
        world.Run(kStep);
        EXPECT_EQ(world.Debug(), std::string(c.message)) << what;
        if (c.addonModule != nullptr) {
            EXPECT_EQ(world.Crew("A"), std::vector<std::string>{member}) << what;
        }
    }
}

// Without the crew add-on the module still docks, unfolds its antenna and
// moves its hatch; its crew refuses everything.
TEST(Messages, WithoutTheCrewAddon) {
    AirlockWorld world;
    world.root.Remove("Modules/" + ModuleFileName("UMmu"));
    world.Load({{"A", "Sulm", {}}, {"B", "Sulm", {}, {7000000, 0, -10}}});
    world.Dock("B", 1, "A", 0);
    for (const double hatch : {0.1, 0.0}) {
        world.Press("A", OAPI_KEY_G);
        world.Run(1);
        EXPECT_EQ(world.Debug(), std::string("Airlock is now closed"));
        EXPECT_NEAR(world.View("A").animations[1].state, hatch, 1e-9);
    }
    world.Press("A", OAPI_KEY_E);
    world.Run(kStep);
    EXPECT_EQ(world.Debug(), std::string("Airlock is now closed"));
    const kyr2host::VesselView view = world.View("A");
    EXPECT_GT(view.animations[0].state, 0);
    EXPECT_EQ(view.docks[0].mate, "B");
    EXPECT_TRUE(view.attachments.empty());
}

// Without the crew add-on the crew lines are kept as they stand and written
// back, so that a save loses nobody; with the add-on back they are taken.
TEST(Messages, WithoutTheCrewAddonCrewLinesAreKept) {
    const std::vector<std::string> lines = {"UMMUCREW Eng-Mironova_Elena-34-70-60",
                                            "ummucrew  Ast-Test_Pilot-30-70-80", "UMMUCREW"};
    std::string saved;
    for (int load = 0; load < 2; ++load) {
        AirlockWorld world;
        world.root.Remove("Modules/" + ModuleFileName("UMmu"));
        if (load == 0) {
            world.Load({{"A", "Sulm", lines}});
        } else {
            world.LoadText(saved);
        }
        std::vector<std::string> kept;
        for (const std::string& line : world.SavedBlock("A")) {
            if (line.rfind("UMMUCREW", 0) == 0 || line.rfind("ummucrew", 0) == 0) {
                kept.push_back(line);
            }
        }
        EXPECT_EQ(kept, (std::vector<std::string>{lines[0], lines[1], "UMMUCREW "})) << load;
        for (const std::string& line : lines) EXPECT_FALSE(world.Logged(line)) << line;
        saved = world.sim().SaveText();
    }
    AirlockWorld world;
    world.LoadText(saved);
    EXPECT_EQ(world.Crew("A"),
              (std::vector<std::string>{"Eng-Mironova_Elena-34-70-60", "Ast-Test_Pilot-30-70-80"}));
}

TEST(Messages, Keys) {
    struct Case {
        DWORD key;
        bool down;
        int consumed;
        std::string message;
    };
    const Case cases[] = {
        {OAPI_KEY_1, true, 1, "Sas1 selected"},
        {OAPI_KEY_2, true, 1, "Sas2 selected"},
        {OAPI_KEY_E, true, 1, "Error, airlock is closed, unable to EVA"},
        {OAPI_KEY_G, true, 1, "Airlock is now open"},
        {OAPI_KEY_D, true, 0, "Airlock is now open"},
        {OAPI_KEY_2, false, 0, "Airlock is now open"},
    };
    AirlockWorld world;
    world.Load({{"A", "Sulm", {CrewLine("Ast-Test_Pilot-30-70-80")}}});
    for (const Case& c : cases) {
        EXPECT_EQ(world.sim().Key(c.key, {}, c.down), c.consumed) << c.key;
        world.Run(kStep);
        EXPECT_EQ(world.Debug(), c.message) << c.key;
    }
}

TEST(Messages, LosingTheFocusEmptiesTheDebugLine) {
    AirlockWorld world;
    world.Load({{"A", "Sulm", {}}, {"B", "Sulm", {}, {7000000, 0, 50}}});
    world.Press("A", OAPI_KEY_1);
    world.Run(kStep);
    EXPECT_EQ(world.Debug(), std::string("Sas1 selected"));
    ASSERT_TRUE(world.sim().SetFocus("B").ok);
    EXPECT_EQ(world.Debug(), std::string());
    world.Run(kStep);
    EXPECT_EQ(world.Debug(), std::string(kKeys));
}

}  // namespace
}  // namespace kyr2test
