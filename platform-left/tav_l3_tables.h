// Constants of the platform's left section, in the order it uses them.
#pragma once

#include <Orbitersdk.h>

#include "module_framework.h"

namespace tav_l3 {

// Physical capabilities.
inline constexpr double kSize = 9.57;                // m
inline constexpr double kEmptyMass = 2263;           // kg
inline constexpr VECTOR3 kCameraOffset = {0, 0, 0};  // m
inline constexpr VECTOR3 kTouchdownPoints[3] = {     // m
    {0, -1.2, 10},
    {-5, -1.2, -10},
    {5, -1.2, -10}};
inline constexpr VECTOR3 kRotDrag = {16, 16, 16};
inline constexpr double kCW[4] = {0.09, 0.09, 2, 1.4};          // drag coefficients: +z, -z, x, y
inline constexpr VECTOR3 kCrossSections = {4.5, 20.91, 20.52};  // m^2
inline constexpr VECTOR3 kPMI = {3.74, 1.0, 3.76};              // m^2
inline constexpr DWORD kNavRadios = 4;

// Docking ports, in creation order: the forward port, then the side ports
// for turbine units facing +z and -z. They stay put while the node turns.
struct DockPort {
    VECTOR3 pos;  // m
    VECTOR3 dir;  // approach direction
    VECTOR3 rot;  // longitudinal rotation
};
enum DockIndex { kForwardPort, kSidePortPlusZ, kSidePortMinusZ, kDockCount };
inline constexpr DockPort kDocks[kDockCount] = {
    {{3.4816, 0, 0}, {1, 0, 0}, {0, 0, -1}},
    {{-5.28, 0, 0.676}, {0, 0, 1}, {1, 0, 0}},
    {{-5.28, 0, -0.676}, {0, 0, -1}, {-1, 0, 0}},
};

inline constexpr const char* kMeshName = "Kyr2_93\\TAV-L3";

// The node: mesh groups of mesh 0 that turn about the section's x axis to
// face the Sun. At the rest angle the node stands as the mesh models it.
inline UINT kNodeGroups[] = {131, 132, 134, 135, 121};
inline constexpr VECTOR3 kNodePivot = {-5.296, 0, 0};  // m, mesh frame
inline constexpr VECTOR3 kNodeAxis = {1, 0, 0};
inline constexpr double kNodeAngle = 360;      // degrees over animation states 0 .. 1
inline constexpr double kNodeRestAngle = 0.5;  // fraction of a turn
inline constexpr double kNodeRate = 0.01;      // turns per second (3.6 degrees per second)
// The node's angle about x, measured from +y towards +z.
inline constexpr kyr2::TrackingAxes kNodeAxes = {kyr2::Axis::X, kyr2::Axis::Y, kyr2::Axis::Z};

inline constexpr double kFoldRate = 0.07;  // fold progress per second

// Scenario keys, in the order a line is tested against them.
inline constexpr const char* kDeployKey = "DEPLOY";
inline constexpr const char* kNodeAngleKey = "DOCKROTATE";

// Turbine units at the side ports are recognised by this class name, over its
// length and without regard to case, and told to open or close.
inline constexpr const char* kTurbineUnitClass = "Kyr2_93/KVRU";
inline constexpr int kOpenCommand = 0;
inline constexpr int kCloseCommand = 1;

}  // namespace tav_l3
