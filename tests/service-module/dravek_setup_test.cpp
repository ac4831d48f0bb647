// The service module's set-up as the host records it, held against the
// module's published tables: capabilities and their order, docks, tank,
// thrusters, groups, plumes, mesh and animation components.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "station_vessel.h"

namespace {

using kyr2test::Station;

// Each test gets a fresh station with the one vessel "SM" and looks at what the host recorded for
// it. The tests compare by position in the lists, so the order in which the module creates docks,
// thrusters, groups, plumes and animations is checked along with their values.
class DravekSetUp : public ::testing::Test {
protected:
    kyr2host::VesselView View() { return station.View("SM"); }
    // The tank full, as a scenario's PRPLEVEL line fills it.
    Station station{
        kyr2test::Scenario(kyr2test::Ship("SM", "Kyr2_93/Dravek", {"PRPLEVEL 0:1"}), "SM")};
};

// The order carries meaning: docks, thrusters and animations are known by the order of their
// creation, and a thruster group or an animation component can only be made from what was created
// before it. Moving a call in the module can therefore renumber things for scenarios and for other
// code without changing any single value.
TEST_F(DravekSetUp, MakesItsCallsInOrder) {
    struct Run {
        const char* name;
        int count;
    };
    // Runs of equal calls are folded into a count. The four reaction control blocks create
    // thrusters 3 to 6, 7 to 14, 15 to 18 and 19 to 20, so with the two engines the thruster
    // counts add up to 20, the group counts to 14 and the plume counts to 40, the sizes of the
    // tables further down.
    const Run expected[] = {
        {"SetSize", 1},
        {"SetEmptyMass", 1},
        {"SetCameraOffset", 1},
        {"SetTouchdownPoints", 1},
        {"EnableTransponder", 1},
        {"InitNavRadios", 1},
        {"SetRotDrag", 1},
        {"CreateDock", 4},
        {"CreatePropellantResource", 1},
        // engines: thruster, group, thruster, group, plumes
        {"CreateThruster", 1},
        {"CreateThrusterGroup", 1},
        {"CreateThruster", 1},
        {"CreateThrusterGroup", 1},
        {"AddExhaust", 4},
        // reaction control, four blocks of thrusters, groups, plumes
        {"CreateThruster", 4},
        {"CreateThrusterGroup", 4},
        {"AddExhaust", 12},
        {"CreateThruster", 8},
        {"CreateThrusterGroup", 4},
        {"AddExhaust", 12},
        {"CreateThruster", 4},
        {"CreateThrusterGroup", 2},
        {"AddExhaust", 8},
        {"CreateThruster", 2},
        {"CreateThrusterGroup", 2},
        {"AddExhaust", 4},
        {"oapiLoadMeshGlobal", 1},
        {"AddMesh", 1},
        // antenna, arrays, array rotation
        {"CreateAnimation", 1},
        {"AddAnimationComponent", 1},
        {"SetAnimation", 1},
        {"CreateAnimation", 1},
        {"AddAnimationComponent", 10},
        {"SetAnimation", 1},
        {"CreateAnimation", 1},
        {"AddAnimationComponent", 1},
        {"SetAnimation", 1},
        {"SetCW", 1},
        {"SetCrossSections", 1},
        {"SetPMI", 1},
    };
    std::vector<std::string> names;
    // Unfolds each run into that many equal names, so {"CreateDock", 4} adds four entries and the
    // whole table 109. The comparison then also catches a call that is missing or made once too
    // often.
    for (const Run& run : expected) names.insert(names.end(), run.count, run.name);
    EXPECT_EQ(kyr2test::CallNames(kyr2test::CallsDuring(View(), "clbkSetClassCaps")), names);
}

TEST_F(DravekSetUp, CapabilityValues) {
    // Vectors are written out as plain numbers in argument order, so the nine values of
    // SetTouchdownPoints are three points: (0, -2, 10), (-1.5, -2, -10) and (1.5, -2, -10). The
    // calls that create docks, thrusters, groups and plumes are left to the tests below, which
    // check their results.
    kyr2test::ExpectLeadingArguments(
        kyr2test::CallsDuring(View(), "clbkSetClassCaps"),
        {
            {"SetSize", {12.22}},
            {"SetEmptyMass", {19050}},
            {"SetCameraOffset", {0, 5.8, 42.1}},
            {"SetTouchdownPoints", {0, -2, 10, -1.5, -2, -10, 1.5, -2, -10}},
            {"EnableTransponder", {1}},
            {"InitNavRadios", {4}},
            {"SetRotDrag", {11.5, 11.5, 11.5}},
            {"CreatePropellantResource", {2232, -1, 1}},
            {"SetCW", {0.09, 0.09, 2.0, 1.4}},
            {"SetCrossSections", {37.62, 37.42, 12.09}},
            {"SetPMI", {10.82, 10.91, 1.56}},
        });
}

TEST_F(DravekSetUp, BodyTankAndMesh) {
    const kyr2host::VesselView view = View();
    EXPECT_DOUBLE_EQ(view.size, 12.22);
    EXPECT_DOUBLE_EQ(view.emptyMass, 19050);
    // The total is the empty mass plus the full tank, 19050 + 2232 = 21282 kg, and holds only
    // because the fixture's scenario fills the tank.
    EXPECT_DOUBLE_EQ(view.mass, 19050 + 2232);
    ASSERT_EQ(view.propellants.size(), 1u);
    EXPECT_DOUBLE_EQ(view.propellants[0].maxMass, 2232);
    EXPECT_DOUBLE_EQ(view.propellants[0].mass, 2232);
    EXPECT_DOUBLE_EQ(view.propellants[0].efficiency, 1.0);
    ASSERT_EQ(view.meshes.size(), 1u);
    // The mesh name has a backslash although the class name in the scenario is written with a
    // forward slash.
    EXPECT_EQ(view.meshes[0].name, "Kyr2_93\\Dravek");
    // Groups count from 0, so the last one is 161, which the antenna component uses.
    EXPECT_EQ(view.meshes[0].groupCount, 162);
}

TEST_F(DravekSetUp, Docks) {
    // Each row is position, approach direction and alignment direction, the last at right angles
    // to the second. The row order is the port number that docking uses: 0 faces +z, 1 faces -z, 2
    // faces down and 3 faces up.
    kyr2test::ExpectDocks(View(), {
                                      {{0.005, -0.002, 5.809}, {0, 0, 1}, {0, -1, 0}},
                                      {{0.003, -0.002, -5.82}, {0, 0, -1}, {0, -1, 0}},
                                      {{0.008, -1.058, 4.845}, {0, -1, 0}, {0, 0, -1}},
                                      {{0.008, 1.058, 4.851}, {0, 1, 0}, {0, 0, 1}},
                                  });
}

// Apart from the engines, the thrusters act at points one metre from the centre, not where the
// plumes are drawn. Two of them pushing in opposite directions at opposite points turn the vessel
// without moving it, as 3 and 4 do, while two pushing the same way move it without turning it, as
// 3 and 6 do.
TEST_F(DravekSetUp, ThrustersOnTheOneTank) {
    struct Thruster {
        VECTOR3 pos, dir;
        double maxThrust;
    };
    const Thruster expected[] = {
        {{0, 0, 0}, {0, 0, 1}, 5880},  {{0, 0, 0}, {0, 0, -1}, 822}, {{0, 0, 1}, {0, 1, 0}, 822},
        {{0, 0, -1}, {0, -1, 0}, 822}, {{0, 0, 1}, {0, -1, 0}, 822}, {{0, 0, -1}, {0, 1, 0}, 822},
        {{0, 0, 1}, {-1, 0, 0}, 822},  {{0, 0, -1}, {1, 0, 0}, 822}, {{0, 0, 1}, {1, 0, 0}, 822},
        {{0, 0, -1}, {-1, 0, 0}, 822}, {{0, 0, 1}, {-1, 0, 0}, 822}, {{0, 0, -1}, {-1, 0, 0}, 822},
        {{0, 0, 1}, {1, 0, 0}, 822},   {{0, 0, -1}, {1, 0, 0}, 822}, {{1, 0, 0}, {0, 1, 0}, 822},
        {{-1, 0, 0}, {0, -1, 0}, 822}, {{-1, 0, 0}, {0, 1, 0}, 822}, {{1, 0, 0}, {0, -1, 0}, 822},
        {{0, 0, 0}, {0, 0, 1}, 822},   {{0, 0, 0}, {0, 0, -1}, 822},
    };
    const kyr2host::VesselView view = View();
    // Stops the test on a different count, since the loop would otherwise read past the end of the
    // shorter table.
    ASSERT_EQ(view.thrusters.size(), std::size(expected));
    for (size_t i = 0; i < view.thrusters.size(); ++i) {
        const std::string thruster = "thruster " + std::to_string(i + 1);
        const kyr2host::ThrusterView& t = view.thrusters[i];
        kyr2test::ExpectVector(t.pos, expected[i].pos, thruster);
        kyr2test::ExpectVector(t.dir, expected[i].dir, thruster);
        EXPECT_DOUBLE_EQ(t.maxThrust, expected[i].maxThrust) << thruster;
        EXPECT_DOUBLE_EQ(t.isp, 2992.05) << thruster;
        EXPECT_DOUBLE_EQ(t.ispRef, 0) << thruster;
        EXPECT_DOUBLE_EQ(t.pRef, 101400) << thruster;
        // An index counted from 0, so every thruster draws on the only tank.
        EXPECT_EQ(t.propellant, 0) << thruster;
    }
}

// Thrusters 3 to 6 each serve in two groups, once in a turning pair and once in a pushing pair: 3
// works with 4 to turn and with 6 to push up. Sideways, the module has separate thrusters for the
// two uses, 7 to 10 for turning and 11 to 14 for pushing.
TEST_F(DravekSetUp, ThrusterGroups) {
    struct Group {
        int type;
        std::vector<int> thrusters;  // numbered from 1
    };
    const Group expected[] = {
        {0, {1}},      {1, {2}},      {3, {3, 4}},  {4, {5, 6}},    {11, {3, 6}},
        {12, {5, 4}},  {5, {7, 8}},   {6, {9, 10}}, {10, {11, 12}}, {9, {13, 14}},
        {7, {15, 16}}, {8, {17, 18}}, {13, {19}},   {14, {20}},
    };
    const kyr2host::VesselView view = View();
    ASSERT_EQ(view.groups.size(), std::size(expected));
    for (size_t i = 0; i < view.groups.size(); ++i) {
        std::vector<int> numbers;
        // The host counts thrusters from 0 and the table from 1. Vectors compare element by
        // element, so the order inside a group matters too: {5, 4} would not match {4, 5}.
        for (int index : view.groups[i].thrusters) numbers.push_back(index + 1);
        EXPECT_EQ(view.groups[i].type, expected[i].type) << "group " << i + 1;
        EXPECT_EQ(numbers, expected[i].thrusters) << "group " << i + 1;
    }
}

// Only one thruster of each pair carries plumes, and it shows them for the whole group: of 3 and 4
// it is 4, of 15 and 16 it is 15. A group whose plumes hung on both its thrusters would draw too
// many, and one with none would fire unseen.
TEST_F(DravekSetUp, ExhaustPlumes) {
    struct Plume {
        int thruster;  // numbered from 1
        double length, width;
        VECTOR3 pos, dir;
        bool moduleTexture;
    };
    // M marks the plumes drawn with the module's own texture, which are the first 16 rows, those
    // of thrusters 1, 2, 4 and 6.
    const bool M = true, D = false;
    // Some plumes share a place and differ in the thruster they belong to, as the first row and
    // the first row of thruster 19 do. The slanted directions such as (0, -0.3, 1) are expected
    // with that length of about 1.04, not scaled to 1.
    const Plume expected[] = {
        {1, 1.6, 0.08, {-0.825, 1.017, -5.704}, {0, 0, -1}, M},
        {1, 1.6, 0.08, {0.83, -1.029, -5.704}, {0, 0, -1}, M},
        {2, 1.0, 0.05, {0.002, -1.924, -4.646}, {0, -0.3, 1}, M},
        {2, 1.0, 0.05, {0.002, 1.927, -4.646}, {0, 0.3, 1}, M},
        {4, 0.6, 0.04, {-0.112, 1.946, -5.338}, {0, 1, 0}, M},
        {4, 0.6, 0.04, {-0.005, 1.946, -5.338}, {0, 1, 0}, M},
        {4, 0.6, 0.04, {0.123, 1.946, -5.338}, {0, 1, 0}, M},
        {4, 0.6, 0.04, {-0.112, 1.946, -5.52}, {0, 1, 0}, M},
        {4, 0.6, 0.04, {-0.005, 1.946, -5.52}, {0, 1, 0}, M},
        {4, 0.6, 0.04, {0.123, 1.946, -5.52}, {0, 1, 0}, M},
        {6, 0.6, 0.04, {-0.112, -1.949, -5.338}, {0, -1, 0}, M},
        {6, 0.6, 0.04, {-0.005, -1.949, -5.338}, {0, -1, 0}, M},
        {6, 0.6, 0.04, {0.123, -1.949, -5.338}, {0, -1, 0}, M},
        {6, 0.6, 0.04, {-0.112, -1.949, -5.52}, {0, -1, 0}, M},
        {6, 0.6, 0.04, {-0.005, -1.949, -5.52}, {0, -1, 0}, M},
        {6, 0.6, 0.04, {0.123, -1.949, -5.52}, {0, -1, 0}, M},
        {8, 0.6, 0.04, {-0.186, -1.888, -5.066}, {-1, 0, 0}, D},
        {8, 0.6, 0.04, {-0.186, 1.897, -4.986}, {-1, 0, 0}, D},
        {10, 0.6, 0.04, {0.192, -1.888, -4.986}, {1, 0, 0}, D},
        {10, 0.6, 0.04, {0.192, 1.897, -5.066}, {1, 0, 0}, D},
        {14, 0.6, 0.04, {-0.186, -1.888, -5.066}, {-1, 0, 0}, D},
        {14, 0.6, 0.04, {-0.186, 1.897, -4.986}, {-1, 0, 0}, D},
        {12, 0.6, 0.04, {0.192, -1.888, -4.986}, {1, 0, 0}, D},
        {12, 0.6, 0.04, {0.192, 1.897, -5.066}, {1, 0, 0}, D},
        {14, 0.6, 0.04, {-0.186, -1.888, -4.884}, {-1, 0, 0}, D},
        {14, 0.6, 0.04, {-0.186, 1.897, -4.807}, {-1, 0, 0}, D},
        {12, 0.6, 0.04, {0.192, 1.897, -4.884}, {1, 0, 0}, D},
        {12, 0.6, 0.04, {0.192, -1.888, -4.807}, {1, 0, 0}, D},
        {15, 0.6, 0.04, {-0.186, -1.888, -5.066}, {-1, 0, 0}, D},
        {15, 0.6, 0.04, {-0.186, -1.888, -4.884}, {-1, 0, 0}, D},
        {15, 0.6, 0.04, {0.192, 1.897, -5.066}, {1, 0, 0}, D},
        {15, 0.6, 0.04, {0.192, 1.897, -4.884}, {1, 0, 0}, D},
        {17, 0.6, 0.04, {0.192, -1.888, -4.986}, {1, 0, 0}, D},
        {17, 0.6, 0.04, {0.192, -1.888, -4.807}, {1, 0, 0}, D},
        {17, 0.6, 0.04, {-0.186, 1.897, -4.986}, {-1, 0, 0}, D},
        {17, 0.6, 0.04, {-0.186, 1.897, -4.807}, {-1, 0, 0}, D},
        {19, 1.0, 0.06, {-0.825, 1.017, -5.704}, {0, 0, -1}, D},
        {19, 1.0, 0.06, {0.83, -1.029, -5.704}, {0, 0, -1}, D},
        {20, 0.7, 0.04, {0.002, -1.924, -4.646}, {0, -0.3, 1}, D},
        {20, 0.7, 0.04, {0.002, 1.927, -4.646}, {0, 0.3, 1}, D},
    };
    const kyr2host::VesselView view = View();
    ASSERT_EQ(view.exhausts.size(), std::size(expected));
    for (size_t i = 0; i < view.exhausts.size(); ++i) {
        const std::string plume = "plume " + std::to_string(i + 1);
        const kyr2host::ExhaustView& e = view.exhausts[i];
        EXPECT_EQ(e.thruster + 1, expected[i].thruster) << plume;
        EXPECT_DOUBLE_EQ(e.lscale, expected[i].length) << plume;
        EXPECT_DOUBLE_EQ(e.wscale, expected[i].width) << plume;
        kyr2test::ExpectVector(e.pos, expected[i].pos, plume);
        kyr2test::ExpectVector(e.dir, expected[i].dir, plume);
        EXPECT_EQ(e.texture, expected[i].moduleTexture ? "Exhaust_atsmb" : "") << plume;
    }
}

// The scenario gives no mechanism lines, so all three animations must still be in their default
// state of 0, stowed and not turned.
TEST_F(DravekSetUp, AnimationComponents) {
    const kyr2host::VesselView view = View();
    ASSERT_EQ(view.animations.size(), 3u);
    for (const kyr2host::AnimationView& animation : view.animations) {
        EXPECT_EQ(animation.defaultState, 0.0);
        EXPECT_EQ(animation.state, 0.0);
    }
    // A row holds the animation, mesh groups, hinge point, axis, degrees, start and end state, and
    // parent. The parent is a row number counted from 0 across all animations, or -1 for none, so
    // {17, 144, 143} in row 2 hangs on row 1. Turns add up along a chain: 90, then -180, then 180
    // leave the panels at 90, -90 and 90 degrees, a folded stack opened out flat. The last row
    // turns all panels by 360 degrees, which makes a rotation state of 0.25 a quarter turn.
    kyr2test::ExpectRotations(
        view, {
                  {0, {161, 159, 160, 7}, {0, 1.482, -5.9}, {0, 0, 1}, 135, 0, 1, -1},
                  {1, {19, 145, 146}, {1.311, -0.026, 1.684}, {0, 0, 1}, 90, 0, 1, -1},
                  {1, {17, 144, 143}, {1.352, -1.383, 1.684}, {0, 0, 1}, -180, 0, 1, 1},
                  {1, {16, 142, 141}, {1.391, 0.982, 1.684}, {0, 0, 1}, 180, 0, 1, 2},
                  {1, {15, 140, 139}, {1.432, -1.553, 1.684}, {0, 0, 1}, -180, 0, 1, 3},
                  {1, {14, 138, 137, 152}, {1.476, 1.233, 1.684}, {0, 0, 1}, 180, 0, 1, 4},
                  {1, {13, 136, 135}, {-1.307, -0.025, 1.684}, {0, 0, 1}, -90, 0, 1, -1},
                  {1, {11, 133, 134}, {-1.348, -1.382, 1.684}, {0, 0, 1}, 180, 0, 1, 6},
                  {1, {10, 131, 132}, {-1.388, 0.983, 1.684}, {0, 0, 1}, -180, 0, 1, 7},
                  {1, {9, 129, 130}, {-1.428, -1.553, 1.684}, {0, 0, 1}, 180, 0, 1, 8},
                  {1, {8, 127, 128, 151}, {-1.471, 1.234, 1.684}, {0, 0, 1}, -180, 0, 1, 9},
                  {2,
                   {19, 145, 146, 17, 144, 143, 16, 142, 141, 15, 140, 139, 14, 138, 137, 152,
                    13, 136, 135, 11, 133, 134, 10, 131, 132, 9,  129, 130, 8,  127, 128, 151},
                   {0, 0, 1.806},
                   {1, 0, 0},
                   360,
                   0,
                   1,
                   -1},
              });
}

}  // namespace
