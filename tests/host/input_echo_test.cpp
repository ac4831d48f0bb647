// Input as messages echo it: control characters shown, long input cut.
#include <gtest/gtest.h>
#include <kyr2host/input_echo.h>

#include <string>

namespace kyr2host {
namespace {

TEST(Echo, ShowsControlCharactersAndCutsAfterTheFirst80Characters) {
    const std::string a80(80, 'a'), a79(79, 'a');
    const struct {
        std::string input, shown;
    } cases[] = {
        {"", ""},
        {"DEPLOY 1 0.5", "DEPLOY 1 0.5"},
        {"tab\there", "tab\\x09here"},
        {a80, a80},
        {a80 + "b", a80 + "..."},
        {std::string(1 << 20, 'a'), a80 + "..."},
        // Cut by the characters of the input, not of what shows them.
        {"\x1b" + a80, "\\x1B" + a79 + "..."},
        // A character of several bytes counts as one, and is not cut in two.
        {a79 + "\xC3\xA9", a79 + "\xC3\xA9"},
        {a79 + "\xC3\xA9" + "b", a79 + "\xC3\xA9" + "..."},
        {a80 + "\xC3\xA9", a80 + "..."},
        // Bytes that spell no character are cut by their number all the same.
        {std::string(1 << 20, '\x80'), std::string(320, '\x80') + "..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Echo(c.input), c.shown) << c.input.substr(0, 100);
    }
}

}  // namespace
}  // namespace kyr2host
