// The turbine unit as the host creates and destroys it: its class set-up,
// its three animations and their seventeen components, its state before any
// step.
#include <gtest/gtest.h>

#include <set>

#include "platform_station.h"

namespace kyr2test {
namespace {

// Shared by the tests below. Each starts its own Station from it and never runs a step, so each
// sees the unit just as it was created.
const std::string kScenario = Scenario(Ship("K", "Kyr2_93/KVRU"), "K");

// Takes the calls recorded during clbkSetClassCaps and checks them in three passes: the names in
// sequence, the numbers passed by the set-up calls, then the states given to the animations. The
// docks and the mesh are read from the finished view instead.
TEST(KvruSetup, MakesTheClassCallsInOrder) {
    Station station(kScenario);
    const kyr2host::VesselView view = station.View("K");
    const std::vector<kyr2host::RecordedCall> calls = CallsDuring(view, "clbkSetClassCaps");
    std::vector<std::string> names = {"SetSize",
                                      "SetEmptyMass",
                                      "SetCameraOffset",
                                      "SetTouchdownPoints",
                                      "SetRotDrag",
                                      "SetCW",
                                      "SetCrossSections",
                                      "SetPMI",
                                      "EnableTransponder",
                                      "InitNavRadios",
                                      "CreateDock",
                                      "oapiLoadMeshGlobal",
                                      "AddMesh",
                                      "CreateAnimation",
                                      "CreateAnimation",
                                      "AddAnimationComponent",
                                      "AddAnimationComponent",
                                      "SetAnimation",
                                      "SetAnimation",
                                      "CreateAnimation"};
    // Two components were added above, one for each gimbal axis; these 15 belong to the third
    // animation, which makes the 17 rows of kComponentRows. The first two animations are set
    // before the third is created, and the third only after its last component.
    names.insert(names.end(), 15, "AddAnimationComponent");
    names.push_back("SetAnimation");
    // Compares the whole list, so an extra, missing or swapped call fails even if its arguments
    // are right.
    EXPECT_EQ(CallNames(calls), names);
    ExpectLeadingArguments(calls,
                           {
                               {"SetSize", {12.24}},
                               {"SetEmptyMass", {2188}},
                               {"SetCameraOffset", {0, 0, 0}},
                               {"SetTouchdownPoints", {0, -0.7, 10, -5, -0.7, -10, 5, -0.7, -10}},
                               {"SetRotDrag", {13.5, 13.5, 13.5}},
                               {"SetCW", {0.09, 0.09, 2, 1.4}},
                               {"SetCrossSections", {13.69, 12.34, 72.14}},
                               {"SetPMI", {55.75, 38.08, 77.17}},
                               {"EnableTransponder", {1}},
                               {"InitNavRadios", {4}},
                           });
    // The animations are created with the mesh's own states and set at once.
    std::vector<std::vector<double>> created, set;
    for (const kyr2host::RecordedCall& call : calls) {
        // With at(), a call recorded without its number throws and fails the test instead of
        // reading past the end.
        if (call.name == "CreateAnimation") created.push_back({call.numbers.at(0)});
        if (call.name == "SetAnimation") set.push_back({call.numbers.at(0), call.numbers.at(1)});
    }
    // 0, 0.5 and 1 are exact in binary, so plain equality is enough here.
    EXPECT_EQ(created, (std::vector<std::vector<double>>{{0.0}, {0.5}, {1.0}}));
    // Each pair is the animation's index and its state. The states repeat those the animations
    // were created with, in the same order.
    EXPECT_EQ(set, (std::vector<std::vector<double>>{{0, 0.0}, {1, 0.5}, {2, 1.0}}));
    ExpectDocks(view, {{{-5.28, 0, 0.676}, {0, 0, -1}, {-1, 0, 0}}});
    // Must stop the test on a mismatch, since the next lines read meshes[0].
    ASSERT_EQ(view.meshes.size(), 1u);
    EXPECT_EQ(view.meshes[0].name, "Kyr2_93\\KVRU");
    EXPECT_EQ(view.meshes[0].groupCount, 79);
}

// Half the square root of 2, cut after ten decimals. It lies about 9e-11 below the full double, so
// a check to the last few units would tell it from sqrt(0.5).
const double kD = 0.7071067811;

// The components in creation order, each with the row of its parent, which
// may belong to another animation.
const std::vector<ExpectedRotation> kComponentRows = {
    {0, {}, {-5.28, 0, 0}, {1, 0, 0}, 360, 0, 1, -1},
    {1,
     {76, 45, 43, 40, 5,  38, 7,  37, 34, 10, 11, 32, 13, 14, 28, 51, 24, 20, 19, 18,
      21, 22, 23, 17, 25, 16, 27, 15, 29, 30, 31, 12, 33, 9,  35, 36, 8,  6,  39, 4,
      41, 42, 3,  44, 1,  46, 47, 48, 49, 50, 26, 52, 53, 55, 0,  77, 56, 2},
     {-5.28, 0, 0},
     {0, 0, 1},
     180,
     0,
     1,
     0},
    {2,
     {78, 57, 58, 59, 60, 61, 62, 73, 72, 74, 71, 75, 54},
     {-5.317, 0.5, 6.3},
     {1, 0, 0},
     -90,
     0.5,
     1,
     1},
    {2, {}, {-5.28, 0.667, 6.798}, {0, 1, 0}, 45, 0, 0.29, 2},
    {2, {70}, {-4.93, 0.667, 7.151}, {kD, 0, -kD}, 69, 0, 0.25, 3},
    {2, {}, {-5.28, 0.667, 6.798}, {0, 1, 0}, 90, 0, 0.42, 2},
    {2, {66}, {-4.794, 0.667, 6.796}, {0, 0, -1}, 72, 0, 0.375, 5},
    {2, {}, {-5.28, 0.667, 6.798}, {0, 1, 0}, 135, 0, 0.5, 2},
    {2, {68}, {-4.977, 0.667, 6.496}, {-kD, 0, -kD}, 75, 0, 0.5, 7},
    {2, {63}, {-5.28, 0.667, 7.291}, {1, 0, 0}, 66, 0, 0.18, 2},
    {2, {}, {-5.28, 0.667, 6.798}, {0, 1, 0}, 45, 0, 0.29, 2},
    {2, {69}, {-5.622, 0.667, 6.459}, {kD, 0, -kD}, -69, 0, 0.25, 10},
    {2, {}, {-5.28, 0.667, 6.798}, {0, 1, 0}, 90, 0, 0.42, 2},
    {2, {65}, {-5.777, 0.667, 6.798}, {0, 0, -1}, -72, 0, 0.375, 12},
    {2, {}, {-5.28, 0.667, 6.798}, {0, 1, 0}, 135, 0, 0.5, 2},
    {2, {67}, {-5.625, 0.667, 7.136}, {-kD, 0, -kD}, -75, 0, 0.5, 14},
    {2, {64}, {-5.28, 0.667, 6.343}, {1, 0, 0}, -66, 0, 0.18, 2},
};

// Checks the components against the table, then gathers the mesh groups of all three animations to
// see that they share out the mesh. Rows with an empty group list add nothing to that count; they
// pass their turn on to their children, as row 3 does to row 4, which moves group 70.
TEST(KvruSetup, ComponentsFollowTheTableWithTheirParents) {
    Station station(kScenario);
    const kyr2host::VesselView view = station.View("K");
    ASSERT_EQ(view.animations.size(), 3u);
    ExpectRotations(view, kComponentRows);
    // A multiset keeps duplicates: a group listed by two components is counted twice and fails the
    // comparison, where a plain set would hide it.
    std::multiset<UINT> moved;
    for (const kyr2host::AnimationView& animation : view.animations) {
        for (const kyr2host::ComponentView& c : animation.components) {
            moved.insert(c.groups.begin(), c.groups.end());
        }
    }
    // Every group of the mesh moves with exactly one component.
    std::multiset<UINT> all;
    // The bound is the group count the first test expects of the mesh, so the groups run from 0 to
    // 78.
    for (UINT group = 0; group < 79; ++group) all.insert(group);
    EXPECT_EQ(moved, all);
}

// Reads the same starting state twice, from the animations and from the lines the module saves, so
// the two cannot drift apart.
TEST(KvruSetup, StartsUnfoldedWithTheGimbalAtHome) {
    Station station(kScenario);
    EXPECT_EQ(station.AnimationState("K", 0), 0.0);
    // Home for the second axis is the middle of its travel, not 0: its component turns 180 degrees
    // over states 0 to 1, so 0.5 is 90 degrees from either end.
    EXPECT_EQ(station.AnimationState("K", 1), 0.5);
    EXPECT_EQ(station.AnimationState("K", 2), 1.0);
    // DEPLOY holds the status and then the position, which matches animation 2; the SPROTATE lines
    // match animations 0 and 1. The lines are compared as text, so their order and number format
    // count too.
    EXPECT_EQ(SavedModuleLines(station, "K"),
              (std::vector<std::string>{"DEPLOY 1 1.0000", "SPROTATE_1 0", "SPROTATE_2 0.5"}));
}

}  // namespace
}  // namespace kyr2test
