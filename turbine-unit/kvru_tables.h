// Constants of the solar turbine unit, in the order it uses them.
#pragma once

#include <Orbitersdk.h>

#include <cstddef>
#include <iterator>

#include "module_framework.h"

namespace kvru {

// Physical capabilities.
inline constexpr kyr2::VesselBody kBody = {
    12.24,                                             // size, m
    2188,                                              // empty mass, kg
    {0, 0, 0},                                         // camera offset, m
    {{0, -0.7, 10}, {-5, -0.7, -10}, {5, -0.7, -10}},  // touchdown points, m
    {13.5, 13.5, 13.5},                                // rotational drag
    {0.09, 0.09, 2, 1.4},                              // drag coefficients: +z, -z, x, y
    {13.69, 12.34, 72.14},                             // cross sections, m^2
    {55.75, 38.08, 77.17},                             // principal moments of inertia, m^2
    4,                                                 // navigation radios
};

// The only docking port; it does not move with the gimbal.
inline constexpr kyr2::DockRow kDock = {{-5.28, 0, 0.676}, {0, 0, -1}, {-1, 0, 0}};

inline constexpr const char* kMeshName = "Kyr2_93\\KVRU";

// Gimbal home and the unfolded concentrator: the states the mesh models and
// the animations start at.
inline constexpr double kHomeAngle1 = 0.0;  // axis 1, fraction of a full turn
inline constexpr double kHomeAngle2 = 0.5;  // axis 2, fraction of half a turn
inline constexpr double kUnfolded = 1.0;    // deploy progress

inline constexpr double kDeployRate = 0.07;  // deploy progress per second
// Axis 1 turns about x, its angle measured from +y towards +z.
inline constexpr kyr2::TrackerParameters kGimbalAxis1 = {
    {kyr2::Axis::X, kyr2::Axis::Y, kyr2::Axis::Z},  // tracking, reference, sign axes
    0.01,                                           // turns per s (3.6 degrees per s)
    kHomeAngle1,                                    // rest: the concentrator folds only here
};
// Axis 2 is the Sun's angle from +x (the tracking axis).
inline constexpr kyr2::TrackerParameters kGimbalAxis2 = {
    {kyr2::Axis::X, kyr2::Axis::Y, kyr2::Axis::Z},  // tracking, reference, sign axes
    0.02,                                           // half turns per s (3.6 degrees per s)
    kHomeAngle2,                                    // rest: the concentrator folds only here
};

// Scenario keys, in the order a line is tested against them: the deploy
// line first, then the gimbal angles.
inline constexpr const char* kDeployKey = "DEPLOY";
inline constexpr const char* kAxis1Key = "SPROTATE_1";
inline constexpr const char* kAxis2Key = "SPROTATE_2";

// Every component turns groups of mesh 0.
inline constexpr UINT kMesh = 0;

inline constexpr UINT kBodyGroups[] = {76, 45, 43, 40, 5,  38, 7,  37, 34, 10, 11, 32, 13, 14, 28,
                                       51, 24, 20, 19, 18, 21, 22, 23, 17, 25, 16, 27, 15, 29, 30,
                                       31, 12, 33, 9,  35, 36, 8,  6,  39, 4,  41, 42, 3,  44, 1,
                                       46, 47, 48, 49, 50, 26, 52, 53, 55, 0,  77, 56, 2};
inline constexpr UINT kFrameGroups[] = {78, 57, 58, 59, 60, 61, 62, 73, 72, 74, 71, 75, 54};
inline constexpr UINT kLeaf70[] = {70};
inline constexpr UINT kLeaf66[] = {66};
inline constexpr UINT kLeaf68[] = {68};
inline constexpr UINT kLeaf63[] = {63};
inline constexpr UINT kLeaf69[] = {69};
inline constexpr UINT kLeaf65[] = {65};
inline constexpr UINT kLeaf67[] = {67};
inline constexpr UINT kLeaf64[] = {64};

using kyr2::Groups;
using kyr2::kNoGroups;
using kyr2::kNoParent;

inline constexpr double kDiagonal = 0.7071067811;

// The rotation components #1 to #17 in creation order, row r holding
// component r + 1; a parent is named by its row. The gimbal's two axes come
// first, then the concentrator's main frame and its eight leaves (six on
// carriers that turn about the line parallel to y through the centre
// (-5.28, 0.667, 6.798)).
inline constexpr kyr2::RotationRow kComponents[] = {
    // #1 gimbal axis 1: carries everything else
    {kNoGroups, {-5.28, 0, 0}, {1, 0, 0}, 360, 0, 1, kNoParent},
    // #2 gimbal axis 2: the body, on #1
    {Groups(kBodyGroups), {-5.28, 0, 0}, {0, 0, 1}, 180, 0, 1, 0},
    // #3 main frame, on #2
    {Groups(kFrameGroups), {-5.317, 0.5, 6.3}, {1, 0, 0}, -90, 0.5, 1, 1},
    // #4, #5 leaf 70 (+x side), on #3 and #4
    {kNoGroups, {-5.28, 0.667, 6.798}, {0, 1, 0}, 45, 0, 0.29, 2},
    {Groups(kLeaf70), {-4.93, 0.667, 7.151}, {kDiagonal, 0, -kDiagonal}, 69, 0, 0.25, 3},
    // #6, #7 leaf 66 (+x side), on #3 and #6
    {kNoGroups, {-5.28, 0.667, 6.798}, {0, 1, 0}, 90, 0, 0.42, 2},
    {Groups(kLeaf66), {-4.794, 0.667, 6.796}, {0, 0, -1}, 72, 0, 0.375, 5},
    // #8, #9 leaf 68 (+x side), on #3 and #8
    {kNoGroups, {-5.28, 0.667, 6.798}, {0, 1, 0}, 135, 0, 0.5, 2},
    {Groups(kLeaf68), {-4.977, 0.667, 6.496}, {-kDiagonal, 0, -kDiagonal}, 75, 0, 0.5, 7},
    // #10 leaf 63 (in front of the centre), on #3
    {Groups(kLeaf63), {-5.28, 0.667, 7.291}, {1, 0, 0}, 66, 0, 0.18, 2},
    // #11, #12 leaf 69 (-x side), on #3 and #11
    {kNoGroups, {-5.28, 0.667, 6.798}, {0, 1, 0}, 45, 0, 0.29, 2},
    {Groups(kLeaf69), {-5.622, 0.667, 6.459}, {kDiagonal, 0, -kDiagonal}, -69, 0, 0.25, 10},
    // #13, #14 leaf 65 (-x side), on #3 and #13
    {kNoGroups, {-5.28, 0.667, 6.798}, {0, 1, 0}, 90, 0, 0.42, 2},
    {Groups(kLeaf65), {-5.777, 0.667, 6.798}, {0, 0, -1}, -72, 0, 0.375, 12},
    // #15, #16 leaf 67 (-x side), on #3 and #15
    {kNoGroups, {-5.28, 0.667, 6.798}, {0, 1, 0}, 135, 0, 0.5, 2},
    {Groups(kLeaf67), {-5.625, 0.667, 7.136}, {-kDiagonal, 0, -kDiagonal}, -75, 0, 0.5, 14},
    // #17 leaf 64 (behind the centre), on #3
    {Groups(kLeaf64), {-5.28, 0.667, 6.343}, {1, 0, 0}, -66, 0, 0.18, 2},
};
inline constexpr size_t kComponentCount = std::size(kComponents);

// The rows of each animation.
inline constexpr kyr2::RowRange kAxis1Rows = {0, 1};
inline constexpr kyr2::RowRange kAxis2Rows = {1, 2};
inline constexpr kyr2::RowRange kDeployRows = {2, 17};

}  // namespace kvru
