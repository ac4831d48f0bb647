// Orientation and spin as the simulator reads, turns and writes them: the
// matrix of AROT, the angles a save gives back, the sense of VROT, and the
// coupling of the rates by Euler's equations.
#include <cmath>
#include <sstream>

#include "host_fixture.h"
#include "view_checks.h"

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

// The three numbers of the vessel's line `key` in a saved scenario.
VECTOR3 SavedAngles(const std::string& saved, const std::string& vessel, const char* key) {
    const std::string tag = std::string("  ") + key + " ";
    const size_t at = saved.find(tag, saved.find(vessel + ":"));
    std::istringstream line(saved.substr(at + tag.size()));
    VECTOR3 angles{};
    line >> angles.x >> angles.y >> angles.z;
    return angles;
}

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
        ExpectMatrixNear(r, expected, 1e-15);
        EXPECT_NEAR(r.m13, -std::sin(c.arot.y * RAD), 1e-15);

        const VECTOR3 angles = SavedAngles(sim().SaveText(), "A", "AROT");
        EXPECT_NEAR(angles.x, c.saved.x, 1e-6);
        EXPECT_NEAR(angles.y, c.saved.y, 1e-6);
        EXPECT_NEAR(angles.z, c.saved.z, 1e-6);
    }
}

// Just short of the pole the roll is still told apart from the yaw.
TEST_F(OrientationTest, AnglesNextToThePoleKeepTheRoll) {
    ASSERT_TRUE(LoadShips("A:HostTest\nEND\n"));
    VESSEL* a = View("A").iface;
    const double cb = 1e-12, ca = std::cos(30 * RAD), sa = std::sin(30 * RAD);
    a->SetRotationMatrix(_M(cb, 0, -1, sa, ca, sa * cb, ca, -sa, ca * cb));
    VESSELSTATUS status{};
    a->GetStatus(status);
    ExpectVectorNear(status.arot, _V(30 * RAD, PI / 2, 0), 1e-9, "angles");
}

// VROT held for 10 s, as the simulator ran it: each spin about one axis
// turns the vessel by 20 degrees about that axis and keeps its rate.
TEST_F(OrientationTest, VrotTurnsTheVesselAsInTheSimulator) {
    ASSERT_TRUE(
        LoadShips("X:HostTest\n  VROT 2 0 0\nEND\nY:HostTest\n  VROT 0 2 0\nEND\n"
                  "Z:HostTest\n  VROT 0 0 2\nEND\n"));
    for (int step = 0; step < 200; ++step) sim().Step(0.05);
    const std::string saved = sim().SaveText();
    const struct {
        const char* vessel;
        VECTOR3 arot, vrot;
    } expected[] = {
        {"X", {20, 0, 0}, {2, 0, 0}}, {"Y", {0, 20, 0}, {0, 2, 0}}, {"Z", {0, 0, 20}, {0, 0, 2}}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.vessel);
        const VECTOR3 arot = SavedAngles(saved, e.vessel, "AROT");
        const VECTOR3 vrot = SavedAngles(saved, e.vessel, "VROT");
        EXPECT_NEAR(length(arot - e.arot), 0, 1e-6);
        EXPECT_NEAR(length(vrot - e.vrot), 0, 1e-12);
    }
}

// The test vessel's moments (2, 2, 1) make it a symmetric top: without torque
// the rates about x and y turn at w_z / 2 about z (in the simulator's sense of
// w), and w_z and the spin's size stay as they are.
TEST_F(OrientationTest, UnequalMomentsCoupleTheRatesByEulersEquations) {
    ASSERT_TRUE(LoadShips("A:HostTest\n  VROT 3 0 40\nEND\n"));
    const double t = 12;
    for (int step = 0; step < 240; ++step) sim().Step(0.05);
    const VECTOR3 w = View("A").angularVel;
    const double w0 = 3 * RAD, wz = 40 * RAD;
    EXPECT_NEAR(w.x, w0 * std::cos(wz * t / 2), 1e-9);
    EXPECT_NEAR(w.y, w0 * std::sin(wz * t / 2), 1e-9);
    EXPECT_NEAR(w.z, wz, 1e-15);
}

// A tumbling vessel's matrix stays a rotation over a long run: its columns of
// length 1 and at right angles to the last bits, and its save the same to the
// byte on every run.
TEST_F(OrientationTest, ATumblingVesselStaysARotationOverALongRun) {
    ASSERT_TRUE(LoadShipsInFreeSpace("A:HostTest\n  VROT 3 7 40\n  QUIET\nEND\n"));
    for (int step = 0; step < 20000; ++step) sim().Step(0.05);
    const MATRIX3 r = View("A").rotation;
    const VECTOR3 columns[] = {{r.m11, r.m21, r.m31}, {r.m12, r.m22, r.m32}, {r.m13, r.m23, r.m33}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(dotp(columns[i], columns[j]), i == j ? 1 : 0, 1e-15) << i << " " << j;
        }
    }
    EXPECT_NEAR(dotp(crossp(columns[0], columns[1]), columns[2]), 1, 1e-15);
    const std::string saved = sim().SaveText();
    EXPECT_NE(saved.find("  AROT 40.350414 -8.460472 -3.633860\n  VROT -0.4249 -7.6039 40.0000\n"),
              std::string::npos)
        << saved;
}

}  // namespace
}  // namespace kyr2test
