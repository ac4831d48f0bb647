// VESSEL: position, orientation and state. Frames: global = R * local + pos.
#include <cmath>
#include <cstring>
#include <limits>

#include "interface/vessel_access.h"
#include "world/rotation.h"

using kyr2host::LookUpVessel;
using kyr2host::RecordingWorld;
using kyr2host::VesselRecord;
using kyr2host::World;

namespace {

// Radii whose squares, scaled by 1 +- kSquareMargin, stay normal numbers,
// each rounding in them moving them by a relative 2^-53 at most.
constexpr double kSquareRangeLow = 0x1p-500, kSquareRangeHigh = 0x1p500;
// A relative gap between two squares that rounding cannot bridge, by far:
// inside it the square root decides.
constexpr double kSquareMargin = 0x1p-30;

// length(offset) <= radius, to the last bit: where the squares of the two lie
// clear of each other by more than rounding could move them, they decide
// without a square root.
bool WithinRadius(const VECTOR3& offset, double radius) {
    const double square = dotp(offset, offset);
    if (radius >= kSquareRangeLow && radius <= kSquareRangeHigh) {
        const double radiusSquare = radius * radius;
        if (square > radiusSquare * (1 + kSquareMargin)) return false;
        if (square < radiusSquare * (1 - kSquareMargin)) return true;
    }
    return std::sqrt(square) <= radius;
}

}  // namespace

void VESSEL::GetGlobalPos(VECTOR3& pos) const {
    auto self = LookUpVessel(vessel_);
    if (self) pos = self.vessel->pos;
    self.Record("GetGlobalPos", {pos.x, pos.y, pos.z});
}

void VESSEL::GetGlobalVel(VECTOR3& vel) const {
    auto self = LookUpVessel(vessel_);
    if (self) vel = self.vessel->vel;
    self.Record("GetGlobalVel", {vel.x, vel.y, vel.z});
}

// Modules call it every step: whether it is recorded is asked before its
// record is put together.
void VESSEL::Global2Local(const VECTOR3& glob, VECTOR3& loc) const {
    auto self = LookUpVessel(vessel_);
    if (self) loc = tmul(self.vessel->rotation, glob - self.vessel->pos);
    if (World* recorder = RecordingWorld(self.world)) {
        recorder->Record("Global2Local", {glob.x, glob.y, glob.z, loc.x, loc.y, loc.z});
    }
}

void VESSEL::Local2Global(const VECTOR3& loc, VECTOR3& glob) const {
    auto self = LookUpVessel(vessel_);
    if (self) glob = mul(self.vessel->rotation, loc) + self.vessel->pos;
    self.Record("Local2Global", {loc.x, loc.y, loc.z, glob.x, glob.y, glob.z});
}

void VESSEL::GlobalRot(const VECTOR3& rloc, VECTOR3& rglob) const {
    auto self = LookUpVessel(vessel_);
    if (self) rglob = mul(self.vessel->rotation, rloc);
    self.Record("GlobalRot", {rloc.x, rloc.y, rloc.z, rglob.x, rglob.y, rglob.z});
}

void VESSEL::Local2Rel(const VECTOR3& loc, VECTOR3& rel) const {
    auto self = LookUpVessel(vessel_);
    if (self) {
        rel = mul(self.vessel->rotation, loc) + self.vessel->pos - self.world->planet().pos;
    }
    self.Record("Local2Rel", {loc.x, loc.y, loc.z, rel.x, rel.y, rel.z});
}

void VESSEL::GetRotationMatrix(MATRIX3& R) const {
    auto self = LookUpVessel(vessel_);
    if (self) R = self.vessel->rotation;
    self.Record("GetRotationMatrix",
                {R.m11, R.m12, R.m13, R.m21, R.m22, R.m23, R.m31, R.m32, R.m33});
}

void VESSEL::SetRotationMatrix(const MATRIX3& R) const {
    auto self = LookUpVessel(vessel_);
    self.Record("SetRotationMatrix",
                {R.m11, R.m12, R.m13, R.m21, R.m22, R.m23, R.m31, R.m32, R.m33});
    if (self) self.vessel->rotation = R;
}

