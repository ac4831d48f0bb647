/*
 * Holds WriteFixed to the text that printf's "%.*f" gives, for the same value and number of
 * decimals. Written and Printed produce the two texts, and ExpectAsPrinted compares them over the
 * whole range of decimals and both signs, for chosen edge values and then for random ones.
 * Not-a-number and a buffer that is too short are checked against literal results instead.
 */
#include "write_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Printed(double value, int decimals) {
    // One char longer than the buffer in Written, because snprintf ends its text with a null and
    // WriteFixed does not.
    char text[kyr2::kFixedTextSize + 1];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Written(double value, int decimals) {
    char text[kyr2::kFixedTextSize];
    const auto result = kyr2::WriteFixed(text, text + sizeof text, value, decimals);
    EXPECT_EQ(result.ec, std::errc()) << Printed(value, decimals);
    return std::string(text, result.ptr);
}

// Every count of decimals for the value and its negative.
void ExpectAsPrinted(double value) {
    for (int decimals = 0; decimals <= kyr2::kMaxFixedDecimals; ++decimals) {
        // Negating 0.0 gives negative zero, which printf writes with its sign, as "-0.00" at two
        // decimals.
        for (const double signed_value : {value, -value}) {
            ASSERT_EQ(Written(signed_value, decimals), Printed(signed_value, decimals))
                << "decimals " << decimals;
        }
    }
}

TEST(WriteFixed, WritesWhatPrintfWritesForEdgeValues) {
    // Ties such as 0.5 and 2.5 are exact in binary and go to the even digit: both end in an even
    // digit at no decimals, "0" and "2", while 1.5 gives "2". 0.9999999999999999 carries into a
    // new whole digit, and from 0x1p52 on a double has no fraction left.
    const double edges[] = {0.0,
                            1.0,
                            0.5,
                            1.5,
                            2.5,
                            0.125,
                            0.375,
                            0.03125,
                            0.09375,
                            6771000.0625,
                            0.1875,
                            9.5,
                            0.049999999999999996,
                            0.05,
                            0.9999999999999999,
                            89.9999995,
                            179.9999995,
                            0x1p52,
                            0x1p52 - 0.5,
                            0x1p53,
                            4503599627370495.5,
                            450359962737.0495,
                            1e-300,
                            std::numeric_limits<double>::denorm_min(),
                            1e20,
                            1e70,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity()};
    for (const double value : edges) ExpectAsPrinted(value);
}

// Not a number is spelt as glibc's printf spells it, on every system (the C
// runtime of a Windows build drops the sign), so that a save reads the same.
TEST(WriteFixed, SpellsNotANumberWithItsSign) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Written(nan, 4), "nan");
    EXPECT_EQ(Written(-nan, 0), "-nan");
}

TEST(WriteFixed, WritesWhatPrintfWritesForManyValues) {
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(20261221);
    std::uniform_int_distribution<int> exponents(-40, 60);
    std::uniform_int_distribution<long long> halves(0, 1ll << 40);
    std::uniform_real_distribution<double> mantissas(1.0, 2.0);
    for (int i = 0; i < 5000; ++i) {
        // Values of every size, and exact halves and quarters at a decimal.
        ExpectAsPrinted(std::ldexp(mantissas(random), exponents(random)));
        // A multiple of 1/1024 up to 2^30 is exact in a double, so real ties turn up: 512 gives
        // 0.5, a tie at no decimals.
        ExpectAsPrinted(static_cast<double>(halves(random)) / 1024);
    }
}

TEST(WriteFixed, RefusesTooLittleRoom) {
    char text[7];
    // "-12.345" takes seven chars: six are refused, and seven are enough because no null is added.
    EXPECT_EQ(kyr2::WriteFixed(text, text + 6, -12.345, 3).ec, std::errc::value_too_large);
    EXPECT_EQ(kyr2::WriteFixed(text, text + 7, -12.345, 3).ptr, text + 7);
    EXPECT_EQ(std::string(text, 7), "-12.345");
}

}  // namespace
