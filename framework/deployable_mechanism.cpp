#include "deployable_mechanism.h"

namespace kyr2 {

MechStatus ToggledStatus(MechStatus status) {
    return (status == Closed || status == Closing) ? Opening : Closing;
}

bool DeployableMechanism::Advance(double rate, double dt, bool gateOpen, Travel travel) const {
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
