#include "sulm_animations.h"

namespace kyr2_sulm {

namespace {

// Mesh 0 groups
UINT kAntennaUpperGroups[] = {7};
UINT kAntennaLowerGroups[] = {10};
UINT kHatchLeftGroups[] = {4, 8, 13, 20};
UINT kHatchRightGroups[] = {5, 9, 14, 21};

float Radians(double degrees) {
    return static_cast<float>(degrees * PI / 180);
}

struct ComponentSpec {
    MGROUP_TRANSFORM* transform;
    double state0, state1;
};

struct ClassAnimations {
    MGROUP_ROTATE antennaUpper{0,           kAntennaUpperGroups, 1, _V(0, 1.02, 0.85), _V(-1, 0, 0),
                               Radians(180)};
    MGROUP_ROTATE antennaLower{
        0, kAntennaLowerGroups, 1, _V(0, -1.02, 0.85), _V(-1, 0, 0), Radians(-180)};
    MGROUP_TRANSLATE hatchShiftLeft{0, kHatchLeftGroups, 4, _V(0.1, 0, 0)};
    MGROUP_TRANSLATE hatchShiftRight{0, kHatchRightGroups, 4, _V(-0.1, 0, 0)};
    MGROUP_ROTATE hatchTurnLeft{0, kHatchLeftGroups, 4, _V(0, 0, -0.28), _V(0, 0, 1), Radians(45)};
    MGROUP_ROTATE hatchTurnRight{0,           kHatchRightGroups, 4, _V(0, 0, -0.28),
                                 _V(0, 0, 1), Radians(-45)};

    // Components in the order added; none has a parent.
    const ComponentSpec antenna[2] = {{&antennaUpper, 0, 1}, {&antennaLower, 0, 1}};
    const ComponentSpec hatch[4] = {
        {&hatchShiftLeft, 0, 0.4},
        {&hatchShiftRight, 0, 0.4},
        {&hatchTurnLeft, 0.3, 1},
        {&hatchTurnRight, 0.3, 1},
    };
};

ClassAnimations& Shared() {
    static ClassAnimations animations;
    return animations;
}

template <size_t N>
UINT CreateAnimation(const VESSEL& vessel, const ComponentSpec (&components)[N]) {
    const UINT anim = vessel.CreateAnimation(0);
    for (const ComponentSpec& c : components) {
        vessel.AddAnimationComponent(anim, c.state0, c.state1, c.transform);
    }
    return anim;
}

}  // namespace

void CreateAnimations(const VESSEL& vessel, UINT& antennaAnim, UINT& hatchAnim) {
    const ClassAnimations& shared = Shared();
    antennaAnim = CreateAnimation(vessel, shared.antenna);
    hatchAnim = CreateAnimation(vessel, shared.hatch);
}

}  // namespace kyr2_sulm
