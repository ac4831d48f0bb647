/*
 * Converts text to a double through strtod; `value` is overwritten even when the text is refused.
 */
#include "number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace kyr2sim {

bool ParseNumber(const std::string& text, double& value) {
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear an old one.
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && errno == 0 && std::isfinite(value);
}

}  // namespace kyr2sim
