// Text written into an XML document (the motion plot).
#pragma once

#include <string>
#include <string_view>

namespace kyr2sim {

// `text` safe inside an XML attribute or element: markup characters as
// entities, and what is not a character of UTF-8 text that XML allows (a
// control character, a byte of another encoding, such as a Latin-1 name)
// as U+FFFD, the replacement character.
std::string XmlEscaped(std::string_view text);

}  // namespace kyr2sim
