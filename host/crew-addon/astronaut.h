// Stand-in for the crew add-on's astronaut vessel, class "UMmu": a suited
// crew member outside. It carries one attachment point to parents of its
// own; created for a member who went out, it takes the member's age, pulse
// and weight from the record file left for it; on key E it asks to come
// aboard by adding a "U-Mm" point that carries those values. Its scenario
// line keeps the point, also one that a hand-over added.
#pragma once

#include <Orbitersdk.h>

#include "module_framework.h"

class Astronaut final : public VESSEL2 {
public:
    Astronaut(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel) {}

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    int clbkConsumeBufferedKey(kyr2::KeyCode key, bool down, char* keystate) override;

private:
    void AskToBoard();
    // The "U-Mm" point, once the astronaut asked or was sent to come aboard.
    ATTACHMENTHANDLE BoardingPoint() const;

    int age = 30;  // years
    int pulse = 70;
    int weight = 75;  // kg
};
