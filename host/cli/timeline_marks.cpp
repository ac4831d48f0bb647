#include "timeline_marks.h"

#include <string_view>

namespace kyr2sim {

namespace {

// The name the crew layer gives the astronaut vessel of a hand-over: this,
// then the receiving vessel's name.
constexpr std::string_view kHandOverPrefix = "UMmuT";

// A vessel named in a docking line without its port: "Sulm2 port 1" is Sulm2.
std::string_view WithoutPort(std::string_view named) {
    const size_t port = named.rfind(" port ");
    return port == std::string_view::npos ? named : named.substr(0, port);
}

// "key G (0x22) lshift to Sulm2: consumed": the key as written, its
// modifiers and the vessel that got it.
std::string KeyLabel(std::string_view rest) {
    const size_t to = rest.find(" to ");
    if (to == std::string_view::npos) return "key " + std::string(rest);
    std::string key(rest.substr(0, to));
    const size_t code = key.find(" (");
    if (code != std::string::npos) key.erase(code, key.find(')', code) + 1 - code);
    const std::string_view vessel = rest.substr(to + 4, rest.rfind(": ") - (to + 4));
    return "key " + key + " to " + std::string(vessel);
}

// An astronaut vessel created ("+") or deleted ("-"): a hand-over's by its
// name, else an EVA's.
TimelineMark CrewMark(double simt, const char* sign, std::string_view vessel) {
    if (vessel.substr(0, kHandOverPrefix.size()) == kHandOverPrefix) {
        return TimelineMark{simt, MarkKind::HandOver,
                            sign + std::string("hand-over to ") +
                                std::string(vessel.substr(kHandOverPrefix.size()))};
    }
    return TimelineMark{simt, MarkKind::Eva, sign + std::string(vessel)};
}

// How the host's log words each marked moment: a line that starts with (or,
// with `within`, holds) `text`, and the mark made of it from the line, what
// comes before `text` and what follows it.
struct MarkRow {
    const char* text;
    bool within;
    TimelineMark (*mark)(double simt, std::string_view before, std::string_view after);
};

const MarkRow kMarkRows[] = {
    {"key ", false,
     [](double simt, std::string_view, std::string_view after) {
         return TimelineMark{simt, MarkKind::Key, KeyLabel(after)};
     }},
    {" docked to ", true,
     [](double simt, std::string_view before, std::string_view after) {
         return TimelineMark{
             simt, MarkKind::Docking,
             std::string(WithoutPort(before)) + " docked to " + std::string(WithoutPort(after))};
     }},
    {" undocked from ", true,
     [](double simt, std::string_view before, std::string_view after) {
         return TimelineMark{simt, MarkKind::Docking,
                             std::string(WithoutPort(before)) + " undocked from " +
                                 std::string(WithoutPort(after))};
     }},
    // "created NAME (CLASS)"
    {"created ", false,
     [](double simt, std::string_view, std::string_view after) {
         return CrewMark(simt, "+", after.substr(0, after.rfind(" (")));
     }},
    {"deleted ", false,
     [](double simt, std::string_view, std::string_view after) {
         return CrewMark(simt, "-", after);
     }},
    {"scenario saved in ", false,
     [](double simt, std::string_view, std::string_view after) {
         const size_t slash = after.find_last_of("/\\");
         return TimelineMark{
             simt, MarkKind::Save,
             "save " +
                 std::string(slash == std::string_view::npos ? after : after.substr(slash + 1))};
     }},
};

}  // namespace

void NoteMark(double simt, const std::string& text, std::vector<TimelineMark>& marks) {
    const std::string_view line = text;
    for (const MarkRow& row : kMarkRows) {
        const size_t at = row.within ? line.find(row.text)
                                     : (line.rfind(row.text, 0) == 0 ? 0 : std::string::npos);
        if (at == std::string::npos) continue;
        const size_t after = at + std::string_view(row.text).size();
        marks.push_back(row.mark(simt, line.substr(0, at), line.substr(after)));
        return;
    }
}

}  // namespace kyr2sim
