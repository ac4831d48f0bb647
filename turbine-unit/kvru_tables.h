// Constants of the solar turbine unit, in the order it uses them.
#pragma once

#include <Orbitersdk.h>

#include <cstddef>
#include <iterator>

#include "module_framework.h"

namespace kvru {

// Physical capabilities.
inline constexpr double kSize = 12.24;               // m
inline constexpr double kEmptyMass = 2188;           // kg
inline constexpr VECTOR3 kCameraOffset = {0, 0, 0};  // m
inline constexpr VECTOR3 kTouchdownPoints[3] = {     // m
    {0, -0.7, 10},
    {-5, -0.7, -10},
    {5, -0.7, -10}};
inline constexpr VECTOR3 kRotDrag = {13.5, 13.5, 13.5};
inline constexpr double kCW[4] = {0.09, 0.09, 2, 1.4};            // drag coefficients: +z, -z, x, y
inline constexpr VECTOR3 kCrossSections = {13.69, 12.34, 72.14};  // m^2
inline constexpr VECTOR3 kPMI = {55.75, 38.08, 77.17};            // m^2
inline constexpr DWORD kNavRadios = 4;

// The only docking port; it does not move with the gimbal.
inline constexpr VECTOR3 kDockPos = {-5.28, 0, 0.676};  // m
inline constexpr VECTOR3 kDockDir = {0, 0, -1};         // approach direction
inline constexpr VECTOR3 kDockRot = {-1, 0, 0};         // longitudinal rotation

inline constexpr const char* kMeshName = "Kyr2_93\\KVRU";

// Gimbal home and the unfolded concentrator: the states the mesh models and
// the animations start at.
inline constexpr double kHomeAngle1 = 0.0;  // axis 1, fraction of a full turn
inline constexpr double kHomeAngle2 = 0.5;  // axis 2, fraction of half a turn
inline constexpr double kUnfolded = 1.0;    // deploy progress

inline constexpr double kAxis1Rate = 0.01;   // turns per second (3.6 degrees per second)
inline constexpr double kAxis2Rate = 0.02;   // half turns per second (3.6 degrees per second)
inline constexpr double kDeployRate = 0.07;  // deploy progress per second
// Axis 1 turns about x, its angle measured from +y towards +z; axis 2 is the
// Sun's angle from +x.
inline constexpr kyr2::TrackingAxes kGimbalAxes = {kyr2::Axis::X, kyr2::Axis::Y, kyr2::Axis::Z};

// Scenario keys, in the order a line is tested against them: the deploy
// line first, then the gimbal angles.
inline constexpr const char* kDeployKey = "DEPLOY";
inline constexpr const char* kAxis1Key = "SPROTATE_1";
inline constexpr const char* kAxis2Key = "SPROTATE_2";

// Commands from the platform section.
inline constexpr int kOpenCommand = 0;
inline constexpr int kCloseCommand = 1;

// Mesh groups of mesh 0 that the components move.
inline UINT kBodyGroups[] = {76, 45, 43, 40, 5,  38, 7,  37, 34, 10, 11, 32, 13, 14, 28,
                             51, 24, 20, 19, 18, 21, 22, 23, 17, 25, 16, 27, 15, 29, 30,
                             31, 12, 33, 9,  35, 36, 8,  6,  39, 4,  41, 42, 3,  44, 1,
                             46, 47, 48, 49, 50, 26, 52, 53, 55, 0,  77, 56, 2};
inline UINT kFrameGroups[] = {78, 57, 58, 59, 60, 61, 62, 73, 72, 74, 71, 75, 54};
inline UINT kLeaf70[] = {70};
inline UINT kLeaf66[] = {66};
inline UINT kLeaf68[] = {68};
inline UINT kLeaf63[] = {63};
inline UINT kLeaf69[] = {69};
inline UINT kLeaf65[] = {65};
inline UINT kLeaf67[] = {67};
inline UINT kLeaf64[] = {64};

struct GroupList {
    UINT* index;  // null for a component that moves no group itself
    UINT count;
};
template <size_t N>
constexpr GroupList Groups(UINT (&groups)[N]) {
    return {groups, static_cast<UINT>(N)};
}
inline constexpr GroupList kNoGroups = {nullptr, 0};

enum class Animation { Tracking1, Tracking2, Deploy };

// A rotation component of mesh 0. `parent` is the row number (from 1) of the
// component whose motion this one inherits, 0 for none.
struct RotationComponent {
    Animation animation;
    int parent;
    GroupList groups;
    VECTOR3 ref;  // m, mesh frame
    VECTOR3 axis;
    double angle;  // degrees over the state range
    double state0, state1;
};

inline constexpr double kDiagonal = 0.7071067811;

// In creation order: the gimbal's two axes, then the concentrator's main
// frame and its eight leaves (six on carriers that turn about the line
// parallel to y through the centre (-5.28, 0.667, 6.798)).
inline constexpr RotationComponent kComponents[] = {
    // #1 gimbal axis 1: carries everything else
    {Animation::Tracking1, 0, kNoGroups, {-5.28, 0, 0}, {1, 0, 0}, 360, 0, 1},
    // #2 gimbal axis 2: the body
    {Animation::Tracking2, 1, Groups(kBodyGroups), {-5.28, 0, 0}, {0, 0, 1}, 180, 0, 1},
    // #3 main frame
    {Animation::Deploy, 2, Groups(kFrameGroups), {-5.317, 0.5, 6.3}, {1, 0, 0}, -90, 0.5, 1},
    // #4, #5 leaf 70 (+x side)
    {Animation::Deploy, 3, kNoGroups, {-5.28, 0.667, 6.798}, {0, 1, 0}, 45, 0, 0.29},
    {Animation::Deploy,
     4,
     Groups(kLeaf70),
     {-4.93, 0.667, 7.151},
     {kDiagonal, 0, -kDiagonal},
     69,
     0,
     0.25},
    // #6, #7 leaf 66 (+x side)
    {Animation::Deploy, 3, kNoGroups, {-5.28, 0.667, 6.798}, {0, 1, 0}, 90, 0, 0.42},
    {Animation::Deploy, 6, Groups(kLeaf66), {-4.794, 0.667, 6.796}, {0, 0, -1}, 72, 0, 0.375},
    // #8, #9 leaf 68 (+x side)
    {Animation::Deploy, 3, kNoGroups, {-5.28, 0.667, 6.798}, {0, 1, 0}, 135, 0, 0.5},
    {Animation::Deploy,
     8,
     Groups(kLeaf68),
     {-4.977, 0.667, 6.496},
     {-kDiagonal, 0, -kDiagonal},
     75,
     0,
     0.5},
    // #10 leaf 63 (in front of the centre)
    {Animation::Deploy, 3, Groups(kLeaf63), {-5.28, 0.667, 7.291}, {1, 0, 0}, 66, 0, 0.18},
    // #11, #12 leaf 69 (-x side)
    {Animation::Deploy, 3, kNoGroups, {-5.28, 0.667, 6.798}, {0, 1, 0}, 45, 0, 0.29},
    {Animation::Deploy,
     11,
     Groups(kLeaf69),
     {-5.622, 0.667, 6.459},
     {kDiagonal, 0, -kDiagonal},
     -69,
     0,
     0.25},
    // #13, #14 leaf 65 (-x side)
    {Animation::Deploy, 3, kNoGroups, {-5.28, 0.667, 6.798}, {0, 1, 0}, 90, 0, 0.42},
    {Animation::Deploy, 13, Groups(kLeaf65), {-5.777, 0.667, 6.798}, {0, 0, -1}, -72, 0, 0.375},
    // #15, #16 leaf 67 (-x side)
    {Animation::Deploy, 3, kNoGroups, {-5.28, 0.667, 6.798}, {0, 1, 0}, 135, 0, 0.5},
    {Animation::Deploy,
     15,
     Groups(kLeaf67),
     {-5.625, 0.667, 7.136},
     {-kDiagonal, 0, -kDiagonal},
     -75,
     0,
     0.5},
    // #17 leaf 64 (behind the centre)
    {Animation::Deploy, 3, Groups(kLeaf64), {-5.28, 0.667, 6.343}, {1, 0, 0}, -66, 0, 0.18},
};
inline constexpr size_t kComponentCount = std::size(kComponents);
// Rows of the gimbal; the deploy animation's follow.
inline constexpr size_t kGimbalComponentCount = 2;

}  // namespace kvru
