// The step: the clock advances first (step k ends at k * dt, counted) and the
// Sun moves to where it stands at that time, then clbkPreStep for every
// vessel in index order, thrust and motion,
// clbkPostStep for every vessel, then the deletions asked for during the step,
// then the animations' motion lines and the debug line, and last the check
// that a scenario can hold the state it leaves. Both callbacks get the
// new time and the step length, and oapiGetSimTime gives it during the whole
// step. Vessels created during the step join from the next step; deleted ones
// get no further callback.
#include <cmath>

#include "world/physics.h"
#include "world/state_range.h"
#include "world/world.h"

namespace kyr2host {

void World::TakeRound() {
    roundVersion_ = vesselsVersion();
    round_.clear();
    for (VesselRecord* vessel : vessels()) {
        if (vessel->callbacks != nullptr) round_.push_back({vessel, vessel->callbacks});
    }
}

template <bool kRecorded, typename Callback>
void World::RunRoundAs(const char* name, std::initializer_list<double> numbers, Callback callback) {
    CallRecorder::Round<kRecorded> round(calls_, name, numbers);
    for (const RoundEntry& entry : round_) {
        if (!pendingExit_.empty() && entry.vessel->deleted) continue;
        round.Enter(*entry.vessel);
        callback(*entry.callbacks);
    }
}

template <typename Callback>
void World::RunRound(const char* name, std::initializer_list<double> numbers, Callback callback) {
    if (calls_.enabled()) {
        RunRoundAs<true>(name, numbers, callback);
    } else {
        RunRoundAs<false>(name, numbers, callback);
    }
}

void World::Step(double dt) {
    {
        const DeletionsHeld held(*this);
        ++stepCount_;
        simTime_ = static_cast<double>(stepCount_) * dt;
        simStep_ = dt;
        const double date = mjd();
        PlaceSun();
        if (roundVersion_ != vesselsVersion()) TakeRound();
        RunRound("clbkPreStep", {simTime_, dt, date},
                 [&](VESSEL2& module) { module.clbkPreStep(simTime_, dt, date); });
        motion_.Integrate(vessels(), planet_, dt);
        RunRound("clbkPostStep", {simTime_, dt, date},
                 [&](VESSEL2& module) { module.clbkPostStep(simTime_, dt, date); });
    }
    if (!pendingExit_.empty()) FlushDeletions();
    log_.WriteMotion(simTime_, vessels());
    log_.WriteDebugChange(simTime_);
    CheckState(mjd());
}

// The motion's reach bounds every place, velocity and spin it left, and the
// planet's bounds its own; only where the two together pass the range is each
// vessel looked at. A date that is not a number cannot be written either.
void World::CheckState(double date) {
    const double planetReach = Reach(planet_.pos, planet_.vel);
    if (motion_.reach() + planetReach <= kMaxStateValue && std::isfinite(date)) return;
    std::string fault = DateOutOfRange(date);
    const std::vector<VesselRecord*>& all = vessels();
    for (size_t i = 0; fault.empty() && i < all.size(); ++i) {
        const std::string beyond = StateOutOfRange(planet_, *all[i]);
        if (!beyond.empty()) fault = "vessel " + all[i]->name + ": " + beyond;
    }
    if (fault.empty()) return;
    stateFault_ = "step " + std::to_string(stepCount_) + " (" + ShortestText(simTime_) +
                  " s): " + fault + "; the run stops here, as no scenario could hold this state";
}

}  // namespace kyr2host
