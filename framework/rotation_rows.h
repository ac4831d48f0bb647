// A module's rotation components as a table of rows, in creation order: each
// row becomes one rotation transform that the module owns in the row's slot.
#pragma once

#include <Orbitersdk.h>

#include <cstddef>

#include "angles.h"

namespace kyr2 {

// The mesh groups one component moves; none for a component that only
// carries others.
struct GroupList {
    const UINT* groups;
    UINT count;
};

template <std::size_t N>
constexpr GroupList Groups(const UINT (&groups)[N]) {
    return GroupList{groups, static_cast<UINT>(N)};
}

constexpr GroupList kNoGroups{nullptr, 0};

constexpr int kNoParent = -1;

struct RotationRow {
    GroupList groups;
    VECTOR3 ref;  // m, a point on the axis, mesh frame
    VECTOR3 axis;
    double angle;  // degrees over the state range
    double state0, state1;
    int parent;  // row whose motion this one inherits, or kNoParent
};

// A rotation transform that a module allocates and owns. Final, so that it is
// deleted through its own type: the host's transforms have no virtual
// destructor.
class OwnedRotation final : public MGROUP_ROTATE {
public:
    using MGROUP_ROTATE::MGROUP_ROTATE;
};

// The fixed row of slots that holds a module's rotation transforms: empty at
// construction; every filled slot is freed, the first first, with the module.
template <std::size_t N>
class RotationSlots {
public:
    RotationSlots() = default;
    ~RotationSlots() {
        for (OwnedRotation* rotation : slots_) delete rotation;
    }
    RotationSlots(const RotationSlots&) = delete;
    RotationSlots& operator=(const RotationSlots&) = delete;

    OwnedRotation*& operator[](std::size_t slot) { return slots_[slot]; }

private:
    OwnedRotation* slots_[N] = {};
};

// Rows [first, end) of a table: the components of one animation.
struct RowRange {
    int first, end;
};

// Creates the components of the rows in `range` on mesh `mesh`, keeps each in
// its row's slot and adds it to `anim` over the row's state range, with the
// handle the host returned for its parent row. `handles` receives those
// handles by row, for later rows (of any animation) that name a row as parent.
template <std::size_t N>
void AddRotations(const VESSEL& vessel, UINT anim, UINT mesh, const RotationRow (&rows)[N],
                  RowRange range, RotationSlots<N>& slots,
                  ANIMATIONCOMPONENT_HANDLE (&handles)[N]) {
    for (int r = range.first; r < range.end; ++r) {
        const RotationRow& row = rows[r];
        // The host keeps the group list and only reads it.
        slots[r] = new OwnedRotation(mesh, const_cast<UINT*>(row.groups.groups), row.groups.count,
                                     row.ref, row.axis, static_cast<float>(row.angle * kDegree));
        handles[r] =
            vessel.AddAnimationComponent(anim, row.state0, row.state1, slots[r],
                                         row.parent == kNoParent ? nullptr : handles[row.parent]);
    }
}

}  // namespace kyr2
