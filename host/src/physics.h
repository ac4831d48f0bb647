// Thrust and motion of one step, in free space (no gravity):
//
// - A thruster's force is level * maxth0 * dir (vessel frame) at its position.
//   It burns level * maxth0 / (isp0 * efficiency) kg/s from its tank; a
//   thruster without a tank, with isp0 <= 0 or on an empty tank gives nothing,
//   and a tank that cannot feed the whole step's demand of its thrusters
//   gives each of them that share of the step's thrust.
// - Semi-implicit Euler with the mass at the start of the step:
//   v += R F / m dt, then x += v dt.
// - Rotation as the simulator turns a vessel: the angular velocity w (vessel
//   frame, rad/s, the sign of the scenario's VROT) follows Euler's equations
//   with the principal moments I = m PMI, dw/dt = (torque + w x (I w)) / I,
//   where a thruster's torque is F x r (so that VROT 2 0 0 held for 10 s
//   gives AROT 20 0 0, and a thruster turns the vessel the physical way).
//   The rates take a fourth-order Runge-Kutta step when the moments differ;
//   R turns by R * AxisRotation(w / |w|, -|w| dt) with the mean of the rates
//   at the step's ends, kept orthonormal.
// - Docked vessels move as one rigid assembly: the momenta and the forces of
//   all members are summed and every member takes the assembly's velocity.
//   Rotation of an assembly is left out: its members keep their orientation
//   and their angular velocity is not applied.
#pragma once

#include <vector>

#include "records.h"

namespace kyr2host {

void IntegrateMotion(const std::vector<VesselRecord*>& vessels, double dt);

// Empty mass plus all propellant (kg).
double VesselMass(const VesselRecord& vessel);

}  // namespace kyr2host
