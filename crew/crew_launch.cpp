// Astronaut vessels for members who leave: out through the airlock's exit on
// extra-vehicular activity, or into the airlock box of the vessel docked at
// the airlock's port, addressed to it.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "astronaut_vessel.h"
#include "axis_rotations.h"
#include "crew_engine.h"
#include "crew_names.h"
#include "crew_text.h"
#include "handover_record.h"
#include "sdk_spelling.h"

namespace kyr2 {

namespace {

constexpr size_t kVesselNameRoom = 40;  // bytes
constexpr int kSameNamedMax = 99;       // astronauts out at once under one member text

// Record limits: [min, max] and the value that replaces one outside them.
struct RecordLimit {
    int min, max, fallback;
};
constexpr RecordLimit kAgeLimit = {0, 120, 41};
constexpr RecordLimit kValueLimit = {0, 4000, 100};
constexpr RecordLimit kPulseLimit = {0, 140, 60};

int Limited(int value, const RecordLimit& limit) {
    return (value < limit.min || value > limit.max) ? limit.fallback : value;
}

// The record of a member who leaves, with its values limited. The name
// field ("UMmu_" and at most 30 characters of member text) always fits.
HandoverRecord MemberRecord(const LaunchRequest& request) {
    HandoverRecord record;
    CopyText(record.name, sizeof record.name, kAstronautPrefix);
    AppendText(record.name, sizeof record.name, request.memberText);
    record.age = Limited(request.age, kAgeLimit);
    record.pulse = Limited(request.pulse, kPulseLimit);
    record.value = Limited(request.value, kValueLimit);
    record.weight = request.weight;
    return record;
}

// A status for a vessel that leaves free-flying from `status`.
void MakeFreeFlight(VESSELSTATUS& status) {
    status.fuel = 1;
    status.eng_main = 0;
    status.eng_hovr = 0;
    status.status = 0;
}

// Turns a new vessel by the angles, from the orientation it was created with.
void Orient(OBJHANDLE created, const VECTOR3& angles) {
    VESSEL* astronaut = oapiGetVesselInterface(created);
    if (astronaut == nullptr) return;
    MATRIX3 rotation;
    astronaut->GetRotationMatrix(rotation);
    astronaut->SetRotationMatrix(TurnedAboutAxes(rotation, angles));
}

// "UMmu_" and the member text, blanks as "_". When a vessel holds that name
// already, the member's name is padded to the length the roster keeps and a
// number follows: an arrival drops both, so the member comes back under its
// own name. False when no such name is free.
bool FreeAstronautName(const char* memberText, char (&name)[kVesselNameRoom]) {
    CopyText(name, sizeof name, kAstronautPrefix);
    AppendText(name, sizeof name, memberText);
    ReplaceAll(name, ' ', '_');
    if (VesselByName(name) == nullptr) return true;
    const char* dash = std::strchr(memberText, '-');
    for (size_t n = std::strlen(dash != nullptr ? dash + 1 : memberText); n < kNameKept; ++n) {
        AppendText(name, sizeof name, "_");
    }
    const size_t numbered = std::strlen(name);
    for (int number = 2; number <= kSameNamedMax; ++number) {
        std::snprintf(name + numbered, sizeof name - numbered, "%d", number);
        if (VesselByName(name) == nullptr) return true;
    }
    return false;
}

// Creates the astronaut vessel; a blank in the name becomes "_".
OBJHANDLE CreateAstronaut(char* name, const VESSELSTATUS& status, const VECTOR3& angles) {
    ReplaceAll(name, ' ', '_');
    OBJHANDLE created = oapiCreateVessel(name, kAstronautClass, status);
    if (created != nullptr) Orient(created, angles);
    return created;
}

// The first airlock that `other` publishes, or the first open one.
struct PublishedAirlock {
    bool seen = false;   // it has a "UMmu" point
    bool found = false;  // one that was asked for
    VECTOR3 pos{}, dir{}, rot{};
};

PublishedAirlock FindAirlock(const VESSEL& other, bool openOnly) {
    PublishedAirlock airlock;
    const Count count = other.AttachmentCount(false);
    for (Count i = 0; i < count && !airlock.found; ++i) {
        const ATTACHMENTHANDLE point = other.GetAttachmentHandle(false, i);
        const char* id = other.GetAttachmentId(point);
        if (id == nullptr || std::strcmp(id, kAirlockId) != 0) continue;
        airlock.seen = true;
        other.GetAttachmentParams(point, airlock.pos, airlock.dir, airlock.rot);
        airlock.found = !openOnly || airlock.rot.x != 0;
    }
    return airlock;
}

// Whether a vessel is named as the hand-over vessel's name addresses it:
// blanks as "_".
bool ReceiverPresent(const char* handoverName) {
    for (Count i = 0; i < oapiGetVesselCount(); ++i) {
        char name[kVesselNameRoom];
        oapiGetObjectName(oapiGetVesselByIndex(static_cast<int>(i)), name, sizeof name);
        ReplaceAll(name, ' ', '_');
        if (std::strcmp(name, handoverName + kPrefixLength) == 0) return true;
    }
    return false;
}

// Whether the one hand-over record still waits to be taken in: a hand-over
// vessel that carries it is there, and so is its receiver. A record that
// nobody can take any more holds back no later hand-over.
bool HandoverInFlight() {
    HandoverRecord record;
    if (!ReadHandoverRecord(kHandoverRecordFile, record)) return false;
    for (Count i = 0; i < oapiGetVesselCount(); ++i) {
        const OBJHANDLE handle = oapiGetVesselByIndex(static_cast<int>(i));
        const VESSEL* waiting = AstronautVessel(handle);
        const char* name = waiting != nullptr ? waiting->GetName() : nullptr;
        if (name != nullptr && StartsWith(name, kHandoverPrefix) &&
            CarriesRecord(*waiting, record) && ReceiverPresent(name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

OBJHANDLE CrewEngine::DockedAt(int port) const {
    if (vessel == nullptr || port < 0 || vessel->DockCount() <= static_cast<UINT>(port)) {
        return nullptr;
    }
    return vessel->GetDockStatus(vessel->GetDockHandle(static_cast<UINT>(port)));
}

int CrewEngine::DockedFreeSeats(int port) const {
    if (airlockAttachment == nullptr || vessel == nullptr) return -1;
    const OBJHANDLE docked = DockedAt(port);
    VESSEL* other = docked != nullptr ? oapiGetVesselInterface(docked) : nullptr;
    if (other == nullptr) return -1;
    const PublishedAirlock airlock = FindAirlock(*other, false);
    return airlock.found ? TruncateToInt(airlock.rot.z) : -1;
}

int CrewEngine::Launch(const LaunchRequest& request) {
    if (vessel == nullptr) return kEvaFailed;
    const OBJHANDLE docked = DockedAt(dockIndex);
    return docked != nullptr ? HandOver(docked, request) : GoOutside(request);
}

int CrewEngine::GoOutside(const LaunchRequest& request) {
    VECTOR3 spin;
    vessel->GetAngularVel(spin);
    // m/s along the vessel's z axis
    const double pushSpeed = 5 * (std::fabs(spin.x) + std::fabs(spin.y));
    VESSELSTATUS status;
    vessel->GetStatus(status);
    MakeFreeFlight(status);
    VECTOR3 push;
    vessel->GlobalRot(_V(0, 0, pushSpeed), push);
    status.rvel = status.rvel + push;
    vessel->Local2Rel(request.position, status.rpos);

    char name[kVesselNameRoom];
    if (!FreeAstronautName(request.memberText, name)) return kEvaFailed;
    HandoverRecord record = MemberRecord(request);
    CopyText(record.mesh, sizeof record.mesh, request.mesh, kRecordTextMax);
    // The astronaut vessel reads its data from this file as it is created:
    // without it, it would go out with values that are not the member's.
    if (!WriteHandoverRecord(kEvaRecordFile, record)) return kEvaRecordUnwritten;
    return CreateAstronaut(name, status, request.rotation) != nullptr ? kEvaOut : kEvaFailed;
}

int CrewEngine::HandOver(OBJHANDLE docked, const LaunchRequest& request) {
    VESSEL* receiver = oapiGetVesselInterface(docked);
    if (receiver == nullptr) return kEvaFailed;
    const PublishedAirlock airlock = FindAirlock(*receiver, true);
    if (!airlock.found) return airlock.seen ? kEvaDockedAirlockClosed : kEvaDockedWithoutAirlock;

    const char* receiverName = receiver->GetName();
    if (receiverName == nullptr || !FitsIn(receiverName, kReceiverNameMax)) return kEvaFailed;
    char name[kVesselNameRoom];
    CopyText(name, sizeof name, kHandoverPrefix);
    AppendText(name, sizeof name, receiverName);
    ReplaceAll(name, ' ', '_');

    // The centre of the receiver's published box: (x1, x2, y1) and (y2, z1, z2).
    const VECTOR3& p = airlock.pos;
    const VECTOR3& d = airlock.dir;
    const VECTOR3 centre = _V((p.x + p.y) / 2, (p.z + d.x) / 2, (d.y + d.z) / 2);
    VESSELSTATUS status;
    receiver->GetStatus(status);
    MakeFreeFlight(status);
    receiver->Local2Rel(centre, status.rpos);

    // A hand-over vessel that cannot be taken in keeps its name.
    if (HandoverInFlight() || VesselByName(name) != nullptr) return kEvaFailed;
    const HandoverRecord record = MemberRecord(request);
    if (!WriteHandoverRecord(kHandoverRecordFile, record)) return kEvaRecordUnwritten;
    VESSEL* astronaut = oapiGetVesselInterface(CreateAstronaut(name, status, request.rotation));
    if (astronaut == nullptr) return kEvaFailed;
    astronaut->CreateAttachment(true, _V(record.age, record.pulse, record.weight), _V(0, 0, 0),
                                _V(0, 0, 0), kBoardingId, false);
    return kEvaHandedOver;
}

}  // namespace kyr2
