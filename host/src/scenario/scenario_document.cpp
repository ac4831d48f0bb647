#include "scenario/scenario_document.h"

#include <algorithm>

#include "text/text.h"
#include "world/bodies.h"

namespace kyr2host {

namespace {

// The line without the carriage returns it ends in: "\r\n", "\r\r\n" and a
// last line's lone "\r" are line ends, of which nothing is kept, so that a
// kept line is written back with "\n" and reads back as the same text.
std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The lines of a text (after a byte-order mark, if any), each cut at
// kMaxScenarioLine characters.
class LineReader {
public:
    LineReader(std::string_view text, std::string_view name,
               const std::function<void(const std::string&)>& warn)
        : rest_(WithoutByteOrderMark(text)), name_(name), warn_(warn) {}

    bool Next(std::string_view& line) {
        if (!NextLine(rest_, line)) return false;
        ++number_;
        line = WithoutLineEnd(line);
        if (line.size() > kMaxScenarioLine) {
            warn_(Where() + "line longer than " + std::to_string(kMaxScenarioLine) +
                  " characters, cut");
            // A cut that ends in a carriage return would lose it on the next read.
            line = WithoutLineEnd(line.substr(0, kMaxScenarioLine));
        }
        return true;
    }
    int number() const { return number_; }
    std::string Where() const { return Where(number_); }
    std::string Where(int line) const { return ScenarioWhere(name_, line); }

private:
    std::string_view rest_;  // the lines not yet read
    std::string_view name_;
    const std::function<void(const std::string&)>& warn_;
    int number_ = 0;
};

// The number of lines of a text: its line ends, and one more.
size_t LineCount(std::string_view text) {
    // An upper bound is enough for reserving: "a\nb\n" counts as 3 though its last line is blank.
    size_t count = 1;
    for (size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', end + 1)) {
        ++count;
    }
    return count;
}

// Wants exactly `count` numbers from word `first` to the end, so a surplus word is a fault and not
// ignored. On failure the values before the bad word have already been written; callers therefore
// pass a local array and copy it into the document afterwards.
bool ParseNumbers(const std::vector<std::string_view>& words, size_t first, double* values,
                  size_t count) {
    if (words.size() != first + count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!ParseNumber(words[first + i], values[i])) return false;
    }
    return true;
}

// One environment line; empty when it was used, else the fault.
std::string EnvironmentLine(std::string_view line, int number, ScenarioDocument& doc, bool& known) {
    const std::vector<std::string_view> words = Words(line);
    known = true;
    if (SameIgnoringCase(words[0], "System")) {
        if (words.size() != 2) return "System wants one name";
        doc.system = std::string(words[1]);
    } else if (SameIgnoringCase(words[0], "Date")) {
        if (words.size() != 3 || !SameIgnoringCase(words[1], "MJD") ||
            !ParseNumber(words[2], doc.mjd)) {
            return "Date wants 'MJD' and a number";
        }
    } else if (SameIgnoringCase(words[0], "Sun")) {
        double v[3];
        if (!ParseNumbers(words, 1, v, 3)) return "Sun wants three numbers X Y Z (m)";
        doc.sun = VECTOR3{v[0], v[1], v[2]};
        doc.hasSun = true;
    } else if (SameIgnoringCase(words[0], "Planet")) {
        double v[5] = {};
        const size_t count = words.size() == 7 ? 5 : 4;
        if (words.size() < 2 || !ParseNumbers(words, 2, v, count) || v[3] <= 0 || v[4] < 0) {
            return "Planet wants NAME X Y Z RADIUS [GM] (m, radius above 0; m^3/s^2, not below "
                   "0)";
        }
        const std::optional<double> known = KnownGm(words[1]);
        if (count == 4 && !known) {
            return "Planet " + Echo(words[1]) +
                   ": its GM is not known to the host; give it after the radius (m^3/s^2)";
        }
        doc.planetName = std::string(words[1]);
        doc.planet = VECTOR3{v[0], v[1], v[2]};
        doc.planetRadius = v[3];
        doc.planetGm = count == 5 ? v[4] : *known;
        doc.planetGmGiven = count == 5;
        doc.planetLine = number;
        doc.hasPlanet = true;
    } else if (SameIgnoringCase(words[0], "Script") || SameIgnoringCase(words[0], "Help")) {
        doc.environmentLines.emplace_back(line);
    } else {
        known = false;
    }
    return {};
}

// The blanks and tabs a line starts with.
std::string_view Indent(std::string_view line) {
    return line.substr(0, std::min(line.find_first_not_of(" \t"), line.size()));
}

// Splits a vessel block's first line, NAME:CLASS, at its first ':' (a
// vessel's name holds none); false when either side is empty.
bool SplitHeader(std::string_view line, std::string_view& name, std::string_view& className) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    name = Trim(line.substr(0, colon));
    className = Trim(line.substr(colon + 1));
    return !name.empty() && !className.empty();
}

constexpr std::string_view kBegin = "BEGIN_";

