// The motion plot of the bundled station scenario, held against the trace
// of the same run: the drawing's content read with an XML parser, and the
// drawing rendered to PNG to find each line where the trace puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "plot_drawing.h"
#include "png_image.h"
#include "run_command.h"
#include "temp_root.h"

namespace fs = std::filesystem;

namespace {

using kyr2test::DrawnLine;

struct TraceRow {
    double time = 0, state = 0;
};

// The trace's rows by vessel and mechanism, named as the plot names them.
using Trace = std::map<std::pair<std::string, std::string>, std::vector<TraceRow>>;

// Splits one row, where quotes protect commas and a doubled quote inside them stands for one:
// `a,"b ""c"", d",e` gives `a`, `b "c", d` and `e`. It starts with one field, so an empty row
// gives one empty field and not none.
std::vector<std::string> CsvFields(const std::string& row) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '"' && quoted && i + 1 < row.size() && row[i + 1] == '"') {
            fields.back() += row[++i];
        } else if (row[i] == '"') {
            quoted = !quoted;
        } else if (row[i] == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += row[i];
        }
    }
    return fields;
}

Trace ReadTrace(const fs::path& file) {
    Trace trace;
    std::ifstream in(file);
    std::string row;
    // Drops the header row.
    std::getline(in, row);
    while (std::getline(in, row)) {
        const std::vector<std::string> f = CsvFields(row);
        // A row is time, vessel, animation, state and name. Rows with another number of fields are
        // skipped.
        if (f.size() != 5) continue;
        // An animation without a name goes by its number, such as "animation 3". The key must
        // equal the plot's data-mechanism, or LinesOf finds nothing for it.
        const std::string name = f[4].empty() ? "animation " + f[2] : f[4];
        trace[{f[1], name}].push_back(TraceRow{std::stod(f[0]), std::stod(f[3])});
    }
    return trace;
}

// The height of the line at `x` nearest to `near`, if a segment spans `x`.
bool HeightAt(const DrawnLine& line, double x, double near, double& y) {
    constexpr double kSlack = 0.02;  // px: points are written to 0.01 px
    bool found = false;
    for (size_t i = 0; i < line.points.size(); ++i) {
        const kyr2test::PixelPoint a = line.points[i];
        // The last point is paired with itself, so a line of a single point still has a height at
        // its own x.
        const kyr2test::PixelPoint b = i + 1 < line.points.size() ? line.points[i + 1] : a;
        // Takes for granted that x does not fall along the line, as time does not.
        if (x < a.x - kSlack || x > b.x + kSlack) continue;
        // From (10, 50) to (20, 30), x = 15 gives a share of 0.5 and a height of 40. A vertical
        // segment has no width to divide by, so it counts as its end point. The clamp keeps an x
        // within the slack from reaching past the segment's ends.
        const double share = b.x - a.x < 1e-9 ? 1 : std::clamp((x - a.x) / (b.x - a.x), 0.0, 1.0);
        const double height = a.y + (b.y - a.y) * share;
        // Several segments can meet at one x, as at a jump, so the height closest to `near` wins.
        // `found` is tested first because y holds no height until then.
        if (!found || std::fabs(height - near) < std::fabs(y - near)) y = height;
        found = true;
    }
    return found;
}

// The simulation runs once for the whole suite, and its folder and outcome are shared through
// static pointers. Each test then reads the trace and the drawing into members of its own.
class MotionPlot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = new kyr2test::TempRoot;
        const fs::path scenarios = root_->path() / "Scenarios";
        const std::string run =
            "run " + kyr2test::QuotedPath((scenarios / "Kyr-2 station.scn").string()) +
            " --events " + kyr2test::QuotedPath((scenarios / "Kyr-2 station.events").string()) +
            " --until 240 --save " + kyr2test::QuotedPath((root_->path() / "end.scn").string()) +
            " --trace " + kyr2test::QuotedPath((root_->path() / "trace.csv").string()) +
            " --plot " + kyr2test::QuotedPath((root_->path() / "plot.svg").string());
        outcome_ = new kyr2test::CommandOutcome(kyr2test::RunKyr2sim(run));
    }
    static void TearDownTestSuite() {
        delete outcome_;
        delete root_;
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // rely on a finished run, a trace with rows and a drawing that parsed.
        ASSERT_EQ(outcome_->status, 0) << outcome_->output;
        trace_ = ReadTrace(root_->path() / "trace.csv");
        ASSERT_FALSE(trace_.empty());
        std::string error;
        drawing_ = kyr2test::ReadDrawing(root_->path() / "plot.svg", error);
        ASSERT_EQ(error, "");
    }
    // A mechanism may be drawn as several polylines, so all that match are returned. The pointers
    // lead into drawing_.lines and hold only while that vector is unchanged.
    std::vector<const DrawnLine*> LinesOf(const std::string& vessel,
                                          const std::string& mechanism) const {
        std::vector<const DrawnLine*> lines;
        for (const DrawnLine& line : drawing_.lines) {
            if (line.vessel == vessel && line.mechanism == mechanism) lines.push_back(&line);
        }
        return lines;
    }

    static kyr2test::TempRoot* root_;
    static kyr2test::CommandOutcome* outcome_;
    Trace trace_;
    kyr2test::Drawing drawing_;
};

