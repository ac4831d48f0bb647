// Checks of what the host's view of a vessel shows: vectors, matrices,
// docking ports and animation components.
#pragma once

#include <Orbitersdk.h>
#include <kyr2host/test_view.h>

#include <string>
#include <vector>

namespace kyr2test {

// The two vectors are equal to within a few units in the last place.
void ExpectVector(const VECTOR3& actual, const VECTOR3& expected, const std::string& what);
// Each coordinate is within `tolerance` of the expected one (0: the same to the last bit).
void ExpectVectorNear(const VECTOR3& actual, const VECTOR3& expected, double tolerance,
                      const std::string& what = "");
// Each element is within `tolerance` of the expected one.
void ExpectMatrixNear(const MATRIX3& actual, const MATRIX3& expected, double tolerance,
                      const std::string& what = "");

struct ExpectedDock {
    VECTOR3 pos, dir, rot;
};
// The vessel's docking ports, in index order, are these.
void ExpectDocks(const kyr2host::VesselView& view, const std::vector<ExpectedDock>& expected);

// A rotation component as a module's table gives it, on mesh 0.
struct ExpectedComponent {
    std::vector<UINT> groups;
    VECTOR3 ref, axis;
    double degrees, state0, state1;
};

// The component whose motion a component inherits: by animation and index
// there, -1 and -1 for none.
struct ComponentPlace {
    int animation, component;
};
inline constexpr ComponentPlace kNoParentComponent = {-1, -1};

// The host made the component as expected, under the given parent, and took
// it; the angle is compared as the single-precision radians the host is handed.
void ExpectComponent(const kyr2host::ComponentView& made, const ExpectedComponent& expected,
                     ComponentPlace parent, const std::string& what);

}  // namespace kyr2test
