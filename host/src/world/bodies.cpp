/*
 * Answers two separate questions from constant tables: a body's GM by a linear search over names,
 * and the Sun's place from a short trigonometric series in days since J2000. Neither function
 * keeps state, so calls may come in any order.
 */
#include "world/bodies.h"

#include <cmath>

#include "text/text.h"

namespace kyr2host {

namespace {

struct BodyGm {
    const char* name;
    double gm;  // m^3/s^2
};

const BodyGm kBodies[] = {
    {"Sun", 1.32712440018e20},  {"Mercury", 2.2032e13},   {"Venus", 3.24859e14},
    {"Earth", kEarthGm},        {"Moon", 4.9048695e12},   {"Mars", 4.282837e13},
    {"Jupiter", 1.26686534e17}, {"Saturn", 3.7931187e16}, {"Uranus", 5.793939e15},
    {"Neptune", 6.836529e15},
};

// The ephemeris' terms: degrees and degrees per day from J2000 (MJD 51544.5).
constexpr double kJ2000 = 51544.5;
constexpr double kMeanLongitude[] = {280.460, 0.9856474};
constexpr double kMeanAnomaly[] = {357.528, 0.9856003};
constexpr double kEquationOfCentre[] = {1.915, 0.020};         // sin g, sin 2g
constexpr double kDistance[] = {1.00014, -0.01671, -0.00014};  // AU: 1, cos g, cos 2g
constexpr double kPrecession = 1.3969 / 36525;                 // degrees per day, in longitude

}  // namespace

VECTOR3 SunSeenFromEarth(double mjd) {
    const double days = mjd - kJ2000;
    const double g = (kMeanAnomaly[0] + kMeanAnomaly[1] * days) * RAD;
    // At days = 0, g is 357.528 degrees, so the two sine terms add about -0.083 and -0.002 and the
    // longitude comes to 280.376 degrees. The precession is subtracted because the mean longitude
    // counts from the equinox of date.
    const double longitude =
        (kMeanLongitude[0] + kMeanLongitude[1] * days + kEquationOfCentre[0] * std::sin(g) +
         kEquationOfCentre[1] * std::sin(2 * g) - kPrecession * days) *
        RAD;
    const double distance =
        (kDistance[0] + kDistance[1] * std::cos(g) + kDistance[2] * std::cos(2 * g)) *
        kAstronomicalUnit;
    return VECTOR3{std::cos(longitude), 0, std::sin(longitude)} * distance;
}

std::optional<double> KnownGm(std::string_view body) {
    for (const BodyGm& known : kBodies) {
        if (SameIgnoringCase(body, known.name)) return known.gm;
    }
    return std::nullopt;
}

}  // namespace kyr2host
