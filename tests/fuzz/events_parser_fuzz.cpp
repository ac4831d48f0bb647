// An events file: parsed; the events come back in time order.
#include <kyr2host/event_script.h>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<kyr2host::Event> events;
    const kyr2host::Result parsed =
        kyr2host::ParseEvents(kyr2fuzz::Text(data, size), "fuzz.events", events);
    // Searching backwards from position 0 can match only at the very start, so the message has to
    // begin with the file name.
    if (!parsed && parsed.message.rfind("fuzz.events:", 0) != 0) {
        kyr2fuzz::Finding("a message without file and line: " + parsed.message);
    }
    // Also checked after a failed parse; equal times pass.
    for (size_t i = 1; i < events.size(); ++i) {
        if (events[i].time < events[i - 1].time) kyr2fuzz::Finding("events out of time order");
    }
    return 0;
}
