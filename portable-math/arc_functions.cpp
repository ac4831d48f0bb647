// The quadruple-precision path of a mingw-w64 build; other builds take the
// header's inline functions.
#include "arc_functions.h"

#ifdef __MINGW32__

#include <quadmath.h>

namespace kyr2 {

double ArcSin(double x) {
    return static_cast<double>(asinq(x));
}

double ArcCos(double x) {
    return static_cast<double>(acosq(x));
}

}  // namespace kyr2

#endif
