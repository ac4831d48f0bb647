#include "motion_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "xml_text.h"

namespace kyr2sim {

namespace {

// Layout, in pixels.
constexpr double kWidth = 1280;                   // at least; more when the marks' labels need it
constexpr double kLeft = 170;                     // axis label and state scale
constexpr double kRight = 1080;                   // end of the time axis; the legend follows
constexpr double kMargin = 8;                     // from the drawing's edges
constexpr double kTitleBand = 40;                 // the title above everything
constexpr double kTitleSize = 16;                 // font size of the title
constexpr double kLabelSize = 10;                 // and of the marks' labels
constexpr double kLabelPitch = 1.2 * kLabelSize;  // labels side by side are a line apart
constexpr double kLeaderHeight = 18;  // from a label's foot to the top of its mark's line
constexpr double kPanelHeight = 80;   // from state 1 to state 0
constexpr double kPanelGap = 34;      // the vessel's name sits in it, above its panel
constexpr double kAxisBand = 80;      // time axis and the marks' legend below the panels
constexpr double kWrapReach = 6;      // how far a wrapping line goes on past its panel's edge
constexpr size_t kLabelLength = 48;   // characters of a mark's label shown
constexpr size_t kNameLength = 60;    // characters of a name shown

// Mechanism colours within a panel, in the order the mechanisms first moved.
const char* const kLineColours[] = {"#d95f02", "#1b65b0", "#1b9e77", "#7570b3", "#a6761d"};

struct MarkStyle {
    MarkKind kind;
    const char* colour;
    const char* dash;
    // Shown beside the time axis and also written as the data-kind of each mark, so new wording
    // changes that attribute too.
    const char* legend;
};

const MarkStyle kMarkStyles[] = {
    {MarkKind::Key, "#777777", "4 3", "key"},
    {MarkKind::Docking, "#3a7dc9", "", "docking"},
    {MarkKind::Eva, "#2ca02c", "", "EVA (+ out, - in)"},
    {MarkKind::HandOver, "#9c4fb0", "6 2 1 2", "hand-over (+ sent, - taken in)"},
    {MarkKind::Save, "#c0392b", "1 3", "save"},
};

// kMarkStyles must hold a row for each kind a mark can carry, because the search result is
// dereferenced as it comes.
const MarkStyle& StyleOf(MarkKind kind) {
    return *std::find_if(std::begin(kMarkStyles), std::end(kMarkStyles),
                         [&](const MarkStyle& style) { return style.kind == kind; });
}

// Widths of characters in a sans-serif font, in em, a little above their
// own; any other character is taken as 0.65 em.
struct CharWidth {
    const char* chars;
    double em;
};

const CharWidth kCharWidths[] = {
    {" .,:;'!|ijlftr()[]-/\\`\"", 0.45},
    {"ABCDEFGHIJKLNOPQRSTUVXYZ+=#~<>^&", 0.85},
    {"mwMW%@", 1.0},
};

// About how long `text` is drawn at font size `size`, not less than it is.
double TextLength(const std::string& text, double size) {
    double em = 0;
    for (char c : text) {
        const auto* row = std::find_if(
            std::begin(kCharWidths), std::end(kCharWidths),
            [c](const CharWidth& w) { return c != '\0' && std::strchr(w.chars, c) != nullptr; });
        em += row == std::end(kCharWidths) ? 0.65 : row->em;
    }
    return em * size;
}

// At most `length` characters of `text`, cut with "..." when longer.
std::string Shortened(const std::string& text, size_t length) {
    return text.size() <= length ? text : text.substr(0, length - 3) + "...";
}

// Two decimals whatever the precision of the stream: 170 becomes 170.00. snprintf cuts a longer
// text to the 31 characters that fit.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A time as the title and the labels write it: "32.15".
std::string TimeText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A tick step of 1, 2 or 5 times a power of ten that gives about ten ticks.
double TickStep(double end) {
    // For 60 s raw is 6 and power is 1; none of 1, 2 and 5 reaches 6, so the step is 10 and the
    // ticks run from 0 to 60. For 300 s raw is 30, power is 10 and the step is 50. The logarithm
    // needs an end above 0, which Plot's constructor ensures.
    const double raw = end / 10;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw) return factor * power;
    }
    return 10 * power;
}

