// What the host knows of the Sol system's bodies: the gravitational parameter
// of the ones a `Planet` line may name.
#pragma once

#include <optional>
#include <string_view>

namespace kyr2host {

// Earth's GM, the default planet's (m^3/s^2).
constexpr double kEarthGm = 3.986004418e14;

// The GM (m^3/s^2) of the Sun, a planet or a moon of the Sol system by its name (without
// regard to case), or nothing for a name the host does not know.
std::optional<double> KnownGm(std::string_view body);

}  // namespace kyr2host
