// What the host knows of the Sol system's bodies: the gravitational parameter
// of the ones a `Planet` line may name, and where the Sun stands on a date.
#pragma once

#include <Orbitersdk.h>

#include <optional>
#include <string_view>

namespace kyr2host {

constexpr double kAstronomicalUnit = 149597870700.0;  // m

// Earth's GM, the default planet's (m^3/s^2).
constexpr double kEarthGm = 3.986004418e14;

// The GM (m^3/s^2) of the Sun, a planet or a moon of the Sol system by its name (without
// regard to case), or nothing for a name the host does not know.
std::optional<double> KnownGm(std::string_view body);

// The Sun as seen from Earth's centre on the date (modified Julian date), in
// metres, in the simulator's global frame: the ecliptic and equinox of J2000,
// left-handed, x towards the vernal equinox, y towards the ecliptic's north
// pole. A low-precision solar ephemeris (mean longitude and anomaly with the
// equation of centre, good to about 0.01 degree from 1950 to 2050), turned
// back from the equinox of date to J2000's by the general precession; the
// Sun's latitude, below an arc-second, is taken as 0. At MJD 51544.5 it gives
// 0.98331 AU along (0.18010, 0, -0.98365).
VECTOR3 SunSeenFromEarth(double mjd);

}  // namespace kyr2host
