// The vessel interface the plug-ins call: the VESSEL and VESSEL2 methods and
// the oapi functions, each a thin call into the world.
//
// How the VESSEL methods reach the host: the running world and the record
// behind the interface's handle, either of them null when there is none (a
// method then does nothing and returns the neutral value).
#pragma once

#include "interface/recording_world.h"
#include "world/world.h"

namespace kyr2host {

// Records a call on the vessel whose callback runs, when calls are recorded.
inline void RecordCall(const char* name, std::initializer_list<double> numbers,
                       std::initializer_list<std::string_view> texts = {}) {
    if (World* recorder = RecordingWorld()) recorder->Record(name, numbers, texts);
}

struct VesselAccess {
    World* world = nullptr;
    VesselRecord* vessel = nullptr;
    explicit operator bool() const { return vessel != nullptr; }
    // Records the call on the vessel whose callback runs.
    void Record(const char* name, std::initializer_list<double> numbers,
                std::initializer_list<std::string_view> texts = {}) const {
        if (World* recorder = RecordingWorld(world)) recorder->Record(name, numbers, texts);
    }
};

// The running world and the record of the vessel behind `handle`.
inline VesselAccess LookUpVessel(const void* handle) {
    World* world = CurrentWorld();
    return VesselAccess{world, world != nullptr ? world->FindVesselRecord(handle) : nullptr};
}

// Index of an element in its vessel's list, or -1 for none: handles in recorded calls.
template <typename T>
double IndexNumber(const T* element) {
    return element != nullptr ? static_cast<double>(element->index) : -1.0;
}

}  // namespace kyr2host