kyr2test::TempRoot* MotionPlot::root_ = nullptr;
kyr2test::CommandOutcome* MotionPlot::outcome_ = nullptr;

TEST_F(MotionPlot, EveryRowOfTheTraceLiesOnItsMechanismsThinnedLine) {
    size_t rows = 0, points = 0;
    for (const auto& [key, series] : trace_) {
        SCOPED_TRACE(key.first + ": " + key.second);
        ASSERT_EQ(drawing_.panels.count(key.first), 1u);
        // Turns times and states into pixels. With t from 0 to 240 on x from 100 to 580, time 60
        // falls at 100 + 480 * 60 / 240 = 220.
        const kyr2test::PanelScale& scale = drawing_.panels.at(key.first);
        const auto lines = LinesOf(key.first, key.second);
        ASSERT_FALSE(lines.empty());
        for (const DrawnLine* line : lines) points += line->points.size();
        // Rows off the line are counted and reported once for the series, as a misplaced line
        // could otherwise fail at every row.
        size_t off = 0;
        for (const TraceRow& row : series) {
            bool on = false;
            for (const DrawnLine* line : lines) {
                double y = 0;
                // The expected height is also passed as `near`, so at a jump the row is held
                // against the closest part of the line. It is enough that one of the lines passes
                // within a pixel.
                on = on || (HeightAt(*line, scale.X(row.time), scale.Y(row.state), y) &&
                            std::fabs(y - scale.Y(row.state)) < 1.0);
            }
            if (!on) ++off;
        }
        EXPECT_EQ(off, 0u) << "of " << series.size() << " rows";
        rows += series.size();
    }
    // Nothing is drawn that the trace does not hold, and the lines are thinned.
    for (const DrawnLine& line : drawing_.lines) {
        EXPECT_EQ(trace_.count({line.vessel, line.mechanism}), 1u) << line.mechanism;
    }
    // Over all series there must be more than four rows to a point: 1000 rows allow at most 249
    // points.
    EXPECT_LT(points * 4, rows) << points << " points for " << rows << " rows";
}

TEST_F(MotionPlot, KeysDockingsEvasAndSavesAreMarkedWhenTheLogHasThem) {
    // `starts` says whether the log's text must begin with the words or may hold them anywhere. A
    // docking needs the latter, since a vessel's name comes before " docked to ".
    const struct {
        const char* logged;
        bool starts;
        const char* kind;
    } kinds[] = {
        {"key ", true, "key"},
        {" docked to ", false, "docking"},
        {"created ", true, "EVA (+ out, - in)"},
        {"deleted ", true, "EVA (+ out, - in)"},
        {"scenario saved in ", true, "save"},
    };
    std::istringstream log(outcome_->output);
    size_t marked = 0;
    for (std::string line; std::getline(log, line);) {
        // A log line has its time in the first ten columns, then two spaces, then the text, as in
        // "     0.200  stopped by". Shorter lines have no text, and substr would throw on those
        // under 12 characters.
        if (line.size() < 12) continue;
        const double time = std::strtod(line.c_str(), nullptr);
        const std::string text = line.substr(12);
        for (const auto& kind : kinds) {
            // rfind with position 0 can match only at the start of the text.
            if (kind.starts ? text.rfind(kind.logged, 0) != 0
                            : text.find(kind.logged) == std::string::npos) {
                continue;
            }
            // Marks of one moment share a line drawn in the first one's kind.
            const bool found = std::any_of(drawing_.marks.begin(), drawing_.marks.end(),
                                           [&](const kyr2test::DrawnMark& mark) {
                                               return std::fabs(mark.time - time) < 1e-9;
                                           });
            EXPECT_TRUE(found) << line;
            ++marked;
        }
    }
    // Without this the test would pass on a log in which none of the words were found.
    EXPECT_GT(marked, 0u);
    // The loop above matches marks by time alone, so each kind is looked for here by its name.
    for (const char* kind : {"key", "docking", "EVA (+ out, - in)", "save"}) {
        EXPECT_TRUE(std::any_of(drawing_.marks.begin(), drawing_.marks.end(),
                                [&](const kyr2test::DrawnMark& mark) { return mark.kind == kind; }))
            << kind;
    }
}

