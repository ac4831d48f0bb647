#include "timeline_marks.h"

namespace kyr2sim {

namespace {

// How the host's log words each marked moment: a line that starts with (or,
// with `within`, holds) `text`; the label is `label` followed, with `rest`,
// by what comes after `text` up to the first blank.
struct MarkRow {
    const char* text;
    bool within;
    MarkKind kind;
    const char* label;
    bool rest;
};

const MarkRow kMarkRows[] = {
    {"key ", false, MarkKind::Key, "key ", true},
    {" docked to ", true, MarkKind::Docking, "dock", false},
    {" undocked from ", true, MarkKind::Docking, "undock", false},
    {"created ", false, MarkKind::Eva, "+", true},
    {"deleted ", false, MarkKind::Eva, "-", true},
    {"scenario saved in ", false, MarkKind::Save, "save", false},
};

}  // namespace

void NoteMark(double simt, const std::string& text, std::vector<TimelineMark>& marks) {
    for (const MarkRow& row : kMarkRows) {
        const size_t at = row.within ? text.find(row.text)
                                     : (text.rfind(row.text, 0) == 0 ? 0 : std::string::npos);
        if (at == std::string::npos) continue;
        std::string label = row.label;
        if (row.rest) {
            const size_t start = at + std::string(row.text).size();
            label += text.substr(start, text.find(' ', start) - start);
        }
        marks.push_back(TimelineMark{simt, row.kind, label});
        return;
    }
}

}  // namespace kyr2sim
