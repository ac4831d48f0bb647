// The per-vessel record of the crew layer that talks to the host and to the
// other vessels: the published airlock, the launch of astronaut vessels and
// the timed scan for arrivals. The records live in one process-wide table;
// every live crew manager holds one of its own.
#pragma once

#include <Orbitersdk.h>

#include <cstdint>

#include "crew_limits.h"
#include "crew_results.h"
#include "sdk_spelling.h"

namespace kyr2 {

// The airlock box in the vessel frame, metres.
struct AirlockBox {
    float x1, x2, y1, y2, z1, z2;
};

struct BoardingValues;  // astronaut_vessel.h

// What a crew member takes out through the airlock.
struct LaunchRequest {
    const char* memberText;  // role, "-" and name, or the name alone
    int age, value, pulse, weight;
    const char* mesh;  // suit mesh, at most 38 characters
    VECTOR3 position;  // exit, vessel frame (m)
    VECTOR3 rotation;  // angles applied to the astronaut (rad)
};

struct CrewEngine {
    int32_t dockIndex;  // the owning vessel's port that serves the airlock
    VESSEL* vessel;
    double scanTimer;  // s since the last arrival scan
    OBJHANDLE vesselHandle;
    ATTACHMENTHANDLE airlockAttachment;  // the published "UMmu" point
    OBJHANDLE arrivedVessel;             // accepted by the last scan, to be deleted
    int32_t airlockDefined;
    int32_t open;
    AirlockBox box;
    char arrivalName[kNameRoom];
    int32_t arrivalAge, arrivalPulse, arrivalWeight;
    int32_t freeSeats;

    // A fresh record for the vessel; the scan timer starts at a random value.
    void Reset(OBJHANDLE handle);

    // Airlock publication (airlock_publication.cpp). -1 on refusal, else 1.
    int Publish(int newOpen, const AirlockBox& newBox);
    int SetOpen(int newOpen);
    int SetFreeSeats(int seats);

    // The vessel docked at the owning vessel's `port`, or null.
    OBJHANDLE DockedAt(int port) const;
    // The free seats that the vessel docked at `port` publishes; -1 when
    // there is no such vessel or it publishes no airlock.
    int DockedFreeSeats(int port) const;

    // Creates the astronaut vessel for a member: out through the exit, or
    // addressed to the vessel docked at the airlock (crew_launch.cpp).
    // kEvaOut, kEvaHandedOver, or why the member stays: the docked vessel's
    // airlock is closed, it has none, the record cannot be written
    // (kEvaRecordUnwritten), or kEvaFailed.
    int Launch(const LaunchRequest& request);

    // Every 0.25 s of simulation time, looks for an astronaut that has come
    // into the airlock box (kArrivedThroughAirlock) or a member handed over
    // to this vessel, with its record (kArrivedByHandover) or without one
    // (kArrivedWithoutRecord); kNoArrival when none or without a vessel
    // (arrival_scan.cpp).
    int Scan();

private:
    void WriteAttachment() const;
    int GoOutside(const LaunchRequest& request);
    int HandOver(OBJHANDLE docked, const LaunchRequest& request);
    // An object's position in the owning vessel's frame.
    VECTOR3 LocalPosition(OBJHANDLE object) const;
    // Whether a hand-over vessel's name addresses it to this vessel.
    bool AddressedHere(const char* objectName) const;
    // Takes the member handed over in `candidate`: from the record when it
    // reads whole and was written for it (kArrivedByHandover), else from
    // the values the vessel carries (kArrivedWithoutRecord).
    int TakeHandover(OBJHANDLE candidate, const VESSEL& handoverVessel,
                     const BoardingValues& carried);
};

// The engine table (engine_table.cpp). A record that no live manager holds;
// the table grows when every record is held, and a record keeps its place.
int FreeEngineSlot();
void ClaimEngineSlot(int slot);
void ReleaseEngineSlot(int slot);
CrewEngine& EngineAt(int slot);

}  // namespace kyr2
