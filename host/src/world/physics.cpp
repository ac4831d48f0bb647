#include "world/physics.h"

#include <algorithm>
#include <cmath>

#include "world/rotation.h"

namespace kyr2host {

namespace {

// Propellant drawn by the vessel's thrusters in this step; sets each tank's
// share of its demand that it can feed.
void DrawPropellant(VesselRecord& vessel, double dt) {
    for (PropellantRecord& tank : vessel.propellants) tank.demand = 0;
    for (const ThrusterRecord& thruster : vessel.thrusters) {
        if (thruster.level <= 0 || thruster.tank == nullptr || thruster.isp <= 0 ||
            thruster.tank->efficiency <= 0) {
            continue;
        }
        thruster.tank->demand +=
            thruster.level * thruster.maxThrust / (thruster.isp * thruster.tank->efficiency) * dt;
    }
    for (PropellantRecord& tank : vessel.propellants) {
        tank.feedFraction = 0;
        if (tank.demand <= 0 || tank.mass <= 0) continue;
        tank.feedFraction = std::min(1.0, tank.mass / tank.demand);
        tank.mass = std::max(0.0, tank.mass - tank.demand * tank.feedFraction);
    }
}

MotionStep::Thrust ThrustOf(const VesselRecord& vessel) {
    MotionStep::Thrust thrust;
    for (const ThrusterRecord& thruster : vessel.thrusters) {
        if (thruster.level <= 0 || thruster.tank == nullptr || thruster.isp <= 0) continue;
        const double magnitude = thruster.level * thruster.maxThrust * thruster.tank->feedFraction;
        if (magnitude == 0) continue;
        const VECTOR3 f = thruster.unitDir * magnitude;
        thrust.force = thrust.force + f;
        thrust.torque = thrust.torque + crossp(f, thruster.pos);
    }
    return thrust;
}

// The propellant burnt in the step and the thrust it gives; nothing of either
// while no thruster is lit (the tanks' figures of the last burn stay).
MotionStep::Thrust Burn(VesselRecord& vessel, double dt) {
    if (vessel.litThrusters == 0) return {};
    DrawPropellant(vessel, dt);
    return ThrustOf(vessel);
}

// All three components +0 or -0: their bits but the signs are clear.
bool IsZero(const VECTOR3& v) {
    return ((BitsOf(v.x) | BitsOf(v.y) | BitsOf(v.z)) << 1) == 0;
}

// dw/dt = (torque + w x (I w)) / I per axis (the simulator's sign of w).
VECTOR3 SpinRate(const VECTOR3& w, const VECTOR3& inertia, const VECTOR3& torque) {
    const VECTOR3 coupling = crossp(w, VECTOR3{inertia.x * w.x, inertia.y * w.y, inertia.z * w.z});
    return VECTOR3{(torque.x + coupling.x) / inertia.x, (torque.y + coupling.y) / inertia.y,
                   (torque.z + coupling.z) / inertia.z};
}

// The angular velocity after one step: Euler's equations by the classical
// fourth-order Runge-Kutta scheme, the torque held over the step. Equal
// moments have no coupling, and a step without torque or spin changes nothing;
// both take the plain sum. An axis without a moment takes no torque.
VECTOR3 SpunVelocity(const VECTOR3& w, const VECTOR3& inertia, const VECTOR3& torque, double dt) {
    const bool coupled = inertia.x > 0 && inertia.y > 0 && inertia.z > 0 &&
                         (inertia.x != inertia.y || inertia.y != inertia.z) && length(w) > 0;
    if (!coupled) {
        const auto gain = [dt](double moment, double inertiaAxis) {
            return inertiaAxis > 0 ? moment / inertiaAxis * dt : 0.0;
        };
        return w + VECTOR3{gain(torque.x, inertia.x), gain(torque.y, inertia.y),
                           gain(torque.z, inertia.z)};
    }
    const VECTOR3 k1 = SpinRate(w, inertia, torque);
    const VECTOR3 k2 = SpinRate(w + k1 * (dt / 2), inertia, torque);
    const VECTOR3 k3 = SpinRate(w + k2 * (dt / 2), inertia, torque);
    const VECTOR3 k4 = SpinRate(w + k3 * dt, inertia, torque);
    return w + (k1 + k2 * 2 + k3 * 2 + k4) * (dt / 6);
}

// The magnitude of a spin in deg/s, as a VROT line writes it, and of an
// orientation's trace (not a number when any of its elements is not: a turn
// through an angle that is not makes every element so).
double SpinReach(const VesselRecord& vessel) {
    const VECTOR3& w = vessel.angularVel;
    const MATRIX3& r = vessel.rotation;
    return (std::fabs(w.x) + std::fabs(w.y) + std::fabs(w.z)) * DEG +
           std::fabs(r.m11 + r.m22 + r.m33);
}

// The turn of a vessel that spins or takes a torque; returns its SpinReach.
double Spin(VesselRecord& vessel, const VECTOR3& torque, double mass, double dt) {
    const VECTOR3 inertia = vessel.pmi * mass;
    const VECTOR3 before = vessel.angularVel;
    vessel.angularVel = SpunVelocity(before, inertia, torque, dt);
    // The turn of the step about the mean of the rates at its ends.
    const VECTOR3 mean = (before + vessel.angularVel) * 0.5;
    const double rate = length(mean);
    if (rate != 0) {
        const MATRIX3 turn = AxisRotation(mean / rate, -rate * dt);
        vessel.rotation = Orthonormalize(mul(vessel.rotation, turn));
    }
    return SpinReach(vessel);
}

// Returns the SpinReach of a vessel that turned, else 0.
inline double Turn(VesselRecord& vessel, const VECTOR3& torque, double mass, double dt) {
    // At rest and without torque it stays at rest over a step forward: the
    // rates of a spin come out +0, and there is no turn.
    if (IsZero(vessel.angularVel) && IsZero(torque) && dt > 0) {
        vessel.angularVel = VECTOR3{0, 0, 0};
        return 0;
    }
    return Spin(vessel, torque, mass, dt);
}

// A vessel's share of the sums but its burn's; `mass` is its mass at the
// start of the step.
inline void Add(MotionStep::Sums& sums, const VesselRecord& vessel, double mass) {
    sums.momentum = sums.momentum + vessel.vel * mass;
    sums.massPos = sums.massPos + vessel.pos * mass;
    sums.mass += mass;
    sums.held |= vessel.landed;
}

// `force` is what Burn gave the vessel in this step.
inline void AddImpulse(MotionStep::Sums& sums, const VesselRecord& vessel, const VECTOR3& force,
                       double dt) {
    if (!IsZero(force)) sums.impulse = sums.impulse + mul(vessel.rotation, force) * dt;
}

// The planet's pull at a global position: anew where `pull` is null, else
// its kept one where that is for the very same place, kept for a later look
// when `keep`.
inline VECTOR3 PullAt(const BodyRecord& planet, const VECTOR3& pos, PullRecord* pull, bool keep) {
    if (pull == nullptr) return GravityAt(pos - planet.pos, planet.gm, planet.radius);
    return keep ? KeepPlanetGravity(planet, pos, *pull) : PlanetGravity(planet, pos, *pull);
}

// Velocity Verlet for a centre of mass at `centre` moving at `start`, the
// thrust's change of velocity split over the two half kicks (`push` each;
// +0 when null). After the first push no velocity is -0, so that a second
// push of +0 would change no bit. `pull`, where not null, keeps the pull of
// the second look, where the next step's first mostly looks again: so it does
// for a lone vessel, whose centre is its place. An assembly's centre, summed
// anew from its members' places, next lands on the very bits of the second
// look too seldom to pay for the compare: it looks anew (the pull is a
// function of the place's bits alone, so either way gives the same bits).
inline MotionStep::Drift Fall(const VECTOR3& start, const VECTOR3* push, const VECTOR3& centre,
                              bool held, PullRecord* pull, const BodyRecord& planet, double dt) {
    const VECTOR3 kicked = start + (push != nullptr ? *push : VECTOR3{0, 0, 0});
    const VECTOR3 middle = held ? kicked : kicked + PullAt(planet, centre, pull, false) * (dt / 2);
    const VECTOR3 second = centre + middle * dt;
    const VECTOR3 pushed = push != nullptr ? middle + *push : middle;
    return MotionStep::Drift{
        middle, held ? pushed : pushed + PullAt(planet, second, pull, true) * (dt / 2)};
}

// The drift of an assembly's (or a lone vessel's) centre of mass; `root`
// stands for it when massless. `pull` as for Fall.
inline MotionStep::Drift Verlet(const MotionStep::Sums& sums, const VesselRecord& root,
                                PullRecord* pull, const BodyRecord& planet, double dt) {
    const double m = sums.mass;
    if (!(m > 0)) return Fall(root.vel, nullptr, root.pos, sums.held, pull, planet, dt);
    const VECTOR3 start = sums.momentum / m;
    const VECTOR3 centre = sums.massPos / m;
    // Without thrust there is no push (the impulse's sum is never -0).
    if (IsZero(sums.impulse)) return Fall(start, nullptr, centre, sums.held, pull, planet, dt);
    const VECTOR3 push = sums.impulse / (2 * m);
    return Fall(start, &push, centre, sums.held, pull, planet, dt);
}

// A vessel takes its (or its assembly's) drift.
inline void Shift(VesselRecord& vessel, const MotionStep::Drift& drift, double dt) {
    vessel.pos = vessel.pos + drift.middle * dt;
    vessel.vel = drift.end;
}

// A vessel on its own moves and turns by its own thrust; returns the
// reach of its new state (MotionStep::reach).
inline double MoveAlone(VesselRecord& vessel, double mass, const MotionStep::Thrust& thrust,
                        const BodyRecord& planet, double dt) {
    MotionStep::Sums sums;
    Add(sums, vessel, mass);
    AddImpulse(sums, vessel, thrust.force, dt);
    const MotionStep::Drift drift = Verlet(sums, vessel, &vessel.pull, planet, dt);
    const double spin = Turn(vessel, thrust.torque, mass, dt);
    Shift(vessel, drift, dt);
    return spin + Reach(vessel.pos, vessel.vel);
}

// A lone vessel without thrust, as MoveAlone would move it: with mass and in
// the air, its centre is its own place and its start its own velocity (both
// through the mass, as summed), and Fall's steps take no push but the first
// of +0. Its momentum is not summed from +0: where that would turn a -0 into
// +0, that push does the same to the start. Its mass-position still is, as
// the pull's kept key is made of it. Returns the reach of its new state.
inline double Coast(VesselRecord& vessel, const BodyRecord& planet, double dt) {
    const double mass = VesselMass(vessel);
    if (vessel.landed || !(mass > 0)) {
        return MoveAlone(vessel, mass, MotionStep::Thrust{}, planet, dt);
    }
    const VECTOR3 kicked = vessel.vel * mass / mass + VECTOR3{0, 0, 0};
    const VECTOR3 centre = (VECTOR3{0, 0, 0} + vessel.pos * mass) / mass;
    const VECTOR3 middle = kicked + PlanetGravity(planet, centre, vessel.pull) * (dt / 2);
    const VECTOR3 second = centre + middle * dt;
    const double spin = Turn(vessel, VECTOR3{0, 0, 0}, mass, dt);
    vessel.pos = vessel.pos + middle * dt;
    vessel.vel = middle + KeepPlanetGravity(planet, second, vessel.pull) * (dt / 2);
    return spin + Reach(vessel.pos, vessel.vel);
}

}  // namespace

// Each vessel on its own moves by itself.
void MotionStep::MoveLone(const std::vector<VesselRecord*>& vessels, const BodyRecord& planet,
                          double dt) {
    // Summed here, not in reach_, which the vessels' stores might overwrite.
    double reach = 0;
    for (VesselRecord* vessel : vessels) {
        if (vessel->dockedPorts > 0) continue;
        if (vessel->litThrusters == 0) {
            reach += Coast(*vessel, planet, dt);
            continue;
        }
        const double mass = VesselMass(*vessel);
        reach += MoveAlone(*vessel, mass, Burn(*vessel, dt), planet, dt);
    }
    reach_ += reach;
}

int MotionStep::Root(int slot) {
    while (members_[static_cast<size_t>(slot)].root != slot) {
        Member& member = members_[static_cast<size_t>(slot)];
        member.root = members_[static_cast<size_t>(member.root)].root;
        slot = member.root;
    }
    return slot;
}

// The docked vessels in index order, every one to its assembly, the
// assemblies in the order of their first members.
void MotionStep::JoinDocked(const std::vector<VesselRecord*>& vessels) {
    members_.clear();
    for (VesselRecord* vessel : vessels) {
        if (vessel->dockedPorts > 0) members_.push_back(Member{vessel, 0, 0});
    }
    if (slotOf_.size() < vessels.size()) slotOf_.resize(vessels.size());
    for (size_t slot = 0; slot < members_.size(); ++slot) {
        slotOf_[static_cast<size_t>(members_[slot].vessel->index)] = static_cast<int>(slot);
        members_[slot].root = static_cast<int>(slot);
        members_[slot].assembly = -1;
    }
    for (size_t slot = 0; slot < members_.size(); ++slot) {
        for (const DockRecord& dock : members_[slot].vessel->docks) {
            if (dock.mate == nullptr) continue;
            const int a = Root(static_cast<int>(slot));
            const int b = Root(slotOf_[static_cast<size_t>(dock.mate->index)]);
            if (a != b) members_[static_cast<size_t>(b)].root = a;
        }
    }
    assemblies_.clear();
    for (size_t slot = 0; slot < members_.size(); ++slot) {
        Member& root = members_[static_cast<size_t>(Root(static_cast<int>(slot)))];
        if (root.assembly < 0) {
            root.assembly = static_cast<int>(assemblies_.size());
            assemblies_.push_back(Assembly{root.vessel, 0, 0});
        }
        members_[slot].assembly = root.assembly;
        ++assemblies_[static_cast<size_t>(root.assembly)].last;
    }
    // Each assembly's run of order_, its members placed in index order.
    size_t start = 0;
    for (Assembly& assembly : assemblies_) {
        assembly.first = start;
        start += assembly.last;
        assembly.last = assembly.first;
    }
    order_.resize(members_.size());
    for (size_t slot = 0; slot < members_.size(); ++slot) {
        Assembly& assembly = assemblies_[static_cast<size_t>(members_[slot].assembly)];
        order_[assembly.last++] = members_[slot].vessel;
    }
    joined_ = true;
}

// Docked vessels move as one: every member's share (its mass at the start of
// the step and its burn, which touch nothing but its own record) summed on its
// assembly, in index order, then the assembly's drift given to all. Every
// assembly has two members or more: a docked vessel's mate is docked too.
void MotionStep::MoveAssemblies(const BodyRecord& planet, double dt) {
    for (const Assembly& assembly : assemblies_) {
        Sums sums;
        for (size_t at = assembly.first; at < assembly.last; ++at) {
            VesselRecord& vessel = *order_[at];
            Add(sums, vessel, VesselMass(vessel));
            if (vessel.litThrusters > 0) AddImpulse(sums, vessel, Burn(vessel, dt).force, dt);
        }
        const Drift drift = Verlet(sums, *assembly.root, nullptr, planet, dt);
        for (size_t at = assembly.first; at < assembly.last; ++at) {
            VesselRecord& vessel = *order_[at];
            Shift(vessel, drift, dt);
            reach_ += Reach(vessel.pos, vessel.vel);
        }
    }
}

}  // namespace kyr2host
