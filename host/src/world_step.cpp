// The step: clbkPreStep for every vessel in index order, thrust and motion,
// clbkPostStep for every vessel with the new time, then the deletions asked
// for during the step, then the debug line. Vessels created during the step
// join from the next step; deleted ones get no further callback.
#include "physics.h"
#include "world.h"

namespace kyr2host {

void World::Step(double dt) {
    ++depth;
    ++stepCount_;
    simTime_ = static_cast<double>(stepCount_) * dt;
    simStep_ = dt;
    const double date = mjd();
    round_.assign(vessels_.begin(), vessels_.end());
    for (VesselRecord* vessel : round_) {
        if (vessel->deleted || vessel->callbacks == nullptr) continue;
        CallbackScope scope(*this, *vessel, "clbkPreStep", {simTime_, dt, date});
        vessel->callbacks->clbkPreStep(simTime_, dt, date);
    }
    IntegrateMotion(vessels_, dt);
    for (VesselRecord* vessel : round_) {
        if (vessel->deleted || vessel->callbacks == nullptr) continue;
        CallbackScope scope(*this, *vessel, "clbkPostStep", {simTime_, dt, date});
        vessel->callbacks->clbkPostStep(simTime_, dt, date);
    }
    --depth;
    FlushDeletions();
    LogDebugChange();
}

}  // namespace kyr2host
