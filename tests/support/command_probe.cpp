// A test vessel with one docking port that answers to a turbine unit's class
// name and notes every fold command it receives on the host's debug line,
// as "NAME:COMMAND;".
#include <Orbitersdk.h>

#include <cstdio>
#include <cstring>

#include "module_framework.h"

namespace {

constexpr size_t kDebugLineSize = 256;

class CommandProbe final : public Kyr2_OverShip {
public:
    using Kyr2_OverShip::Kyr2_OverShip;

    void clbkSetClassCaps(FILEHANDLE) override { CreateDock({0, 0, 0}, {0, 0, 1}, {0, 1, 0}); }

    void CommandDeploy(int command) override {
        char* line = oapiDebugString();
        const size_t used = std::strlen(line);
        std::snprintf(line + used, kDebugLineSize - used, "%s:%d;", GetName(), command);
    }
};

}  // namespace

KYR2_VESSEL_MODULE(CommandProbe)
