/*
 * Moves a set of vessels forward by one time step under their own thrust. Docked vessels are first
 * gathered into groups that share one root record; one pass then burns propellant and sums mass
 * and momentum on each root, and another gives the group's velocity back to its members and moves
 * them. The working values (root, sums, demand, feed fraction) live in the vessel and tank records
 * and are set anew in each step.
 */
#include "physics.h"

#include <algorithm>

#include "rotation.h"

namespace kyr2host {

namespace {

// Follows assemblyRoot up to the record that is its own root, shortening the chain on the way:
// with c -> b -> a, c is pointed straight at a. The links must be set and free of cycles, or the
// loop does not end.
VesselRecord* Root(VesselRecord* vessel) {
    while (vessel->assemblyRoot != vessel) {
        vessel->assemblyRoot = vessel->assemblyRoot->assemblyRoot;
        vessel = vessel->assemblyRoot;
    }
    return vessel;
}

void JoinDocked(const std::vector<VesselRecord*>& vessels) {
    // All links are reset before the first join; a reset in the joining loop would undo joins
    // already made. Mates must be in the list too, as only listed vessels are reset.
    for (VesselRecord* vessel : vessels) vessel->assemblyRoot = vessel;
    for (VesselRecord* vessel : vessels) {
        for (const DockRecord& dock : vessel->docks) {
            if (dock.mate == nullptr) continue;
            VesselRecord* a = Root(vessel);
            VesselRecord* b = Root(dock.mate);
            if (a != b) b->assemblyRoot = a;
        }
    }
}

// Propellant drawn by the vessel's thrusters in this step; sets each tank's
// share of its demand that it can feed.
void DrawPropellant(VesselRecord& vessel, double dt) {
    for (PropellantRecord& tank : vessel.propellants) tank.demand = 0;
    for (const ThrusterRecord& thruster : vessel.thrusters) {
        if (thruster.level <= 0 || thruster.tank == nullptr || thruster.isp <= 0 ||
            thruster.tank->efficiency <= 0) {
            continue;
        }
        // In kg for this step, summed over the thrusters that share the tank: level 0.5, 1000 N,
        // isp 2500 m/s, efficiency 1 and dt 0.1 s add 0.02 kg.
        thruster.tank->demand +=
            thruster.level * thruster.maxThrust / (thruster.isp * thruster.tank->efficiency) * dt;
    }
    for (PropellantRecord& tank : vessel.propellants) {
        // Zeroed before the skip below, so that an empty tank does not keep feeding with the last
        // step's fraction.
        tank.feedFraction = 0;
        if (tank.demand <= 0 || tank.mass <= 0) continue;
        // With 0.5 kg left and 2 kg wanted the fraction is 0.25 and the tank ends at 0; the max
        // below keeps rounding from taking it under zero.
        tank.feedFraction = std::min(1.0, tank.mass / tank.demand);
        tank.mass = std::max(0.0, tank.mass - tank.demand * tank.feedFraction);
    }
}

// Reads feedFraction, so DrawPropellant must have run for this step.
void ThrustOf(const VesselRecord& vessel, VECTOR3& force, VECTOR3& torque) {
    force = VECTOR3{0, 0, 0};
    torque = VECTOR3{0, 0, 0};
    for (const ThrusterRecord& thruster : vessel.thrusters) {
        if (thruster.level <= 0 || thruster.tank == nullptr || thruster.isp <= 0) continue;
        const double thrust = thruster.level * thruster.maxThrust * thruster.tank->feedFraction;
        if (thrust == 0) continue;
        const VECTOR3 f = thruster.unitDir * thrust;
        force = force + f;
        torque = torque + crossp(thruster.pos, f);
    }
}

void Turn(VesselRecord& vessel, const VECTOR3& torque, double mass, double dt) {
    const double inertia[3] = {mass * vessel.pmi.x, mass * vessel.pmi.y, mass * vessel.pmi.z};
    const double moment[3] = {torque.x, torque.y, torque.z};
    double* w[3] = {&vessel.angularVel.x, &vessel.angularVel.y, &vessel.angularVel.z};
    for (int axis = 0; axis < 3; ++axis) {
        // An axis without a positive moment of inertia keeps its rate, which also avoids a
        // division by zero.
        if (inertia[axis] > 0) *w[axis] += moment[axis] / inertia[axis] * dt;
    }
    const double rate = length(vessel.angularVel);
    if (rate == 0) return;
    const MATRIX3 turn = AxisRotation(vessel.angularVel / rate, rate * dt);
    vessel.rotation = Orthonormalize(mul(vessel.rotation, turn));
}

}  // namespace

double VesselMass(const VesselRecord& vessel) {
    double mass = vessel.emptyMass;
    for (const PropellantRecord& tank : vessel.propellants) mass += tank.mass;
    return mass;
}

void IntegrateMotion(const std::vector<VesselRecord*>& vessels, double dt) {
    JoinDocked(vessels);
    for (VesselRecord* vessel : vessels) {
        vessel->momentum = VECTOR3{0, 0, 0};
        vessel->assemblyMass = 0;
        vessel->assemblySize = 0;
    }
    for (VesselRecord* vessel : vessels) {
        // Taken before DrawPropellant lowers the tanks, so that the step works with its starting
        // mass.
        const double mass = VesselMass(*vessel);
        DrawPropellant(*vessel, dt);
        VECTOR3 force, torque;
        ThrustOf(*vessel, force, torque);
        VesselRecord* root = Root(vessel);
        // Thrust is turned out of the vessel's frame before it is summed. A lone 1000 kg vessel at
        // 10 m/s pushed by 500 N for 0.1 s gets 10050 kg m/s, hence 10.05 m/s below.
        root->momentum = root->momentum + vessel->vel * mass + mul(vessel->rotation, force) * dt;
        root->assemblyMass += mass;
        root->assemblySize += 1;
        vessel->torque = torque;
        vessel->mass = mass;
    }
    // A separate loop, because a root's sums are complete only after its last member has been
    // added.
    for (VesselRecord* vessel : vessels) {
        const VesselRecord* root = Root(vessel);
        if (root->assemblySize == 1) Turn(*vessel, vessel->torque, vessel->mass, dt);
        if (root->assemblyMass > 0) vessel->vel = root->momentum / root->assemblyMass;
        vessel->pos = vessel->pos + vessel->vel * dt;
    }
}

}  // namespace kyr2host
