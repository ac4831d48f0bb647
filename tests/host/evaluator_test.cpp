// The transform of a mesh group from its animation components.
#include <algorithm>
#include <sstream>

#include "host_fixture.h"
#include "view_checks.h"

namespace kyr2test {
namespace {

class EvaluatorTest : public HostFixture {
protected:
    VECTOR3 Moved(UINT group, const VECTOR3& p) {
        const auto t = kyr2host::EvaluateGroup(sim(), "A", 0, group);
        return mul(t.rotation, p) + t.offset;
    }
};

TEST_F(EvaluatorTest, SignConventionAndParentChains) {
    const struct {
        const char* lines;  // the vessel's animation lines
        VECTOR3 point;      // a point of group 1, mesh frame
        VECTOR3 moved;      // where it is, vessel frame
    } cases[] = {
        // A positive angle about +z turns +x towards +y; about +x, +y towards +z; about +y, +z
        // towards +x.
        {"ANIMATION 0\nROTATE 0 0 1 -1 0 0 0 0 0 1 90 1\nSETANIM 0 1\n", {1, 0, 0}, {0, 1, 0}},
        {"ANIMATION 0\nROTATE 0 0 1 -1 0 0 0 1 0 0 90 1\nSETANIM 0 1\n", {0, 1, 0}, {0, 0, 1}},
        {"ANIMATION 0\nROTATE 0 0 1 -1 0 0 0 0 1 0 90 1\nSETANIM 0 1\n", {0, 0, 1}, {1, 0, 0}},
        // The axis is normalised and the pivot is ref.
        {"ANIMATION 0\nROTATE 0 0 1 -1 1 1 0 0 0 5 90 1\nSETANIM 0 1\n", {2, 1, 0}, {1, 2, 0}},
        // Half way through the state range, half the angle; before s0 nothing; after s1 all.
        {"ANIMATION 0\nROTATE 0 0.5 1 -1 0 0 0 0 0 1 180 1\nSETANIM 0 0.75\n",
         {1, 0, 0},
         {0, 1, 0}},
        {"ANIMATION 0\nROTATE 0 0.5 1 -1 0 0 0 0 0 1 180 1\nSETANIM 0 0.25\n",
         {1, 0, 0},
         {1, 0, 0}},
        {"ANIMATION 0\nTRANSLATE 0 0 0.5 -1 0 0 2 1\nSETANIM 0 1\n", {1, 0, 0}, {1, 0, 2}},
        // The mesh is modelled at the initial state: there nothing moves, and a component acts
        // by what it has moved since, backwards too.
        {"ANIMATION 0.5\nROTATE 0 0 1 -1 0 0 0 0 0 1 180 1\n", {1, 0, 0}, {1, 0, 0}},
        {"ANIMATION 0.5\nROTATE 0 0 1 -1 0 0 0 0 0 1 180 1\nSETANIM 0 1\n", {1, 0, 0}, {0, 1, 0}},
        {"ANIMATION 0.5\nROTATE 0 0 1 -1 0 0 0 0 0 1 180 1\nSETANIM 0 0\n", {1, 0, 0}, {0, -1, 0}},
        {"ANIMATION 1\nTRANSLATE 0 0 0.5 -1 0 0 2 1\nSETANIM 0 0.25\n", {1, 0, 0}, {1, 0, -1}},
        // A child's turn applies first, then its parent's: the child's pivot moves with the parent.
        {"ANIMATION 0\nROTATE 0 0 1 -1 0 0 0 0 0 1 90\nROTATE 0 0 1 0 1 0 0 0 0 1 90 1\n"
         "SETANIM 0 1\n",
         {2, 0, 0},
         {-1, 1, 0}},
        {"ANIMATION 0\nTRANSLATE 0 0 1 -1 0 0 5\nROTATE 0 0 1 0 0 0 0 1 0 0 90 1\nSETANIM 0 1\n",
         {0, 1, 0},
         {0, 0, 6}},
        // Grandparent, parent and child in three animations.
        {"ANIMATION 0\nANIMATION 0\nANIMATION 0\nTRANSLATE 0 0 1 -1 1 0 0\n"
         "ROTATE 1 0 1 0 0 0 0 0 0 1 90\nROTATE 2 0 1 1 0 0 0 1 0 0 90 1\nSETANIM 0 1\n"
         "SETANIM 1 1\n",
         {1, 0, 0},
         {1, 1, 0}},
        // Two independent components on one group apply in the order they were made.
        {"ANIMATION 0\nANIMATION 0\nTRANSLATE 0 0 1 -1 1 0 0 1\nROTATE 1 0 1 -1 0 0 0 0 0 1 90 1\n"
         "SETANIM 0 1\nSETANIM 1 1\n",
         {0, 0, 0},
         {0, 1, 0}},
        // The same when the later animation's component is made first: the order they were
        // made in, not the animations' order.
        {"ANIMATION 0\nANIMATION 0\nROTATE 1 0 1 -1 0 0 0 0 0 1 90 1\nTRANSLATE 0 0 1 -1 1 0 0 1\n"
         "SETANIM 0 1\nSETANIM 1 1\n",
         {0, 0, 0},
         {1, 0, 0}},
        // A rotation about no axis moves nothing.
        {"ANIMATION 0\nROTATE 0 0 1 -1 1 1 0 0 0 0 90 1\nSETANIM 0 1\n", {2, 1, 0}, {2, 1, 0}},
        // A component that moves other groups only leaves group 1 alone.
        {"ANIMATION 0\nROTATE 0 0 1 -1 0 0 0 0 0 1 90 0 2 3\nSETANIM 0 1\n", {1, 0, 0}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        End();
        ASSERT_TRUE(LoadShips("A:HostTest\n" + std::string(c.lines) + "END\n")) << c.lines;
        ExpectVectorNear(Moved(1, c.point), c.moved, 1e-6, c.lines);
    }
}

TEST_F(EvaluatorTest, AComponentOnAGroupOrMeshTheVesselLacksIsRefused) {
    const struct {
        const char* lines;   // the vessel's animation lines
        const char* logged;  // after "vessel A: animation component on "
    } cases[] = {
        {"ROTATE 0 0 1 -1 0 0 0 0 0 1 90 1 4", "group 4 of mesh 0, which has 4 groups"},
        {"MESH 1\nROTATE 0 0 1 -1 0 0 0 0 0 1 90 0", "mesh 1, which it does not have"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        End();
        log_.clear();
        ASSERT_TRUE(LoadShips("A:HostTest\nANIMATION 0\n" + std::string(c.lines) + "\nEND\n"));
        EXPECT_EQ(LogLines("vessel A: animation component on " + std::string(c.logged)).size(), 1u);
        EXPECT_TRUE(View("A").animations[0].components.empty());
        const auto& calls = View("A").calls;
        auto add = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
            return call.name == "AddAnimationComponent";
        });
        ASSERT_NE(add, calls.end());
        EXPECT_EQ(add->numbers.back(), -1);
    }
}

// A vessel that is not there moves nothing: its groups stand where the mesh
// puts them.
TEST_F(EvaluatorTest, AGroupOfAVesselThatIsNotThereIsNotMoved) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    const auto t = kyr2host::EvaluateGroup(sim(), "Nobody", 0, 1);
    const VECTOR3 p{1, 2, 3};
    ExpectVectorNear(mul(t.rotation, p) + t.offset, p, 1e-12, "Nobody");
}

TEST_F(EvaluatorTest, AComponentMadeBeforeItsMeshIsCheckedOnceTheClassCapsAreSet) {
    // "Early" adds components on groups 1 and 4 of mesh 0 and on group 0 of mesh 1 before its
    // one mesh, of four groups.
    ASSERT_TRUE(LoadShips("Early:HostTest\nEND\n"));
    EXPECT_EQ(LogLines("vessel Early: animation component on group 4 of mesh 0, which has 4 groups")
                  .size(),
              1u);
    EXPECT_EQ(
        LogLines("vessel Early: animation component on mesh 1, which it does not have").size(), 1u);
    const kyr2host::VesselView view = View("Early");
    const auto& components = view.animations.at(0).components;
    ASSERT_EQ(components.size(), 3u);
    EXPECT_FALSE(components[0].refused);
    EXPECT_TRUE(components[1].refused);
    EXPECT_TRUE(components[2].refused);
}

TEST_F(EvaluatorTest, GetAnimationGivesTheStateSetAndZeroForAnAnimationTheVesselLacks) {
    ASSERT_TRUE(LoadShips("A:HostTest\nANIMATION 0.25\nANIMATION 0.5\nSETANIM 1 0.75\nEND\n"));
    const struct {
        UINT anim;
        double state;
    } cases[] = {{0, 0.25}, {1, 0.75}, {2, 0}, {1000, 0}};
    VESSEL* a = View("A").iface;
    for (const auto& c : cases) EXPECT_EQ(a->GetAnimation(c.anim), c.state) << c.anim;
}

TEST_F(EvaluatorTest, SetAnimationWritesATraceRow) {
    std::ostringstream trace;
    {
        kyr2host::SimulationOptions options;
        options.root = root_.path();
        options.trace = &trace;
        kyr2host::Simulation sim(options);
        ASSERT_TRUE(sim.LoadScenarioText(
            ShipsScenario("A:HostTest\nANIMATION 0\nSETANIM 0 0.1\nEND\n"), "t"));
    }
    EXPECT_EQ(trace.str(), "time,vessel,animation,state,name\n0,A,0,0.1,\n");
}

}  // namespace
}  // namespace kyr2test
