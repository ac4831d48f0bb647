/*
 * Cuts text into trimmed lines and words, turns words into numbers and numbers into text, and
 * makes input fit to show in messages. Trim, WithoutByteOrderMark and the word functions return
 * views into the caller's text, which must outlive them; the others build or extend strings of
 * their own. Nothing is kept between calls.
 */
#include "text/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "read_number.h"
#include "write_number.h"

namespace kyr2host {

namespace {

// Most bytes lie above the blank and are told so by one compare.
bool IsBlank(char c) {
    // Without the cast, where char is signed, bytes from 0x80 up would be negative and go through
    // all four compares.
    return static_cast<unsigned char>(c) <= ' ' &&
           (c == ' ' || c == '\t' || c == '\r' || c == '\n');
}

// Whether a byte ends a word: a blank or a tab. Most bytes of a word lie
// above the blank and are told so by one compare.
bool EndsWord(char c) {
    // Line ends are not among these, so an untrimmed line keeps its "\r" in the last word.
    return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t');
}

}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Names of temporary files contain this hash, so a change to it keeps a run from recognising those
// that earlier runs left.
size_t CaseBlindHash::operator()(std::string_view text) const {
    // 64-bit FNV-1a of the lower-case bytes.
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up from being sign-extended into the hash's upper bits.
        hash ^= static_cast<unsigned char>(kyr2::LowerAscii(c));
        hash *= 1099511628211ull;
    }
    return static_cast<size_t>(hash);
}

// Control bytes are escaped, a tab as \x09, so that input cannot break a message's line; UTF-8
// bytes pass unchanged.
std::string Printable(std::string_view text) {
    std::string shown;
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            shown += Format("\\x%02X", static_cast<unsigned>(c));
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string Echo(std::string_view input) {
    // Characters are counted as UTF-8 spells them: a byte 10xxxxxx continues
    // the one before it, up to the longest, of 4 bytes; any other starts one.
    constexpr size_t kLongestCharacter = 4;
    size_t characters = 0, bytesOfCharacter = 0;
    for (size_t i = 0; i < input.size(); ++i) {
        const bool continues = (static_cast<unsigned char>(input[i]) & 0xC0) == 0x80 &&
                               bytesOfCharacter > 0 && bytesOfCharacter < kLongestCharacter;
        if (continues) {
            ++bytesOfCharacter;
            continue;
        }
        bytesOfCharacter = 1;
        // The cut falls before the first character too many, never inside one; input of exactly
        // kMaxEchoed characters is shown whole. Escapes are added afterwards and do not count.
        if (++characters > kMaxEchoed) return Printable(input.substr(0, i)) + "...";
    }
    return Printable(input);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    AssignWords(line, words);
    return words;
}

// Runs of blanks give no empty words. Clearing keeps the vector's capacity, so a caller can reuse
// it line after line.
void AssignWords(std::string_view line, std::vector<std::string_view>& words) {
    words.clear();
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p != end) {
        if (EndsWord(*p)) {
            ++p;
            continue;
        }
        const char* const start = p;
        while (p != end && !EndsWord(*p)) ++p;
        words.emplace_back(start, static_cast<size_t>(p - start));
    }
}

// The whole word must be a number: "12x" fails, as does an infinity. `value` is overwritten even
// on failure.
bool ParseNumber(std::string_view word, double& value) {
    const char* last = word.data() + word.size();
    value = 0;
    return !word.empty() && kyr2::ReadNumber(word.data(), last, value) == last &&
           std::isfinite(value);
}

size_t WriteShortest(double value, char (&text)[kNumberTextSize]) {
    // One byte is held back for the terminator, which the returned length leaves out.
    const auto result = std::to_chars(text, text + kNumberTextSize - 1, value);
    *result.ptr = '\0';
    return static_cast<size_t>(result.ptr - text);
}

std::string ShortestText(double value) {
    char text[kNumberTextSize];
    return std::string(text, WriteShortest(value, text));
}

void AppendShortest(std::string& out, double value) {
    char text[kNumberTextSize];
    out.append(text, WriteShortest(value, text));
}

void AppendFixed(std::string& out, double value, int decimals) {
    char text[kyr2::kFixedTextSize];
    const char* end = kyr2::WriteFixed(text, text + sizeof text, value,
                                       std::clamp(decimals, 0, kMaxFixedDecimals))
                          .ptr;
    out.append(text, static_cast<size_t>(end - text));
}

void AppendInteger(std::string& out, long long value) {
    // digits10 is 18 for 64 bits, so this holds 20 characters: the 19 digits and sign of the
    // lowest value.
    char text[std::numeric_limits<long long>::digits10 + 2];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, static_cast<size_t>(end - text));
}

// Measures first, then writes. The measuring pass uses up its argument list, hence the copy; a
// formatting error gives an empty string.
std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}

}  // namespace kyr2host
