// The airlock module: a round hull between its two ports, narrowing to a
// neck ahead of the antenna's hinges; the antenna's two booms lie stowed
// along the hull's top and bottom and flip forward; the two hatch leaves sit
// on the +x and -x sides, where the crew go out.
#include <sulm_tables.h>

#include <cmath>

#include "geometry.h"
#include "meshes.h"
#include "parts.h"
#include "solids.h"

namespace meshmaker {

namespace {

constexpr UINT kGroupCount = 22;
constexpr double kNeckRadius = 0.7;        // m
constexpr double kAntennaBoom = 1.0;       // m
constexpr double kBoomHalf = 0.04;         // m
constexpr double kHatchHalfHeight = 0.45;  // m
constexpr double kHatchHalfLength = 0.5;   // m along z
constexpr double kHatchThickness = 0.06;   // m

using namespace kyr2_sulm;

// Hull radius: the antenna's hinges lie on its skin.
double HullRadius() {
    return std::fabs(kAntennaUpperTurn.ref.y);
}

// Stowed, a boom lies on the skin from its hinge back towards the middle of the module.
template <std::size_t N>
void AddAntennaBoom(MeshBuilder& mesh, const UINT (&groups)[N], const TurnSpec& turn,
                    const std::string& label) {
    const VECTOR3 out = Unit({0, turn.ref.y, 0});
    const VECTOR3 from = turn.ref + out * kBoomHalf;
    AddBar(mesh.Claim(groups[0], label, Material::Foil), from, from + VECTOR3{0, 0, -kAntennaBoom},
           out, kBoomHalf);
}

// A hatch leaf on the side its shift takes it out to, cut into strips across y.
template <std::size_t N>
void AddHatch(MeshBuilder& mesh, const UINT (&groups)[N], const VECTOR3& shift,
              const TurnSpec& turn, const std::string& label) {
    const VECTOR3 out = Unit(shift);
    const double r = HullRadius();
    for (std::size_t s = 0; s < N; ++s) {
        const double y0 = -kHatchHalfHeight + 2 * kHatchHalfHeight * s / N;
        const double y1 = -kHatchHalfHeight + 2 * kHatchHalfHeight * (s + 1) / N;
        AddBox(mesh.Claim(groups[s], label + " strip " + std::to_string(s + 1), Material::Dock),
               {out.x * r, y0, turn.ref.z - kHatchHalfLength},
               {out.x * (r + kHatchThickness), y1, turn.ref.z + kHatchHalfLength}, out);
    }
}

}  // namespace

Mesh SulmMesh() {
    MeshBuilder mesh(kGroupCount);
    AddAntennaBoom(mesh, kAntennaUpperGroups, kAntennaUpperTurn, "upper antenna");
    AddAntennaBoom(mesh, kAntennaLowerGroups, kAntennaLowerTurn, "lower antenna");
    AddHatch(mesh, kHatchLeftGroups, kHatchLeftShift, kHatchLeftTurn, "+x hatch");
    AddHatch(mesh, kHatchRightGroups, kHatchRightShift, kHatchRightTurn, "-x hatch");
    std::vector<HullPiece> pieces = Collars(kDocks);
    const double aft = kDocks[0].pos.z + kCollarDepth, fore = kDocks[1].pos.z - kCollarDepth;
    const double neck = kAntennaUpperTurn.ref.z;
    AddHull(mesh, pieces,
            {RoundSection({0, 0, aft}, {0, 0, neck}, HullRadius()),
             RoundSection({0, 0, neck}, {0, 0, fore}, kNeckRadius)});
    return mesh.Finish();
}

}  // namespace meshmaker
