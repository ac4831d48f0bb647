// The roster: set-up with the add-on's installation check, members added and
// removed with their weight in the vessel's empty mass, and look-ups.
#include <algorithm>
#include <cstdio>
#include <string>

#include "crew_manager.h"
#include "crew_names.h"
#include "crew_text.h"
#include "sim_path.h"

namespace kyr2 {

namespace {

constexpr const char* kDefaultSuitMesh = "UMmu\\UMMu";
const VECTOR3 kDefaultExit = {0, 0, 3};  // vessel frame, m

// The crew add-on is installed when its module file opens, under any name
// the simulator gives a module.
bool AddonInstalled() {
    for (const std::string& name : ModuleFileNames(kAddonModule)) {
        std::FILE* file = std::fopen(ResolveSimPath("modules\\" + name).c_str(), "rb");
        if (file == nullptr) continue;
        std::fclose(file);
        return true;
    }
    return false;
}

}  // namespace

CrewManager::~CrewManager() {
    if (engineSlot >= 0) ReleaseEngineSlot(engineSlot);
}

// A repeated call keeps the slot already held and empties the roster. The slot is claimed only
// after both checks have passed, so a first call that fails leaves engineSlot at -1 and the
// destructor gives nothing back.
int CrewManager::Init(OBJHANDLE vessel) {
    if (vessel == nullptr) return kCrewNoVessel;
    const int slot = engineSlot >= 0 ? engineSlot : FreeEngineSlot();
    CrewEngine& engine = EngineAt(slot);
    engine.Reset(vessel);
    if (!AddonInstalled()) return kCrewAddonMissing;
    engine.vessel = oapiGetVesselInterface(vessel);
    if (engine.vessel == nullptr) return kCrewNoVessel;

    ClearRoster();
    // Ready() needs kAirlockDefined as well, so AddMember and the look-ups still refuse until that
    // flag joins this one.
    state = kInitialised;
    maxSeats = kDefaultSeats;
    // At -1, the first scenario line that reaches a ready crew replaces whoever was added before
    // it.
    loadedCount = -1;
    applyMass = 1;
    airlockOpen = kAirlockOpen;
    CopyText(suitMesh, sizeof suitMesh, kDefaultSuitMesh);
    exitPosition = kDefaultExit;
    exitRotation = _V(0, 0, 0);
    lastEvaName[0] = '\0';
    lastArrivedName[0] = '\0';
    vesselHandle = vessel;
    engineSlot = slot;
    engineRecord = &engine;
    ClaimEngineSlot(slot);
    return kCrewReady;
}

// Zeroes crewMass without touching the vessel's empty mass. LoadCrewLine therefore takes crewMass
// off the vessel first, as the amount is lost afterwards.
void CrewManager::ClearRoster() {
    for (CrewMember& member : members) member = CrewMember{};
    memberCount = 0;
    crewMass = 0;
}

// Engine() dereferences a pointer that is null until Init succeeds, so AddMember and RemoveMember
// check Ready() before they get here.
void CrewManager::PublishFreeSeats() const {
    Engine().SetFreeSeats(maxSeats - memberCount);
}

void CrewManager::ChangeEmptyMass(double kilograms) const {
    if (vesselHandle == nullptr || applyMass != 1) return;
    oapiSetEmptyMass(vesselHandle, oapiGetEmptyMass(vesselHandle) + kilograms);
}

int CrewManager::Find(const char* name) const {
    if (name == nullptr || !FitsIn(name, kLongestName)) return -1;
    for (int i = 0; i < memberCount; ++i) {
        if (SameIgnoringCase(members[i].name, name)) return i;
    }
    return -1;
}

int CrewManager::MemberCount() const {
    return Ready() ? memberCount : 0;
}

const char* CrewManager::NameAt(int position) const {
    if (!Ready() || position < 0 || position > memberCount - 1) return "";
    return members[position].name;
}

int CrewManager::AgeOf(const char* name) const {
    if (!Ready()) return -1;
    const int i = Find(name);
    return i >= 0 ? members[i].age : -1;
}

const char* CrewManager::RoleOf(const char* name) const {
    if (!Ready() || name == nullptr) return nullptr;
    const int i = Find(name);
    return i >= 0 ? members[i].role : "";
}

// A value of 200 is stored as 130, although AddMember takes a pulse up to 180. A member with pulse
// 0 is still saved, but LoadCrewLine refuses that line.
int CrewManager::SetPulse(int position, int value) {
    if (!Ready() || position < 0 || position > memberCount - 1) return -1;
    members[position].pulse = std::clamp(value, 0, kSetPulseMax);
    return 1;
}

// Numbers outside their range are clamped, not refused: a weight of 2 is stored as 5, and those 5
// kg go onto the vessel, so RemoveMember later takes off the same amount. Duplicate names are
// accepted, and Find then returns the earlier entry.
int CrewManager::AddMember(const char* name, int age, int pulse, int weight, const char* role) {
    if (!Ready() || memberCount >= maxSeats || name == nullptr || memberCount >= kRosterSize) {
        return 0;
    }
    CrewMember& member = members[memberCount];
    CopyText(member.name, sizeof member.name, name, kNameKept);
    NormaliseName(member.name);
    CopyText(member.role, sizeof member.role, role, kRoleKept);
    NormaliseRole(member.role);
    member.age = std::clamp(age, kAgeMin, kAgeMax);
    member.pulse = std::clamp(pulse, kPulseMin, kPulseMax);
    member.weight = std::clamp(weight, kWeightMin, kWeightMax);

    ++memberCount;
    crewMass += member.weight;
    ChangeEmptyMass(member.weight);
    PublishFreeSeats();
    return 1;
}

int CrewManager::RemoveMember(const char* name) {
    if (!Ready() || memberCount == 0) return 0;
    const int i = Find(name);
    if (i < 0) return 0;
    // The weight comes off before the gap is filled, because filling it overwrites members[i].
    // With four members, removing position 1 moves the one at 3 there, so the roster's order is
    // not kept.
    crewMass -= members[i].weight;
    ChangeEmptyMass(-members[i].weight);
    // The last member fills the gap.
    if (i != memberCount - 1) members[i] = members[memberCount - 1];
    --memberCount;
    PublishFreeSeats();
    return 1;
}

}  // namespace kyr2
