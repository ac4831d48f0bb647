/*
 * Draws the run as one SVG, written straight to the stream in its final order: head, marks, one
 * panel a vessel, time axis, closing tag. Nothing is held back, so the number of panels has to be
 * known at the start, when the head states the height. Marks, curves and ticks all turn time into
 * pixels through X, which is what lines them up.
 */
#include "motion_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace kyr2sim {

namespace {

// Layout, in pixels.
constexpr double kWidth = 1280;
constexpr double kLeft = 170;        // vessel names
constexpr double kRight = 1080;      // end of the time axis; the legend follows
constexpr double kMarkBand = 210;    // labels of the marks above the panels
constexpr double kPanelHeight = 80;  // from state 1 to state 0
constexpr double kPanelGap = 34;
constexpr double kAxisBand = 64;      // time axis below the panels
constexpr double kLabelSpacing = 11;  // between neighbouring mark labels
constexpr size_t kLabelLength = 30;   // characters of a mark's label shown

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
    {MarkKind::Save, "#c0392b", "1 3", "save"},
};

// kMarkStyles must hold a row for each kind a mark can carry, because the search result is
// dereferenced as it comes.
const MarkStyle& StyleOf(MarkKind kind) {
    return *std::find_if(std::begin(kMarkStyles), std::end(kMarkStyles),
                         [&](const MarkStyle& style) { return style.kind == kind; });
}

