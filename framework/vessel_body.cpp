/*
 * Copies one table of a module's shape and mass onto a vessel through the platform's setters and
 * keeps no state; the transponder is switched on for every vessel, whatever the table holds.
 */
#include "vessel_body.h"

namespace kyr2 {

void DefineBody(const VESSEL& vessel, const VesselBody& body) {
    vessel.SetSize(body.size);
    vessel.SetEmptyMass(body.emptyMass);
    vessel.SetCameraOffset(body.cameraOffset);
    vessel.SetTouchdownPoints(body.touchdownPoints[0], body.touchdownPoints[1],
                              body.touchdownPoints[2]);
    vessel.SetRotDrag(body.rotDrag);
    vessel.SetCW(body.cw.zPos, body.cw.zNeg, body.cw.x, body.cw.y);
    vessel.SetCrossSections(body.crossSections);
    vessel.SetPMI(body.pmi);
    vessel.EnableTransponder(true);
    vessel.InitNavRadios(body.navRadios);
}

}  // namespace kyr2
