// Orientation as the simulator reads and writes it: the matrix of AROT and
// the angles a save gives back.
#include <cmath>
#include <sstream>

#include "host_fixture.h"

namespace kyr2test {
namespace {

class OrientationTest : public HostFixture {};

// The simulator's matrix for AROT a b c: Rx(a) Ry(b) Rz(c) with m13 = -sin b.
MATRIX3 SimulatorMatrix(double a, double b, double c) {
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const double cc = std::cos(c), sc = std::sin(c);
    return mul(mul(_M(1, 0, 0, 0, ca, sa, 0, -sa, ca), _M(cb, 0, -sb, 0, 1, 0, sb, 0, cb)),
               _M(cc, sc, 0, -sc, cc, 0, 0, 0, 1));
}

void ExpectSameMatrix(const MATRIX3& a, const MATRIX3& b, double tolerance) {
    const double pairs[][2] = {{a.m11, b.m11}, {a.m12, b.m12}, {a.m13, b.m13},
                               {a.m21, b.m21}, {a.m22, b.m22}, {a.m23, b.m23},
                               {a.m31, b.m31}, {a.m32, b.m32}, {a.m33, b.m33}};
    for (const auto& pair : pairs) EXPECT_NEAR(pair[0], pair[1], tolerance);
}

// The AROT values measured in the simulator, and the angles it saved for them.
const struct {
    VECTOR3 arot, saved;  // degrees
} kOrientations[] = {
    {{0, 30, 0}, {0, 30, 0}},
    {{30, 40, 50}, {30, 40, 50}},
    {{-120, -25, 160}, {-120, -25, 160}},
    {{10, -70, 200}, {10, -70, -160}},
    {{180, 0, 0}, {180, 0, 0}},
};

TEST_F(OrientationTest, ArotGivesTheSimulatorsMatrixAndSavesBackAsItDoes) {
    for (const auto& c : kOrientations) {
        std::ostringstream block;
        block << "A:HostTest\n  AROT " << c.arot.x << " " << c.arot.y << " " << c.arot.z
              << "\nEND\n";
        SCOPED_TRACE(block.str());
        End();
        ASSERT_TRUE(LoadShips(block.str()));
        const MATRIX3 r = View("A").rotation;
        const MATRIX3 expected = SimulatorMatrix(c.arot.x * RAD, c.arot.y * RAD, c.arot.z * RAD);
        ExpectSameMatrix(r, expected, 1e-15);
        EXPECT_NEAR(r.m13, -std::sin(c.arot.y * RAD), 1e-15);

        const std::string saved = sim().SaveText();
        std::istringstream line(saved.substr(saved.find("  AROT ") + 7));
        VECTOR3 angles{};
        line >> angles.x >> angles.y >> angles.z;
        EXPECT_NEAR(angles.x, c.saved.x, 1e-6);
        EXPECT_NEAR(angles.y, c.saved.y, 1e-6);
        EXPECT_NEAR(angles.z, c.saved.z, 1e-6);
    }
}

}  // namespace
}  // namespace kyr2test
