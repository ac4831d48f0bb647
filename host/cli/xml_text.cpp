#include "xml_text.h"

#include <cstdint>

namespace kyr2sim {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

struct Entity {
    char c;
    const char* written;
};

const Entity kEntities[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}};

// The length of the UTF-8 sequence of one character XML allows at the start
// of `text` (that is not empty); 0 when there is none.
size_t CharacterLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) return lead < 0x20 ? 0 : 1;
    const size_t length = lead >= 0xF8   ? 0
                          : lead >= 0xF0 ? 4
                          : lead >= 0xE0 ? 3
                          : lead >= 0xC0 ? 2
                                         : 0;
    if (length == 0 || text.size() < length) return 0;
    uint32_t code = lead & (0x7Fu >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    // The least code of each length: a longer form of a shorter one is no character.
    static const uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kLeast[length] || surrogate || code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF) {
        return 0;
    }
    return length;
}

}  // namespace

std::string XmlEscaped(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const size_t length = CharacterLength(text);
        const Entity* entity = nullptr;
        for (const Entity& e : kEntities) {
            if (text[0] == e.c) entity = &e;
        }
        if (entity != nullptr) {
            out += entity->written;
        } else if (length == 0) {
            out += kReplacement;
        } else {
            out += text.substr(0, length);
        }
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return out;
}

}  // namespace kyr2sim