TEST_F(MotionPlot, TheRenderedImageShowsEachLineWhereTheTraceSays) {
    const fs::path png = root_->path() / "plot.png";
    const std::string render = "rsvg-convert -o " + kyr2test::QuotedPath(png.string()) + " " +
                               kyr2test::QuotedPath((root_->path() / "plot.svg").string());
    ASSERT_EQ(std::system(render.c_str()), 0)
        << "rsvg-convert (Debian package librsvg2-bin; scripts/check-tools --install)";
    std::string error;
    const kyr2test::PngImage image = kyr2test::ReadPng(png, error);
    ASSERT_EQ(error, "");
    // At equal widths one SVG unit is one pixel, so positions from the panel's scale can be used
    // directly to look up pixels in the image.
    ASSERT_EQ(image.width, static_cast<int>(drawing_.width));
    for (const auto& [key, series] : trace_) {
        SCOPED_TRACE(key.first + ": " + key.second);
        const kyr2test::PanelScale& scale = drawing_.panels.at(key.first);
        const std::string stroke = LinesOf(key.first, key.second).front()->stroke;
        // Skips the "#" and reads the rest as hexadecimal: "#1f77b4" gives red 31, green 119 and
        // blue 180.
        const long colour = std::strtol(stroke.c_str() + 1, nullptr, 16);
        const int want[3] = {static_cast<int>(colour >> 16), static_cast<int>((colour >> 8) & 0xFF),
                             static_cast<int>(colour & 0xFF)};
        size_t checked = 0, missing = 0;
        for (size_t i = 0; i < series.size(); ++i) {
            const TraceRow& row = series[i];
            // A state set and replaced in the same moment is never shown, and
            // one just before a wrap meets the panel's edge in its own pixel.
            if (i + 1 < series.size() && (series[i + 1].time == row.time ||
                                          std::fabs(series[i + 1].state - row.state) > 0.5)) {
                continue;
            }
            const double x = scale.X(row.time), y = scale.Y(row.state);
            // Where another line of the panel passes, the later one covers the earlier.
            bool shared = false;
            // Rows where another mechanism's line comes within 4 px are left out, because its
            // colour could cover the one looked for.
            for (const DrawnLine& other : drawing_.lines) {
                double otherY = 0;
                shared = shared || (other.vessel == key.first && other.mechanism != key.second &&
                                    HeightAt(other, x, y, otherY) && std::fabs(otherY - y) < 4);
            }
            if (shared) continue;
            bool seen = false;
            // Searches the 5 by 5 pixels around the rounded position and stops at the first match,
            // which allows for rounding and for the smoothed edges of a line.
            for (int dy = -2; dy <= 2 && !seen; ++dy) {
                for (int dx = -2; dx <= 2 && !seen; ++dx) {
                    const uint8_t* p = image.Pixel(static_cast<int>(std::lround(x)) + dx,
                                                   static_cast<int>(std::lround(y)) + dy);
                    // The differences of the three channels are added and must stay under 60. For
                    // a wanted 31, 119, 180, a pixel of 50, 130, 190 differs by 19 + 11 + 10 = 40
                    // and counts as the line.
                    seen = std::abs(p[0] - want[0]) + std::abs(p[1] - want[1]) +
                               std::abs(p[2] - want[2]) <
                           60;
                }
            }
            ++checked;
            if (!seen) ++missing;
            EXPECT_TRUE(seen) << "at " << row.time << " s, state " << row.state;
        }
        // Guards against a series whose rows were all skipped, which would otherwise pass without
        // a single pixel being looked at.
        EXPECT_GT(checked, 0u);
        EXPECT_EQ(missing, 0u) << "of " << checked << " rows";
    }
}

}  // namespace
