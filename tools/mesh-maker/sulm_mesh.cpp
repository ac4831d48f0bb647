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

using namespace sulm_tables;

const kyr2::RotationRow& kAntennaUpper = kAntennaComponents[0];
const kyr2::RotationRow& kAntennaLower = kAntennaComponents[1];

// Hull radius: the antenna's hinges lie on its skin.
double HullRadius() {
    return std::fabs(kAntennaUpper.ref.y);
}

// Stowed, a boom lies on the skin from its hinge back towards the middle of the module.
void AddAntennaBoom(MeshBuilder& mesh, const kyr2::RotationRow& turn, const std::string& label) {
    const VECTOR3 out = Unit({0, turn.ref.y, 0});
    const VECTOR3 from = turn.ref + out * kBoomHalf;
    AddBar(mesh.Claim(turn.groups.groups[0], label, Material::Foil), from,
           from + VECTOR3{0, 0, -kAntennaBoom}, out, kBoomHalf);
}

// A hatch leaf on the side its shift takes it out to, cut into strips across y.
void AddHatch(MeshBuilder& mesh, const SlideRow& slide, const kyr2::RotationRow& turn,
              const std::string& label) {
    const VECTOR3 out = Unit(slide.shift);
    const double r = HullRadius();
    const UINT strips = slide.groups.count;
    for (UINT s = 0; s < strips; ++s) {
        const double y0 = -kHatchHalfHeight + 2 * kHatchHalfHeight * s / strips;
        const double y1 = -kHatchHalfHeight + 2 * kHatchHalfHeight * (s + 1) / strips;
        AddBox(mesh.Claim(slide.groups.groups[s], label + " strip " + std::to_string(s + 1),
                          Material::Dock),
               {out.x * r, y0, turn.ref.z - kHatchHalfLength},
               {out.x * (r + kHatchThickness), y1, turn.ref.z + kHatchHalfLength}, out);
    }
}

}  // namespace

Mesh SulmMesh() {
    MeshBuilder mesh(kGroupCount);
    AddAntennaBoom(mesh, kAntennaUpper, "upper antenna");
    AddAntennaBoom(mesh, kAntennaLower, "lower antenna");
    AddHatch(mesh, kHatchSlides[0], kHatchTurns[0], "+x hatch");
    AddHatch(mesh, kHatchSlides[1], kHatchTurns[1], "-x hatch");
    std::vector<HullPiece> pieces = Collars(kDocks);
    const double aft = kDocks[0].pos.z + kCollarDepth, fore = kDocks[1].pos.z - kCollarDepth;
    const double neck = kAntennaUpper.ref.z;
    AddHull(mesh, pieces,
            {RoundSection({0, 0, aft}, {0, 0, neck}, HullRadius()),
             RoundSection({0, 0, neck}, {0, 0, fore}, kNeckRadius)});
    return mesh.Finish();
}

}  // namespace meshmaker
