// The service module's constants, each table in the order the module creates
// what it describes. Vectors are (x, y, z) in the vessel frame.
#pragma once

#include <Orbitersdk.h>

#include <cstddef>

#include "module_framework.h"

namespace dravek {

// ---------------------------------------------------------------------------
// Body

// Defined in the module's own order, with the docks, the tank, the thrusters,
// the mesh and the animations in between.
constexpr kyr2::VesselBody kBody{
    12.22,                                           // size, m
    19050,                                           // empty mass, kg
    {0, 5.8, 42.1},                                  // camera offset, m
    {{0, -2, 10}, {-1.5, -2, -10}, {1.5, -2, -10}},  // touchdown points, m
    {11.5, 11.5, 11.5},                              // rotational drag
    {0.09, 0.09, 2.0, 1.4},                          // drag coefficients: +z, -z, x, y
    {37.62, 37.42, 12.09},                           // cross sections, m^2
    {10.82, 10.91, 1.56},                            // principal moments of inertia, m^2
    4,                                               // navigation radios
};

constexpr kyr2::DockRow kDocks[] = {
    {{0.005, -0.002, 5.809}, {0, 0, 1}, {0, -1, 0}},   // 0: front end
    {{0.003, -0.002, -5.82}, {0, 0, -1}, {0, -1, 0}},  // 1: rear end
    {{0.008, -1.058, 4.845}, {0, -1, 0}, {0, 0, -1}},  // 2: lower side, near the front
    {{0.008, 1.058, 4.851}, {0, 1, 0}, {0, 0, 1}},     // 3: upper side, near the front
};

constexpr double kPropellantMaxMass = 2232;    // kg
constexpr double kPropellantInitialMass = -1;  // the host's default: a full tank
constexpr double kPropellantEfficiency = 1.0;

constexpr const char* kMeshName = "Kyr2_93\\Dravek";

// ---------------------------------------------------------------------------
// Propulsion: every thruster draws on the one tank.

constexpr double kIsp = 2992.05;         // m/s
constexpr double kIspRef = 0;            // m/s at the reference pressure
constexpr double kPressureRef = 101400;  // Pa

struct ThrusterRow {
    VECTOR3 pos;       // m, where the force acts
    VECTOR3 dir;       // direction of the force on the module
    double maxThrust;  // N
};

// Numbered from 1 in this order; the group and plume tables name them so.
constexpr ThrusterRow kThrusters[] = {
    {{0, 0, 0}, {0, 0, 1}, 5880},   // 1 main engine
    {{0, 0, 0}, {0, 0, -1}, 822},   // 2 retro engine
    {{0, 0, 1}, {0, 1, 0}, 822},    // 3 pitch and vertical
    {{0, 0, -1}, {0, -1, 0}, 822},  // 4
    {{0, 0, 1}, {0, -1, 0}, 822},   // 5
    {{0, 0, -1}, {0, 1, 0}, 822},   // 6
    {{0, 0, 1}, {-1, 0, 0}, 822},   // 7 yaw and lateral
    {{0, 0, -1}, {1, 0, 0}, 822},   // 8
    {{0, 0, 1}, {1, 0, 0}, 822},    // 9
    {{0, 0, -1}, {-1, 0, 0}, 822},  // 10
    {{0, 0, 1}, {-1, 0, 0}, 822},   // 11
    {{0, 0, -1}, {-1, 0, 0}, 822},  // 12
    {{0, 0, 1}, {1, 0, 0}, 822},    // 13
    {{0, 0, -1}, {1, 0, 0}, 822},   // 14
    {{1, 0, 0}, {0, 1, 0}, 822},    // 15 roll
    {{-1, 0, 0}, {0, -1, 0}, 822},  // 16
    {{-1, 0, 0}, {0, 1, 0}, 822},   // 17
    {{1, 0, 0}, {0, -1, 0}, 822},   // 18
    {{0, 0, 0}, {0, 0, 1}, 822},    // 19 fore and aft
    {{0, 0, 0}, {0, 0, -1}, 822},   // 20
};
constexpr std::size_t kThrusterCount = sizeof kThrusters / sizeof kThrusters[0];

struct ThrusterGroupRow {
    THGROUP_TYPE type;
    int thrusters[2];  // thruster numbers, in this order
    int count;
};

// Numbered from 1 in this order.
constexpr ThrusterGroupRow kThrusterGroups[] = {
    {THGROUP_MAIN, {1}, 1},                // 1
    {THGROUP_RETRO, {2}, 1},               // 2
    {THGROUP_ATT_PITCHUP, {3, 4}, 2},      // 3
    {THGROUP_ATT_PITCHDOWN, {5, 6}, 2},    // 4
    {THGROUP_ATT_UP, {3, 6}, 2},           // 5
    {THGROUP_ATT_DOWN, {5, 4}, 2},         // 6
    {THGROUP_ATT_YAWLEFT, {7, 8}, 2},      // 7
    {THGROUP_ATT_YAWRIGHT, {9, 10}, 2},    // 8
    {THGROUP_ATT_LEFT, {11, 12}, 2},       // 9
    {THGROUP_ATT_RIGHT, {13, 14}, 2},      // 10
    {THGROUP_ATT_BANKLEFT, {15, 16}, 2},   // 11
    {THGROUP_ATT_BANKRIGHT, {17, 18}, 2},  // 12
    {THGROUP_ATT_FORWARD, {19}, 1},        // 13
    {THGROUP_ATT_BACK, {20}, 1},           // 14
};

// Module: the texture the module registers ("Exhaust_atsmb"); Default: the host's own.
enum class PlumeTexture { Module, Default };

struct ExhaustRow {
    int thruster;   // thruster number
    double length;  // length scale
    double width;   // width scale
    VECTOR3 pos;    // m, the nozzle
    VECTOR3 dir;    // away from the module, passed as written
    PlumeTexture texture;
};

constexpr PlumeTexture kModule = PlumeTexture::Module;
constexpr PlumeTexture kDefault = PlumeTexture::Default;

// Numbered from 1 in this order.
constexpr ExhaustRow kExhausts[] = {
    {1, 1.6, 0.08, {-0.825, 1.017, -5.704}, {0, 0, -1}, kModule},      // 1
    {1, 1.6, 0.08, {0.83, -1.029, -5.704}, {0, 0, -1}, kModule},       // 2
    {2, 1.0, 0.05, {0.002, -1.924, -4.646}, {0, -0.3, 1}, kModule},    // 3
    {2, 1.0, 0.05, {0.002, 1.927, -4.646}, {0, 0.3, 1}, kModule},      // 4
    {4, 0.6, 0.04, {-0.112, 1.946, -5.338}, {0, 1, 0}, kModule},       // 5
    {4, 0.6, 0.04, {-0.005, 1.946, -5.338}, {0, 1, 0}, kModule},       // 6
    {4, 0.6, 0.04, {0.123, 1.946, -5.338}, {0, 1, 0}, kModule},        // 7
    {4, 0.6, 0.04, {-0.112, 1.946, -5.52}, {0, 1, 0}, kModule},        // 8
    {4, 0.6, 0.04, {-0.005, 1.946, -5.52}, {0, 1, 0}, kModule},        // 9
    {4, 0.6, 0.04, {0.123, 1.946, -5.52}, {0, 1, 0}, kModule},         // 10
    {6, 0.6, 0.04, {-0.112, -1.949, -5.338}, {0, -1, 0}, kModule},     // 11
    {6, 0.6, 0.04, {-0.005, -1.949, -5.338}, {0, -1, 0}, kModule},     // 12
    {6, 0.6, 0.04, {0.123, -1.949, -5.338}, {0, -1, 0}, kModule},      // 13
    {6, 0.6, 0.04, {-0.112, -1.949, -5.52}, {0, -1, 0}, kModule},      // 14
    {6, 0.6, 0.04, {-0.005, -1.949, -5.52}, {0, -1, 0}, kModule},      // 15
    {6, 0.6, 0.04, {0.123, -1.949, -5.52}, {0, -1, 0}, kModule},       // 16
    {8, 0.6, 0.04, {-0.186, -1.888, -5.066}, {-1, 0, 0}, kDefault},    // 17
    {8, 0.6, 0.04, {-0.186, 1.897, -4.986}, {-1, 0, 0}, kDefault},     // 18
    {10, 0.6, 0.04, {0.192, -1.888, -4.986}, {1, 0, 0}, kDefault},     // 19
    {10, 0.6, 0.04, {0.192, 1.897, -5.066}, {1, 0, 0}, kDefault},      // 20
    {14, 0.6, 0.04, {-0.186, -1.888, -5.066}, {-1, 0, 0}, kDefault},   // 21
    {14, 0.6, 0.04, {-0.186, 1.897, -4.986}, {-1, 0, 0}, kDefault},    // 22
    {12, 0.6, 0.04, {0.192, -1.888, -4.986}, {1, 0, 0}, kDefault},     // 23
    {12, 0.6, 0.04, {0.192, 1.897, -5.066}, {1, 0, 0}, kDefault},      // 24
    {14, 0.6, 0.04, {-0.186, -1.888, -4.884}, {-1, 0, 0}, kDefault},   // 25
    {14, 0.6, 0.04, {-0.186, 1.897, -4.807}, {-1, 0, 0}, kDefault},    // 26
    {12, 0.6, 0.04, {0.192, 1.897, -4.884}, {1, 0, 0}, kDefault},      // 27
    {12, 0.6, 0.04, {0.192, -1.888, -4.807}, {1, 0, 0}, kDefault},     // 28
    {15, 0.6, 0.04, {-0.186, -1.888, -5.066}, {-1, 0, 0}, kDefault},   // 29
    {15, 0.6, 0.04, {-0.186, -1.888, -4.884}, {-1, 0, 0}, kDefault},   // 30
    {15, 0.6, 0.04, {0.192, 1.897, -5.066}, {1, 0, 0}, kDefault},      // 31
    {15, 0.6, 0.04, {0.192, 1.897, -4.884}, {1, 0, 0}, kDefault},      // 32
    {17, 0.6, 0.04, {0.192, -1.888, -4.986}, {1, 0, 0}, kDefault},     // 33
    {17, 0.6, 0.04, {0.192, -1.888, -4.807}, {1, 0, 0}, kDefault},     // 34
    {17, 0.6, 0.04, {-0.186, 1.897, -4.986}, {-1, 0, 0}, kDefault},    // 35
    {17, 0.6, 0.04, {-0.186, 1.897, -4.807}, {-1, 0, 0}, kDefault},    // 36
    {19, 1.0, 0.06, {-0.825, 1.017, -5.704}, {0, 0, -1}, kDefault},    // 37
    {19, 1.0, 0.06, {0.83, -1.029, -5.704}, {0, 0, -1}, kDefault},     // 38
    {20, 0.7, 0.04, {0.002, -1.924, -4.646}, {0, -0.3, 1}, kDefault},  // 39
    {20, 0.7, 0.04, {0.002, 1.927, -4.646}, {0, 0.3, 1}, kDefault},    // 40
};

// Rows of the three tables above, first to last (numbered from 1), that one
// definition block creates: its thrusters, then its groups, then its plumes.
struct Rows {
    int first, last;
};
struct DefinitionBlock {
    Rows thrusters, groups, plumes;
};

// The engines interleave: thruster 1, group 1, thruster 2, group 2, then the plumes.
constexpr DefinitionBlock kEngineBlock{{1, 2}, {1, 2}, {1, 4}};
constexpr DefinitionBlock kReactionControlBlocks[] = {
    {{3, 6}, {3, 6}, {5, 16}},       // pitch and vertical
    {{7, 14}, {7, 10}, {17, 28}},    // yaw and lateral
    {{15, 18}, {11, 12}, {29, 36}},  // roll
    {{19, 20}, {13, 14}, {37, 40}},  // fore and aft
};

// ---------------------------------------------------------------------------
// Animations, all on mesh 0

constexpr UINT kMesh = 0;

using kyr2::Groups;
using kyr2::kNoParent;

constexpr UINT kAntennaGroups[] = {161, 159, 160, 7};
constexpr UINT kPanel1Groups[] = {19, 145, 146};
constexpr UINT kPanel2Groups[] = {17, 144, 143};
constexpr UINT kPanel3Groups[] = {16, 142, 141};
constexpr UINT kPanel4Groups[] = {15, 140, 139};
constexpr UINT kPanel5Groups[] = {14, 138, 137, 152};
constexpr UINT kPanel6Groups[] = {13, 136, 135};
constexpr UINT kPanel7Groups[] = {11, 133, 134};
constexpr UINT kPanel8Groups[] = {10, 131, 132};
constexpr UINT kPanel9Groups[] = {9, 129, 130};
constexpr UINT kPanel10Groups[] = {8, 127, 128, 151};
constexpr UINT kArrayGroups[] = {19,  145, 146, 17,  144, 143, 16,  142, 141, 15,  140,
                                 139, 14,  138, 137, 152, 13,  136, 135, 11,  133, 134,
                                 10,  131, 132, 9,   129, 130, 8,   127, 128, 151};

// The entries of `components`, in creation order, each over the state range 0 to 1.
constexpr kyr2::RotationRow kComponents[] = {
    {Groups(kAntennaGroups), {0, 1.482, -5.9}, {0, 0, 1}, 135, 0, 1, kNoParent},        // 0 antenna
    {Groups(kPanel1Groups), {1.311, -0.026, 1.684}, {0, 0, 1}, 90, 0, 1, kNoParent},    // 1 +x wing
    {Groups(kPanel2Groups), {1.352, -1.383, 1.684}, {0, 0, 1}, -180, 0, 1, 1},          // 2
    {Groups(kPanel3Groups), {1.391, 0.982, 1.684}, {0, 0, 1}, 180, 0, 1, 2},            // 3
    {Groups(kPanel4Groups), {1.432, -1.553, 1.684}, {0, 0, 1}, -180, 0, 1, 3},          // 4
    {Groups(kPanel5Groups), {1.476, 1.233, 1.684}, {0, 0, 1}, 180, 0, 1, 4},            // 5
    {Groups(kPanel6Groups), {-1.307, -0.025, 1.684}, {0, 0, 1}, -90, 0, 1, kNoParent},  // 6 -x wing
    {Groups(kPanel7Groups), {-1.348, -1.382, 1.684}, {0, 0, 1}, 180, 0, 1, 6},          // 7
    {Groups(kPanel8Groups), {-1.388, 0.983, 1.684}, {0, 0, 1}, -180, 0, 1, 7},          // 8
    {Groups(kPanel9Groups), {-1.428, -1.553, 1.684}, {0, 0, 1}, 180, 0, 1, 8},          // 9
    {Groups(kPanel10Groups), {-1.471, 1.234, 1.684}, {0, 0, 1}, -180, 0, 1, 9},         // 10
    // 11: both arrays' rotation
    {Groups(kArrayGroups), {0, 0, 1.806}, {1, 0, 0}, 360, 0, 1, kNoParent},
};
constexpr std::size_t kComponentCount = sizeof kComponents / sizeof kComponents[0];

// Rows [first, end) of kComponents that make up one animation.
constexpr double kAnimationInitialState = 0.0;
constexpr kyr2::RowRange kAntennaRows{0, 1};
constexpr kyr2::RowRange kArrayRows{1, 11};
constexpr kyr2::RowRange kRotationRows{11, 12};

// ---------------------------------------------------------------------------
// Mechanisms and Sun tracking

constexpr double kAntennaRate = 0.125;  // progress per s
constexpr double kArrayRate = 0.067;    // progress per s
// The arrays turn about x; angle 0 has the Sun along +y, a quarter turn along +z.
constexpr kyr2::TrackerParameters kArrayRotation{
    {kyr2::Axis::X, kyr2::Axis::Y, kyr2::Axis::Z},  // tracking, reference, sign axes
    0.04,                                           // turns per s
    0.0,                                            // rest, turns: the arrays fold only here
};

}  // namespace dravek
