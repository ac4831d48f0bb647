// The airlock module's shape, docks, animations and published airlock.
#include <gtest/gtest.h>

#include <iterator>

#include "airlock_world.h"
#include "view_checks.h"

namespace kyr2test {
namespace {

TEST(SulmSetUp, BodyDocksAndMesh) {
    AirlockWorld world;
    world.Load({{"A", "Sulm", {}}});
    const kyr2host::VesselView view = world.View("A");
    EXPECT_EQ(view.size, 15);
    ExpectVector(view.cameraOffset, {0, 0, -1.4}, "camera");
    // An ASSERT, not an EXPECT, because the lines below index meshes[0]; with no mesh the test
    // must end here.
    ASSERT_EQ(view.meshes.size(), 1u);
    EXPECT_EQ(view.meshes[0].name, "sulm");
    EXPECT_EQ(view.meshes[0].visibility, MESHVIS_ALWAYS);
    ExpectDocks(view, {{{-0.01, -0.01, -1.72}, {0, 0, -1}, {0, -1, 0}},
                       {{0.01, -0.01, 1.262}, {0, 0, 1}, {0, 1, 0}}});
}

// A component that slides its groups of mesh 0, with no parent.
struct ExpectedSlide {
    std::vector<UINT> groups;
    VECTOR3 shift;
    double state0, state1;
};

// `what` is appended to each failure so that a caller's loop shows which component was wrong. The
// states are compared exactly, so expected values must be the same doubles the module passes, not
// merely close ones.
void ExpectSlide(const kyr2host::ComponentView& made, const ExpectedSlide& expected,
                 const std::string& what) {
    EXPECT_EQ(made.type, MGROUP_TRANSFORM::TRANSLATE) << what;
    EXPECT_EQ(made.mesh, 0u) << what;
    EXPECT_EQ(made.groups, expected.groups) << what;
    ExpectVector(made.shift, expected.shift, what + " shift");
    EXPECT_EQ(made.state0, expected.state0) << what;
    EXPECT_EQ(made.state1, expected.state1) << what;
    EXPECT_EQ(made.parentComponent, -1) << what;
}

// The antenna's two rotations; the hatch's two slides, then its two turns.
TEST(SulmSetUp, AnimationsFollowTheTables) {
    const ExpectedComponent antenna[] = {
        {{7}, {0, 1.02, 0.85}, {-1, 0, 0}, 180, 0, 1},
        {{10}, {0, -1.02, 0.85}, {-1, 0, 0}, -180, 0, 1},
    };
    // The two leaves carry the same groups as in hatchTurns, with shifts and angles of opposite
    // sign. The slides run over states 0 to 0.4 and the turns over 0.3 to 1, so both move the
    // leaves between 0.3 and 0.4.
    const ExpectedSlide hatchSlides[] = {
        {{4, 8, 13, 20}, {0.1, 0, 0}, 0, 0.4},
        {{5, 9, 14, 21}, {-0.1, 0, 0}, 0, 0.4},
    };
    const ExpectedComponent hatchTurns[] = {
        {{4, 8, 13, 20}, {0, 0, -0.28}, {0, 0, 1}, 45, 0.3, 1},
        {{5, 9, 14, 21}, {0, 0, -0.28}, {0, 0, 1}, -45, 0.3, 1},
    };
    AirlockWorld world;
    world.Load({{"A", "Sulm", {}}});
    const kyr2host::VesselView view = world.View("A");
    // Animations are told apart by index alone: 0 must be the antenna and 1 the hatch, so the
    // order in which the module creates them matters here.
    ASSERT_EQ(view.animations.size(), 2u);
    const std::vector<kyr2host::ComponentView>& antennaMade = view.animations[0].components;
    ASSERT_EQ(antennaMade.size(), std::size(antenna));
    for (size_t i = 0; i < std::size(antenna); ++i) {
        ExpectComponent(antennaMade[i], antenna[i], kNoParentComponent,
                        "antenna component " + std::to_string(i));
    }
    const std::vector<kyr2host::ComponentView>& hatchMade = view.animations[1].components;
    ASSERT_EQ(hatchMade.size(), std::size(hatchSlides) + std::size(hatchTurns));
    for (size_t i = 0; i < std::size(hatchSlides); ++i) {
        ExpectSlide(hatchMade[i], hatchSlides[i], "hatch component " + std::to_string(i));
    }
    for (size_t i = 0; i < std::size(hatchTurns); ++i) {
        // The turns come after both slides in one component list, so turn 0 is component 2 and
        // turn 1 is component 3.
        const size_t made = std::size(hatchSlides) + i;
        ExpectComponent(hatchMade[made], hatchTurns[i], kNoParentComponent,
                        "hatch component " + std::to_string(made));
    }
}

// The airlock box and free seats are published as numbers; a new vessel's
// airlock is closed, in step with its hatch.
TEST(SulmSetUp, PublishedAirlock) {
    AirlockWorld world;
    world.Load({{"A", "Sulm", {}}});
    const kyr2host::VesselView view = world.View("A");
    // The count is asserted first because `point` refers to element 0.
    ASSERT_EQ(view.attachments.size(), 1u);
    const kyr2host::AttachmentView& point = view.attachments[0];
    EXPECT_EQ(point.id, "UMmu");
    EXPECT_FALSE(point.toParent);
    EXPECT_FALSE(point.loose);
    ExpectVector(point.pos, {-3, 3, -2}, "x1 x2 y1");
    ExpectVector(point.dir, {2, -1, 1}, "y2 z1 z2");
    // The first number is the open flag, 0 while closed; the third is the count of free seats, 8
    // with no crew in the scenario.
    ExpectVector(point.rot, {0, 0, 8}, "open, 0, free seats");
    world.Press("A", OAPI_KEY_G);
    // Asked of the world again, since `view` was taken before the key. Only the open flag may
    // change, from 0 to 1.
    ExpectVector(world.PublishedAirlock("A"), {1, 0, 8}, "after G");
}

}  // namespace
}  // namespace kyr2test
