// A module's physical shape and mass, and its docking ports, as tables.
#pragma once

#include <Orbitersdk.h>

namespace kyr2 {

struct DragCoefficients {
    double zPos, zNeg, x, y;
};

struct VesselBody {
    double size;                 // m
    double emptyMass;            // kg
    VECTOR3 cameraOffset;        // m
    VECTOR3 touchdownPoints[3];  // m
    VECTOR3 rotDrag;
    DragCoefficients cw;
    VECTOR3 crossSections;  // m^2
    VECTOR3 pmi;            // m^2
    UINT navRadios;         // receivers
};

// Defines the body in the platform's and the turbine unit's order: size,
// empty mass, camera offset, touchdown points, rotational drag, drag
// coefficients, cross sections, moments of inertia, the transponder (on) and
// the navigation radios.
void DefineBody(const VESSEL& vessel, const VesselBody& body);

struct DockRow {
    VECTOR3 pos;  // m
    VECTOR3 dir;  // approach direction
    VECTOR3 rot;  // longitudinal rotation
};

}  // namespace kyr2
