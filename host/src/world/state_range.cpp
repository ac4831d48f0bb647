/*
 * Checks that a vessel's state and the date can be written to a scenario and read back, returning
 * the reason as text when they cannot.
 */
#include "world/state_range.h"

#include "text/text.h"

namespace kyr2host {

namespace {

bool AllInStateRange(const VECTOR3& v) {
    // A NaN fails as well, because its comparison in InStateRange is false.
    return InStateRange(v.x) && InStateRange(v.y) && InStateRange(v.z);
}

bool IsNumber(const MATRIX3& m) {
    for (const double value : {m.m11, m.m12, m.m13, m.m21, m.m22, m.m23, m.m31, m.m32, m.m33}) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

// "its KEY X Y Z lies beyond what a scenario line holds (each value within 1e70)"
std::string Beyond(const char* key, const VECTOR3& v) {
    return std::string("its ") + key + " " + ShortestText(v.x) + " " + ShortestText(v.y) + " " +
           ShortestText(v.z) + " lies beyond what a scenario line holds (each value within " +
           ShortestText(kMaxStateValue) + ")";
}

}  // namespace

std::string StateOutOfRange(const BodyRecord& planet, const VesselRecord& vessel) {
    std::string fault;
    const VECTOR3 rpos = vessel.pos - planet.pos;
    const VECTOR3 rvel = vessel.vel - planet.vel;
    // The limit applies in deg/s: 1e69 rad/s becomes about 5.7e70 here and is refused.
    const VECTOR3 turn = vessel.angularVel * DEG;
    // The first fault found ends the chain, so a later one goes untold.
    if (!AllInStateRange(rpos)) {
        fault = Beyond("RPOS", rpos);
    } else if (!AllInStateRange(rvel)) {
        fault = Beyond("RVEL", rvel);
    } else if (!AllInStateRange(turn)) {
        fault = Beyond("VROT", turn);
    } else if (!IsNumber(vessel.rotation)) {
        fault = "its orientation (AROT) is no longer a number";
    }
    return fault;
}

std::string DateOutOfRange(double mjd) {
    // Refuses only NaN and the infinities; kMaxStateValue does not bound the date.
    if (std::isfinite(mjd)) return {};
    return "the date (MJD " + ShortestText(mjd) + ") is no longer a number";
}

}  // namespace kyr2host
