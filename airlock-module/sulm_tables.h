// Constants of the airlock module, in the order it uses them: body, docks,
// animation components, the crew's airlock box, exits and default members,
// and the messages. Vessel frame, metres; angles in degrees unless marked as
// radians. The namespace is not the class's lower-case name, as the other
// modules' are, since the class itself is `sulm`.
#pragma once

#include <Orbitersdk.h>

#include "crew_results.h"
#include "module_framework.h"

namespace sulm_tables {

inline constexpr const char* kMeshName = "sulm";
inline constexpr double kSize = 15;                     // m
inline constexpr VECTOR3 kCameraOffset = {0, 0, -1.4};  // m

// Docking ports, in creation order; the crew layer looks for a docked vessel
// at the airlock's port.
enum DockIndex { kAirlockPort, kForwardPort, kDockCount };
inline constexpr kyr2::DockRow kDocks[kDockCount] = {
    {{-0.01, -0.01, -1.72}, {0, 0, -1}, {0, -1, 0}},
    {{0.01, -0.01, 1.262}, {0, 0, 1}, {0, 1, 0}},
};

// Every component moves groups of mesh 0 and has no parent; both animations
// start at state 0.
inline constexpr UINT kMesh = 0;
inline constexpr double kAnimationInitialState = 0;

inline constexpr UINT kAntennaUpperGroups[] = {7};
inline constexpr UINT kAntennaLowerGroups[] = {10};
inline constexpr UINT kHatchLeftGroups[] = {4, 8, 13, 20};
inline constexpr UINT kHatchRightGroups[] = {5, 9, 14, 21};

using kyr2::Groups;
using kyr2::kNoParent;

// The antenna's two halves swing out about x.
inline constexpr kyr2::RotationRow kAntennaComponents[] = {
    // groups, pivot (m, mesh frame), axis, degrees over states
    {Groups(kAntennaUpperGroups), {0, 1.02, 0.85}, {-1, 0, 0}, 180, 0, 1, kNoParent},
    {Groups(kAntennaLowerGroups), {0, -1.02, 0.85}, {-1, 0, 0}, -180, 0, 1, kNoParent},
};

// A component that slides its groups by `shift` over its state range.
struct SlideRow {
    kyr2::GroupList groups;
    VECTOR3 shift;  // m
    double state0, state1;
};

// The hatch's two halves first slide apart, then turn about z: added in
// this order, the slides first.
inline constexpr SlideRow kHatchSlides[] = {
    {Groups(kHatchLeftGroups), {0.1, 0, 0}, 0, 0.4},
    {Groups(kHatchRightGroups), {-0.1, 0, 0}, 0, 0.4},
};
inline constexpr kyr2::RotationRow kHatchTurns[] = {
    {Groups(kHatchLeftGroups), {0, 0, -0.28}, {0, 0, 1}, 45, 0.3, 1, kNoParent},
    {Groups(kHatchRightGroups), {0, 0, -0.28}, {0, 0, 1}, -45, 0.3, 1, kNoParent},
};

inline constexpr double kAntennaRate = 0.052;  // progress per s
inline constexpr double kHatchRate = 0.1;      // progress per s

// Scenario key of the antenna's line; the hatch has none.
inline constexpr const char* kAntennaKey = "Ant";

// Airlock box (m), defined open.
inline constexpr int kAirlockAtSetUp = kyr2::kAirlockOpen;
inline constexpr float kBoxX1 = -3, kBoxX2 = 3, kBoxY1 = -2, kBoxY2 = 2, kBoxZ1 = -1, kBoxZ2 = 1;

struct ExitRow {
    kyr2::KeyCode key;
    VECTOR3 position;  // m
    VECTOR3 rotation;  // rad
    const char* message;
};

// Sas1 is the exit after set-up.
inline constexpr ExitRow kExits[] = {
    {OAPI_KEY_1, {1.38, 0.03, -0.3}, {0, 0, 1.5}, "Sas1 selected"},
    {OAPI_KEY_2, {-1.38, 0.03, -0.3}, {0, 0, -1.5}, "Sas2 selected"},
};

inline constexpr const char* kSuitMesh = "orlan";

struct MemberRow {
    const char* name;
    int age, pulse, weight;  // years, beats per minute, kg
    const char* role;
};

// Added in this order at set-up (position 0 first).
inline constexpr MemberRow kDefaultCrew[] = {
    {"Lemeshkov Svyatoslav Petrovich", 39, 65, 74, "Ast"},
    {"Korbets Anatoly Vsevolodovich", 41, 67, 55, "Ast"},
};

// Where the crew add-on can be obtained: a setting of this module.
inline constexpr const char* kCrewAddonAddress = "https://crew-addon.example.org";

inline constexpr const char* kKeysMessage =
    "Keyboard Key: G=close/open airlock  1=select sas1 2=select Sas2 E=EVA";
inline constexpr const char* kNotInstalledMessage =
    "This addon require UMMU addon wich is not installed or outdated. See %s to install it";
inline constexpr const char* kCrewErrorMessage = "Misc error with UMMU See %s to install it again";
inline constexpr const char* kEnteredMessage = "%s \"%s\" aged %i entered into our ship";
inline constexpr const char* kTransferredMessage = "%s \"%s\" aged %i was transfered to our ship";

// A member handed over whose record was missing: age, the name given.
inline constexpr const char* kUnrecordedMessage =
    "Transfer record missing: a member aged %i came aboard as \"%s\"";

inline constexpr const char* kCrashMessage = "Oooh no ! Crash - All crew aboard killed";
inline constexpr const char* kEvaMessage = "EVA OK - %s left the ship";
inline constexpr const char* kClosedMessage = "Error, airlock is closed, unable to EVA";
inline constexpr const char* kUnwrittenMessage =
    "Error, crew record cannot be written in config, unable to EVA";
inline constexpr const char* kDockedMessage =
    "Error, another ship is docked in Sulm, unable to EVA";
inline constexpr const char* kOpenedMessage = "Airlock is now open";
inline constexpr const char* kShutMessage = "Airlock is now closed";

inline constexpr double kCrashSpeed = -3.0;  // vertical airspeed (m/s) below which a landing kills

}  // namespace sulm_tables
