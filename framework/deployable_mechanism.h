// A part that unfolds and folds over time: a status that a key or a command
// changes at once, and a progress (0 closed .. 1 open) that follows it at a
// fixed rate per second and drives the part's animation. Advance is inline:
// every module's step calls it for each of its mechanisms.
#pragma once

#include <cstdint>

namespace kyr2 {

// Stored and written as a signed 32-bit integer; a scenario may hold any value.
// Every moving value (2 or more) other than Closing behaves as Opening.
enum MechStatus : int32_t { Closed = 0, Open = 1, Closing = 2, Opening = 3 };

// Closed and Closing give Opening; every other value gives Closing.
MechStatus ToggledStatus(MechStatus status);

// Whether the mechanism can run to its closed end, or only opens (a moving
// status of any value runs up to 1).
enum class Travel { TwoWay, OneWay };

// The mechanism over the module's own status and progress fields.
struct DeployableMechanism {
    MechStatus& status;
    double& progress;

    void Toggle() const { status = ToggledStatus(status); }
    // Opening or closing. A step whose gate takes work to tell asks this
    // first, so that a stable mechanism's step pays for no gate.
    bool Moving() const { return status >= Closing; }

    // One step of length dt at `rate` per second. A stable status, or a shut
    // gate, leaves everything as it is and returns false. Otherwise progress
    // moves towards its end and stops there; the status turns Closed or Open
    // in the step after the one that reached the end. Returns true when the
    // animation is to be set to the progress (also in that last step).
    bool Advance(double rate, double dt, bool gateOpen = true,
                 Travel travel = Travel::TwoWay) const;
};

inline bool DeployableMechanism::Advance(double rate, double dt, bool gateOpen,
                                         Travel travel) const {
    if (status < Closing || !gateOpen) return false;
    const double d = rate * dt;
    if (status == Closing && travel == Travel::TwoWay) {
        if (progress > 0.0) {
            progress = progress - d < 0.0 ? 0.0 : progress - d;
        } else {
            status = Closed;
        }
    } else if (progress < 1.0) {
        progress = progress + d > 1.0 ? 1.0 : progress + d;
    } else {
        status = Open;
    }
    return true;
}

}  // namespace kyr2
