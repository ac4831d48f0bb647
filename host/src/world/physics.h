// Thrust and motion of one step, under the reference planet's gravity:
//
// - A thruster's force is level * maxth0 * dir (vessel frame) at its position.
//   It burns level * maxth0 / (isp0 * efficiency) kg/s from its tank; a
//   thruster without a tank, with isp0 <= 0 or on an empty tank gives nothing,
//   and a tank that cannot feed the whole step's demand of its thrusters
//   gives each of them that share of the step's thrust.
// - Translation by velocity Verlet (kick, drift, kick) with the mass at the
//   start of the step: v += (g(x) + R F / m) dt/2, x += v dt, then
//   v += (g(x') + R F / m) dt/2, g being the planet's point-mass pull. The
//   scheme is symplectic and second order: its error in a circular orbit's
//   radius stays of the order of (w dt)^2 (w the orbit's rate) over any
//   number of orbits, 1.6e-9 of the radius at 6,771 km and 0.05 s, where a
//   first-order scheme's orbit drifts outwards every revolution and a
//   Runge-Kutta one's energy creeps; it costs two looks at the pull a step,
//   one square root each, but a lone vessel's first is mostly at the very
//   place of the last step's second and takes its pull again. A landed
//   vessel is held by the ground: gravity does not move it (the host models
//   no surface).
// - Rotation as the simulator turns a vessel: the angular velocity w (vessel
//   frame, rad/s, the sign of the scenario's VROT) follows Euler's equations
//   with the principal moments I = m PMI, dw/dt = (torque + w x (I w)) / I,
//   where a thruster's torque is F x r (so that VROT 2 0 0 held for 10 s
//   gives AROT 20 0 0, and a thruster turns the vessel the physical way).
//   The rates take a fourth-order Runge-Kutta step when the moments differ;
//   R turns by R * AxisRotation(w / |w|, -|w| dt) with the mean of the rates
//   at the step's ends, kept orthonormal.
// - Docked vessels move as one rigid assembly: the momenta and the forces of
//   all members are summed, the pull is taken at the assembly's centre of
//   mass, and every member takes the assembly's velocity.
//   Rotation of an assembly is left out: its members keep their orientation
//   and their angular velocity is not applied.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "world/records.h"

namespace kyr2host {

// The motion of the world's vessels, step by step. A lone vessel moves with
// what it computes on the way; docked ones are moved by assembly from the
// scratch below, which keeps its room from step to step, so that a step
// allocates nothing once no more vessels dock than before. The assemblies are
// joined anew only when a port docked or undocked: only then do the docked
// vessels change, as a vessel that leaves releases its ports first, one that
// comes has none docked, and the others keep their order in the list.
class MotionStep {
public:
    void Integrate(const std::vector<VesselRecord*>& vessels, const BodyRecord& planet, double dt) {
        reach_ = 0;
        if (!joined_) JoinDocked(vessels);
        // The docked vessels are members_: the others, if any, are lone.
        if (vessels.size() > members_.size()) MoveLone(vessels, planet, dt);
        if (!assemblies_.empty()) MoveAssemblies(planet, dt);
    }
    // A port docked or undocked: the assemblies are joined again.
    void DocksChanged() { joined_ = false; }
    // What the last Integrate left, summed: the magnitudes of every vessel's
    // place and velocity (global frame), and of a turning vessel's spin
    // (deg/s) and of its orientation's trace. No less than any one of them,
    // and not a number once one is not: where the sum and the planet's place
    // and velocity stay within what a scenario holds, so does every vessel's
    // state, told by one compare a step.
    double reach() const { return reach_; }

