#include "arc_functions.h"

#ifdef __MINGW32__
#include <quadmath.h>
#else
#include <cmath>
#endif

namespace kyr2 {

#ifdef __MINGW32__

double ArcSin(double x) {
    return static_cast<double>(asinq(x));
}

double ArcCos(double x) {
    return static_cast<double>(acosq(x));
}

#else

double ArcSin(double x) {
    return std::asin(x);
}

double ArcCos(double x) {
    return std::acos(x);
}

#endif

}  // namespace kyr2
