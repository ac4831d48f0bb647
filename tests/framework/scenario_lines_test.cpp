/*
 * Checks the parsing of scenario text in two stages: MatchKey returns what follows a matched key,
 * or null, and the Parse functions read numbers from such a rest into variables the caller has
 * already set. A field that does not parse leaves its variable alone, so the tests begin from
 * known values.
 */
#include "scenario_lines.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kyr2 {
namespace {

TEST(MatchKey, ComparesThePrefixWithoutRegardToCase) {
    struct Case {
        const char* line;
        const char* key;
        const char* rest;  // null: no match
    };
    // No word boundary is needed after the key: "DEPLOYED 1" matches "DEPLOY" and leaves "ED 1".
    const Case cases[] = {
        {"DEPLOY 1 1.0000", "DEPLOY", " 1 1.0000"},
        {"deploy 3 0.25", "DEPLOY", " 3 0.25"},
        {"DEPLOYED 1", "DEPLOY", "ED 1"},
        {"DEPLO", "DEPLOY", nullptr},
        {"AERIAL 0 0", "DEPLOY", nullptr},
        {"SPROTATE_1 0.3", "SPROTATE", "_1 0.3"},
        {"ant 2 0.5", "ANT", " 2 0.5"},
        {"", "DEPLOY", nullptr},
    };
    for (const Case& c : cases) {
        const char* rest = MatchKey(c.line, c.key);
        if (c.rest == nullptr) {
            EXPECT_EQ(rest, nullptr) << c.line;
        } else {
            ASSERT_NE(rest, nullptr) << c.line;
            EXPECT_STREQ(rest, c.rest) << c.line;
        }
    }
}

TEST(ParseMechanismValue, FieldsThatDoNotParseKeepTheirValues) {
    struct Case {
        const char* text;
        int status;
        double progress;
    };
    // The status is read first, so " x 0.5" stops there and leaves the progress at 0.7 as well. A
    // status is not range-checked: -1 and 7 are stored as read.
    const Case cases[] = {
        {" 3 0.25", 3, 0.25},
        {" 2", 2, 0.7},
        {"ED 1", 1, 0.7},
        {" x 0.5", 1, 0.7},
        {"", 1, 0.7},
        {" -1 1.5", -1, 1.5},
        {" 7 0.5000", 7, 0.5},
        // A progress whose line would not fit a scenario line is not taken.
        {" 1 1e300", 1, 0.7},
        {" 1 -1e71", 1, 0.7},
        {" 1 1e70", 1, 1e70},
        {" 1 -1e70", 1, -1e70},
    };
    for (const Case& c : cases) {
        MechStatus status = Open;
        double progress = 0.7;
        ParseMechanismValue(c.text, status, progress);
        EXPECT_EQ(status, c.status) << "'" << c.text << "'";
        EXPECT_EQ(progress, c.progress) << "'" << c.text << "'";
    }
}

TEST(ParseDoubleValue, KeepsTheValueWhenNothingParses) {
    // One variable runs through all the calls, so after the first each must leave 0.3 in place,
    // "nan" and "inf" included.
    double value = 0.5;
    ParseDoubleValue(" 0.3", value);
    EXPECT_EQ(value, 0.3);
    ParseDoubleValue(" abc", value);
    EXPECT_EQ(value, 0.3);
    ParseDoubleValue("", value);
    EXPECT_EQ(value, 0.3);
    ParseDoubleValue(" nan", value);
    EXPECT_EQ(value, 0.3);
    ParseDoubleValue(" inf", value);
    EXPECT_EQ(value, 0.3);
}

TEST(ParseDoubleValue, ReadsTheShortestTextBackAsTheSameNumber) {
    // Not so on a C runtime whose reading is not correctly rounded.
    double value = 0;
    ParseDoubleValue(" 0.03585890275254126", value);
    EXPECT_EQ(value, 0x1.25c191d2f6a75p-5);
    ParseDoubleValue(" -0x1.8p1 m", value);
    EXPECT_EQ(value, -3.0);
    // Too small for a double, this still counts as parsed: it reads as 0 and replaces the -3.
    ParseDoubleValue(" 1e-400", value);
    EXPECT_EQ(value, 0.0);
}

}  // namespace
}  // namespace kyr2