    // What an assembly (or a lone vessel) sums over its members.
    struct Sums {
        VECTOR3 momentum{0, 0, 0};  // kg m/s at the start of the step
        VECTOR3 impulse{0, 0, 0};   // of the thrust over the step, global frame (N s)
        VECTOR3 massPos{0, 0, 0};   // sum of mass times position (kg m)
        double mass = 0;
        bool held = false;  // a member is landed: the ground holds it
    };
    // The velocities of an assembly's centre of mass in the step.
    struct Drift {
        VECTOR3 middle{0, 0, 0}, end{0, 0, 0};
    };
    // What a vessel's own thrusters give (vessel frame).
    struct Thrust {
        VECTOR3 force{0, 0, 0}, torque{0, 0, 0};
    };

private:
    // A docked vessel and the assembly it belongs to.
    struct Member {
        VesselRecord* vessel = nullptr;
        int root = 0;      // while joining: slot of the root, or on the way to it
        int assembly = 0;  // in assemblies_
    };
    // Docked vessels that move as one, its members at [first, last) of
    // order_; `root` stands for it when massless.
    struct Assembly {
        VesselRecord* root = nullptr;
        size_t first = 0, last = 0;
    };
    int Root(int slot);
    void JoinDocked(const std::vector<VesselRecord*>& vessels);
    void MoveLone(const std::vector<VesselRecord*>& vessels, const BodyRecord& planet, double dt);
    void MoveAssemblies(const BodyRecord& planet, double dt);

    std::vector<Member> members_;  // the docked vessels, in index order
    std::vector<Assembly> assemblies_;
    std::vector<VesselRecord*> order_;  // members by assembly, each's in index order
    std::vector<int> slotOf_;           // while joining: a docked vessel's slot by its index
    bool joined_ = false;               // members_ and assemblies_ stand for the docks as they are
    double reach_ = 0;
};

// The sum of the magnitudes of a place's and a velocity's components.
inline double Reach(const VECTOR3& pos, const VECTOR3& vel) {
    return (std::fabs(pos.x) + std::fabs(vel.x)) + (std::fabs(pos.y) + std::fabs(vel.y)) +
           (std::fabs(pos.z) + std::fabs(vel.z));
}

// The pull at `offset` from the centre of a planet of that GM and radius
// (m/s^2): -gm offset / |offset|^3 outside its radius; inside, that of a
// uniform sphere, falling to zero at the centre.
inline VECTOR3 GravityAt(const VECTOR3& offset, double gm, double radius) {
    if (gm <= 0) return VECTOR3{0, 0, 0};
    const double r = length(offset);
    if (r == 0) return VECTOR3{0, 0, 0};
    const double reach = std::max(r, radius);
    return offset * (-gm / (reach * reach * reach));
}

// The planet's pull at a global position, kept in `kept` for a later look.
inline VECTOR3 KeepPlanetGravity(const BodyRecord& planet, const VECTOR3& pos, PullRecord& kept) {
    kept.key = PullRecord::Key{pos - planet.pos, planet.gm, planet.radius};
    kept.gravity = GravityAt(kept.key.offset, planet.gm, planet.radius);
    return kept.gravity;
}

// The bits of a double, which tell -0 from +0 and one NaN from another.
inline uint64_t BitsOf(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The planet's pull at a global position: the kept one where it was taken for
// the very same bits of place, GM and radius (-0 and +0 apart, a NaN finding
// its own), else computed anew. The five compares are told at once.
inline VECTOR3 PlanetGravity(const BodyRecord& planet, const VECTOR3& pos, const PullRecord& kept) {
    const VECTOR3 offset = pos - planet.pos;
    const PullRecord::Key& key = kept.key;
    const uint64_t differ =
        (BitsOf(offset.x) ^ BitsOf(key.offset.x)) | (BitsOf(offset.y) ^ BitsOf(key.offset.y)) |
        (BitsOf(offset.z) ^ BitsOf(key.offset.z)) | (BitsOf(planet.gm) ^ BitsOf(key.gm)) |
        (BitsOf(planet.radius) ^ BitsOf(key.radius));
    if (differ == 0) return kept.gravity;
    return GravityAt(offset, planet.gm, planet.radius);
}

// Empty mass plus all propellant (kg).
inline double VesselMass(const VesselRecord& vessel) {
    double mass = vessel.emptyMass;
    for (const PropellantRecord& tank : vessel.propellants) mass += tank.mass;
    return mass;
}

}  // namespace kyr2host