// The centres of labels wanted at `wanted` (in order, left to right): a
// pitch apart at least, within [low, high], and as near their wanted places
// as their neighbours let them (least squares: neighbours that press on each
// other move as one block, centred on their wanted places).
std::vector<double> LabelCentres(const std::vector<double>& wanted, double low, double high) {
    struct Block {
        double sum = 0;  // of the wanted places, each less its pitches from the first
        size_t count = 0;
        double Mean() const { return sum / static_cast<double>(count); }
    };
    if (wanted.empty()) return {};
    std::vector<Block> blocks;
    for (size_t i = 0; i < wanted.size(); ++i) {
        blocks.push_back(Block{wanted[i] - static_cast<double>(i) * kLabelPitch, 1});
        while (blocks.size() > 1 && blocks[blocks.size() - 2].Mean() > blocks.back().Mean()) {
            blocks[blocks.size() - 2].sum += blocks.back().sum;
            blocks[blocks.size() - 2].count += blocks.back().count;
            blocks.pop_back();
        }
    }
    const double last = high - static_cast<double>(wanted.size() - 1) * kLabelPitch;
    std::vector<double> centres;
    for (const Block& block : blocks) {
        const double shifted = std::max(low, std::min(block.Mean(), last));
        for (size_t i = 0; i < block.count; ++i) {
            centres.push_back(shifted + static_cast<double>(centres.size()) * kLabelPitch);
        }
    }
    return centres;
}

// A mark's label as drawn: "32 s  key E to Sulm1".
struct Label {
    const TimelineMark* mark;
    std::string text;
};

struct Point {
    double x = 0, y = 0;
};

class Plot {
public:
    Plot(std::ostream& out, double end, size_t panels, std::vector<Label> labels)
        : out_(out), end_(end > 0 ? end : 1), labels_(std::move(labels)) {
        double longest = 0;
        for (const Label& label : labels_) {
            longest = std::max(longest, TextLength(label.text, kLabelSize));
        }
        width_ = std::max(kWidth, static_cast<double>(labels_.size()) * kLabelPitch + 2 * kMargin);
        labelFoot_ = kTitleBand + longest;
        marksTop_ = labelFoot_ + (labels_.empty() ? 0 : kLeaderHeight);
        bottom_ = marksTop_ + static_cast<double>(panels) * (kPanelHeight + kPanelGap);
    }

    // With an end of 60, time 15 lands at 170 + 910 * 15 / 60 = 397.5. Times beyond the end are
    // not clamped.
    double X(double time) const { return kLeft + (kRight - kLeft) * time / end_; }
    double Height() const { return bottom_ + kAxisBand; }

    void Begin(const std::string& scenario, double end) {
        out_ << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width_ << "\" height=\""
             << Height() << "\" viewBox=\"0 0 " << width_ << ' ' << Height()
             << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
             << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
             << "<text class=\"title\" x=\"" << kMargin << "\" y=\"" << kTitleBand - 14
             << "\" font-size=\"" << kTitleSize << "\" font-weight=\"bold\">"
             << XmlEscaped(Shortened(scenario, kNameLength)) << ": 0 to " << TimeText(end)
             << " s</text>\n";
    }

