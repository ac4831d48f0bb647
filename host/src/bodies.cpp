/*
 * Finds a body's gravitational parameter by a linear search of a fixed table, ignoring case; a
 * name not in the table gives nullopt, never zero.
 */
#include "bodies.h"

#include "text.h"

namespace kyr2host {

namespace {

struct BodyGm {
    const char* name;
    double gm;  // m^3/s^2
};

// Earth takes the header's constant, so the two cannot drift apart.
const BodyGm kBodies[] = {
    {"Sun", 1.32712440018e20},  {"Mercury", 2.2032e13},   {"Venus", 3.24859e14},
    {"Earth", kEarthGm},        {"Moon", 4.9048695e12},   {"Mars", 4.282837e13},
    {"Jupiter", 1.26686534e17}, {"Saturn", 3.7931187e16}, {"Uranus", 5.793939e15},
    {"Neptune", 6.836529e15},
};

}  // namespace

std::optional<double> KnownGm(std::string_view body) {
    for (const BodyGm& known : kBodies) {
        if (SameIgnoringCase(body, known.name)) return known.gm;
    }
    return std::nullopt;
}

}  // namespace kyr2host
