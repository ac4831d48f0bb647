// A stream buffer that passes what is written on to another stream (if any)
// and hands each complete line, without its end, to a reader: the trace is
// read for the motion plot while it is written.
#pragma once

#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace kyr2sim {

class LineTee : public std::streambuf {
public:
    using LineReader = std::function<void(std::string_view line)>;
    LineTee(std::ostream* onward, LineReader reader);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

private:
    std::ostream* onward_;
    LineReader reader_;
    std::string line_;
};

}  // namespace kyr2sim
