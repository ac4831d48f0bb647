// Where the host's animations put a mesh group.
#pragma once

#include <Orbitersdk.h>

namespace kyr2host {

// The rigid transform that the host's animations give a mesh group:
// p_vessel = rotation * p_mesh + offset.
struct GroupTransform {
    MATRIX3 rotation;
    VECTOR3 offset;
};

}  // namespace kyr2host
