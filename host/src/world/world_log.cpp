// The debug line's changes and the animations' motion lines.
#include "world/world_log.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "text/text.h"
#include "world/animations.h"

namespace kyr2host {

namespace {

// "antenna (animation 0)" when the class names the animation, else "animation 0".
std::string AnimationLabel(const VesselRecord& vessel, UINT id) {
    const std::string number = "animation " + std::to_string(id);
    const std::string_view name = AnimationName(vessel, id);
    if (name.empty()) return number;
    return std::string(name) + " (" + number + ")";
}

}  // namespace

void WorldLog::WriteDebugChange(double time) {
    if (!debugHandedOut_) return;
    debug_.back() = '\0';
    if (std::strcmp(debug_.data(), lastDebug_.data()) == 0) return;
    lastDebug_ = debug_;
    Write(time, debug_[0] == '\0' ? std::string("debug line cleared")
                                  : std::string("debug: ") + debug_.data());
}

void WorldLog::AnimationCreated() {
    ++animations_;
    if (changed_.capacity() < animations_) {
        moving_.reserve(2 * animations_);
        changed_.reserve(2 * animations_);
    }
}

namespace {

// Keeps the entries of live vessels, each with its vessel's current index.
template <typename Motion>
void KeepLive(std::vector<Motion>& motions, const std::vector<VesselRecord*>& vessels) {
    const auto live = [&vessels](int index, const VesselRecord* vessel) {
        return index >= 0 && static_cast<size_t>(index) < vessels.size() &&
               vessels[static_cast<size_t>(index)] == vessel;
    };
    const auto gone = [&live](Motion& motion) {
        if (live(motion.index, motion.vessel)) return false;
        motion.index = motion.vessel->index;
        return !live(motion.index, motion.vessel);
    };
    motions.erase(std::remove_if(motions.begin(), motions.end(), gone), motions.end());
}

}  // namespace

void WorldLog::WriteMotion(double time, const std::vector<VesselRecord*>& vessels) {
    KeepLive(moving_, vessels);
    KeepLive(changed_, vessels);
    const auto before = [](const Motion& a, const Motion& b) {
        return a.index != b.index ? a.index < b.index : a.id < b.id;
    };
    if (!std::is_sorted(changed_.begin(), changed_.end(), before)) {
        std::sort(changed_.begin(), changed_.end(), before);
    }
    // Both lists side by side in order; what changed in this round moves on
    // into the next, each animation once (one that changed, was settled with
    // its new vessel and changed again came twice; settled alone, not at all).
    auto next = changed_.begin();
    auto moving = moving_.begin();
    const Motion* last = nullptr;
    for (auto changed = changed_.begin(); changed != changed_.end(); ++changed) {
        for (; moving != moving_.end() && before(*moving, *changed); ++moving) {
            WriteMotionLine(time, *moving, false);
        }
        if (last != nullptr && !before(*last, *changed)) continue;
        const bool wasMoving = moving != moving_.end() && !before(*changed, *moving);
        if (wasMoving) {
            ++moving;
        } else {
            const AnimationRecord& animation = changed->vessel->animations[changed->id];
            if (!animation.changed || animation.changedRound != round_) continue;
            WriteMotionLine(time, *changed, true);
        }
        *next = *changed;
        last = &*next;
        ++next;
    }
    for (; moving != moving_.end(); ++moving) WriteMotionLine(time, *moving, false);
    changed_.erase(next, changed_.end());
    moving_.swap(changed_);
    changed_.clear();
    ++round_;
}

void WorldLog::WriteMotionLine(double time, const Motion& motion, bool starts) const {
    if (!sink_) return;
    const VesselRecord& vessel = *motion.vessel;
    const AnimationRecord& animation = vessel.animations[motion.id];
    const std::string label = AnimationLabel(vessel, motion.id);
    Write(time, starts ? Format("%s: %s moving from %.4f", vessel.name.c_str(), label.c_str(),
                                animation.movedFrom)
                       : Format("%s: %s at rest at %.4f", vessel.name.c_str(), label.c_str(),
                                animation.state));
}

}  // namespace kyr2host
