// The suit the crew wear outside: one group, a standing figure of boxes
// facing +z, its feet 0.9 m below the origin.
#include "meshes.h"
#include "solids.h"

namespace meshmaker {

namespace {

struct BoxRow {
    VECTOR3 corner1, corner2;  // m
};

constexpr BoxRow kFigure[] = {
    {{-0.25, -0.05, -0.15}, {0.25, 0.6, 0.15}},  // torso
    {{-0.15, 0.62, -0.15}, {0.15, 0.92, 0.15}},  // helmet
    {{-0.22, 0.0, -0.45}, {0.22, 0.55, -0.15}},  // backpack
    {{-0.37, 0.0, -0.08}, {-0.25, 0.58, 0.08}},  // arms
    {{0.25, 0.0, -0.08}, {0.37, 0.58, 0.08}},   {{-0.22, -0.9, -0.1}, {-0.04, -0.05, 0.1}},  // legs
    {{0.04, -0.9, -0.1}, {0.22, -0.05, 0.1}},
};

}  // namespace

Mesh SuitMesh() {
    Mesh mesh;
    mesh.groups.resize(1);
    Group& suit = mesh.groups[0];
    suit.label = "suit";
    suit.material = Material::Suit;
    for (const BoxRow& box : kFigure) AddBox(suit, box.corner1, box.corner2, {0, 0, 1});
    return mesh;
}

}  // namespace meshmaker
