// Members leaving on extra-vehicular activity, and the refusals a docked
// vessel causes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "airlock_world.h"

namespace kyr2test {
namespace {

// A member text is split at "-" into role, name, age, pulse and weight: here role Ast, age 39,
// pulse 65 and 74 kg. The record, the mass change and the saved astronaut below are all checked
// against these numbers.
const std::string kLemeshkov = "Ast-Lemeshkov_Svyatoslav_Petr-39-65-74";
const std::string kKorbets = "Ast-Korbets_Anatoly_Vsevolodo-41-67-55";
// The astronaut's vessel name is "UMmu_" and the member text without its three numbers. It holds
// only while no other vessel has that name; otherwise a number is added, as the tests of
// same-named members show.
const std::string kLemeshkovVessel = "UMmu_Ast-Lemeshkov_Svyatoslav_Petr";

// One exit: the key that selects it, and where and how turned the astronaut must appear.
struct ExitCase {
    DWORD key;
    VECTOR3 exit;  // m, the module's frame
    double angle;  // rad about z
};

class LeavingTest : public ::testing::TestWithParam<ExitCase> {};

// The order of keys matters: G opens the airlock, the exit key selects, and E sends the member
// out. The first member leaves, so Korbets is the one who remains.
TEST_P(LeavingTest, AstronautLeavesThroughTheSelectedExit) {
    const ExitCase& c = GetParam();
    AirlockWorld world;
    world.Load({{"A", "Sulm", {CrewLine(kLemeshkov), CrewLine(kKorbets)}}});
    // Taken before anyone leaves, since the module must become lighter by exactly the member's 74
    // kg.
    const double massBefore = world.View("A").emptyMass;
    world.Press("A", OAPI_KEY_G);
    world.Press("A", c.key);
    world.Press("A", OAPI_KEY_E);
    world.Run(kStep);

    EXPECT_EQ(world.Debug(), std::string("EVA OK - Lemeshkov Svyatoslav Petr left the ship"));
    EXPECT_EQ(world.Crew("A"), std::vector<std::string>{kKorbets});
    EXPECT_NEAR(world.View("A").emptyMass, massBefore - 74, 1e-9);
    // Creating the astronaut must not take the focus from the module.
    EXPECT_EQ(kyr2host::FocusVessel(world.sim()), "A");

    const kyr2host::VesselView astronaut = world.View(kLemeshkovVessel);
    const kyr2host::VesselView module = world.View("A");
    // The exit is added to the global position without turning it first, which is right only while
    // the module's axes lie along the global ones.
    EXPECT_NEAR(astronaut.globalPos.x, module.globalPos.x + c.exit.x, 1e-6);
    EXPECT_NEAR(astronaut.globalPos.y, module.globalPos.y + c.exit.y, 1e-6);
    EXPECT_NEAR(astronaut.globalPos.z, module.globalPos.z + c.exit.z, 1e-6);
    // Out in the suit's mesh, which the member record names.
    ASSERT_EQ(astronaut.meshes.size(), 1u);
    EXPECT_EQ(astronaut.meshes[0].name, "orlan");
    const MATRIX3& r = astronaut.rotation;
    // For 1.5 rad the cosine is about 0.071 and the sine about 0.997. The cosine is the same for
    // -1.5, so only the signs of m12 and m21 tell the two exits apart.
    EXPECT_NEAR(r.m11, std::cos(c.angle), 1e-9);
    EXPECT_NEAR(r.m12, std::sin(c.angle), 1e-9);
    EXPECT_NEAR(r.m21, -std::sin(c.angle), 1e-9);
    EXPECT_NEAR(r.m22, std::cos(c.angle), 1e-9);
    EXPECT_NEAR(r.m33, 1, 1e-9);

    // Unlike a hand-over record, which is gone once the receiver has taken it, this one is still
    // there after the astronaut has been created.
    const RecordFields record = ReadRecordFile(world.root, "config/UMmutmp.cfg");
    // The name and mesh fields take 40 bytes each, which leaves 24 of the 104 for the numbers.
    EXPECT_EQ(record.size, 104u);
    // The record keeps blanks in the name where the vessel name has "_".
    EXPECT_EQ(record.name, "UMmu_Ast-Lemeshkov Svyatoslav Petr");
    EXPECT_EQ(record.mesh, "orlan");
    EXPECT_EQ(record.age, 39);
    EXPECT_EQ(record.pulse, 65);
    EXPECT_EQ(record.value, 100);
    EXPECT_EQ(record.weight, 74);
    EXPECT_EQ(record.reserved1, 0);
    EXPECT_EQ(record.reserved2, 0);
    // The astronaut took the member's values from the record.
    const std::vector<std::string> block = world.SavedBlock(kLemeshkovVessel);
    EXPECT_NE(std::find(block.begin(), block.end(), "MEMBER 39 65 74 0"), block.end());
}

// The two exits mirror each other: x and the angle change sign, y and z stay.
INSTANTIATE_TEST_SUITE_P(Exits, LeavingTest,
                         ::testing::Values(ExitCase{OAPI_KEY_1, {1.38, 0.03, -0.3}, 1.5},
                                           ExitCase{OAPI_KEY_2, {-1.38, 0.03, -0.3}, -1.5}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                             return info.param.key == OAPI_KEY_1 ? "Sas1" : "Sas2";
                         });

// The record limits age and pulse, and carries the weight whole, up to the
// roster's 300 kg.
TEST(Leaving, RecordLimitsAgeAndPulse) {
    // The member as loaded, and the three values its record must hold.
    struct Case {
        std::string member;
        int age, pulse, weight;
    };
    // A pulse of 150 is recorded as 60, although 65 passes unchanged: a value too high is
    // replaced, not cut down to the highest one allowed.
    const Case cases[] = {
        {"Ast-Old_Hand-130-65-74", 41, 65, 74},
        {"Ast-Fast_Heart-39-150-74", 39, 60, 74},
        {"Ast-Heavy_Suit-39-65-300", 39, 65, 300},
    };
    for (const Case& c : cases) {
        AirlockWorld world;
        world.Load({{"A", "Sulm", {CrewLine(c.member)}}});
        world.Press("A", OAPI_KEY_G);
        world.Press("A", OAPI_KEY_E);
        // The record is read with no run after the key press, so it must be complete by the time
        // the press returns.
        const RecordFields record = ReadRecordFile(world.root, "config/UMmutmp.cfg");
        EXPECT_EQ(record.age, c.age) << c.member;
        EXPECT_EQ(record.pulse, c.pulse) << c.member;
        EXPECT_EQ(record.weight, c.weight) << c.member;
    }
}

// The record file holds the new record alone, whatever it held before: an
// earlier record (written over in place), a longer or a shorter file.
TEST(Leaving, RecordReplacesWhatTheFileHeld) {
    // As long as a record, so for this case the right size proves nothing and only the fields show
    // that it was written over. The doubled text would leave 208 bytes if the file were not cut,
    // and "short" has to grow.
    const std::string earlier(104, 'x');
    for (const std::string& before : {earlier, earlier + earlier, std::string("short")}) {
        AirlockWorld world;
        world.root.Write("config/UMmutmp.cfg", before);
        world.Load({{"A", "Sulm", {CrewLine(kLemeshkov)}}});
        world.Press("A", OAPI_KEY_G);
        world.Press("A", OAPI_KEY_E);
        const RecordFields record = ReadRecordFile(world.root, "config/UMmutmp.cfg");
        EXPECT_EQ(record.size, 104u) << before.size();
        EXPECT_EQ(record.name, "UMmu_Ast-Lemeshkov Svyatoslav Petr") << before.size();
        EXPECT_EQ(record.mesh, "orlan") << before.size();
        EXPECT_EQ(record.weight, 74) << before.size();
        // Bytes left over from the x's would read as a number other than 0.
        EXPECT_EQ(record.reserved2, 0) << before.size();
    }
}

TEST(Leaving, LastMemberFillsTheGap) {
    AirlockWorld world;
    world.Load({{"A",
                 "Sulm",
                 {CrewLine("Ast-Alpha_One-30-70-80"), CrewLine("Ast-Bravo_Two-31-71-81"),
                  CrewLine("Ast-Charlie_Three-32-72-82")}}});
    world.Press("A", OAPI_KEY_G);
    // The first member leaves each time and the last one takes the empty place: Alpha, Bravo,
    // Charlie becomes Charlie, Bravo, so Charlie goes second. G is pressed once, before the loop,
    // because a second press would close the airlock.
    for (const char* name : {"Alpha One", "Charlie Three", "Bravo Two"}) {
        world.Press("A", OAPI_KEY_E);
        world.Run(kStep);
        EXPECT_EQ(world.Debug(), std::string("EVA OK - ") + name + " left the ship");
    }
    EXPECT_TRUE(world.Crew("A").empty());
}

TEST(Leaving, ClosedAirlockKeepsEveryone) {
    AirlockWorld world;
    world.Load({{"A", "Sulm", {CrewLine(kLemeshkov)}}});
    world.Press("A", OAPI_KEY_E);
    world.Run(kStep);
    EXPECT_EQ(world.Debug(), std::string("Error, airlock is closed, unable to EVA"));
    EXPECT_EQ(world.Crew("A"), std::vector<std::string>{kLemeshkov});
    EXPECT_FALSE(world.Exists(kLemeshkovVessel));
}

// An astronaut vessel that the host does not create is no success: the
// member stays aboard.
TEST(Leaving, AstronautTheHostDoesNotCreateKeepsTheMember) {
    AirlockWorld world;
    // Written before the load, so that the astronaut's vessel class names a module that does not
    // exist and its creation fails.
    world.root.Write("Config/Vessels/UMmu.cfg", "Module = NoSuchModule\n");
    world.Load({{"A", "Sulm", {CrewLine(kLemeshkov)}}});
    const double massBefore = world.View("A").emptyMass;
    world.Press("A", OAPI_KEY_G);
    world.Press("A", OAPI_KEY_E);
    world.Run(kStep);
    // This failure has no message of its own: the text from opening the airlock still stands.
    EXPECT_EQ(world.Debug(), std::string("Airlock is now open"));
    EXPECT_EQ(world.Crew("A"), std::vector<std::string>{kLemeshkov});
    EXPECT_DOUBLE_EQ(world.View("A").emptyMass, massBefore);
    EXPECT_FALSE(world.Exists(kLemeshkovVessel));
}

// A record that cannot be written would send the astronaut out with values
// that are not the member's: the member stays aboard, and the module says
// why.
TEST(Leaving, RecordThatCannotBeWrittenKeepsTheMember) {
    AirlockWorld world;
    // A folder under the record's name makes opening the file for writing fail.
    std::filesystem::create_directories(world.root.path() / "config/UMmutmp.cfg");
    world.Load({{"A", "Sulm", {CrewLine(kLemeshkov)}}});
    world.Press("A", OAPI_KEY_G);
    world.Press("A", OAPI_KEY_E);
    world.Run(kStep);
    EXPECT_EQ(world.Debug(),
              std::string("Error, crew record cannot be written in config, unable to EVA"));
    EXPECT_EQ(world.Crew("A"), std::vector<std::string>{kLemeshkov});
    EXPECT_FALSE(world.Exists(kLemeshkovVessel));
}

// Members of the same role and name go out under vessel names of their own
// and come back under their own names, whichever module they left.
TEST(Leaving, SameNamedMembersGetFreeVesselNames) {
    // A member text, and how many modules each hold one member with it.
    struct Case {
        std::string member;
        int modules;
    };
    const Case cases[] = {
        {kLemeshkov, 2},  // a name of 25 characters, the default crew's
        {"Ast-Test_Pilot-30-70-80", 3},
        {"-Lone_Walker-30-70-80", 2},
    };
    for (const Case& c : cases) {
        AirlockWorld world;
        std::vector<ShipBlock> ships;
        for (int i = 0; i < c.modules; ++i) {
            ShipBlock ship{"M" + std::to_string(i), "Sulm", {CrewLine(c.member)}};
            ship.rpos = {7000000, 100.0 * i, 0};
            ships.push_back(ship);
        }
        world.Load(ships);
        for (const ShipBlock& ship : ships) {
            world.Press(ship.name, OAPI_KEY_G);
            world.Press(ship.name, OAPI_KEY_E);
            world.Run(kStep);
            // Only the start is compared, as the rest of the message depends on the member's name.
            EXPECT_EQ(world.Debug().rfind("EVA OK - ", 0), 0u)
                << ship.name << ": " << world.Debug();
            EXPECT_TRUE(world.Crew(ship.name).empty()) << ship.name;
        }
        std::vector<std::string> astronauts;
        for (const std::string& name : kyr2host::VesselNames(world.sim())) {
            // The "_" matters: hand-over vessels begin with "UMmuT" and are not counted.
            if (name.rfind("UMmu_", 0) == 0) astronauts.push_back(name);
        }
        // Must stop the test here, because the loop below indexes astronauts by ship.
        ASSERT_EQ(astronauts.size(), ships.size()) << c.member;
        // Pairing by index is enough in any order of the list, since all members of a case have
        // the same text.
        for (size_t i = 0; i < ships.size(); ++i) {
            world.Place(astronauts[i], ships[i].name, {0, 0, 0});
            world.Press(astronauts[i], OAPI_KEY_E);
        }
        world.Run(1);
        for (const ShipBlock& ship : ships) {
            // The number or padding that made the vessel name free must not come back as part of
            // the member's name.
            EXPECT_EQ(world.Crew(ship.name), std::vector<std::string>{c.member}) << ship.name;
        }
    }
}

// The numbered names of one member text run out at 99: the last free one is
// taken, and once none is free the member stays aboard, with no record
// written and no vessel created.
TEST(Leaving, NumberedAstronautNamesRunOut) {
    // The first astronaut gets the plain name. Later ones get the name filled with "_" to 25
    // characters and a number from 2 up, so "Test_Pilot", 10 characters long, needs 15 more.
    const std::string plain = "UMmu_Ast-Test_Pilot";
    const std::string padded = plain + std::string(15, '_');  // "Test Pilot" to 25 characters
    struct Case {
        int lastTaken;          // the numbered names 2 to this one are taken
        std::string astronaut;  // empty: the EVA fails
    };
    // With 2 to 98 taken, 99 is the last free number; with 99 taken too, nothing is left and the
    // EVA fails.
    const Case cases[] = {{98, padded + "99"}, {99, ""}};
    for (const Case& c : cases) {
        AirlockWorld world;
        world.Load({{"A", "Sulm", {CrewLine("Ast-Test_Pilot-30-70-80")}}});
        world.Create(plain, "UMmu", "A", {0, 50, 0});
        for (int number = 2; number <= c.lastTaken; ++number) {
            world.Create(padded + std::to_string(number), "UMmu", "A", {0, 50, 0});
        }
        const double massBefore = world.View("A").emptyMass;
        // Noted after the set-up, so that the vessels created to occupy the names are not counted
        // below.
        const size_t loggedBefore = world.Log().size();
        world.Press("A", OAPI_KEY_G);
        world.Press("A", OAPI_KEY_E);
        world.Run(kStep);

        const bool recordWritten =
            std::filesystem::exists(world.root.path() / "config/UMmutmp.cfg");
        std::vector<std::string> created;
        for (size_t i = loggedBefore; i < world.Log().size(); ++i) {
            // Searching for "create" rather than "created" also catches other log lines with that
            // word, so the failing case must leave none of them.
            if (world.Log()[i].find("create") != std::string::npos) {
                created.push_back(world.Log()[i]);
            }
        }
        if (c.astronaut.empty()) {
            EXPECT_EQ(world.Debug(), std::string("Airlock is now open"));
            EXPECT_EQ(world.Crew("A"), std::vector<std::string>{"Ast-Test_Pilot-30-70-80"});
            EXPECT_DOUBLE_EQ(world.View("A").emptyMass, massBefore);
            EXPECT_FALSE(recordWritten);
            EXPECT_EQ(created, std::vector<std::string>{});
        } else {
            EXPECT_EQ(world.Debug(), std::string("EVA OK - Test Pilot left the ship"));
            EXPECT_TRUE(world.Exists(c.astronaut)) << c.astronaut;
            EXPECT_TRUE(recordWritten) << c.astronaut;
            EXPECT_EQ(created, std::vector<std::string>{"created " + c.astronaut + " (UMmu)"});
        }
    }
}

// A vessel docked at the airlock's port decides whether the member may go.
struct DockedCase {
    // Also becomes the test's name, with "_" for each blank.
    const char* what;
    bool withoutAddon;  // the docked module was created without the crew add-on
    std::vector<std::string> dockedCrew;
    bool openDocked;
    const char* message;
};

class DockedRefusalTest : public ::testing::TestWithParam<DockedCase> {};

TEST_P(DockedRefusalTest, MemberStaysAboard) {
    const DockedCase& c = GetParam();
    AirlockWorld world;
    std::vector<ShipBlock> ships = {{"A", "Sulm", {CrewLine(kLemeshkov)}}};
    if (!c.withoutAddon) {
        ShipBlock docked{"B", "Sulm", {}};
        for (const std::string& member : c.dockedCrew) docked.lines.push_back(CrewLine(member));
        docked.rpos = {7000000, 0, -10};
        ships.push_back(docked);
    }
    world.Load(ships);
    if (c.withoutAddon) {
        // Removed only after the load, so A already has its add-on while B, created next, has to
        // do without it.
        world.root.Remove("Modules/" + ModuleFileName("UMmu"));
        world.Create("B", "Sulm", "A", {0, 0, -10});
    }
    world.Dock("B", 1, "A", 0);
    // B is opened before A tries the EVA, so its crew is the only thing left to refuse the member.
    if (c.openDocked) world.Press("B", OAPI_KEY_G);
    world.Press("A", OAPI_KEY_G);
    world.Press("A", OAPI_KEY_E);
    world.Run(kStep);

    // Only a docked vessel without an airlock gives an error text. In the other two cases the
    // message from opening A still stands.
    EXPECT_EQ(world.Debug(), std::string(c.message));
    EXPECT_EQ(world.Crew("A"), std::vector<std::string>{kLemeshkov});
    for (const std::string& name : kyr2host::VesselNames(world.sim())) {
        // Without the "_", the prefix covers astronauts and hand-over vessels alike: the member
        // may neither go outside nor be on the way to B.
        EXPECT_EQ(name.rfind("UMmu", 0), std::string::npos) << name;
    }
}

// Each case leaves one obstacle: no add-on in B, a shut airlock with seats free, or an open
// airlock with eight members aboard.
INSTANTIATE_TEST_SUITE_P(
    Docked, DockedRefusalTest,
    ::testing::Values(
        DockedCase{
            "no airlock", true, {}, false, "Error, another ship is docked in Sulm, unable to EVA"},
        DockedCase{"airlock closed", false, {}, false, "Airlock is now open"},
        DockedCase{"no free seat", false, kEightMembers, true, "Airlock is now open"}),
    [](const ::testing::TestParamInfo<DockedCase>& info) {
        std::string name = info.param.what;
        // GoogleTest allows only letters, digits and "_" in these names.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace kyr2test
