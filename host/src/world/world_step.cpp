// The step: the clock advances first (step k ends at k * dt, counted) and the
// Sun moves to where it stands at that time, then clbkPreStep for every
// vessel in index order, thrust and motion,
// clbkPostStep for every vessel, then the deletions asked for during the step,
// then the animations' motion lines and the debug line. Both callbacks get the
// new time and the step length, and oapiGetSimTime gives it during the whole
// step. Vessels created during the step join from the next step; deleted ones
// get no further callback.
#include "world/physics.h"
#include "world/world.h"

namespace kyr2host {

namespace {

// Runs `callback` on every vessel of the round that is not deleted and has
// callbacks, in a CallbackScope.
template <typename Callback>
void RunRound(World& world, const std::vector<VesselRecord*>& round, const char* name,
              std::initializer_list<double> numbers, Callback callback) {
    for (VesselRecord* vessel : round) {
        if (vessel->deleted || vessel->callbacks == nullptr) continue;
        const World::CallbackScope scope(world, *vessel, name, numbers);
        callback(*vessel->callbacks);
    }
}

}  // namespace

void World::Step(double dt) {
    {
        const DeletionsHeld held(*this);
        ++stepCount_;
        simTime_ = static_cast<double>(stepCount_) * dt;
        simStep_ = dt;
        const double date = mjd();
        PlaceSun();
        round_.assign(vessels().begin(), vessels().end());
        RunRound(*this, round_, "clbkPreStep", {simTime_, dt, date},
                 [&](VESSEL2& module) { module.clbkPreStep(simTime_, dt, date); });
        motion_.Integrate(vessels(), planet_, dt);
        RunRound(*this, round_, "clbkPostStep", {simTime_, dt, date},
                 [&](VESSEL2& module) { module.clbkPostStep(simTime_, dt, date); });
    }
    FlushDeletions();
    log_.WriteMotion(simTime_, vessels());
    log_.WriteDebugChange(simTime_);
}

}  // namespace kyr2host
