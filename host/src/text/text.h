// Small text helpers of the host: lines, trimming, comparison without regard to
// case, and numbers written as the shortest text that reads back the same,
// with a fixed count of decimals, or whole.
#pragma once

#include <ignoring_case.h>
#include <kyr2host/input_echo.h>
#include <kyr2host/number_text.h>
#include <write_number.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kyr2host {

// Without leading and trailing blanks, tabs and line ends.
std::string_view Trim(std::string_view text);
// The next line of `rest` as std::getline gives it: up to its first '\n' (or
// the whole of it), which `rest` then leaves behind; false when `rest` is empty.
inline bool NextLine(std::string_view& rest, std::string_view& line) {
    if (rest.empty()) return false;
    const size_t end = std::min(rest.find('\n'), rest.size());
    line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return true;
}
// The simulator's compare of names, shared with the path resolver.
using kyr2::SameIgnoringCase;

// Hash and equality of names without regard to case, for hashed containers
// keyed by name without a lower-case copy of each.
struct CaseBlindHash {
    size_t operator()(std::string_view text) const;
};
struct CaseBlindEqual {
    bool operator()(std::string_view a, std::string_view b) const { return SameIgnoringCase(a, b); }
};

// The text with each control character (a tab, a line break, ...) written as
// \xNN, for showing a path in a one-line message (Echo shows input).
std::string Printable(std::string_view text);

// The text after the byte-order mark that editors may put before UTF-8 text,
// if it starts with one.
std::string_view WithoutByteOrderMark(std::string_view text);

// The words of a line, split at blanks and tabs.
std::vector<std::string_view> Words(std::string_view line);
// The same into `words`, reusing its storage.
void AssignWords(std::string_view line, std::vector<std::string_view>& words);

// Room for the shortest round-trip text of any double, with its end.
constexpr size_t kNumberTextSize = 32;
// Writes the shortest text that reads back as the same double; returns its length.
size_t WriteShortest(double value, char (&text)[kNumberTextSize]);
std::string ShortestText(double value);
void AppendShortest(std::string& out, double value);

// Most decimals AppendFixed writes.
using kyr2::kMaxFixedDecimals;
// Appends the value with `decimals` decimals (0 to kMaxFixedDecimals), as
// printf's "%.*f" writes it.
void AppendFixed(std::string& out, double value, int decimals);
// Appends the whole number in decimal digits.
void AppendInteger(std::string& out, long long value);

// printf-style formatting into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kyr2host
