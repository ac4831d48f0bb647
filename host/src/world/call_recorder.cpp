// The recording of the host calls a vessel's plug-in makes.
#include "world/call_recorder.h"

#include <utility>

namespace kyr2host {

void CallRecorder::Record(const char* name, std::initializer_list<double> numbers,
                          std::initializer_list<std::string_view> texts) {
    // Outside a callback there is no vessel to append to, so the call is dropped; past this test
    // context_ is not null.
    if (!recording()) return;
    RecordedCall call{name, numbers, {}};
    for (std::string_view text : texts) call.texts.emplace_back(text);
    context_->calls.push_back(std::move(call));
}

size_t CallRecorder::Open(VesselRecord& vessel, const char* name,
                          std::initializer_list<double> numbers) {
    vessel.calls.push_back(RecordedCall{name, numbers, {}});
    // An index still finds the entry after calls made during the callback have grown the list.
    return vessel.calls.size() - 1;
}

}  // namespace kyr2host
