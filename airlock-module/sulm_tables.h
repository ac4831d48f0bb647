// The airlock module's constants: docks, animation components, airlock box
// and exits, default crew and messages. Vessel frame, metres; angles in
// degrees unless marked as radians.
#pragma once

#include <Orbitersdk.h>

#include "crew_engine.h"
#include "sdk_spelling.h"

namespace kyr2_sulm {

constexpr const char* kMeshName = "sulm";
constexpr double kSize = 15;                     // m
constexpr VECTOR3 kCameraOffset = {0, 0, -1.4};  // m
constexpr double kAntennaRate = 0.052;           // progress per s
constexpr double kHatchRate = 0.1;               // progress per s
constexpr const char* kAntennaKey = "Ant";

struct DockSpec {
    VECTOR3 pos, dir, rot;
};

// In creation order; port 0 serves the airlock.
constexpr DockSpec kDocks[] = {
    {{-0.01, -0.01, -1.72}, {0, 0, -1}, {0, -1, 0}},
    {{0.01, -0.01, 1.262}, {0, 0, 1}, {0, 1, 0}},
};

// The antenna's two halves and the hatch's two leaves: groups of mesh 0.
constexpr UINT kAntennaUpperGroups[] = {7};
constexpr UINT kAntennaLowerGroups[] = {10};
constexpr UINT kHatchLeftGroups[] = {4, 8, 13, 20};
constexpr UINT kHatchRightGroups[] = {5, 9, 14, 21};

struct TurnSpec {
    VECTOR3 ref;  // m, a point on the axis
    VECTOR3 axis;
    double degrees;
};

// The antenna halves flip out over the antenna's whole travel.
constexpr TurnSpec kAntennaUpperTurn = {{0, 1.02, 0.85}, {-1, 0, 0}, 180};
constexpr TurnSpec kAntennaLowerTurn = {{0, -1.02, 0.85}, {-1, 0, 0}, -180};
// Each hatch leaf first shifts out (states 0 to 0.4), then turns about the
// module's axis (states 0.3 to 1).
constexpr VECTOR3 kHatchLeftShift = {0.1, 0, 0};
constexpr VECTOR3 kHatchRightShift = {-0.1, 0, 0};
constexpr TurnSpec kHatchLeftTurn = {{0, 0, -0.28}, {0, 0, 1}, 45};
constexpr TurnSpec kHatchRightTurn = {{0, 0, -0.28}, {0, 0, 1}, -45};
constexpr double kHatchShiftEnd = 0.4;
constexpr double kHatchTurnStart = 0.3;

// Airlock box (m), defined open.
constexpr int kAirlockOpenAtSetUp = 1;
constexpr float kBoxX1 = -3, kBoxX2 = 3, kBoxY1 = -2, kBoxY2 = 2, kBoxZ1 = -1, kBoxZ2 = 1;

struct ExitSpec {
    kyr2::KeyCode key;
    VECTOR3 position;  // m
    VECTOR3 rotation;  // rad
    const char* message;
};

// Sas1 is the exit after set-up.
constexpr ExitSpec kExits[] = {
    {OAPI_KEY_1, {1.38, 0.03, -0.3}, {0, 0, 1.5}, "Sas1 selected"},
    {OAPI_KEY_2, {-1.38, 0.03, -0.3}, {0, 0, -1.5}, "Sas2 selected"},
};

constexpr const char* kSuitMesh = "orlan";

struct MemberSpec {
    const char* name;
    int age, pulse, weight;  // years, beats per minute, kg
    const char* role;
};

// Added in this order at set-up (position 0 first).
constexpr MemberSpec kDefaultCrew[] = {
    {"Lemeshkov Svyatoslav Petrovich", 39, 65, 74, "Ast"},
    {"Korbets Anatoly Vsevolodovich", 41, 67, 55, "Ast"},
};

// Where the crew add-on can be obtained: a setting of this module.
constexpr const char* kCrewAddonAddress = "https://crew-addon.example.org";

constexpr const char* kKeysMessage =
    "Keyboard Key: G=close/open airlock  1=select sas1 2=select Sas2 E=EVA";
constexpr const char* kNotInstalledMessage =
    "This addon require UMMU addon wich is not installed or outdated. See %s to install it";
constexpr const char* kCrewErrorMessage = "Misc error with UMMU See %s to install it again";
constexpr const char* kEnteredMessage = "%s \"%s\" aged %i entered into our ship";
constexpr const char* kTransferredMessage = "%s \"%s\" aged %i was transfered to our ship";

// A member handed over who cannot be taken in, by ProcessArrivals' result.
struct ArrivalRefusal {
    int arrival;
    const char* message;
};
constexpr ArrivalRefusal kArrivalRefusals[] = {
    {kyr2::kHandoverRecordMissing, "Transfer refused: its record is missing"},
    {kyr2::kHandoverRecordOfAnother, "Transfer refused: its record belongs to another transfer"},
};

constexpr const char* kCrashMessage = "Oooh no ! Crash - All crew aboard killed";
constexpr const char* kEvaMessage = "EVA OK - %s left the ship";
constexpr const char* kClosedMessage = "Error, airlock is closed, unable to EVA";
constexpr const char* kDockedMessage = "Error, another ship is docked in Sulm, unable to EVA";
constexpr const char* kOpenedMessage = "Airlock is now open";
constexpr const char* kShutMessage = "Airlock is now closed";

constexpr double kCrashSpeed = -3.0;  // vertical airspeed (m/s) below which a landing kills

}  // namespace kyr2_sulm
