// The events file parsed into its events.
#include <kyr2host/event_script.h>
#include <kyr2host/key_names.h>
#include <kyr2host/number_text.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "resources/whole_file.h"
#include "text/text.h"

namespace kyr2host {

namespace {

// The arguments each verb takes: n a name, i a whole number, d a number.
struct VerbRow {
    const char* word;
    Verb verb;
    // One letter stands for each word after the verb. Names and numbers go to separate lists, so
    // "nini" fills names[0], numbers[0], names[1] and numbers[1] in turn.
    const char* arguments;
    const char* usage;
};

// The pattern for key is empty because its modifiers vary in number; ParseArguments hands that
// verb to ParseKeyArguments before any count is made.
const VerbRow kVerbs[] = {
    {"key", Verb::Key, "", "key KEY [lshift] [rshift] [lctrl] [rctrl] [up]"},
    {"focus", Verb::Focus, "n", "focus VESSEL"},
    {"thrust", Verb::Thrust, "nid", "thrust VESSEL GROUP LEVEL"},
    {"place", Verb::Place, "nnddd", "place VESSEL REFERENCE X Y Z"},
    {"dock", Verb::Dock, "nini", "dock VESSEL PORT OTHER PORT"},
    {"undock", Verb::Undock, "ni", "undock VESSEL PORT"},
    {"save", Verb::Save, "n", "save FILE"},
};

// Splits a line into words; double quotes group blanks into a word, and `#`
// outside quotes ends the line. False when a quote is left open.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
    std::string word;
    // inWord is kept apart from the text of the word, so that an empty pair of quotes still counts
    // as a word.
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            // A quote may open in the middle of a word and does not split it: ab"c d"e becomes the
            // one word abc de.
            quoted = inWord = true;
        } else if (c == '#') {
            // This holds inside a word too: a#b leaves the word a, which is added after the loop.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return !quoted;
}

// A byte that has no place in an events line: a control character other
// than a tab or a line end.
bool IsStrayControl(char c) {
    // Where char is signed, the bytes of UTF-8 text from 0x80 up are negative and would pass as
    // less than 0x20 without the cast.
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r';
}

std::string StrayControlMessage(char c) {
    char text[64];
    std::snprintf(text, sizeof text, "the line holds a control character (0x%02X)",
                  static_cast<unsigned>(static_cast<unsigned char>(c)));
    return text;
}

bool ParseWhole(const std::string& text, double& value) {
    // The bound keeps the value within an int, to which RunEvent later casts ports and groups. 2.5
    // fails the comparison with its floor.
    return ParseNumber(text, value) && value == std::floor(value) && std::fabs(value) < 1e9;
}

Result ParseKeyArguments(const std::vector<std::string>& words, Event& event) {
    // The words still include the time and the verb, so KEY is the third of them.
    if (words.size() < 3) return Result::Fail("key needs a KEY");
    const auto key = ParseKey(words[2]);
    if (!key)
        return Result::Fail("unknown key '" + Echo(words[2]) + "' (a letter, a digit or 0xNN)");
    event.key = *key;
    event.keyName = words[2];
    // Modifiers may come in any order, and a repeated one changes nothing.
    for (size_t i = 3; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "lshift") {
            event.mods.lshift = true;
        } else if (word == "rshift") {
            event.mods.rshift = true;
        } else if (word == "lctrl") {
            event.mods.lctrl = true;
        } else if (word == "rctrl") {
            event.mods.rctrl = true;
        } else if (word == "up") {
            event.down = false;
        } else {
            return Result::Fail("unknown key modifier '" + Echo(word) +
                                "' (lshift, rshift, lctrl, rctrl or up)");
        }
    }
    return Result::Ok();
}

