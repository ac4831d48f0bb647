// A module's rotation components as a table of rows, in creation order: each
// row becomes one rotation transform that the module owns in the row's slot.
#pragma once

#include <Orbitersdk.h>

#include <cstddef>
#include <new>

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

// The fixed row of slots that holds a module's rotation transforms inside the
// module's own object, so that making them allocates nothing: empty at
// construction; a slot is made once, and every made one ends with the module.
template <std::size_t N>
class RotationSlots {
public:
    RotationSlots() = default;
    ~RotationSlots() {
        for (std::size_t slot = 0; slot < N; ++slot) {
            // A slot holds exactly this type: its own destructor, named.
            if (made_[slot]) At(slot)->MGROUP_ROTATE::~MGROUP_ROTATE();
        }
    }
    RotationSlots(const RotationSlots&) = delete;
    RotationSlots& operator=(const RotationSlots&) = delete;

    // Makes the transform of `slot` from a row, on mesh `mesh`.
    MGROUP_ROTATE* Make(std::size_t slot, UINT mesh, const RotationRow& row) {
        made_[slot] = true;
        // The host keeps the group list and only reads it.
        return new (&storage_[slot])
            MGROUP_ROTATE(mesh, const_cast<UINT*>(row.groups.groups), row.groups.count, row.ref,
                          row.axis, static_cast<float>(row.angle * kDegree));
    }

private:
    MGROUP_ROTATE* At(std::size_t slot) {
        return std::launder(reinterpret_cast<MGROUP_ROTATE*>(&storage_[slot]));
    }

    struct alignas(MGROUP_ROTATE) Storage {
        unsigned char bytes[sizeof(MGROUP_ROTATE)];
    };
    Storage storage_[N];
    bool made_[N] = {};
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
        handles[r] =
            vessel.AddAnimationComponent(anim, row.state0, row.state1, slots.Make(r, mesh, row),
                                         row.parent == kNoParent ? nullptr : handles[row.parent]);
    }
}

}  // namespace kyr2