    void Marks() {
        out_ << "<g class=\"marks\">\n";
        // One line a moment, in the kind of its first mark.
        for (size_t i = 0; i < labels_.size(); ++i) {
            const TimelineMark& mark = *labels_[i].mark;
            if (i > 0 && labels_[i - 1].mark->time == mark.time) continue;
            const MarkStyle& style = StyleOf(mark.kind);
            const std::string x = Number(X(mark.time));
            out_ << "<line class=\"mark\" data-kind=\"" << style.legend << "\" data-time=\""
                 << mark.time << "\" x1=\"" << x << "\" y1=\"" << marksTop_ << "\" x2=\"" << x
                 << "\" y2=\"" << bottom_ << "\" stroke=\"" << style.colour
                 << "\" stroke-width=\"1\" stroke-dasharray=\"" << style.dash << "\"/>\n";
        }
        std::vector<double> wanted;
        for (const Label& label : labels_) wanted.push_back(X(label.mark->time));
        const double half = kLabelPitch / 2;
        const std::vector<double> centres =
            LabelCentres(wanted, kMargin + half, width_ - kMargin - half);
        for (size_t i = 0; i < labels_.size(); ++i) {
            const TimelineMark& mark = *labels_[i].mark;
            const MarkStyle& style = StyleOf(mark.kind);
            // The baseline, turned upright, a little right of the centre: the
            // letters stand mostly above it.
            const std::string x = Number(centres[i] + 0.3 * kLabelSize);
            out_ << "<text class=\"mark-label\" data-kind=\"" << style.legend << "\" data-time=\""
                 << mark.time << "\" x=\"" << x << "\" y=\"" << labelFoot_
                 << "\" transform=\"rotate(-90 " << x << ' ' << labelFoot_ << ")\" font-size=\""
                 << kLabelSize << "\" fill=\"" << style.colour << "\">"
                 << XmlEscaped(labels_[i].text) << "</text>\n"
                 << "<polyline class=\"leader\" data-time=\"" << mark.time << "\" points=\""
                 << Number(centres[i]) << ',' << labelFoot_ + 3 << ' ' << Number(X(mark.time))
                 << ',' << marksTop_ << "\" fill=\"none\" stroke=\"" << style.colour
                 << "\" stroke-width=\"0.75\"/>\n";
        }
        out_ << "</g>\n";
    }

    void Panel(const VesselMotion& vessel, size_t index) {
        const double top =
            marksTop_ + static_cast<double>(index) * (kPanelHeight + kPanelGap) + kPanelGap / 2;
        const double zero = top + kPanelHeight;
        out_ << "<g class=\"panel\" data-vessel=\"" << XmlEscaped(vessel.name)
             << "\" data-t0=\"0\" data-t1=\"" << end_ << "\" data-x0=\"" << kLeft << "\" data-x1=\""
             << kRight << "\" data-y0=\"" << zero << "\" data-y1=\"" << top << "\">\n";
        out_ << "<text class=\"vessel\" x=\"" << kLeft - 140 << "\" y=\"" << top - 9
             << "\" font-weight=\"bold\">" << XmlEscaped(Shortened(vessel.name, kNameLength))
             << "</text>\n";
        for (double state : {0.0, 0.5, 1.0}) {
            const double y = zero - state * kPanelHeight;
            out_ << "<line x1=\"" << kLeft << "\" y1=\"" << y << "\" x2=\"" << kRight << "\" y2=\""
                 << y << "\" stroke=\"#dddddd\"/>\n"
                 << "<text x=\"" << kLeft - 6 << "\" y=\"" << y + 4
                 << "\" text-anchor=\"end\" font-size=\"10\" fill=\"#666666\">" << state
                 << "</text>\n";
        }
        size_t colour = 0;
        for (const MechanismMotion& mechanism : vessel.mechanisms) {
            const char* stroke = kLineColours[colour++ % std::size(kLineColours)];
            for (const MotionLine& line : mechanism.lines) {
                if (line.points.empty()) continue;
                out_ << "<polyline class=\"motion\" data-vessel=\"" << XmlEscaped(vessel.name)
                     << "\" data-mechanism=\"" << XmlEscaped(mechanism.name)
                     << "\" fill=\"none\" stroke=\"" << stroke
                     << "\" stroke-width=\"2\" stroke-linecap=\"square\" points=\"";
                const auto at = [&](const MotionPoint& point) {
                    return Point{X(point.time), zero - point.state * kPanelHeight};
                };
                if (line.enterRate != 0) {
                    Write(Beyond(at(line.points.front()), line.enterRate, false));
                }
                for (const MotionPoint& point : line.points) Write(at(point));
                if (line.leaveRate != 0) {
                    Write(Beyond(at(line.points.back()), line.leaveRate, true));
                }
                out_ << "\"/>\n";
            }
            const double legendY = top + 12 + 16 * static_cast<double>(colour - 1);
            out_ << "<line x1=\"" << kRight + 14 << "\" y1=\"" << legendY - 4 << "\" x2=\""
                 << kRight + 34 << "\" y2=\"" << legendY - 4 << "\" stroke=\"" << stroke
                 << "\" stroke-width=\"2\"/>\n"
                 << "<text x=\"" << kRight + 40 << "\" y=\"" << legendY << "\">"
                 << XmlEscaped(mechanism.name) << "</text>\n";
        }
        out_ << "</g>\n";
    }