Result ParseArguments(const VerbRow& row, const std::vector<std::string>& words,
                      const FileNameResolver& resolve, Event& event) {
    // This must come before the count below, which would refuse every key line against its empty
    // pattern.
    if (row.verb == Verb::Key) return ParseKeyArguments(words, event);
    const std::string pattern = row.arguments;
    // ParseLine has made sure of at least two words, so the unsigned subtraction cannot wrap. For
    // "5 dock A 0 B 1" it gives 6 - 2 = 4, the length of "nini".
    if (words.size() - 2 != pattern.size()) {
        return Result::Fail("wrong number of arguments, expected: " + std::string(row.usage));
    }
    for (size_t i = 0; i < pattern.size(); ++i) {
        const std::string& word = words[i + 2];
        if (pattern[i] == 'n') {
            event.names.push_back(word);
            continue;
        }
        double value = 0;
        const bool ok = pattern[i] == 'i' ? ParseWhole(word, value) : ParseNumber(word, value);
        if (!ok) {
            return Result::Fail("'" + Echo(word) + "' is not " +
                                (pattern[i] == 'i' ? "a whole number" : "a number") +
                                ", expected: " + row.usage);
        }
        event.numbers.push_back(value);
    }
    // Thrust has the pattern "nid", so numbers[1] is the level, which is words[4] of the line.
    // Both 0 and 1 are allowed.
    if (row.verb == Verb::Thrust && (event.numbers[1] < 0 || event.numbers[1] > 1)) {
        return Result::Fail("thrust level " + Echo(words[4]) + " is outside 0..1");
    }
    // Without a resolver the file name stays as written. With one, an empty fault means success,
    // and the event keeps the resolved path.
    if (row.verb == Verb::Save && resolve) {
        std::filesystem::path file;
        const std::string fault = resolve(event.names[0], file);
        if (!fault.empty()) return Result::Fail("save: " + fault);
        event.names[0] = file.string();
    }
    return Result::Ok();
}

Result ParseLine(const std::vector<std::string>& words, const FileNameResolver& resolve,
                 Event& event) {
    // words[0] exists because ParseEvents skips lines without words.
    if (!ParseNumber(words[0], event.time) || event.time < 0) {
        return Result::Fail("'" + Echo(words[0]) + "' is not a time in seconds");
    }
    if (words.size() < 2) return Result::Fail("a verb must follow the time");
    for (const VerbRow& row : kVerbs) {
        if (words[1] == row.word) {
            event.verb = row.verb;
            return ParseArguments(row, words, resolve, event);
        }
    }
    return Result::Fail("unknown verb '" + Echo(words[1]) +
                        "' (key, focus, thrust, place, dock, undock or save)");
}

}  // namespace

Result ParseEvents(const std::string& text, const std::string& file, std::vector<Event>& events,
                   const FileNameResolver& resolve) {
    // Both views point into `text`; NextLine moves `rest` on as it hands out each line.
    std::string_view rest = WithoutByteOrderMark(text), lineText;
    std::vector<Event> parsed;
    // Blank lines and comments are counted as well, so the number in a location is that of the
    // line in the file.
    for (int number = 1; NextLine(rest, lineText); ++number) {
        const std::string line(lineText);
        std::vector<std::string> words;
        const std::string location = file + ":" + std::to_string(number);
        // The whole line is searched before it is split, so a control character is refused even
        // inside a comment or quotes.
        const auto stray = std::find_if(line.begin(), line.end(), IsStrayControl);
        if (stray != line.end()) return Result::Fail(location + ": " + StrayControlMessage(*stray));
        if (!SplitWords(line, words)) return Result::Fail(location + ": a quote is not closed");
        if (words.empty()) continue;
        Event event;
        event.location = location;
        const Result result = ParseLine(words, resolve, event);
        if (!result) return Result::Fail(location + ": " + result.message);
        parsed.push_back(std::move(event));
    }
    // The file may list events in any order. Being stable, the sort keeps those of equal time in
    // the order they were written, and CheckEvents and RunEventScript both rely on the sorted
    // list.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    // The caller's list is replaced only here, so a fault in any line leaves it as it was.
    events = std::move(parsed);
    return Result::Ok();
}

Result ReadEvents(const std::filesystem::path& file, std::vector<Event>& events,
                  const FileNameResolver& resolve) {
    std::error_code ec;
    std::string text, reason;
    // A directory is told apart first to give a clear reason. If the query itself fails it returns
    // false, and the read below is left to report the trouble.
    if (std::filesystem::is_directory(file, ec)) {
        reason = std::make_error_code(std::errc::is_a_directory).message();
    } else {
        ReadWholeFile(file.string(), text, reason);
    }
    // An empty reason is the sign that the text was read.
    if (!reason.empty()) {
        return Result::Fail(file.string() + ": cannot read the events file: " + reason);
    }
    return ParseEvents(text, file.string(), events, resolve);
}

}  // namespace kyr2host
