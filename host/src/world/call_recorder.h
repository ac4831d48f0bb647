// The host calls each vessel's plug-in makes, kept on the vessel for the test
// view when calls are recorded: which vessel's callback runs, and its entries.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "world/records.h"

namespace kyr2host {

class CallRecorder {
public:
    explicit CallRecorder(bool enabled) : enabled_(enabled) {}
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;

    // True while a callback runs and calls are recorded.
    bool recording() const { return enabled_ && context_ != nullptr; }
    // The vessel whose callback runs, or null.
    VesselRecord* context() const { return context_; }
    // Appends a call to the vessel whose callback runs; only while recording.
    void Record(const char* name, std::initializer_list<double> numbers,
                std::initializer_list<std::string_view> texts);

    // Makes `vessel` the one whose callback runs while it lives, and appends
    // the callback's own entry when calls are recorded. Costs two stores when
    // they are not.
    class Scope {
    public:
        Scope(CallRecorder& recorder, VesselRecord& vessel, const char* name,
              std::initializer_list<double> numbers)
            : recorder_(recorder), vessel_(vessel), saved_(recorder.context_) {
            recorder_.context_ = &vessel;
            if (recorder_.enabled_) entry_ = Open(vessel, name, numbers);
        }
        ~Scope() { recorder_.context_ = saved_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // Appends the callback's result to its entry.
        void Result(double value) {
            if (recorder_.enabled_) vessel_.calls[entry_].numbers.push_back(value);
        }

    private:
        CallRecorder& recorder_;
        VesselRecord& vessel_;
        VesselRecord* saved_;
        size_t entry_ = 0;
    };

    // A round of callbacks, one vessel's after another's: like a Scope for
    // each, but the vessel whose callback ran before the round is saved and
    // restored once for all of them. `kRecorded` tells whether calls are
    // recorded (enabled()), so that a round that is not tests it nowhere.
    template <bool kRecorded>
    class Round {
    public:
        Round(CallRecorder& recorder, const char* name, std::initializer_list<double> numbers)
            : recorder_(recorder), saved_(recorder.context_), name_(name), numbers_(numbers) {}
        ~Round() { recorder_.context_ = saved_; }
        Round(const Round&) = delete;
        Round& operator=(const Round&) = delete;
        // Makes `vessel` the one whose callback runs, and appends the
        // callback's entry when calls are recorded.
        void Enter(VesselRecord& vessel) {
            recorder_.context_ = &vessel;
            if constexpr (kRecorded) Open(vessel, name_, numbers_);
        }

    private:
        CallRecorder& recorder_;
        VesselRecord* saved_;
        const char* name_;
        std::initializer_list<double> numbers_;
    };

    // Whether calls are recorded at all (while callbacks run).
    bool enabled() const { return enabled_; }

private:
    // Appends a callback's entry to `vessel`; returns where it stands.
    // Static, so that a scope lives in registers around the callback.
    static size_t Open(VesselRecord& vessel, const char* name,
                       std::initializer_list<double> numbers);

    bool enabled_;
    VesselRecord* context_ = nullptr;  // whose callback runs
};

}  // namespace kyr2host
