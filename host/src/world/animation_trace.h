// The trace: a CSV row "time,vessel,animation,state,name" for every animation
// state a plug-in sets, when the run keeps one.
#pragma once

#include <Orbitersdk.h>

#include <ostream>

#include "world/records.h"

namespace kyr2host {

class AnimationTrace {
public:
    // Writes the header row when there is a stream.
    explicit AnimationTrace(std::ostream* out);
    AnimationTrace(const AnimationTrace&) = delete;
    AnimationTrace& operator=(const AnimationTrace&) = delete;

    bool kept() const { return out_ != nullptr; }
    // The row of one state set; only when the trace is kept.
    void Write(double time, const VesselRecord& vessel, UINT anim, double state);

private:
    std::ostream* out_;
};

}  // namespace kyr2host
