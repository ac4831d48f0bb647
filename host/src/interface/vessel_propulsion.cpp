// VESSEL: propellant tanks, thrusters, thruster groups and exhaust plumes.
#include <algorithm>

#include "interface/vessel_access.h"
#include "world/element_handles.h"

using kyr2host::IndexNumber;
using kyr2host::LookUpVessel;
using kyr2host::PropellantRecord;
using kyr2host::ThrusterGroupRecord;
using kyr2host::ThrusterRecord;

namespace {

// Null when the handle leads to no tank; the getters then answer 0, and CreateThruster makes a
// thruster without a tank.
PropellantRecord* FindTank(const kyr2host::VesselAccess& self, const void* handle) {
    return kyr2host::FindElement<PropellantRecord>(self.vessel, handle);
}

ThrusterRecord* FindThruster(const kyr2host::VesselAccess& self, const void* handle) {
    return kyr2host::FindElement<ThrusterRecord>(self.vessel, handle);
}

ThrusterGroupRecord* GroupOfType(const kyr2host::VesselAccess& self, THGROUP_TYPE type) {
    // The type becomes an array index, so both ends are checked. Types from kNamedGroupTypes on
    // have no entry, and groups of those types are reached by handle only. A named type with no
    // group yet also gives null.
    if (!self || type < 0 || type >= kyr2host::kNamedGroupTypes) return nullptr;
    return self.vessel->groupByType[static_cast<size_t>(type)];
}

}  // namespace

PROPELLANT_HANDLE VESSEL::CreatePropellantResource(double maxmass, double mass,
                                                   double efficiency) const {
    auto self = LookUpVessel(vessel_);
    PropellantRecord* tank = nullptr;
    if (self) {
        auto& tanks = self.vessel->propellants;
        // A negative capacity counts as 0, which also keeps the limits in SetPropellantMass in
        // order: std::clamp needs its upper bound to be no less than its lower.
        const double max = std::max(0.0, maxmass);
        // A negative mass asks for a full tank, and more than fits is cut. With a capacity of 500,
        // a mass of -1 gives 500, 800 gives 500 and 200 stays 200; with a capacity of -10, each of
        // them gives 0.
        tanks.push_back(PropellantRecord{self.vessel, static_cast<UINT>(tanks.size()), max,
                                         mass < 0 ? max : std::min(mass, max), efficiency, 0, 0});
        // Thrusters keep this address as their tank and the module keeps it as a handle, so the
        // list must leave its elements in place when it grows.
        tank = &tanks.back();
    }
    self.Record("CreatePropellantResource", {maxmass, mass, efficiency, IndexNumber(tank)});
    return tank;
}

UINT VESSEL::GetPropellantCount() const {
    auto self = LookUpVessel(vessel_);
    const UINT count = self ? static_cast<UINT>(self.vessel->propellants.size()) : 0;
    self.Record("GetPropellantCount", {static_cast<double>(count)});
    return count;
}

PROPELLANT_HANDLE VESSEL::GetPropellantHandleByIndex(UINT idx) const {
    auto self = LookUpVessel(vessel_);
    PropellantRecord* tank =
        self && idx < self.vessel->propellants.size() ? &self.vessel->propellants[idx] : nullptr;
    self.Record("GetPropellantHandleByIndex", {static_cast<double>(idx), IndexNumber(tank)});
    return tank;
}

double VESSEL::GetPropellantMass(PROPELLANT_HANDLE ph) const {
    auto self = LookUpVessel(vessel_);
    const PropellantRecord* tank = FindTank(self, ph);
    // An unknown handle reads as 0, just like an empty tank.
    const double mass = tank != nullptr ? tank->mass : 0;
    self.Record("GetPropellantMass", {IndexNumber(tank), mass});
    return mass;
}

double VESSEL::GetPropellantMaxMass(PROPELLANT_HANDLE ph) const {
    auto self = LookUpVessel(vessel_);
    const PropellantRecord* tank = FindTank(self, ph);
    const double mass = tank != nullptr ? tank->maxMass : 0;
    self.Record("GetPropellantMaxMass", {IndexNumber(tank), mass});
    return mass;
}

