#include "world/physics.h"

#include <algorithm>

#include "world/rotation.h"

namespace kyr2host {

namespace {

VesselRecord* Root(VesselRecord* vessel) {
    while (vessel->assemblyRoot != vessel) {
        vessel->assemblyRoot = vessel->assemblyRoot->assemblyRoot;
        vessel = vessel->assemblyRoot;
    }
    return vessel;
}

void JoinDocked(const std::vector<VesselRecord*>& vessels) {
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

void ThrustOf(const VesselRecord& vessel, VECTOR3& force, VECTOR3& torque) {
    force = VECTOR3{0, 0, 0};
    torque = VECTOR3{0, 0, 0};
    for (const ThrusterRecord& thruster : vessel.thrusters) {
        if (thruster.level <= 0 || thruster.tank == nullptr || thruster.isp <= 0) continue;
        const double thrust = thruster.level * thruster.maxThrust * thruster.tank->feedFraction;
        if (thrust == 0) continue;
        const VECTOR3 f = thruster.unitDir * thrust;
        force = force + f;
        torque = torque + crossp(f, thruster.pos);
    }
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

void Turn(VesselRecord& vessel, const VECTOR3& torque, double mass, double dt) {
    const VECTOR3 inertia = vessel.pmi * mass;
    const VECTOR3 before = vessel.angularVel;
    vessel.angularVel = SpunVelocity(before, inertia, torque, dt);
    // The turn of the step about the mean of the rates at its ends.
    const VECTOR3 mean = (before + vessel.angularVel) * 0.5;
    const double rate = length(mean);
    if (rate == 0) return;
    const MATRIX3 turn = AxisRotation(mean / rate, -rate * dt);
    vessel.rotation = Orthonormalize(mul(vessel.rotation, turn));
}

}  // namespace

double VesselMass(const VesselRecord& vessel) {
    double mass = vessel.emptyMass;
    for (const PropellantRecord& tank : vessel.propellants) mass += tank.mass;
    return mass;
}

VECTOR3 PlanetGravity(const BodyRecord& planet, const VECTOR3& pos) {
    const VECTOR3 d = pos - planet.pos;
    const double r = length(d);
    if (planet.gm <= 0 || r == 0) return VECTOR3{0, 0, 0};
    const double reach = std::max(r, planet.radius);
    return d * (-planet.gm / (reach * reach * reach));
}

void IntegrateMotion(const std::vector<VesselRecord*>& vessels, const BodyRecord& planet,
                     double dt) {
    JoinDocked(vessels);
    for (VesselRecord* vessel : vessels) {
        vessel->momentum = VECTOR3{0, 0, 0};
        vessel->impulse = VECTOR3{0, 0, 0};
        vessel->massPos = VECTOR3{0, 0, 0};
        vessel->assemblyMass = 0;
        vessel->assemblySize = 0;
        vessel->held = false;
    }
    for (VesselRecord* vessel : vessels) {
        const double mass = VesselMass(*vessel);
        DrawPropellant(*vessel, dt);
        VECTOR3 force, torque;
        ThrustOf(*vessel, force, torque);
        VesselRecord* root = Root(vessel);
        root->momentum = root->momentum + vessel->vel * mass;
        root->impulse = root->impulse + mul(vessel->rotation, force) * dt;
        root->massPos = root->massPos + vessel->pos * mass;
        root->assemblyMass += mass;
        root->assemblySize += 1;
        root->held = root->held || vessel->landed;
        vessel->torque = torque;
        vessel->mass = mass;
    }
    // Velocity Verlet for each assembly's centre of mass, the thrust's
    // change of velocity split over the two half kicks.
    for (VesselRecord* vessel : vessels) {
        if (Root(vessel) != vessel) continue;
        const double m = vessel->assemblyMass;
        const VECTOR3 start = m > 0 ? vessel->momentum / m : vessel->vel;
        const VECTOR3 push = m > 0 ? vessel->impulse / (2 * m) : VECTOR3{0, 0, 0};
        const VECTOR3 centre = m > 0 ? vessel->massPos / m : vessel->pos;
        const auto pull = [&](const VECTOR3& at) {
            return vessel->held ? VECTOR3{0, 0, 0} : PlanetGravity(planet, at) * (dt / 2);
        };
        vessel->driftVel = start + push + pull(centre);
        vessel->endVel = vessel->driftVel + push + pull(centre + vessel->driftVel * dt);
    }
    for (VesselRecord* vessel : vessels) {
        const VesselRecord* root = Root(vessel);
        if (root->assemblySize == 1) Turn(*vessel, vessel->torque, vessel->mass, dt);
        vessel->pos = vessel->pos + root->driftVel * dt;
        vessel->vel = root->endVel;
    }
}

}  // namespace kyr2host
