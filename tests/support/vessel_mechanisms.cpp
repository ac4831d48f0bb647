/*
 * Passes each question on to a Station with the vessel's name filled in; the Station is held by
 * reference and must outlive this object.
 */
#include "vessel_mechanisms.h"

#include <utility>

namespace kyr2test {

VesselMechanisms::VesselMechanisms(Station& station, std::string vessel, double dt, int limit)
    : station_(station), vessel_(std::move(vessel)), dt_(dt), limit_(limit) {}

double VesselMechanisms::State(int anim) const {
    return station_.AnimationState(vessel_, anim);
}

int VesselMechanisms::Status(const std::string& key) const {
    return station_.SavedStatus(vessel_, key);
}

int VesselMechanisms::StepsUntilAt(int anim, double state) const {
    // The comparison has no tolerance, so 0.4999 has not arrived at 0.5.
    return station_.StepsUntil([&] { return State(anim) == state; }, limit_, dt_);
}

}  // namespace kyr2test
