// The rows of the animation trace, numbers in their shortest exact text.
#include "world/animation_trace.h"

#include <string_view>

#include "text/text.h"
#include "world/animations.h"

namespace kyr2host {

namespace {

// A CSV field: quoted, with its quotes doubled, when it holds a comma or a quote.
void WriteCsvField(std::ostream& out, std::string_view field) {
    if (field.find_first_of(",\"") == std::string::npos) {
        out << field;
        return;
    }
    out << '"';
    for (char c : field) {
        if (c == '"') out << '"';
        out << c;
    }
    out << '"';
}

}  // namespace

AnimationTrace::AnimationTrace(std::ostream* out) : out_(out) {
    if (out_ != nullptr) *out_ << "time,vessel,animation,state,name\n";
}

void AnimationTrace::Write(double time, const VesselRecord& vessel, UINT anim, double state) {
    char timeText[kNumberTextSize], value[kNumberTextSize];
    WriteShortest(time, timeText);
    WriteShortest(state, value);
    *out_ << timeText << ',';
    WriteCsvField(*out_, vessel.name);
    *out_ << ',' << anim << ',' << value << ',';
    WriteCsvField(*out_, AnimationName(vessel, anim));
    *out_ << '\n';
}

}  // namespace kyr2host