void VESSEL::SetPropellantMass(PROPELLANT_HANDLE ph, double mass) const {
    auto self = LookUpVessel(vessel_);
    PropellantRecord* tank = FindTank(self, ph);
    // A negative mass empties the tank here, where at creation it would fill it. The record keeps
    // the mass as asked for, not as limited.
    if (tank != nullptr) tank->mass = std::clamp(mass, 0.0, tank->maxMass);
    self.Record("SetPropellantMass", {IndexNumber(tank), mass});
}

THRUSTER_HANDLE VESSEL::CreateThruster(const VECTOR3& pos, const VECTOR3& dir, double maxth0,
                                       PROPELLANT_HANDLE hp, double isp0, double isp_ref,
                                       double p_ref) const {
    auto self = LookUpVessel(vessel_);
    ThrusterRecord* thruster = nullptr;
    // Resolved outside the test of self because the record gives the tank's number either way.
    PropellantRecord* tank = FindTank(self, hp);
    if (self) {
        auto& thrusters = self.vessel->thrusters;
        ThrusterRecord record;
        record.owner = self.vessel;
        record.index = static_cast<UINT>(thrusters.size());
        record.pos = pos;
        record.dir = dir;
        const double dirLength = length(dir);
        // The direction is kept as given, and its unit vector beside it: (0, 0, 2) has length 2
        // and becomes (0, 0, 1). A zero direction gives a zero vector instead of a division by 0.
        record.unitDir = dirLength > 0 ? dir / dirLength : VECTOR3{0, 0, 0};
        record.maxThrust = maxth0;
        record.isp = isp0;
        record.ispRef = isp_ref;
        record.pRef = p_ref;
        record.tank = tank;
        thrusters.push_back(record);
        // Taken from the list after the push, since the local record is only the source of the
        // copy. Groups hold such pointers too, so thrusters must stay where they are as more are
        // added.
        thruster = &thrusters.back();
    }
    self.Record("CreateThruster", {pos.x, pos.y, pos.z, dir.x, dir.y, dir.z, maxth0,
                                   IndexNumber(tank), isp0, isp_ref, p_ref, IndexNumber(thruster)});
    return thruster;
}

UINT VESSEL::GetThrusterCount() const {
    auto self = LookUpVessel(vessel_);
    const UINT count = self ? static_cast<UINT>(self.vessel->thrusters.size()) : 0;
    self.Record("GetThrusterCount", {static_cast<double>(count)});
    return count;
}

void VESSEL::SetThrusterLevel(THRUSTER_HANDLE th, double level) const {
    auto self = LookUpVessel(vessel_);
    ThrusterRecord* thruster = FindThruster(self, th);
    // Goes through SetLevel rather than writing the field. The record has the level asked for;
    // GetThrusterLevel gives the one the thruster holds.
    if (thruster != nullptr) kyr2host::SetLevel(*thruster, level);
    self.Record("SetThrusterLevel", {IndexNumber(thruster), level});
}

double VESSEL::GetThrusterLevel(THRUSTER_HANDLE th) const {
    auto self = LookUpVessel(vessel_);
    const ThrusterRecord* thruster = FindThruster(self, th);
    const double level = thruster != nullptr ? thruster->level : 0;
    self.Record("GetThrusterLevel", {IndexNumber(thruster), level});
    return level;
}

THGROUP_HANDLE VESSEL::CreateThrusterGroup(THRUSTER_HANDLE* th, int nth, THGROUP_TYPE thgt) const {
    auto self = LookUpVessel(vessel_);
    ThrusterGroupRecord* group = nullptr;
    if (self) {
        auto& groups = self.vessel->groups;
        ThrusterGroupRecord record;
        record.owner = self.vessel;
        record.index = static_cast<UINT>(groups.size());
        record.type = thgt;
        // A null array or a count of 0 or less skips the loop and makes a group without thrusters,
        // which is still added.
        for (int i = 0; th != nullptr && i < nth; ++i) {
            // Handles that find no thruster are logged and left out, without a gap: of three
            // handles with the middle one unknown, the group gets two thrusters and the log names
            // position 1. A handle given twice is kept twice and weighs double in the group's mean
            // level.
            if (ThrusterRecord* thruster = FindThruster(self, th[i])) {
                record.thrusters.push_back(thruster);
            } else {
                self.world->Log("vessel " + self.vessel->name + ": thruster group " +
                                std::to_string(record.index) + " names no thruster at " +
                                std::to_string(i));
            }
        }
        groups.push_back(std::move(record));
        group = &groups.back();
        // The first group of a named type holds the type's entry. A later one of the same type is
        // created and has its handle, but the methods that take a type keep reaching the first.
        if (thgt >= 0 && thgt < kyr2host::kNamedGroupTypes &&
            self.vessel->groupByType[static_cast<size_t>(thgt)] == nullptr) {
            self.vessel->groupByType[static_cast<size_t>(thgt)] = group;
        }
    }
    self.Record("CreateThrusterGroup",
                {static_cast<double>(nth), static_cast<double>(thgt), IndexNumber(group)});
    return group;
}