// The END_ line of a section the host keeps: "BEGIN_MFD Left" ends at END_MFD.
std::string KeptSectionEnd(std::string_view begin) {
    const std::string_view word = Words(begin).front();
    return "END_" + std::string(word.substr(kBegin.size()));
}

}  // namespace

std::string ScenarioWhere(std::string_view name, int line) {
    return std::string(name) + ":" + std::to_string(line) + ": ";
}

std::string ParseScenario(std::string_view text, std::string_view name, ScenarioDocument& doc,
                          const std::function<void(const std::string&)>& warn) {
    // Room for the most block lines and blocks the text can hold (a block
    // has a line of its own before and after its lines), so that neither list
    // is copied while it grows; the room a smaller count leaves is not touched.
    const size_t lines = LineCount(text);
    doc.shipLines.reserve(lines);
    doc.ships.reserve(lines / 2);
    LineReader reader(text, name, warn);
    std::string_view raw;
    enum class Section { None, Desc, Environment, Focus, Ships, Kept };
    Section section = Section::None;
    int sectionLine = 0;
    ShipBlock* block = nullptr;
    std::string_view blockIndent;  // of the block's first line
    KeptSection* kept = nullptr;
    bool shipsSeen = false;
    const char* const ends[] = {"", "END_DESC", "END_ENVIRONMENT", "END_FOCUS", "END_SHIPS", ""};
    const auto endOf = [&](Section s) {
        return s == Section::Kept ? kept->end : std::string(ends[static_cast<int>(s)]);
    };
    const auto unclosed = [&reader](const ShipBlock& ship) {
        return reader.Where(ship.line) + "vessel block " + Echo(ship.name) + " has no END";
    };
    while (reader.Next(raw)) {
        const std::string_view line = Trim(raw);
        if (section == Section::Desc) {
            if (line == "END_DESC") {
                section = Section::None;
            } else {
                doc.description.emplace_back(raw);
            }
            continue;
        }
        if (section == Section::Kept) {
            if (line == kept->end) {
                section = Section::None;
            } else {
                kept->lines.emplace_back(raw);
            }
            continue;
        }
        if (line.empty()) continue;
        if (section == Section::None) {
            if (line.front() == ';') continue;
            sectionLine = reader.number();
            if (line == "BEGIN_DESC") {
                section = Section::Desc;
                doc.hasDescription = true;
            } else if (line == "BEGIN_ENVIRONMENT") {
                section = Section::Environment;
            } else if (line == "BEGIN_FOCUS") {
                section = Section::Focus;
            } else if (line == "BEGIN_SHIPS") {
                section = Section::Ships;
                shipsSeen = true;
            } else if (line.substr(0, kBegin.size()) == kBegin && line.size() > kBegin.size() &&
                       line[kBegin.size()] != ' ' && line[kBegin.size()] != '\t') {
                doc.sections.push_back(
                    KeptSection{std::string(line), {}, KeptSectionEnd(line), shipsSeen});
                kept = &doc.sections.back();
                section = Section::Kept;
            } else {
                return reader.Where() + "unknown section '" + Echo(line) + "'";
            }
            continue;
        }
        if (block != nullptr) {
            if (line == "END") {
                block = nullptr;
            } else if (line == "END_SHIPS") {
                return unclosed(*block);
            } else {
                std::string_view vessel, vesselClass;
                if (Indent(raw) == blockIndent && SplitHeader(line, vessel, vesselClass)) {
                    doc.headersInBlocks.push_back(HeaderInBlock{
                        line, vessel, vesselClass, reader.number(), doc.ships.size() - 1});
                }
                doc.shipLines.push_back(BlockLine{line, reader.number()});
                ++block->lineCount;
            }
            continue;
        }
        if (line == ends[static_cast<int>(section)]) {
            section = Section::None;
            continue;
        }
        if (section == Section::Environment) {
            bool known = false;
            const std::string fault = EnvironmentLine(line, reader.number(), doc, known);
            if (!fault.empty()) return reader.Where() + fault;
            if (!known)
                warn(reader.Where() + "unknown environment line '" + Echo(line) + "' dropped");
        } else if (section == Section::Focus) {
            // The name is the rest of the line: it may hold blanks.
            const std::vector<std::string_view> words = Words(line);
            if (words.size() < 2 || !SameIgnoringCase(words[0], "Ship")) {
                return reader.Where() + "focus wants 'Ship NAME', not '" + Echo(line) + "'";
            }
            doc.focus = std::string(Trim(line.substr(words[0].size())));
        } else {
            std::string_view vessel, vesselClass;
            if (!SplitHeader(line, vessel, vesselClass)) {
                return reader.Where() + "a vessel block starts with NAME:CLASS, not '" +
                       Echo(line) + "'";
            }
            doc.ships.push_back(
                ShipBlock{vessel, vesselClass, reader.number(), doc.shipLines.size(), 0});
            block = &doc.ships.back();
            blockIndent = Indent(raw);
        }
    }
    if (block != nullptr) return unclosed(*block);
    if (section != Section::None) {
        return reader.Where(sectionLine) + "section has no " + endOf(section);
    }
    return {};
}

}  // namespace kyr2host
