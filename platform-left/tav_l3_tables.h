// Constants of the platform's left section, in the order it uses them.
#pragma once

#include <Orbitersdk.h>

#include "module_framework.h"

namespace tav_l3 {

// Physical capabilities.
inline constexpr kyr2::VesselBody kBody = {
    9.57,                                              // size, m
    2263,                                              // empty mass, kg
    {0, 0, 0},                                         // camera offset, m
    {{0, -1.2, 10}, {-5, -1.2, -10}, {5, -1.2, -10}},  // touchdown points, m
    {16, 16, 16},                                      // rotational drag
    {0.09, 0.09, 2, 1.4},                              // drag coefficients: +z, -z, x, y
    {4.5, 20.91, 20.52},                               // cross sections, m^2
    {3.74, 1.0, 3.76},                                 // principal moments of inertia, m^2
    4,                                                 // navigation radios
};

// Docking ports, in creation order: the forward port, then the side ports
// for turbine units facing +z and -z. They stay put while the node turns.
enum DockIndex { kForwardPort, kSidePortPlusZ, kSidePortMinusZ, kDockCount };
inline constexpr kyr2::DockRow kDocks[kDockCount] = {
    {{3.4816, 0, 0}, {1, 0, 0}, {0, 0, -1}},
    {{-5.28, 0, 0.676}, {0, 0, 1}, {1, 0, 0}},
    {{-5.28, 0, -0.676}, {0, 0, -1}, {-1, 0, 0}},
};

inline constexpr const char* kMeshName = "Kyr2_93\\TAV-L3";

// The node: mesh groups of mesh 0 that turn about the section's x axis to
// face the Sun. At the rest angle the node stands as the mesh models it.
inline constexpr UINT kNodeGroups[] = {131, 132, 134, 135, 121};
inline constexpr kyr2::RotationRow kComponents[] = {
    // groups, pivot (m, mesh frame), axis, degrees over states 0 .. 1
    {kyr2::Groups(kNodeGroups), {-5.296, 0, 0}, {1, 0, 0}, 360, 0, 1, kyr2::kNoParent},
};
inline constexpr kyr2::RowRange kNodeRows = {0, 1};
// The node's angle about x, measured from +y towards +z.
inline constexpr kyr2::TrackerParameters kNodeRotation = {
    {kyr2::Axis::X, kyr2::Axis::Y, kyr2::Axis::Z},  // tracking, reference, sign axes
    0.01,                                           // turns per second (3.6 degrees per second)
    0.5,                                            // rest, turns: the node folds only here
};

inline constexpr double kFoldRate = 0.07;  // fold progress per second

// Scenario keys, in the order a line is tested against them.
inline constexpr const char* kDeployKey = "DEPLOY";
inline constexpr const char* kNodeAngleKey = "DOCKROTATE";

// Turbine units at the side ports are recognised by this class name, over its
// length and without regard to case, and told to open or close.
inline constexpr const char* kTurbineUnitClass = "Kyr2_93/KVRU";

}  // namespace tav_l3
