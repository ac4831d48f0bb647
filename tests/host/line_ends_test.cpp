// Lines the host keeps word for word (a description's, those of a section it
// does not know) come back as they were read, however the file ends its
// lines, and the first save is a fixpoint: loading and saving it again gives
// the same text, on every later pass as on the first.
#include <string>

#include "host_fixture.h"

namespace kyr2test {
namespace {

using namespace std::string_literals;

class LineEndsTest : public HostFixture {
protected:
    // The save of `text`, loaded into a fresh simulation.
    std::string Saved(const std::string& text, const char* name) {
        End();
        const kyr2host::Result loaded = sim().LoadScenarioText(text, name);
        EXPECT_TRUE(loaded) << loaded.message;
        return sim().SaveText();
    }
};

// A scenario with `line` kept in a description and in a camera section, each
// line ended by `end` but the last, which ends in `last`.
std::string KeptLineScenario(const std::string& line, const std::string& end,
                             const std::string& last) {
    std::string text;
    for (const std::string& each : {"BEGIN_DESC"s, line, "END_DESC"s, "BEGIN_CAMERA"s, "  " + line,
                                    "END_CAMERA"s, "BEGIN_SHIPS"s, "A:HostTest"s, "END"s}) {
        text += each + end;
    }
    return text + "END_SHIPS" + last;
}

TEST_F(LineEndsTest, KeptLinesReachAFixpointWhateverEndsThem) {
    // The line as the file holds it, and as it is kept.
    const struct {
        std::string line, kept;
    } lines[] = {
        {"Plain words.", "Plain words."},
        {"A tab\tinside, a blank at the end ", "A tab\tinside, a blank at the end "},
        {"A lone\rcarriage return inside", "A lone\rcarriage return inside"},
        {"Stray \x01\x1b[2J\x7f\v\f bytes", "Stray \x01\x1b[2J\x7f\v\f bytes"},
        {"A NUL\0 byte"s, "A NUL\0 byte"s},
        {"Ends in a control byte\x02", "Ends in a control byte\x02"},
        {"\r \r", "\r "},
        {"", ""},
        // Cut at 255 characters just after a carriage return.
        {std::string(252, 'x') + "\r\r\r" + std::string(20, 'y'), std::string(252, 'x')},
    };
    const struct {
        const char* what;
        std::string end, last;
    } ends[] = {
        {"LF", "\n", "\n"},
        {"CRLF", "\r\n", "\r\n"},
        {"CR CR LF", "\r\r\n", "\r\r\n"},
        {"CR CR CR LF", "\r\r\r\n", "\r\r\r\n"},
        {"LF, none at the end", "\n", ""},
        {"CRLF, a lone CR at the end", "\r\n", "\r"},
        {"CR CR LF, two CRs at the end", "\r\r\n", "\r\r"},
    };
    for (const auto& end : ends) {
        for (const auto& l : lines) {
            SCOPED_TRACE(std::string(end.what) + ": '" + l.line + "'");
            const std::string first =
                Saved(KeptLineScenario(l.line, end.end, end.last), "ends.scn");
            EXPECT_NE(first.find("BEGIN_DESC\n" + l.kept + "\nEND_DESC\n"), std::string::npos)
                << first;
            EXPECT_NE(first.find("BEGIN_CAMERA\n  " + l.kept + "\nEND_CAMERA\n"), std::string::npos)
                << first;
            const std::string second = Saved(first, "first.scn");
            EXPECT_EQ(second, first);
            EXPECT_EQ(Saved(second, "second.scn"), second);
        }
    }
}

}  // namespace
}  // namespace kyr2test
