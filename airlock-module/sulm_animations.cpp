/*
 * Gives a vessel its antenna and hatch animations from one set of transforms built at first use.
 * CreateAnimations fetches that set, creates each animation and adds its components in the order
 * listed. The host keeps the transform pointers it is given, so the set is a static object passed
 * on by reference.
 */
#include "sulm_animations.h"

#include "sulm_tables.h"

namespace kyr2_sulm {

namespace {

float Radians(double degrees) {
    return static_cast<float>(degrees * PI / 180);
}

// Transforms of mesh 0; the host keeps their group lists and only reads them.
template <size_t N>
MGROUP_ROTATE Turn(const UINT (&groups)[N], const TurnSpec& turn) {
    // N is the group count, deduced from the array; the cast is there because the constructor
    // takes a non-const pointer.
    return MGROUP_ROTATE(0, const_cast<UINT*>(groups), N, turn.ref, turn.axis,
                         Radians(turn.degrees));
}

template <size_t N>
MGROUP_TRANSLATE Shift(const UINT (&groups)[N], const VECTOR3& shift) {
    return MGROUP_TRANSLATE(0, const_cast<UINT*>(groups), N, shift);
}

struct ComponentSpec {
    // A pointer to the base type lets shifts and turns stand in one array.
    MGROUP_TRANSFORM* transform;
    double state0, state1;
};

// The component arrays point at transforms of the same object, so a copy would still point into
// the original; Shared therefore hands out a reference.
struct ClassAnimations {
    MGROUP_ROTATE antennaUpper = Turn(kAntennaUpperGroups, kAntennaUpperTurn);
    MGROUP_ROTATE antennaLower = Turn(kAntennaLowerGroups, kAntennaLowerTurn);
    MGROUP_TRANSLATE hatchShiftLeft = Shift(kHatchLeftGroups, kHatchLeftShift);
    MGROUP_TRANSLATE hatchShiftRight = Shift(kHatchRightGroups, kHatchRightShift);
    MGROUP_ROTATE hatchTurnLeft = Turn(kHatchLeftGroups, kHatchLeftTurn);
    MGROUP_ROTATE hatchTurnRight = Turn(kHatchRightGroups, kHatchRightTurn);

    // Components in the order added; none has a parent.
    const ComponentSpec antenna[2] = {{&antennaUpper, 0, 1}, {&antennaLower, 0, 1}};
    const ComponentSpec hatch[4] = {
        {&hatchShiftLeft, 0, kHatchShiftEnd},
        {&hatchShiftRight, 0, kHatchShiftEnd},
        {&hatchTurnLeft, kHatchTurnStart, 1},
        {&hatchTurnRight, kHatchTurnStart, 1},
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
