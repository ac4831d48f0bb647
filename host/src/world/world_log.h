// The log: one line per notable event with the simulation time, the changes
// of the debug line and the animations' motion lines, written after each step.
#pragma once

#include <kyr2host/simulation.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "world/records.h"

namespace kyr2host {

class WorldLog {
public:
    explicit WorldLog(LogSink sink) : sink_(std::move(sink)) {}
    WorldLog(const WorldLog&) = delete;
    WorldLog& operator=(const WorldLog&) = delete;

    void Write(double time, const std::string& text) const {
        if (sink_) sink_(time, text);
    }

    // The debug line, for a plug-in to write to; once handed out it may change
    // at any time, and it is compared after every step.
    char* debugLine() {
        debugHandedOut_ = true;
        return debug_.data();
    }
    const char* debugLine() const { return debug_.data(); }
    // Logs the debug line when it differs from the one logged last.
    void WriteDebugChange(double time);

    // Makes room to follow one more animation, so that a step allocates nothing.
    void AnimationCreated();
    // Whether setting the animation to `state` starts its motion: a change of
    // one at rest, its first in this round (a turn to note, seldom).
    bool Starts(const AnimationState& animation, double state) const {
        return state != animation.state && animation.changedRound != round_ &&
               animation.motionSlot == AnimationState::kAtRest;
    }
    // Notes the start of motion of animation `id` of `vessel` (Starts holds).
    void NoteStart(VesselRecord& vessel, UINT id, AnimationState& animation);
    // Notes a change of the animation to `state` that starts no motion: only
    // one in motion that has not changed in this round yet is noted.
    void NoteChange(AnimationState& animation, double state) {
        if (state == animation.state || animation.changedRound == round_) return;
        animation.changedRound = round_;
        animation.movedFrom = animation.state;
        inMotion_[animation.motionSlot].round = round_;
        ++goingOn_;
    }
    // Ends a round with the motion lines of the step: an animation that
    // changed in this round (the step, and the time since the last one) after
    // a round without change starts moving; one that changed in the last round
    // and not in this one comes to rest. Vessels in index order (only the live
    // ones of `vessels`), animations by id, so that the log is the same on
    // every run.
    void WriteMotion(double time, const std::vector<VesselRecord*>& vessels);

private:
    // An animation in motion: it changed in the last round, and in this one
    // when `round` is this round.
    struct Motion {
        VesselRecord* vessel;  // null for a free slot
        UINT id;
        uint64_t round;
    };
    // An animation that starts moving or comes to rest in this round.
    struct Turn {
        VesselRecord* vessel;
        int index;  // the vessel's, once looked at
        UINT id;
        bool starts;
    };

    // Moves the animations that changed from rest into slots of their own.
    void PlaceStarts(const std::vector<VesselRecord*>& vessels);
    // "VESSEL: ANIMATION moving from STATE" when it starts, else "... at rest at STATE".
    void WriteMotionLine(double time, const Turn& turn) const;

    LogSink sink_;
    std::array<char, 256> debug_{};
    std::array<char, 256> lastDebug_{};
    bool debugHandedOut_ = false;
    uint64_t round_ = 1;            // of motion lines: one a step; never kSettled
    std::vector<Motion> inMotion_;  // by slot
    std::vector<UINT> freeSlots_;   // of inMotion_
    size_t moving_ = 0;             // slots taken
    size_t goingOn_ = 0;            // of them, changed in this round
    std::vector<Turn> turns_;       // starts noted in this round, then the rests
    size_t animations_ = 0;         // created so far
};

}  // namespace kyr2host