    void Axes() {
        out_ << "<g class=\"axis\">\n<text class=\"y-label\" x=\"18\" y=\""
             << Number((marksTop_ + bottom_) / 2) << "\" transform=\"rotate(-90 18 "
             << Number((marksTop_ + bottom_) / 2)
             << ")\" text-anchor=\"middle\">mechanism state (0 to 1)</text>\n"
             << "<line x1=\"" << kLeft << "\" y1=\"" << bottom_ << "\" x2=\"" << kRight
             << "\" y2=\"" << bottom_ << "\" stroke=\"#333333\"/>\n";
        const double step = TickStep(end_);
        for (double t = 0; t <= end_ + step * 1e-9; t += step) {
            out_ << "<line x1=\"" << Number(X(t)) << "\" y1=\"" << bottom_ << "\" x2=\""
                 << Number(X(t)) << "\" y2=\"" << bottom_ + 5 << "\" stroke=\"#333333\"/>\n"
                 << "<text x=\"" << Number(X(t)) << "\" y=\"" << bottom_ + 18
                 << "\" text-anchor=\"middle\" font-size=\"10\">" << t << "</text>\n";
        }
        out_ << "<text x=\"" << (kLeft + kRight) / 2 << "\" y=\"" << bottom_ + 38
             << "\" text-anchor=\"middle\">simulation time (s)</text>\n";
        double y = bottom_ + 16;
        for (const MarkStyle& style : kMarkStyles) {
            out_ << "<line x1=\"" << kMargin << "\" y1=\"" << y - 4 << "\" x2=\"" << kMargin + 20
                 << "\" y2=\"" << y - 4 << "\" stroke=\"" << style.colour
                 << "\" stroke-dasharray=\"" << style.dash << "\"/>\n<text x=\"" << kMargin + 26
                 << "\" y=\"" << y << "\" fill=\"" << style.colour << "\" font-size=\"10\">"
                 << style.legend << "</text>\n";
            y += 12;
        }
        out_ << "</g>\n";
    }

    void End() { out_ << "</svg>\n"; }

private:
    void Write(Point point) { out_ << Number(point.x) << ',' << Number(point.y) << ' '; }

    // Where a line that crosses its panel's edge at `edge` (leaving, or
    // coming back) goes on past it: kWrapReach beyond, along its slope but
    // no flatter than 45 degrees, so that the crossing shows.
    Point Beyond(Point edge, double rate, bool leaving) const {
        const double perSecond = (kRight - kLeft) / end_;
        const double run =
            std::min(kWrapReach, kWrapReach * perSecond / (std::fabs(rate) * kPanelHeight));
        const bool aboveTop = (rate > 0) == leaving;
        return Point{edge.x + (leaving ? run : -run),
                     edge.y + (aboveTop ? -kWrapReach : kWrapReach)};
    }

    std::ostream& out_;
    double end_;
    std::vector<Label> labels_;
    double width_ = kWidth, labelFoot_ = 0, marksTop_ = 0, bottom_ = 0;
};

// Every mark its own label, in time order, but for one that says what
// another of the same moment says.
std::vector<Label> LabelsOf(const std::vector<TimelineMark>& marks) {
    std::vector<const TimelineMark*> ordered;
    for (const TimelineMark& mark : marks) ordered.push_back(&mark);
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const TimelineMark* a, const TimelineMark* b) { return a->time < b->time; });
    std::vector<Label> labels;
    for (const TimelineMark* mark : ordered) {
        const std::string text =
            Shortened(TimeText(mark->time) + " s  " + mark->label, kLabelLength);
        bool said = false;
        for (auto label = labels.rbegin(); label != labels.rend() && !said; ++label) {
            if (label->mark->time != mark->time) break;
            said = label->text == text;
        }
        if (!said) labels.push_back(Label{mark, text});
    }
    return labels;
}

}  // namespace

void WriteMotionPlot(std::ostream& out, const std::string& scenario,
                     const std::vector<VesselMotion>& vessels,
                     const std::vector<TimelineMark>& marks, double end) {
    Plot plot(out, end, vessels.size(), LabelsOf(marks));
    plot.Begin(scenario, end);
    plot.Marks();
    for (size_t i = 0; i < vessels.size(); ++i) plot.Panel(vessels[i], i);
    plot.Axes();
    plot.End();
}

}  // namespace kyr2sim
