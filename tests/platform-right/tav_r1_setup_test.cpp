// The platform right section's set-up as the host records it, held against
// the section's published tables: capabilities and their order, docks, mesh
// and the radiator animations.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "station_vessel.h"

namespace {

using kyr2test::Station;

// GoogleTest builds this fixture anew for each test, so every test loads its own one-ship scenario
// and sees nothing another test did.
class TavR1SetUp : public ::testing::Test {
protected:
    kyr2host::VesselView View() { return station.View("R1"); }
    // The ship gets no state lines of its own, so the values the tests read are those the section
    // starts with.
    Station station{kyr2test::Scenario(kyr2test::Ship("R1", "Kyr2_93/TAV-R1"), "R1")};
};

TEST_F(TavR1SetUp, MakesItsCallsInOrder) {
    // The lists are compared whole, so an added, missing or swapped call fails. The creation order
    // also fixes the animation indices used below: 0 unfolds with seven components, 1 rotates with
    // one.
    const std::vector<std::string> expected = {
        "SetSize", "SetEmptyMass", "SetCameraOffset", "SetTouchdownPoints", "SetRotDrag", "SetCW",
        "SetCrossSections", "SetPMI", "EnableTransponder", "InitNavRadios", "CreateDock",
        "CreateDock", "oapiLoadMeshGlobal", "AddMesh",
        // unfolding, then rotation
        "CreateAnimation", "AddAnimationComponent", "AddAnimationComponent",
        "AddAnimationComponent", "AddAnimationComponent", "AddAnimationComponent",
        "AddAnimationComponent", "AddAnimationComponent", "SetAnimation", "CreateAnimation",
        "AddAnimationComponent", "SetAnimation"};
    EXPECT_EQ(kyr2test::CallNames(kyr2test::CallsDuring(View(), "clbkSetClassCaps")), expected);
}

TEST_F(TavR1SetUp, CapabilityValues) {
    kyr2test::ExpectLeadingArguments(
        kyr2test::CallsDuring(View(), "clbkSetClassCaps"),
        {
            {"SetSize", {9.83}},
            {"SetEmptyMass", {4147}},
            {"SetCameraOffset", {0, 0, 0}},
            {"SetTouchdownPoints", {0, -1.85, 10, -5, -1.85, -10, 5, -1.85, -10}},
            {"SetRotDrag", {16, 16, 16}},
            {"SetCW", {0.09, 0.09, 2, 1.4}},
            {"SetCrossSections", {55.84, 21.08, 22.07}},
            {"SetPMI", {9.89, 11.01, 15.48}},
            {"EnableTransponder", {1}},
            {"InitNavRadios", {4}},
        });
}

TEST_F(TavR1SetUp, DocksAtBothEndsOfXAndNoPropulsion) {
    const kyr2host::VesselView view = View();
    // Each row is position, outward direction and a reference direction across it, +z at both
    // ends.
    kyr2test::ExpectDocks(view, {
                                    {{4.262, 0, 0}, {1, 0, 0}, {0, 0, 1}},
                                    {{-4.262, 0, 0}, {-1, 0, 0}, {0, 0, 1}},
                                });
    EXPECT_TRUE(view.propellants.empty());
    EXPECT_TRUE(view.thrusters.empty());
    ASSERT_EQ(view.meshes.size(), 1u);
    EXPECT_EQ(view.meshes[0].name, "Kyr2_93\\TAV-R1");
    EXPECT_EQ(view.meshes[0].groupCount, 165);
    // With no propellant, the total mass is the empty mass.
    EXPECT_DOUBLE_EQ(view.mass, 4147);
}

TEST_F(TavR1SetUp, AnimationComponents) {
    const kyr2host::VesselView view = View();
    // Stops the test here if the count is wrong, before the indexing below.
    ASSERT_EQ(view.animations.size(), 2u);
    EXPECT_EQ(view.animations[0].defaultState, 1.0);
    EXPECT_EQ(view.animations[0].state, 1.0);
    EXPECT_EQ(view.animations[1].defaultState, 0.5);
    EXPECT_EQ(view.animations[1].state, 0.5);
    // Each row ends with angle in degrees, start state, end state and parent component, -1 for
    // none. Component 0 carries two chains, 1-2-3 and 4-5-6, whose alternating signs fold them in
    // a zigzag. At state 0.6 component 0 has finished its -90 degrees, and component 1 is at -90
    // of its -180. Groups 163 and 164 unfold but do not rotate.
    kyr2test::ExpectRotations(
        view, {
                  {0, {77, 163, 151, 164}, {-3.463, 0, 1.192}, {0, 1, 0}, -90, 0, 0.2, -1},
                  {0, {150}, {-3.77, -0.6, 0}, {0, 0, 1}, -180, 0.2, 1, 0},
                  {0, {149}, {-3.83, -1.8, 0}, {0, 0, 1}, 180, 0.2, 1, 1},
                  {0, {148}, {-3.77, -3, 0}, {0, 0, 1}, -180, 0.2, 1, 2},
                  {0, {152}, {-3.83, 0.6, 0}, {0, 0, 1}, -180, 0.2, 1, 0},
                  {0, {153}, {-3.77, 1.8, 0}, {0, 0, 1}, 180, 0.2, 1, 4},
                  {0, {147}, {-3.83, 3, 0}, {0, 0, 1}, -180, 0.2, 1, 5},
                  {1,
                   {148, 149, 150, 152, 153, 147, 77, 151},
                   {-3.8, 0, 2.268},
                   {0, 0, -1},
                   360,
                   0,
                   1,
                   -1},
              });
}

}  // namespace
