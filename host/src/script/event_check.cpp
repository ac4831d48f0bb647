// The events checked against the loaded scenario.
#include <kyr2host/event_script.h>
#include <kyr2host/input_echo.h>
#include <kyr2host/test_view.h>

#include <algorithm>
#include <optional>

#include "world/group_names.h"

namespace kyr2host {

namespace {

// What an event's names and numbers refer to: its first `vessels` names are
// vessels, the first of its numbers is each one's port (`ports`) or the first
// vessel's thruster group (`group`), and the name after them is a vessel or
// a body (`reference`).
struct EventShape {
    Verb verb;
    size_t vessels;
    bool ports, group, reference;
};

// Key and Save have no row, since neither names anything in the scenario, and CheckEvents passes
// over them. A row fits the order in which the parser fills the lists: Dock has two names and two
// ports, so numbers[0] belongs to names[0] and numbers[1] to names[1].
const EventShape kShapes[] = {
    {Verb::Focus, 1, false, false, false}, {Verb::Thrust, 1, false, true, false},
    {Verb::Place, 1, false, false, true},  {Verb::Dock, 2, true, false, false},
    {Verb::Undock, 1, true, false, false},
};

// The number is compared while still a double, so a negative one is refused before any cast. A
// vessel with 2 docks takes ports 0 and 1, and one with none takes no port.
Result CheckPort(const VesselView& vessel, double port) {
    if (port >= 0 && port < static_cast<double>(vessel.docks.size())) return Result::Ok();
    return Result::Fail("vessel " + vessel.name + " has no port " +
                        std::to_string(static_cast<long>(port)) + " (it has " +
                        std::to_string(vessel.docks.size()) + ")");
}

Result CheckGroup(const VesselView& vessel, double type) {
    // The number is matched with each group's type, not used as an index into the list.
    const bool found = std::any_of(vessel.groups.begin(), vessel.groups.end(),
                                   [&](const auto& group) { return group.type == type; });
    if (found) return Result::Ok();
    return Result::Fail("vessel " + vessel.name + " has no thruster group " +
                        GroupTypeText(static_cast<int>(type)));
}

void NoteLater(std::vector<LaterName>& later, const std::string& name, const Event& event) {
    // One entry is kept per name, with the location of the first event that needed it.
    const bool noted = std::any_of(later.begin(), later.end(),
                                   [&](const LaterName& entry) { return entry.name == name; });
    if (!noted) later.push_back({name, event.location});
}

// One event against the scenario; `keyBefore` whether a key event comes first.
Result CheckEvent(Simulation& sim, const Event& event, const EventShape& shape, bool keyBefore,
                  std::vector<LaterName>& later) {
    for (size_t i = 0; i < shape.vessels; ++i) {
        const std::string& name = event.names[i];
        const std::optional<VesselView> vessel = ViewVessel(sim, name);
        if (!vessel) {
            // Without an earlier key event a missing vessel is an error. After one, the name is
            // only noted, as the vessel may exist by the time the event runs.
            if (!keyBefore) return Result::Fail("no vessel " + Echo(name) + " in the scenario");
            NoteLater(later, name, event);
            // There is no view of this vessel to check a port or group against, but the event's
            // other names are still looked at.
            continue;
        }
        const Result checked = shape.ports   ? CheckPort(*vessel, event.numbers[i])
                               : shape.group ? CheckGroup(*vessel, event.numbers[0])
                                             : Result::Ok();
        if (!checked) return checked;
    }
    if (shape.reference) {
        const std::string& name = event.names[shape.vessels];
        // The reference follows the vessels in the list, so for Place it is names[1].
        if (oapiGetObjectByName(name.c_str()) == nullptr) {
            if (!keyBefore)
                return Result::Fail("no vessel or body " + Echo(name) + " in the scenario");
            NoteLater(later, name, event);
        }
    }
    return Result::Ok();
}

}  // namespace

Result CheckEvents(Simulation& sim, const std::vector<Event>& events,
                   std::vector<LaterName>& later) {
    // The flag follows the list's order, so the events must come sorted by time, as ParseEvents
    // leaves them.
    bool keyBefore = false;
    for (const Event& event : events) {
        const auto shape = std::find_if(std::begin(kShapes), std::end(kShapes),
                                        [&](const EventShape& s) { return s.verb == event.verb; });
        if (shape != std::end(kShapes)) {
            const Result checked = CheckEvent(sim, event, *shape, keyBefore, later);
            if (!checked) return Result::Fail(event.location + ": " + checked.message);
        }
        keyBefore = keyBefore || event.verb == Verb::Key;
    }
    return Result::Ok();
}

}  // namespace kyr2host