THGROUP_HANDLE VESSEL::GetThrusterGroupHandle(THGROUP_TYPE thgt) const {
    auto self = LookUpVessel(vessel_);
    ThrusterGroupRecord* group = GroupOfType(self, thgt);
    self.Record("GetThrusterGroupHandle", {static_cast<double>(thgt), IndexNumber(group)});
    return group;
}

void VESSEL::SetThrusterGroupLevel(THGROUP_TYPE thgt, double level) const {
    auto self = LookUpVessel(vessel_);
    // A type without a group changes nothing, and the call is recorded all the same.
    if (ThrusterGroupRecord* group = GroupOfType(self, thgt)) group->SetLevel(level);
    self.Record("SetThrusterGroupLevel", {static_cast<double>(thgt), level});
}

void VESSEL::SetThrusterGroupLevel(THGROUP_HANDLE thg, double level) const {
    auto self = LookUpVessel(vessel_);
    // Reaches every group of the vessel, including those that hold no type entry. The first number
    // recorded is the group's here, and the type in the overload above.
    ThrusterGroupRecord* group = kyr2host::FindElement<ThrusterGroupRecord>(self.vessel, thg);
    if (group != nullptr) group->SetLevel(level);
    self.Record("SetThrusterGroupLevel", {IndexNumber(group), level});
}

// The mean level of the group's thrusters.
double VESSEL::GetThrusterGroupLevel(THGROUP_TYPE thgt) const {
    auto self = LookUpVessel(vessel_);
    const ThrusterGroupRecord* group = GroupOfType(self, thgt);
    double level = 0;
    // Without this test an empty group would divide 0 by 0. Levels of 1, 0.5 and 0 sum to 1.5 and
    // give 0.5. GetStatus takes the first thruster's level instead, so the two can differ when a
    // group's thrusters are set one by one.
    if (group != nullptr && !group->thrusters.empty()) {
        for (const ThrusterRecord* thruster : group->thrusters) level += thruster->level;
        level /= static_cast<double>(group->thrusters.size());
    }
    self.Record("GetThrusterGroupLevel", {static_cast<double>(thgt), level});
    return level;
}

UINT VESSEL::AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, const VECTOR3& pos,
                        const VECTOR3& dir, SURFHANDLE tex) const {
    auto self = LookUpVessel(vessel_);
    const ThrusterRecord* thruster = FindThruster(self, th);
    // Read before self is tested because the record needs the name too, hence the check of the
    // world pointer.
    const std::string texture = self.world != nullptr ? self.world->TextureName(tex) : "";
    UINT index = 0;
    if (self) {
        kyr2host::ExhaustRecord exhaust;
        // The plume refers to its thruster by index, not by pointer. An unknown handle gives -1,
        // and the plume is added nonetheless.
        exhaust.thruster = thruster != nullptr ? static_cast<int>(thruster->index) : -1;
        exhaust.lscale = lscale;
        exhaust.wscale = wscale;
        exhaust.pos = pos;
        exhaust.dir = dir;
        exhaust.texture = texture;
        // The plume's place in the list, counted from 0. The module also gets 0 when there is no
        // vessel.
        index = static_cast<UINT>(self.vessel->exhausts.size());
        self.vessel->exhausts.push_back(std::move(exhaust));
    }
    self.Record("AddExhaust",
                {IndexNumber(thruster), lscale, wscale, pos.x, pos.y, pos.z, dir.x, dir.y, dir.z,
                 static_cast<double>(index)},
                {texture});
    return index;
}
