// The mechanisms' motion over a run, read from the trace's rows as they are
// written, and thinned for drawing: a long or large run keeps about one
// point per `spacing` seconds of each motion, and always the points where a
// mechanism starts or stops moving, wraps round, or resumes after a rest.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kyr2sim {

struct MotionPoint {
    double time = 0, state = 0;
};

// A stretch of a mechanism's motion without a wrap. A full-turn angle that
// wraps round leaves one line at an edge (state 1 going up, or 0 going
// down) and goes on in the next from the other edge; the rate (state per
// second, positive going up) says how fast it crossed.
struct MotionLine {
    std::vector<MotionPoint> points;
    double enterRate = 0;  // the wrap this line comes in from; 0 when none
    double leaveRate = 0;  // the wrap this line leaves by; 0 when none
};

// One mechanism of a vessel: its state as lines split at its wraps.
struct MechanismMotion {
    unsigned id = 0;
    std::string name;  // "animation N" when the class names none
    std::vector<MotionLine> lines;
};

struct VesselMotion {
    std::string name;
    std::vector<MechanismMotion> mechanisms;  // in the order they first moved
};

class MotionRecord {
public:
    // `dt` the run's step length, `spacing` the time between points kept
    // within one motion.
    MotionRecord(double dt, double spacing);

    // One row of the trace ("time,vessel,animation,state,name"); the header
    // and rows that do not parse are passed over.
    void AddTraceRow(std::string_view row);
    // Holds every mechanism at its last state up to `end`.
    void Finish(double end);

    const std::vector<VesselMotion>& vessels() const { return vessels_; }

private:
    // A mechanism's last sample and whether it is drawn yet.
    struct Tail {
        size_t vessel = 0, mechanism = 0;
        MotionPoint last;
        bool lastKept = true, moving = false;
        double keptAt = 0;
    };
    void Add(Tail& tail, double time, double state);
    void Keep(Tail& tail, MotionPoint point);
    MechanismMotion& Of(const Tail& tail);

    double dt_, spacing_;
    std::vector<VesselMotion> vessels_;
    std::unordered_map<std::string, size_t> vesselIndex_;
    std::unordered_map<std::string, Tail> tails_;  // by "vessel,animation"
};

}  // namespace kyr2sim