// Text safe inside an XML attribute or element.
std::string Escaped(const std::string& text) {
    std::string out;
    // One pass into a new string, so the ampersand that an entity brings in is not escaped again.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Two decimals whatever the precision of the stream: 170 becomes 170.00. snprintf cuts a longer
// text to the 31 characters that fit.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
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

class Plot {
public:
    // An end of 0 or less becomes 1, since X divides by it. Two panels put bottom_ at 210 + 2 *
    // (80 + 34) = 438, and the picture is then 502 high.
    Plot(std::ostream& out, double end, size_t panels)
        : out_(out),
          end_(end > 0 ? end : 1),
          bottom_(kMarkBand + static_cast<double>(panels) * (kPanelHeight + kPanelGap)) {}

    // With an end of 60, time 15 lands at 170 + 910 * 15 / 60 = 397.5. Times beyond the end are
    // not clamped.
    double X(double time) const { return kLeft + (kRight - kLeft) * time / end_; }
    double Height() const { return bottom_ + kAxisBand; }

    void Begin() {
        out_ << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
             << Height() << "\" viewBox=\"0 0 " << kWidth << ' ' << Height()
             << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
             << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    }

    // The marks must come in time order: only neighbours are merged, and label positions only move
    // to the right.
    void Marks(const std::vector<TimelineMark>& marks) {
        out_ << "<g class=\"marks\">\n";
        // One spacing left of 0, so the first label is not pushed aside.
        double lastLabel = -kLabelSpacing;
        for (size_t i = 0; i < marks.size();) {
            // Marks of one moment share a line and a label.
            const TimelineMark& first = marks[i];
            std::string label = first.label;
            size_t next = i + 1;
            // Times must be exactly equal to be merged. The group takes its kind, colour and dash
            // from its first mark, and a text already found in the joined label is not added
            // again.
            for (; next < marks.size() && marks[next].time == first.time; ++next) {
                if (label.find(marks[next].label) == std::string::npos)
                    label += ", " + marks[next].label;
            }
            // 27 characters and three dots make up the 30. Escaping comes after the cut, so no
            // entity is split.
            if (label.size() > kLabelLength) label = label.substr(0, kLabelLength - 3) + "...";
            const MarkStyle& style = StyleOf(first.kind);
            const double x = X(first.time);
            out_ << "<line class=\"mark\" data-kind=\"" << style.legend << "\" data-time=\""
                 << first.time << "\" x1=\"" << Number(x) << "\" y1=\"" << kMarkBand - 4
                 << "\" x2=\"" << Number(x) << "\" y2=\"" << bottom_ << "\" stroke=\""
                 << style.colour << "\" stroke-width=\"1\" stroke-dasharray=\"" << style.dash
                 << "\"/>\n";
            // Labels move apart while the lines stay at their true times: lines at 200 and 203 get
            // labels at 204 and 215.
            const double labelX = std::max(x + 4, lastLabel + kLabelSpacing);
            lastLabel = labelX;
            out_ << "<text x=\"" << Number(labelX) << "\" y=\"" << kMarkBand - 8
                 << "\" transform=\"rotate(-90 " << Number(labelX) << ' ' << kMarkBand - 8
                 << ")\" font-size=\"10\" fill=\"" << style.colour << "\">" << first.time << " s  "
                 << Escaped(label) << "</text>\n";
            i = next;
        }
        out_ << "</g>\n";
    }

    void Panel(const VesselMotion& vessel, size_t index) {
        const double top =
            kMarkBand + static_cast<double>(index) * (kPanelHeight + kPanelGap) + kPanelGap / 2;
        // SVG counts y downwards, so state 0 has the larger y. The first panel has its top at 227
        // and its zero at 307, which puts state 0.25 at 287.
        const double zero = top + kPanelHeight;
        // The data attributes give both ends of the time and state scales, so that a reader of the
        // SVG can turn pixels back into values.
        out_ << "<g class=\"panel\" data-vessel=\"" << Escaped(vessel.name)
             << "\" data-t0=\"0\" data-t1=\"" << end_ << "\" data-x0=\"" << kLeft << "\" data-x1=\""
             << kRight << "\" data-y0=\"" << zero << "\" data-y1=\"" << top << "\">\n";
        out_ << "<text x=\"8\" y=\"" << Number(top + kPanelHeight / 2 + 4)
             << "\" font-weight=\"bold\">" << Escaped(vessel.name) << "</text>\n";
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
            // The sixth mechanism takes the first colour again. The count rises even for a
            // mechanism without lines, which still gets its legend row.
            const char* stroke = kLineColours[colour++ % std::size(kLineColours)];
            // Each line is a polyline of its own, so nothing joins the end of one to the start of
            // the next.
            for (const auto& line : mechanism.lines) {
                if (line.empty()) continue;
                out_ << "<polyline class=\"motion\" data-vessel=\"" << Escaped(vessel.name)
                     << "\" data-mechanism=\"" << Escaped(mechanism.name)
                     << "\" fill=\"none\" stroke=\"" << stroke
                     << "\" stroke-width=\"2\" stroke-linecap=\"square\" points=\"";
                for (const MotionPoint& point : line) {
                    out_ << Number(X(point.time)) << ','
                         << Number(zero - point.state * kPanelHeight) << ' ';
                }
                out_ << "\"/>\n";
            }
            // colour has already been raised for this mechanism, hence the 1 taken off: the first
            // row stands 12 below the top, the second 28.
            const double legendY = top + 12 + 16 * static_cast<double>(colour - 1);
            out_ << "<line x1=\"" << kRight + 14 << "\" y1=\"" << legendY - 4 << "\" x2=\""
                 << kRight + 34 << "\" y2=\"" << legendY - 4 << "\" stroke=\"" << stroke
                 << "\" stroke-width=\"2\"/>\n"
                 << "<text x=\"" << kRight + 40 << "\" y=\"" << legendY << "\">"
                 << Escaped(mechanism.name) << "</text>\n";
        }
        out_ << "</g>\n";
    }

    void TimeAxis() {
        out_ << "<g class=\"axis\">\n<line x1=\"" << kLeft << "\" y1=\"" << bottom_ << "\" x2=\""
             << kRight << "\" y2=\"" << bottom_ << "\" stroke=\"#333333\"/>\n";
        const double step = TickStep(end_);
        // Repeated addition gathers rounding errors; the billionth of a step keeps the last tick
        // when t comes out a hair above the end.
        for (double t = 0; t <= end_ + step * 1e-9; t += step) {
            out_ << "<line x1=\"" << Number(X(t)) << "\" y1=\"" << bottom_ << "\" x2=\""
                 << Number(X(t)) << "\" y2=\"" << bottom_ + 5 << "\" stroke=\"#333333\"/>\n"
                 << "<text x=\"" << Number(X(t)) << "\" y=\"" << bottom_ + 18
                 << "\" text-anchor=\"middle\" font-size=\"10\">" << t << "</text>\n";
        }
        out_ << "<text x=\"" << (kLeft + kRight) / 2 << "\" y=\"" << bottom_ + 38
             << "\" text-anchor=\"middle\">simulation time (s)</text>\n";
        // The four rows stand 16 to 52 below the axis, within the 64 of kAxisBand; a fifth would
        // fall on the picture's lower edge.
        double y = bottom_ + 16;
        for (const MarkStyle& style : kMarkStyles) {
            out_ << "<line x1=\"8\" y1=\"" << y - 4 << "\" x2=\"28\" y2=\"" << y - 4
                 << "\" stroke=\"" << style.colour << "\" stroke-dasharray=\"" << style.dash
                 << "\"/>\n<text x=\"34\" y=\"" << y << "\" fill=\"" << style.colour
                 << "\" font-size=\"10\">" << style.legend << "</text>\n";
            y += 12;
        }
        out_ << "</g>\n";
    }

    void End() { out_ << "</svg>\n"; }

private:
    std::ostream& out_;
    double end_, bottom_;
};

}  // namespace

void WriteMotionPlot(std::ostream& out, const std::vector<VesselMotion>& vessels,
                     const std::vector<TimelineMark>& marks, double end) {
    // The height is fixed from this count, so exactly one panel a vessel must follow, with indices
    // from 0.
    Plot plot(out, end, vessels.size());
    plot.Begin();
    plot.Marks(marks);
    for (size_t i = 0; i < vessels.size(); ++i) plot.Panel(vessels[i], i);
    plot.TimeAxis();
    plot.End();
}

}  // namespace kyr2sim
