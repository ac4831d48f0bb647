// The events carried out on the simulation, one by one and as a script.
#include <kyr2host/event_script.h>

namespace kyr2host {

namespace {

// An event at TIME runs before the first step that starts at or after TIME;
// the tolerance absorbs the rounding of k * dt.
bool Due(const Event& event, double simt, double dt) {
    // With dt = 0.1 the tolerance is 1e-7 s: an event at 1 still runs when the clock reads
    // 0.9999999999999999, rather than one step late.
    return event.time <= simt + dt * 1e-6;
}

}  // namespace

Result RunEvent(Simulation& sim, const Event& event) {
    const auto& n = event.names;
    const auto& x = event.numbers;
    Result result;
    switch (event.verb) {
        case Verb::Key:
            // Key gives no result to keep, so `result` stays as constructed.
            sim.Key(event.key, event.mods, event.down, event.keyName);
            break;
        case Verb::Focus:
            result = sim.SetFocus(n[0]);
            break;
        case Verb::Thrust:
            result = sim.Thrust(n[0], static_cast<int>(x[0]), x[1]);
            break;
        case Verb::Place:
            result = sim.Place(n[0], n[1], VECTOR3{x[0], x[1], x[2]});
            break;
        case Verb::Dock:
            result = sim.Dock(n[0], static_cast<int>(x[0]), n[1], static_cast<int>(x[1]));
            break;
        case Verb::Undock:
            result = sim.Undock(n[0], static_cast<int>(x[0]));
            break;
        case Verb::Save:
            result = sim.Save(n[0]);
            break;
    }
    if (!result) return Result::Fail(event.location + ": " + result.message);
    return result;
}

ScriptOutcome RunEventScript(Simulation& sim, const std::vector<Event>& events,
                             const ScriptSteps& run) {
    ScriptOutcome outcome;
    outcome.result = CheckStepLength(run.dt);
    if (!outcome.result) return outcome;
    // A reference, so every return below reports the right count. After a failed event it is also
    // that event's index.
    size_t& next = outcome.eventsDone;
    for (uint64_t k = 0; !(run.stopRequested && run.stopRequested()); ++k) {
        // Stops at the first event not yet due, which is why the list must be sorted by time.
        for (; next < events.size() && Due(events[next], sim.SimTime(), run.dt); ++next) {
            const Event& event = events[next];
            // A save handler in `run` takes the place of RunEvent, and its result is passed on
            // without the event's location added.
            outcome.result =
                event.verb == Verb::Save && run.save ? run.save(event) : RunEvent(sim, event);
            if (!outcome.result) return outcome;
        }
        // Tested after the events, so those due at the final time still run: with steps = 2,
        // events are looked at three times around two steps.
        if (k == run.steps) break;
        outcome.result = sim.Step(run.dt);
        if (!outcome.result) return outcome;
        if (run.stepDone) run.stepDone(k);
    }
    return outcome;
}

}  // namespace kyr2host