void VESSEL::GetStatus(VESSELSTATUS& status) const {
    auto self = LookUpVessel(vessel_);
    self.Record("GetStatus", {});
    if (!self) return;
    const VesselRecord& v = *self.vessel;
    std::memset(&status, 0, sizeof status);
    const kyr2host::BodyRecord& planet = self.world->planet();
    status.rbody = const_cast<kyr2host::BodyRecord*>(&planet);
    status.rpos = v.pos - planet.pos;
    status.rvel = v.vel - planet.vel;
    status.vrot = v.angularVel;
    status.arot = kyr2host::AnglesFromRotation(v.rotation);
    status.fuel = !v.propellants.empty() && v.propellants.front().maxMass > 0
                      ? v.propellants.front().mass / v.propellants.front().maxMass
                      : 0;
    status.status = v.landed ? 1 : 0;
    const auto groupLevel = [&v](THGROUP_TYPE type) {
        const kyr2host::ThrusterGroupRecord* group = v.groupByType[static_cast<size_t>(type)];
        return group != nullptr && !group->thrusters.empty() ? group->thrusters.front()->level
                                                             : 0.0;
    };
    status.eng_main = groupLevel(THGROUP_MAIN) - groupLevel(THGROUP_RETRO);
    status.eng_hovr = groupLevel(THGROUP_HOVER);
}

void VESSEL::GetAngularVel(VECTOR3& avel) const {
    auto self = LookUpVessel(vessel_);
    if (self) avel = self.vessel->angularVel;
    self.Record("GetAngularVel", {avel.x, avel.y, avel.z});
}

void VESSEL::SetAngularVel(const VECTOR3& avel) const {
    auto self = LookUpVessel(vessel_);
    self.Record("SetAngularVel", {avel.x, avel.y, avel.z});
    if (self) self.vessel->angularVel = avel;
}

OBJHANDLE VESSEL::GetGravityRef() const {
    auto self = LookUpVessel(vessel_);
    self.Record("GetGravityRef", {self ? -3.0 : -1.0});
    return self ? &self.world->planet() : nullptr;
}

// The local horizon frame, left-handed as the global one: y up (radial from
// the planet's centre), z towards the planet's north pole (global +y), x east
// (global +z at longitude 0, on global +x); at a pole x is global +x. At the
// centre there is no horizon: false, and the vector holds NaN, as what it
// holds then is no airspeed (a module that reads it anyway shows it).
bool VESSEL::GetHorizonAirspeedVector(VECTOR3& v) const {
    auto self = LookUpVessel(vessel_);
    bool ok = false;
    const double none = std::numeric_limits<double>::quiet_NaN();
    v = VECTOR3{none, none, none};
    if (self) {
        const kyr2host::BodyRecord& planet = self.world->planet();
        const VECTOR3 radial = self.vessel->pos - planet.pos;
        const double r = length(radial);
        if (r > 0) {
            const VECTOR3 up = radial / r;
            VECTOR3 east = crossp(up, VECTOR3{0, 1, 0});
            east = length(east) > 1e-12 ? east / length(east) : VECTOR3{1, 0, 0};
            const VECTOR3 north = crossp(east, up);
            const VECTOR3 air = self.vessel->vel - planet.vel;
            v = VECTOR3{dotp(air, east), dotp(air, up), dotp(air, north)};
            ok = true;
        }
    }
    self.Record("GetHorizonAirspeedVector", {v.x, v.y, v.z, ok ? 1.0 : 0.0});
    return ok;
}

// Touching when a touchdown point (or the origin, without any) lies at or
// below the reference planet's surface.
bool VESSEL::GroundContact() const {
    auto self = LookUpVessel(vessel_);
    bool contact = false;
    if (self) {
        const kyr2host::BodyRecord& planet = self.world->planet();
        const VesselRecord& vessel = *self.vessel;
        auto below = [&](const VECTOR3& local) {
            return WithinRadius(mul(vessel.rotation, local) + vessel.pos - planet.pos,
                                planet.radius);
        };
        if (vessel.touchdown.empty()) {
            contact = below(VECTOR3{0, 0, 0});
        } else {
            for (const VECTOR3& point : vessel.touchdown) contact = contact || below(point);
        }
    }
    if (World* recorder = RecordingWorld(self.world)) {
        return kyr2host::ReturnRecorded(contact, *recorder, "GroundContact", contact ? 1.0 : 0.0);
    }
    return contact;
}
