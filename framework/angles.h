// Angles as the modules give them: in degrees, handed to the host in radians.
#pragma once

namespace kyr2 {

constexpr double kDegree = 0.017453292519943278;  // radians per degree

}  // namespace kyr2
