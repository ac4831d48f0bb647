/*
 * Turns trace rows into the thinned lines that the motion plot draws. A row is parsed, matched by
 * vessel and id to a tail that remembers the last state seen, and then stored as a point or passed
 * over. Points are stored where motion starts, stops, rests or wraps, and at intervals in between.
 * Rows must come in time order, with Finish after the last, since a passed-over point is stored
 * late or not at all.
 */
#include "motion_record.h"

#include <kyr2host/number_text.h>

#include <cmath>

namespace kyr2sim {

namespace {

// A jump of more than half the range between two steps is a full-turn
// angle wrapping round, not a motion across the range.
constexpr double kWrapJump = 0.5;
// A pause longer than this many steps between two rows is a rest.
constexpr double kRestSteps = 1.5;

// Splits a CSV row into its fields; quoted fields may hold commas and "".
std::vector<std::string> CsvFields(std::string_view row) {
    // Starting with one empty field makes a trailing comma count: 2,A,3,0.5, gives five fields,
    // the last empty.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        // Tested before the single quote, which would otherwise end the quoted part.
        if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace

MotionRecord::MotionRecord(double dt, double spacing) : dt_(dt), spacing_(spacing) {}

// Drops a row that has not exactly five fields, or whose time, id or state is no number. Vessels
// and mechanisms stay in order of first appearance, and a mechanism keeps the name from its first
// row.
void MotionRecord::AddTraceRow(std::string_view row) {
    const std::vector<std::string> fields = CsvFields(row);
    double time = 0, state = 0, id = 0;
    if (fields.size() != 5 || !kyr2host::ParseNumber(fields[0], time) ||
        !kyr2host::ParseNumber(fields[2], id) || !kyr2host::ParseNumber(fields[3], state)) {
        return;
    }
    const std::string key = fields[1] + "," + fields[2];
    auto found = tails_.find(key);
    if (found == tails_.end()) {
        const auto [vessel, added] = vesselIndex_.emplace(fields[1], vessels_.size());
        if (added) vessels_.push_back(VesselMotion{fields[1], {}});
        VesselMotion& motion = vessels_[vessel->second];
        const std::string name = fields[4].empty()
                                     ? "animation " + std::to_string(static_cast<unsigned>(id))
                                     : fields[4];
        motion.mechanisms.push_back(
            MechanismMotion{static_cast<unsigned>(id), name, {MotionLine{}}});
        Tail tail;
        tail.vessel = vessel->second;
        tail.mechanism = motion.mechanisms.size() - 1;
        found = tails_.emplace(key, tail).first;
        Keep(found->second, MotionPoint{time, state});
        found->second.last = MotionPoint{time, state};
        return;
    }
    Add(found->second, time, state);
}

// Looked up by index, because the vectors grow as new mechanisms turn up and a stored pointer
// could dangle.
MechanismMotion& MotionRecord::Of(const Tail& tail) {
    return vessels_[tail.vessel].mechanisms[tail.mechanism];
}

void MotionRecord::Keep(Tail& tail, MotionPoint point) {
    std::vector<MotionPoint>& line = Of(tail).lines.back().points;
    if (line.empty() || line.back().time != point.time || line.back().state != point.state) {
        line.push_back(point);
    }
    tail.keptAt = point.time;
}

void MotionRecord::Add(Tail& tail, double time, double state) {
    const MotionPoint last = tail.last;
    const bool wraps = std::fabs(state - last.state) > kWrapJump;
    const bool rested = time - last.time > kRestSteps * dt_;
    const bool moving = state != last.state;
    if (wraps || rested || moving != tail.moving) {
        // The passed-over point is the corner where the motion changes; it goes in first to keep
        // the line in time order.
        if (!tail.lastKept) Keep(tail, last);
        // Held at its last state up to the step before this row.
        const double from = rested ? time - dt_ : last.time;
        // With dt 0.05, rows at 2 and 3 hold the old state until 2.95, so the move is not drawn as
        // a slow slope.
        if (rested) Keep(tail, MotionPoint{from, last.state});
        if (wraps) {
            // The line runs out at one edge and comes back at the other.
            const bool down = state > last.state;
            // From 0.95 to 0.15 it is 0.05 to the top edge and 0.15 on from the bottom; between
            // times 1 and 1.05 the crossing falls a quarter in, at 1.0125, with rate 4.
            const double before = down ? last.state : 1 - last.state;
            const double after = down ? 1 - state : state;
            const double crossing = from + (time - from) * before / (before + after);
            // A wrap within one moment crossed at once.
            const double speed = time > from ? (before + after) / (time - from) : HUGE_VAL;
            const double rate = down ? -speed : speed;
            Keep(tail, MotionPoint{crossing, down ? 0.0 : 1.0});
            std::vector<MotionLine>& lines = Of(tail).lines;
            lines.back().leaveRate = rate;
            // A separate line, so that no stroke joins the two edges across the panel.
            lines.push_back(MotionLine{{}, rate, 0});
            Keep(tail, MotionPoint{crossing, down ? 1.0 : 0.0});
        }
        Keep(tail, MotionPoint{time, state});
        tail.lastKept = true;
    } else if (time - tail.keptAt >= spacing_) {
        Keep(tail, MotionPoint{time, state});
        tail.lastKept = true;
    } else {
        tail.lastKept = false;
    }
    tail.moving = moving;
    tail.last = MotionPoint{time, state};
}

void MotionRecord::Finish(double end) {
    for (auto& [key, tail] : tails_) {
        if (!tail.lastKept) Keep(tail, tail.last);
        tail.lastKept = true;
        // Without newer rows the state counts as held, so the line runs flat to the end.
        if (end > tail.last.time) Keep(tail, MotionPoint{end, tail.last.state});
    }
}

}  // namespace kyr2sim
