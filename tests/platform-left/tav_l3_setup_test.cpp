// The platform's left section as the host creates it: its class set-up, its
// node animation and its state before any step.
#include <gtest/gtest.h>

#include "platform_station.h"

namespace kyr2test {
namespace {

// Gives the section no lines of its own, so both tests see its defaults.
const std::string kScenario = Scenario(Ship("P", "Kyr2_93/TAV-L3"), "P");

TEST(TavL3Setup, MakesTheClassCallsInOrder) {
    Station station(kScenario);
    const kyr2host::VesselView view = station.View("P");
    // Keeps only the calls made inside clbkSetClassCaps, so the order checked next is that of the
    // class set-up alone.
    const std::vector<kyr2host::RecordedCall> calls = CallsDuring(view, "clbkSetClassCaps");
    EXPECT_EQ(CallNames(calls),
              (std::vector<std::string>{
                  "SetSize", "SetEmptyMass", "SetCameraOffset", "SetTouchdownPoints", "SetRotDrag",
                  "SetCW", "SetCrossSections", "SetPMI", "EnableTransponder", "InitNavRadios",
                  "CreateDock", "CreateDock", "CreateDock", "oapiLoadMeshGlobal", "AddMesh",
                  "CreateAnimation", "AddAnimationComponent", "SetAnimation"}));
    // CreateDock, oapiLoadMeshGlobal and AddMesh have no entry here; their results are checked
    // through the view below.
    ExpectLeadingArguments(calls,
                           {
                               {"SetSize", {9.57}},
                               {"SetEmptyMass", {2263}},
                               {"SetCameraOffset", {0, 0, 0}},
                               {"SetTouchdownPoints", {0, -1.2, 10, -5, -1.2, -10, 5, -1.2, -10}},
                               {"SetRotDrag", {16, 16, 16}},
                               {"SetCW", {0.09, 0.09, 2, 1.4}},
                               {"SetCrossSections", {4.5, 20.91, 20.52}},
                               {"SetPMI", {3.74, 1.0, 3.76}},
                               {"EnableTransponder", {1}},
                               {"InitNavRadios", {4}},
                               {"CreateAnimation", {0.5}},
                               {"AddAnimationComponent", {0, 0, 1}},
                               {"SetAnimation", {0, 0.5}},
                           });
    // Each dock is its position, its outward direction and its alignment direction. The order
    // matters, since ports are addressed by index: the end port on +x comes first, then the side
    // ports facing +z and -z.
    ExpectDocks(view, {{{3.4816, 0, 0}, {1, 0, 0}, {0, 0, -1}},
                       {{-5.28, 0, 0.676}, {0, 0, 1}, {1, 0, 0}},
                       {{-5.28, 0, -0.676}, {0, 0, -1}, {-1, 0, 0}}});
    ASSERT_EQ(view.meshes.size(), 1u);
    EXPECT_EQ(view.meshes[0].name, "Kyr2_93\\TAV-L3");
    ASSERT_EQ(view.animations.size(), 1u);
    // The mesh shows the node at state 0.5, so the animation's default must match or the node
    // would be drawn turned away from its real angle.
    EXPECT_EQ(view.animations[0].defaultState, 0.5);
    // One full turn about +x over states 0 to 1, so a state of 0.75 stands 90 degrees from the
    // modelled pose. The axis runs through x = -5.296, and the five groups turn together.
    ExpectRotations(view,
                    {{0, {131, 132, 134, 135, 121}, {-5.296, 0, 0}, {1, 0, 0}, 360, 0, 1, -1}});
}

TEST(TavL3Setup, StartsUnfoldedWithTheNodeAtRestAndSavesItsLinesInOrder) {
    Station station(kScenario);
    // Read before any step, because an open section starts turning its node towards the Sun once
    // time runs.
    EXPECT_EQ(station.AnimationState("P", 0), 0.5);
    EXPECT_EQ(SavedModuleLines(station, "P"),
              (std::vector<std::string>{"DEPLOY 1 1.0000", "DOCKROTATE 0.5"}));
}

}  // namespace
}  // namespace kyr2test
