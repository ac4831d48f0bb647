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

// The vessel's index when it is live, else -1.
int LiveIndex(const VesselRecord& vessel, const std::vector<VesselRecord*>& vessels) {
    // The stored index may be out of date: once the vessel has left the list, another may hold
    // that place, so the pointer found there is compared as well.
    const int index = vessel.index;
    return index >= 0 && static_cast<size_t>(index) < vessels.size() &&
                   vessels[static_cast<size_t>(index)] == &vessel
               ? index
               : -1;
}

}  // namespace

void WorldLog::WriteDebugChange(double time) {
    if (!debugHandedOut_) return;
    // A plug-in may have filled all 256 characters; the closing zero keeps strcmp and the logged
    // text within the array.
    debug_.back() = '\0';
    if (std::strcmp(debug_.data(), lastDebug_.data()) == 0) return;
    lastDebug_ = debug_;
    Write(time, debug_[0] == '\0' ? std::string("debug line cleared")
                                  : std::string("debug: ") + debug_.data());
}

void WorldLog::AnimationCreated() {
    ++animations_;
    // The three vectors are reserved to the same size, so one capacity stands for all. Growing by
    // half keeps this rare: if the 10th animation finds no room, space for 15 is made.
    if (turns_.capacity() >= animations_) return;
    const size_t room = animations_ + animations_ / 2;
    inMotion_.reserve(room);
    freeSlots_.reserve(room);
    turns_.reserve(room);
}

void WorldLog::NoteStart(VesselRecord& vessel, UINT id, AnimationState& animation) {
    // With this round stored, Starts is false for the rest of it. movedFrom needs the old state,
    // so the call must come before the new one is set. PlaceStarts assigns the slot later.
    animation.changedRound = round_;
    animation.movedFrom = animation.state;
    turns_.push_back({&vessel, -1, id, true});
}

void WorldLog::WriteMotion(double time, const std::vector<VesselRecord*>& vessels) {
    // Most steps go on as the last one did: nothing starts or comes to rest.
    if (!turns_.empty() || goingOn_ != moving_) {
        PlaceStarts(vessels);
        // PlaceStarts raises both counters alike, so the difference is the number that came to
        // rest. With three in motion, two of them changed, and one start, they stand at 3 and 4,
        // and the scan finds one slot with an older round.
        if (goingOn_ != moving_) {
            for (size_t slot = 0; slot < inMotion_.size(); ++slot) {
                Motion& motion = inMotion_[slot];
                if (motion.vessel == nullptr || motion.round == round_) continue;
                motion.vessel->animationStates[motion.id].motionSlot = AnimationState::kAtRest;
                const int index = LiveIndex(*motion.vessel, vessels);
                // A vessel no longer live gets no line, but its slot is freed all the same.
                if (index >= 0) turns_.push_back({motion.vessel, index, motion.id, false});
                motion.vessel = nullptr;
                freeSlots_.push_back(static_cast<UINT>(slot));
                --moving_;
            }
        }
        std::sort(turns_.begin(), turns_.end(), [](const Turn& a, const Turn& b) {
            return a.index != b.index ? a.index < b.index : a.id < b.id;
        });
        for (const Turn& turn : turns_) WriteMotionLine(time, turn);
        turns_.clear();
    }
    goingOn_ = 0;
    // The new number makes every stored round old at once, so no mark has to be reset per
    // animation.
    ++round_;
}

void WorldLog::PlaceStarts(const std::vector<VesselRecord*>& vessels) {
    // The starts of vessels no longer live go, and so do those undone: an
    // animation settled with its new vessel, and noted again when it changed
    // after that.
    auto kept = turns_.begin();
    for (Turn& turn : turns_) {
        AnimationState& animation = turn.vessel->animationStates[turn.id];
        turn.index = LiveIndex(*turn.vessel, vessels);
        // An animation noted twice in a round takes a slot the first time; the second note finds
        // it no longer at rest and is dropped. Kept entries move forward over dropped ones, never
        // past the entry being read.
        if (turn.index < 0 || animation.changedRound != round_ ||
            animation.motionSlot != AnimationState::kAtRest) {
            continue;
        }
        if (freeSlots_.empty()) {
            animation.motionSlot = static_cast<UINT>(inMotion_.size());
            inMotion_.push_back({turn.vessel, turn.id, round_});
        } else {
            animation.motionSlot = freeSlots_.back();
            freeSlots_.pop_back();
            inMotion_[animation.motionSlot] = {turn.vessel, turn.id, round_};
        }
        ++moving_;
        ++goingOn_;
        *kept++ = turn;
    }
    turns_.erase(kept, turns_.end());
}

void WorldLog::WriteMotionLine(double time, const Turn& turn) const {
    // Write tests the sink as well; testing it here spares building the text.
    if (!sink_) return;
    const VesselRecord& vessel = *turn.vessel;
    const AnimationState& animation = vessel.animationStates[turn.id];
    const std::string label = AnimationLabel(vessel, turn.id);
    Write(time, turn.starts ? Format("%s: %s moving from %.4f", vessel.name.c_str(), label.c_str(),
                                     animation.movedFrom)
                            : Format("%s: %s at rest at %.4f", vessel.name.c_str(), label.c_str(),
                                     animation.state));
}

}  // namespace kyr2host
