// The step: the clock advances first (step k ends at k * dt, counted) and the
// Sun moves to where it stands at that time, then clbkPreStep for every
// vessel in index order, thrust and motion,
// clbkPostStep for every vessel, then the deletions asked for during the step,
// then the animations' motion lines and the debug line. Both callbacks get the
// new time and the step length, and oapiGetSimTime gives it during the whole
// step. Vessels created during the step join from the next step; deleted ones
// get no further callback.
#include "world/animations.h"
#include "world/physics.h"
#include "world/world.h"

namespace kyr2host {

void World::Step(double dt) {
    {
        const DeletionsHeld held(*this);
        ++stepCount_;
        simTime_ = static_cast<double>(stepCount_) * dt;
        simStep_ = dt;
        const double date = mjd();
        PlaceSun();
        round_.assign(vessels().begin(), vessels().end());
        for (VesselRecord* vessel : round_) {
            if (vessel->deleted || vessel->callbacks == nullptr) continue;
            CallbackScope scope(*this, *vessel, "clbkPreStep", {simTime_, dt, date});
            vessel->callbacks->clbkPreStep(simTime_, dt, date);
        }
        motion_.Integrate(vessels(), planet_, dt);
        for (VesselRecord* vessel : round_) {
            if (vessel->deleted || vessel->callbacks == nullptr) continue;
            CallbackScope scope(*this, *vessel, "clbkPostStep", {simTime_, dt, date});
            vessel->callbacks->clbkPostStep(simTime_, dt, date);
        }
    }
    FlushDeletions();
    LogMotion();
    LogDebugChange();
}

namespace {

// "antenna (animation 0)" when the class names the animation, else "animation 0".
std::string AnimationLabel(const VesselRecord& vessel, UINT id) {
    const std::string number = "animation " + std::to_string(id);
    const std::string_view name = AnimationName(vessel, id);
    if (name.empty()) return number;
    return std::string(name) + " (" + number + ")";
}

}  // namespace

// An animation whose state changed in this step (or between the last step
// and this one) after a step without change starts moving; one that changed
// up to the last step and not in this one comes to rest. The class file may
// name the animations. Vessels in index
// order, animations by id, so that the log is the same on every run.
void World::LogMotion() {
    for (VesselRecord* vessel : vessels()) {
        UINT id = 0;
        for (AnimationRecord& animation : vessel->animations) {
            if (animation.changed && !animation.moving) {
                Log(Format("%s: %s moving from %.4f", vessel->name.c_str(),
                           AnimationLabel(*vessel, id).c_str(), animation.movedFrom));
            } else if (!animation.changed && animation.moving) {
                Log(Format("%s: %s at rest at %.4f", vessel->name.c_str(),
                           AnimationLabel(*vessel, id).c_str(), animation.state));
            }
            animation.moving = animation.changed;
            animation.changed = false;
            ++id;
        }
    }
}

}  // namespace kyr2host
