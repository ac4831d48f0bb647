// The platform right section's constants, each table in the order the
// section creates what it describes. Vectors are (x, y, z) in the vessel frame.
#pragma once

#include <Orbitersdk.h>

#include <cstddef>

#include "module_framework.h"

namespace tav_r1 {

// ---------------------------------------------------------------------------
// Body

constexpr kyr2::VesselBody kBody{
    9.83,                                                 // size, m
    4147,                                                 // empty mass, kg
    {0, 0, 0},                                            // camera offset, m
    {{0, -1.85, 10}, {-5, -1.85, -10}, {5, -1.85, -10}},  // touchdown points, m
    {16, 16, 16},                                         // rotational drag
    {0.09, 0.09, 2, 1.4},                                 // drag coefficients: +z, -z, x, y
    {55.84, 21.08, 22.07},                                // cross sections, m^2
    {9.89, 11.01, 15.48},                                 // principal moments of inertia, m^2
    4,                                                    // navigation radios
};

constexpr kyr2::DockRow kDocks[] = {
    {{4.262, 0, 0}, {1, 0, 0}, {0, 0, 1}},    // 0: +x end
    {{-4.262, 0, 0}, {-1, 0, 0}, {0, 0, 1}},  // 1: -x end
};

constexpr const char* kMeshName = "Kyr2_93\\TAV-R1";

// ---------------------------------------------------------------------------
// Animations, both on mesh 0, created in the state the mesh is modelled in:
// radiators unfolded and at home.

constexpr UINT kMesh = 0;
constexpr double kDeployInitialState = 1.0;
constexpr double kRotationInitialState = 0.5;

constexpr UINT kBaseGroups[] = {77, 163, 151, 164};
constexpr UINT kPanel150[] = {150};
constexpr UINT kPanel149[] = {149};
constexpr UINT kPanel148[] = {148};
constexpr UINT kPanel152[] = {152};
constexpr UINT kPanel153[] = {153};
constexpr UINT kPanel147[] = {147};
constexpr UINT kRotatingGroups[] = {148, 149, 150, 152, 153, 147, 77, 151};

using kyr2::Groups;
using kyr2::kNoParent;

// The slots of `components` (component number - 1), in creation order.
constexpr kyr2::RotationRow kComponents[] = {
    {Groups(kBaseGroups), {-3.463, 0, 1.192}, {0, 1, 0}, -90, 0, 0.2, kNoParent},  // 1 base
    {Groups(kPanel150), {-3.77, -0.6, 0}, {0, 0, 1}, -180, 0.2, 1, 0},  // 2 chain towards -y
    {Groups(kPanel149), {-3.83, -1.8, 0}, {0, 0, 1}, 180, 0.2, 1, 1},   // 3
    {Groups(kPanel148), {-3.77, -3, 0}, {0, 0, 1}, -180, 0.2, 1, 2},    // 4
    {Groups(kPanel152), {-3.83, 0.6, 0}, {0, 0, 1}, -180, 0.2, 1, 0},   // 5 chain towards +y
    {Groups(kPanel153), {-3.77, 1.8, 0}, {0, 0, 1}, 180, 0.2, 1, 4},    // 6
    {Groups(kPanel147), {-3.83, 3, 0}, {0, 0, 1}, -180, 0.2, 1, 5},     // 7
    {Groups(kRotatingGroups), {-3.8, 0, 2.268}, {0, 0, -1}, 360, 0, 1, kNoParent},  // 8 rotation
};
constexpr std::size_t kComponentCount = sizeof kComponents / sizeof kComponents[0];

// Rows [first, end) of kComponents that make up one animation.
constexpr kyr2::RowRange kDeployRows{0, 7};
constexpr kyr2::RowRange kRotationRows{7, 8};

// ---------------------------------------------------------------------------
// Mechanism and Sun tracking

constexpr double kDeployRate = 0.04;  // progress per s
// The radiators turn about z; angle 0 has the Sun along +y, a quarter turn along +x.
constexpr kyr2::TrackerParameters kRadiatorRotation{
    {kyr2::Axis::Z, kyr2::Axis::Y, kyr2::Axis::X},  // tracking, reference, sign axes
    0.01,                                           // turns per s
    kRotationInitialState,                          // rest, turns: the radiators fold only here
};

}  // namespace tav_r1
