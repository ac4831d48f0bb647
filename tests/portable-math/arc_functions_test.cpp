// The inverse sine and cosine against their correctly rounded values (taken
// to 300 bits): the ends of their range, and arguments whose value wine's
// msvcrt.dll misses by one in the last bit while glibc's does not.
#include "arc_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One call and its answer; the name is kept beside the pointer because a function pointer cannot
// print itself in a failure message.
struct Case {
    double (*function)(double);
    const char* name;
    double x;
    double value;
};

// The literals carry up to 17 significant digits, enough to pick out one double.
// 0.9999999999999999 is 1 - 2^-53, the last double below 1; its arc cosine is about sqrt(2 *
// 2^-53) = 2^-26, the 1.4901161193847656e-08 of the table. At 1e-300 the cubic term is far below
// the last bit, so the arc sine is the argument itself.
const Case kCases[] = {
    {kyr2::ArcCos, "acos", -0.42791636929363763, 2.0129824776691483},
    {kyr2::ArcCos, "acos", -0.7612936142652883, 2.4361021762638484},
    {kyr2::ArcCos, "acos", 0.3895218299826919, 1.1706839670998515},
    {kyr2::ArcCos, "acos", -0.8596295153250341, 2.6053404208753546},
    {kyr2::ArcCos, "acos", 0.4358800757127166, 1.1197804245713134},
    {kyr2::ArcSin, "asin", -0.9754971961724402, -1.34896969440723},
    {kyr2::ArcSin, "asin", 0.9737919207708967, 1.3413475816279476},
    {kyr2::ArcSin, "asin", -0.8115021051093753, -0.9467181055031496},
    {kyr2::ArcSin, "asin", -0.7502891386877449, -0.8484993239930582},
    {kyr2::ArcSin, "asin", -0.9046826389503408, -1.1306343028456671},
    {kyr2::ArcCos, "acos", 1, 0},
    {kyr2::ArcCos, "acos", -1, 3.141592653589793},
    {kyr2::ArcCos, "acos", 0, 1.5707963267948966},
    {kyr2::ArcCos, "acos", 0.9999999999999999, 1.4901161193847656e-08},
    {kyr2::ArcCos, "acos", -0.9999999999999999, 3.141592638688632},
    {kyr2::ArcCos, "acos", 0.5, 1.0471975511965979},
    {kyr2::ArcSin, "asin", 1, 1.5707963267948966},
    {kyr2::ArcSin, "asin", -1, -1.5707963267948966},
    {kyr2::ArcSin, "asin", 1e-300, 1e-300},
    {kyr2::ArcSin, "asin", 0.9999999999999999, 1.5707963118937354},
    {kyr2::ArcSin, "asin", 0.5, 0.5235987755982989},
};

TEST(ArcFunctions, GiveTheCorrectlyRoundedValue) {
    for (const Case& c : kCases) {
        // The comparison is exact, without a tolerance, so a result one last bit off fails.
        EXPECT_EQ(c.function(c.x), c.value) << c.name << "(" << c.x << ")";
    }
}

TEST(ArcFunctions, AreNotANumberOutsideTheirRange) {
    // The first two are the doubles next to 1 and -1 on the outer side, 2^-52 away, so even the
    // smallest step out of the range must give NaN. A NaN argument must come out as NaN too.
    const double outside[] = {1.0000000000000002, -1.0000000000000002, 2,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (const double x : outside) {
        // NaN compares unequal even to itself, so isnan has to do the test.
        EXPECT_TRUE(std::isnan(kyr2::ArcSin(x))) << x;
        EXPECT_TRUE(std::isnan(kyr2::ArcCos(x))) << x;
    }
}

}  // namespace
