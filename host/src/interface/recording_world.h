// Whether the call a plug-in makes is recorded, asked before its record is
// put together: what a record holds (handle numbers take look-ups) is worked
// out only when the record is kept, so that a call that is not recorded costs
// its own work alone.
#pragma once

#include "world/world.h"

namespace kyr2host {

// `world` when it records the call being made, else null.
inline World* RecordingWorld(World* world) {
    return world != nullptr && world->recording() ? world : nullptr;
}

// The running world when it records the call being made, else null.
inline World* RecordingWorld() {
    return RecordingWorld(CurrentWorld());
}

// An object handle among the numbers of a call recorded out of line: its
// number (World::HandleNumber) is taken there.
struct HandleOf {
    const void* handle;
};
inline double RecordedNumber(const World&, double number) {
    return number;
}
inline double RecordedNumber(const World& recorder, HandleOf object) {
    return recorder.HandleNumber(object.handle);
}

// Records a call with these numbers, in this order. For the calls modules
// make every step: the record is put together out of their way, and the
// numbers come in registers, so that a call that is not recorded needs no
// frame for it.
template <typename... Numbers>
[[gnu::cold, gnu::noinline]] void RecordOutOfLine(World& recorder, const char* call,
                                                  Numbers... numbers) {
    recorder.Record(call, {RecordedNumber(recorder, numbers)...});
}

// RecordOutOfLine for a call that gives `result`, which it returns: the call
// then ends in a jump to it and keeps nothing of its own across it.
template <typename Result, typename... Numbers>
[[gnu::cold, gnu::noinline]] Result ReturnRecorded(Result result, World& recorder, const char* call,
                                                   Numbers... numbers) {
    recorder.Record(call, {RecordedNumber(recorder, numbers)...});
    return result;
}

}  // namespace kyr2host
