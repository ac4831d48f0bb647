// A test vessel with one docking port that answers to a turbine unit's
// class name but is no station module: it has the host's callbacks only.
#include <Orbitersdk.h>

#include "module_framework.h"

namespace {

class BareProbe final : public VESSEL2 {
public:
    using VESSEL2::VESSEL2;

    void clbkSetClassCaps(FILEHANDLE) override { CreateDock({0, 0, 0}, {0, 0, 1}, {0, 1, 0}); }
};

}  // namespace

KYR2_VESSEL_MODULE(BareProbe)
