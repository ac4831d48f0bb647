/*
 * Checks the two parsers behind event scripts: one turns a key name into a scan code, the other
 * turns a whole text into a list of events. The key parser runs alone over a table first, since
 * the script parser's key lines depend on such names. The script parser is then given one good
 * text with its events out of time order, and after that a series of texts with one bad line each.
 * Both report failure through their result, which tests as false.
 */
#include <gtest/gtest.h>
#include <kyr2host/event_script.h>
#include <kyr2host/key_names.h>

namespace kyr2host {
namespace {

TEST(ParseKey, LettersDigitsAndScanCodes) {
    struct Case {
        const char* name;
        int code;  // -1: not a key
    };
    // Letters match in either case, and so do the prefix and digits of a hex code. A code must fit
    // in one byte: 0x9D passes, 0x100 does not.
    const Case cases[] = {
        {"D", 0x20}, {"d", 0x20}, {"G", 0x22}, {"K", 0x25},    {"E", 0x12},    {"1", 0x02},
        {"2", 0x03}, {"0", 0x0B}, {"M", 0x32}, {"0x20", 0x20}, {"0X9d", 0x9D}, {"0x100", -1},
        {"0x", -1},  {"DD", -1},  {"?", -1},   {"", -1},
    };
    for (const Case& c : cases) {
        const auto key = ParseKey(c.name);
        if (c.code < 0) {
            EXPECT_FALSE(key) << c.name;
        } else {
            // ASSERT leaves the test here on failure, so the empty result is never dereferenced
            // below.
            ASSERT_TRUE(key) << c.name;
            EXPECT_EQ(*key, static_cast<DWORD>(c.code)) << c.name;
        }
    }
}

TEST(ParseEvents, ReadsEveryVerbAndSortsByTime) {
    std::vector<Event> events;
    const auto result = ParseEvents(
        "# a comment\n"
        "5 key D lshift rctrl up\n"
        "\n"
        "1.5 focus \"Sulm 2\"  # the second airlock\n"
        "2 thrust Dravek 0 1\n"
        "2 place UMmu_A Sulm 1 0 -0.5\r\n"
        "3 dock KVRU 0 TAV 1\n"
        "4 undock KVRU 0\n",
        "demo.events", events);
    ASSERT_TRUE(result) << result.message;
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].verb, Verb::Focus);
    EXPECT_EQ(events[0].names[0], "Sulm 2");
    // Thrust and place share time 2 and must keep their order in the text.
    EXPECT_EQ(events[1].verb, Verb::Thrust);
    EXPECT_EQ(events[2].verb, Verb::Place);
    EXPECT_EQ(events[2].numbers, (std::vector<double>{1, 0, -0.5}));
    EXPECT_EQ(events[3].location, "demo.events:7");
    const Event& key = events[5];
    EXPECT_EQ(key.verb, Verb::Key);
    EXPECT_EQ(key.key, 0x20u);
    EXPECT_TRUE(key.mods.lshift && key.mods.rctrl && !key.mods.rshift && !key.mods.lctrl);
    EXPECT_FALSE(key.down);
}

TEST(ParseEvents, AMalformedLineIsOneMessageWithFileAndLine) {
    struct Case {
        // A std::string, because two cases hold a zero byte and need their explicit lengths to
        // keep what follows it.
        std::string line;
        const char* says;
    };
    const Case cases[] = {
        {"x key D", "'x' is not a time"},
        {"-1 key D", "is not a time"},
        {"nan key D", "'nan' is not a time"},
        {"1e400 key D", "'1e400' is not a time"},
        {"1", "a verb must follow"},
        {"1 jump Dravek", "unknown verb 'jump'"},
        {"1 key", "key needs a KEY"},
        {"1 key Q7", "unknown key 'Q7'"},
        {"1 key D alt", "unknown key modifier 'alt'"},
        {"1 focus", "wrong number of arguments"},
        {"1 thrust Dravek main 1", "'main' is not a whole number"},
        {"1 thrust Dravek 0 1.5", "outside 0..1"},
        {"1 place A B 1 2", "wrong number of arguments"},
        {"1 dock A 0.5 B 1", "not a whole number"},
        {"1 dock A 1000000000 B 1", "'1000000000' is not a whole number"},
        {"1 undock A -1e9", "'-1e9' is not a whole number"},
        {"1 focus \"Sulm 2", "a quote is not closed"},
        {std::string("1\0junk key D", 12), "a control character (0x00)"},
        {std::string("1 key 0x2\0x", 11), "a control character (0x00)"},
        {"1 focus Sulm\x1b[2J", "a control character (0x1B)"},
    };
    for (const Case& c : cases) {
        std::vector<Event> events;
        const auto result = ParseEvents("0 key D\n" + c.line + "\n", "bad.events", events);
        EXPECT_FALSE(result) << c.line;
        // rfind from position 0 matches only at the start of the message.
        EXPECT_EQ(result.message.rfind("bad.events:2: ", 0), 0u) << result.message;
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
        EXPECT_TRUE(events.empty()) << c.line;
    }
}

}  // namespace
}  // namespace kyr2host
