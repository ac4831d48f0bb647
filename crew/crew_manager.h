// A vessel's crew: the roster, whose members' weight counts in the vessel's
// empty mass, its "UMMUCREW" scenario lines, the airlock it publishes, and
// the members who leave and come aboard through it. Results are integer
// codes: 1 (or 2) success, 0 nothing to do or a plain refusal, negative an
// error; crew_results.h names those the vessel tells apart.
#pragma once

#include <Orbitersdk.h>

#include <cstdint>

#include "crew_engine.h"
#include "crew_limits.h"
#include "crew_member.h"
#include "crew_results.h"

namespace kyr2 {

class CrewManager {
public:
    CrewManager() = default;
    ~CrewManager();  // gives the engine record back to the table
    CrewManager(const CrewManager&) = delete;
    CrewManager& operator=(const CrewManager&) = delete;

    // Checks the add-on's installation and takes an engine record:
    // kCrewReady, kCrewAddonMissing or kCrewNoVessel.
    int Init(OBJHANDLE vessel);
    // Defines and publishes the airlock box (vessel frame, m), kAirlockOpen
    // or kAirlockClosed: 1 or 0.
    int DefineAirlock(int open, float x1, float x2, float y1, float y2, float z1, float z2);
    int SetAirlockExit(const VECTOR3& position, const VECTOR3& rotation);
    // A suit mesh name of at most 38 characters: 1, else 0.
    int SetSuitMesh(const char* mesh);
    // kAirlockOpen, kAirlockClosed, or kAirlockUnknown.
    int GetAirlockState();
    // Opens or closes the airlock: 1, or -1 when the crew is not ready.
    int SetAirlockState(int open);

    int MemberCount() const;
    const char* NameAt(int position) const;
    int AgeOf(const char* name) const;
    // Null when the name is missing or the manager not ready.
    const char* RoleOf(const char* name) const;
    int SetPulse(int position, int value);
    int AddMember(const char* name, int age, int pulse, int weight, const char* role);
    int RemoveMember(const char* name);

    // A crew that is not ready (the crew add-on is not installed) keeps the
    // crew lines it reads as they stand and writes them back.
    int SaveCrew(FILEHANDLE scn) const;
    // kCrewLineTaken when the line was a crew line and was taken or kept,
    // else kNotACrewLine.
    int LoadCrewLine(const char* line);

    // The member leaves on extra-vehicular activity (kEvaOut) or passes to
    // the vessel docked at the airlock (kEvaHandedOver); else the kEva code
    // of why the member stays.
    int EvaMember(const char* name);
    // Takes in an astronaut found by the scan: kArrivedThroughAirlock,
    // kArrivedByHandover or kArrivedWithoutRecord; else kNoArrival or
    // kArrivalsNotReady.
    int ProcessArrivals();

    const char* LastEvaName() const { return lastEvaName; }
    const char* LastArrivedName() const { return lastArrivedName; }

private:
    static constexpr int32_t kInitialised = 1, kAirlockDefined = 2;
    static constexpr size_t kSuitMeshRoom = kRecordTextMax + 1;
    static constexpr size_t kLineRoom = 256;  // bytes of a scenario line

    bool Ready() const { return state == (kInitialised | kAirlockDefined); }
    CrewEngine& Engine() const { return *engineRecord; }
    // The first member whose name equals `name` without regard to case.
    int Find(const char* name) const;
    void PublishFreeSeats() const;
    void ChangeEmptyMass(double kilograms) const;
    void ClearRoster();
    int KeepCrewLine(const char* line);
    void WriteKeptLines(FILEHANDLE scn) const;

    CrewMember members[kRosterSize] = {};
    int32_t state = 0;
    int32_t memberCount = 0;
    int32_t maxSeats = kDefaultSeats;
    double crewMass = 0;       // kg, the weight of the members aboard
    int32_t loadedCount = -1;  // crew lines taken; -1 before the first scenario line
    int32_t applyMass = 1;
    int32_t airlockOpen = kAirlockOpen;
    char suitMesh[kSuitMeshRoom] = {};
    VECTOR3 exitPosition{};  // vessel frame, m
    VECTOR3 exitRotation{};  // rad
    char lastEvaName[kNameRoom] = {};
    char lastArrivedName[kNameKept + 1] = {};
    OBJHANDLE vesselHandle = nullptr;
    int32_t engineSlot = -1;                        // none held
    CrewEngine* engineRecord = nullptr;             // at engineSlot; the table never moves it
    char keptLines[kDefaultSeats][kLineRoom] = {};  // while not ready
    int32_t keptCount = 0;
};

}  // namespace kyr2
