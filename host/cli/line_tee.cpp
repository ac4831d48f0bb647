/*
 * Both ways of writing meet in xsputn, where line_ keeps an unfinished line across calls until its
 * newline comes.
 */
#include "line_tee.h"

namespace kyr2sim {

LineTee::LineTee(std::ostream* onward, LineReader reader)
    : onward_(onward), reader_(std::move(reader)) {}

LineTee::int_type LineTee::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize LineTee::xsputn(const char* text, std::streamsize count) {
    // Passed on first: when that write fails, the reader gets none of this text and the caller is
    // told 0.
    if (onward_ != nullptr && !onward_->write(text, count)) return 0;
    for (std::streamsize i = 0; i < count; ++i) {
        if (text[i] == '\n') {
            reader_(line_);
            line_.clear();
        } else {
            line_ += text[i];
        }
    }
    return count;
}

}  // namespace kyr2sim
