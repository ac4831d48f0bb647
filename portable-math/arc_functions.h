// The inverse sine and cosine, the same to the last bit on every system the
// host and the plug-ins are built for here. glibc's asin and acos are within just over
// half a unit in the last place of the exact value, so nearly always the
// correctly rounded double; a mingw-w64 build would take them from the
// msvcrt.dll it runs with, whose results differ between Windows versions
// and wine and are wrong in the last bit far more often (about one value in
// twenty under wine). There they are rounded once from quadruple precision,
// which is correct but for values within about 2^-110 of halfway between two
// doubles.
#pragma once

#ifndef __MINGW32__
#include <cmath>
#endif

namespace kyr2 {

// asin and acos of x in [-1, 1]; NaN outside it. Elsewhere they are the
// system's own, inline, so that a tracker's step pays no call for them.
#ifdef __MINGW32__
double ArcSin(double x);
double ArcCos(double x);
#else
inline double ArcSin(double x) {
    return std::asin(x);
}
inline double ArcCos(double x) {
    return std::acos(x);
}
#endif

}  // namespace kyr2
