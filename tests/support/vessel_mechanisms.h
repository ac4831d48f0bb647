// One vessel's mechanisms in a station stepped by a fixed step: the states of
// its animations, the statuses it saves, and how long an animation takes to
// reach a state.
#pragma once

#include <string>

#include "mech_status.h"
#include "station_vessel.h"

namespace kyr2test {

class VesselMechanisms {
public:
    // Steps are `dt` long; an animation may take `limit` of them to arrive.
    VesselMechanisms(Station& station, std::string vessel, double dt, int limit);

    double State(int anim) const;
    // The status saved under `key`: the first number of its value.
    int Status(const std::string& key = "DEPLOY") const;
    // Steps until the animation stands exactly at `state`; how many it took.
    int StepsUntilAt(int anim, double state) const;

private:
    Station& station_;
    std::string vessel_;
    double dt_;
    int limit_;
};

}  // namespace kyr2test
