// The airlock module's shape, docks, animations and published airlock.
#include <gtest/gtest.h>

#include "airlock_world.h"

namespace kyr2test {
namespace {

void ExpectVector(const VECTOR3& actual, const VECTOR3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

TEST(SulmSetUp, BodyDocksAndMesh) {
    AirlockWorld world;
    world.Load({{"A", "Sulm", {}}});
    const kyr2host::VesselView view = world.View("A");
    EXPECT_EQ(view.size, 15);
    ExpectVector(view.cameraOffset, {0, 0, -1.4}, "camera");
    ASSERT_EQ(view.meshes.size(), 1u);
    EXPECT_EQ(view.meshes[0].name, "sulm");
    EXPECT_EQ(view.meshes[0].visibility, MESHVIS_ALWAYS);

    const kyr2host::DockView docks[] = {{{-0.01, -0.01, -1.72}, {0, 0, -1}, {0, -1, 0}, "", -1},
                                        {{0.01, -0.01, 1.262}, {0, 0, 1}, {0, 1, 0}, "", -1}};
    ASSERT_EQ(view.docks.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        ExpectVector(view.docks[i].pos, docks[i].pos, "dock position");
        ExpectVector(view.docks[i].dir, docks[i].dir, "dock direction");
        ExpectVector(view.docks[i].rot, docks[i].rot, "dock rotation");
    }
}

struct ComponentRow {
    MGROUP_TRANSFORM::TYPE type;
    std::vector<UINT> groups;
    VECTOR3 refOrShift, axis;
    double degrees;
    double state0, state1;
};

TEST(SulmSetUp, AnimationsFollowTheTables) {
    using T = MGROUP_TRANSFORM;
    const std::vector<ComponentRow> antenna = {
        {T::ROTATE, {7}, {0, 1.02, 0.85}, {-1, 0, 0}, 180, 0, 1},
        {T::ROTATE, {10}, {0, -1.02, 0.85}, {-1, 0, 0}, -180, 0, 1},
    };
    const std::vector<ComponentRow> hatch = {
        {T::TRANSLATE, {4, 8, 13, 20}, {0.1, 0, 0}, {}, 0, 0, 0.4},
        {T::TRANSLATE, {5, 9, 14, 21}, {-0.1, 0, 0}, {}, 0, 0, 0.4},
        {T::ROTATE, {4, 8, 13, 20}, {0, 0, -0.28}, {0, 0, 1}, 45, 0.3, 1},
        {T::ROTATE, {5, 9, 14, 21}, {0, 0, -0.28}, {0, 0, 1}, -45, 0.3, 1},
    };
    AirlockWorld world;
    world.Load({{"A", "Sulm", {}}});
    const kyr2host::VesselView view = world.View("A");
    ASSERT_EQ(view.animations.size(), 2u);
    const std::vector<ComponentRow>* tables[] = {&antenna, &hatch};
    for (size_t a = 0; a < 2; ++a) {
        const std::vector<kyr2host::ComponentView>& components = view.animations[a].components;
        ASSERT_EQ(components.size(), tables[a]->size()) << "animation " << a;
        for (size_t i = 0; i < components.size(); ++i) {
            const ComponentRow& row = (*tables[a])[i];
            const kyr2host::ComponentView& c = components[i];
            EXPECT_EQ(c.type, row.type);
            EXPECT_EQ(c.mesh, 0u);
            EXPECT_EQ(c.groups, row.groups);
            EXPECT_EQ(c.parentComponent, -1);
            EXPECT_DOUBLE_EQ(c.state0, row.state0);
            EXPECT_DOUBLE_EQ(c.state1, row.state1);
            if (row.type == T::ROTATE) {
                ExpectVector(c.ref, row.refOrShift, "reference point");
                ExpectVector(c.axis, row.axis, "axis");
                EXPECT_EQ(c.angle, static_cast<double>(static_cast<float>(row.degrees * PI / 180)));
            } else {
                ExpectVector(c.shift, row.refOrShift, "shift");
            }
        }
    }
}

// The airlock box and free seats are published as numbers; a new vessel's
// airlock is closed, in step with its hatch.
TEST(SulmSetUp, PublishedAirlock) {
    AirlockWorld world;
    world.Load({{"A", "Sulm", {}}});
    const kyr2host::VesselView view = world.View("A");
    ASSERT_EQ(view.attachments.size(), 1u);
    const kyr2host::AttachmentView& point = view.attachments[0];
    EXPECT_EQ(point.id, "UMmu");
    EXPECT_FALSE(point.toParent);
    EXPECT_FALSE(point.loose);
    ExpectVector(point.pos, {-3, 3, -2}, "x1 x2 y1");
    ExpectVector(point.dir, {2, -1, 1}, "y2 z1 z2");
    ExpectVector(point.rot, {0, 0, 8}, "open, 0, free seats");
    world.Press("A", OAPI_KEY_G);
    ExpectVector(world.PublishedAirlock("A"), {1, 0, 8}, "after G");
}

}  // namespace
}  // namespace kyr2test
