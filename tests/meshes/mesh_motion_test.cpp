// Every mechanism's motion shows on the meshes: with each module put at the
// far end of its animations, every group that an animation moves has moved
// visibly from where the mesh models it, and each hinged part lies on its
// hinge line. The transforms are the host's, from the components the
// plug-ins set up; the vertices are the mesh maker's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "meshes.h"
#include "station_vessel.h"

namespace {

constexpr double kVisible = 0.1;   // m that at least one vertex of a moved group travels
constexpr double kOnHinge = 1e-3;  // m between a hinged part and its hinge line
constexpr double kDt = 0.05;       // s

struct MotionCase {
    const char* what;
    const char* className;
    meshmaker::Mesh (*mesh)();
    std::vector<std::string> lines;  // the scenario lines that set the far end
    DWORD key;                       // a key pressed before stepping, or 0
    double seconds;                  // simulated time stepped after loading
    std::vector<int> moved;          // animations whose groups must have moved
    std::vector<int> hinged;         // animations whose rotations turn parts about a hinge
};

const std::vector<MotionCase> kCases = {
    {"service module: antenna out, arrays unfolded and turned",
     "Kyr2_93/Dravek",
     meshmaker::DravekMesh,
     {"DEPLOY 1 1.0000", "AERIAL 1 1.0000", "SPROTATE 0.25"},
     0,
     0,
     {0, 1, 2},
     {0, 1}},
    {"left section: node turned",
     "Kyr2_93/TAV-L3",
     meshmaker::TavL3Mesh,
     {"DOCKROTATE 0.25"},
     0,
     0,
     {0},
     {}},
    {"right section: radiators folded",
     "Kyr2_93/TAV-R1",
     meshmaker::TavR1Mesh,
     {"DEPLOY 0 0.0000"},
     0,
     0,
     {0},
     {0}},
    {"right section: radiators turned",
     "Kyr2_93/TAV-R1",
     meshmaker::TavR1Mesh,
     {"RADROTATE 0.25"},
     0,
     0,
     {1},
     {}},
    {"turbine unit: folded",
     "Kyr2_93/KVRU",
     meshmaker::KvruMesh,
     {"DEPLOY 0 0.0000"},
     0,
     0,
     {2},
     {2}},
    {"turbine unit: gimbal turned",
     "Kyr2_93/KVRU",
     meshmaker::KvruMesh,
     {"SPROTATE_1 0.25", "SPROTATE_2 0.2"},
     0,
     0,
     {0, 1},
     {}},
    {"airlock module: antenna out, hatch open",
     "Sulm",
     meshmaker::SulmMesh,
     {"Ant 1 1.0000"},
     OAPI_KEY_G,
     11,
     {0, 1},
     {0}},
};

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

double Travel(const meshmaker::Group& group, const kyr2host::GroupTransform& t) {
    double most = 0;
    for (const meshmaker::Vertex& v : group.vertices) {
        most = std::max(most, length(mul(t.rotation, v.pos) + t.offset - v.pos));
    }
    return most;
}

// Whether the line through `point` along `axis` meets the box that holds the
// vertices of `groups`, grown by kOnHinge on every side.
bool LineMeetsGroups(const meshmaker::Mesh& mesh, const std::vector<UINT>& groups,
                     const VECTOR3& point, const VECTOR3& axis) {
    VECTOR3 lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
    for (UINT g : groups) {
        for (const meshmaker::Vertex& v : mesh.groups[g].vertices) {
            lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y), std::min(lo.z, v.pos.z)};
            hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y), std::max(hi.z, v.pos.z)};
        }
    }
    const double p[3] = {point.x, point.y, point.z}, d[3] = {axis.x, axis.y, axis.z};
    const double l[3] = {lo.x - kOnHinge, lo.y - kOnHinge, lo.z - kOnHinge};
    const double h[3] = {hi.x + kOnHinge, hi.y + kOnHinge, hi.z + kOnHinge};
    double enter = -1e9, leave = 1e9;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) {
            if (p[i] < l[i] || p[i] > h[i]) return false;
            continue;
        }
        const double t0 = (l[i] - p[i]) / d[i], t1 = (h[i] - p[i]) / d[i];
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
    }
    return enter <= leave;
}

TEST(MeshMotion, EveryMechanismMovesItsGroupsAsItsTablesSay) {
    for (const MotionCase& c : kCases) {
        SCOPED_TRACE(c.what);
        kyr2test::Station station(kyr2test::Alone("V", c.className, c.lines));
        if (c.key != 0) {
            ASSERT_EQ(station.sim.Key(c.key), 1);
        }
        station.Run(c.seconds, kDt);
        const meshmaker::Mesh mesh = c.mesh();
        const kyr2host::VesselView view = station.View("V");
        for (int a = 0; a < static_cast<int>(view.animations.size()); ++a) {
            const auto& components = view.animations[a].components;
            for (size_t k = 0; k < components.size(); ++k) {
                const kyr2host::ComponentView& component = components[k];
                if (component.groups.empty()) continue;
                const std::string which =
                    "animation " + std::to_string(a) + " component " + std::to_string(k);
                EXPECT_FALSE(component.refused) << which;
                if (Contains(c.moved, a)) {
                    for (UINT g : component.groups) {
                        const kyr2host::GroupTransform t =
                            kyr2host::EvaluateGroup(station.sim, "V", 0, g);
                        EXPECT_GE(Travel(mesh.groups[g], t), kVisible)
                            << which << ", group " << g << " (" << mesh.groups[g].label << ")";
                    }
                }
                if (Contains(c.hinged, a) && component.type == MGROUP_TRANSFORM::ROTATE) {
                    EXPECT_TRUE(
                        LineMeetsGroups(mesh, component.groups, component.ref, component.axis))
                        << which << " (" << mesh.groups[component.groups[0]].label
                        << ") is not on its hinge line";
                }
            }
        }
    }
}

}  // namespace
