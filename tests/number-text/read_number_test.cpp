#include "read_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>

namespace {

// Plain decimal texts of 1 to 17 digits with the point anywhere (or none),
// read as from_chars reads them: the same double, bit for bit, and the same end.
TEST(ReadNumber, ReadsDecimalTextsAsFromCharsDoes) {
    std::mt19937_64 random(7);
    const char* const ends[] = {"", " 5", ".", "e", "E3", "x", ":1"};
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string text;
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        const size_t point = random() % (text.size() + 2);
        if (point > 0 && point < text.size()) text.insert(point, ".");
        text += ends[random() % std::size(ends)];
        const char* first = text.data();
        const char* last = first + text.size();
        double expected = -1, read = -1;
        const auto reference = std::from_chars(first, last, expected);
        ASSERT_EQ(reference.ec, std::errc()) << text;
        ASSERT_EQ(kyr2::ReadNumber(first, last, read), reference.ptr) << text;
        ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text;
        const std::string negative = "-" + text;
        ASSERT_EQ(kyr2::ReadNumber(negative.data(), negative.data() + negative.size(), read),
                  negative.data() + (reference.ptr - first) + 1)
            << negative;
        ASSERT_EQ(read, -expected) << negative;
    }
}

}  // namespace
