// The motion plots of bundled runs, held against the trace and the log of
// the same run: the drawing's content read with an XML parser, and the
// drawing rendered to PNG to find each line and each text where it belongs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "plot_drawing.h"
#include "png_image.h"
#include "run_command.h"
#include "temp_root.h"
#include "text_ink.h"
#include "xml_text.h"

namespace fs = std::filesystem;

namespace {

using kyr2test::DrawnLine;
using kyr2test::DrawnText;
using kyr2test::PixelPoint;

struct PlotRun {
    // Ends the test's name and keys the shared run, so it must be unique and keep to letters,
    // digits and underscores, as googletest asks.
    const char* name;
    const char* scenario;  // a bundled scenario, run with its events file
    // Seconds of simulated time, given to --until and expected again in the plot's title.
    double until;
    bool wraps;  // a full-turn angle of the run wraps round
};

const PlotRun kRuns[] = {
    // The turbine units' gimbals and the service module's arrays wrap round.
    {"Station", "Kyr-2 station", 240, true},
    // Events a second apart, an EVA and a hand-over.
    {"Airlock", "airlock", 400, false},
};

// Googletest finds this by the parameter's type and prints the run's name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const PlotRun& run, std::ostream* out) {
    *out << run.name;
}

// These two are compared letter for letter with the drawing's data-kind, so a change of wording in
// the plot must be made here too.
const char kEvaKind[] = "EVA (+ out, - in)";
const char kHandOverKind[] = "hand-over (+ sent, - taken in)";

struct TraceRow {
    double time = 0, state = 0;
};

// The trace's rows by vessel and mechanism, named as the plot names them.
using Trace = std::map<std::pair<std::string, std::string>, std::vector<TraceRow>>;

// Splits one row at the commas outside quotes, where a doubled quote inside quotes stands for one
// quote. The row 1,"a,""b""",2 gives the three fields 1 and a,"b" and 2. The list starts with one
// empty field, so there is always a last one to append to.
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

// Reads the fields as time, vessel, animation number, state and mechanism name. Rows keep the
// file's order within each mechanism, which the wrap test needs because it compares neighbours.
Trace ReadTrace(const fs::path& file) {
    Trace trace;
    std::ifstream in(file);
    std::string row;
    // The first row is the heading and is dropped.
    std::getline(in, row);
    while (std::getline(in, row)) {
        const std::vector<std::string> f = CsvFields(row);
        // This comes before any indexing, so a blank or cut row is skipped instead of being read
        // past its end.
        if (f.size() != 5) continue;
        // A mechanism without a name is called by its number: an empty name with 3 in the third
        // field becomes "animation 3", which must match the plot's data-mechanism.
        const std::string name = f[4].empty() ? "animation " + f[2] : f[4];
        trace[{f[1], name}].push_back(TraceRow{std::stod(f[0]), std::stod(f[3])});
    }
    return trace;
}

struct LogLine {
    double time = 0;
    std::string text;
};

// The log's lines: "%10.3f  text".
std::vector<LogLine> ReadLog(const std::string& output) {
    std::vector<LogLine> lines;
    std::istringstream log(output);
    for (std::string line; std::getline(log, line);) {
        // Ten characters of time and two spaces make 12, so the text starts at offset 12. Shorter
        // lines hold no text and are left out; a longer one that starts with no number is kept
        // with time 0.
        if (line.size() > 12)
            lines.push_back(LogLine{std::strtod(line.c_str(), nullptr), line.substr(12)});
    }
    return lines;
}

// The height of the line at `x` nearest to `near`, if a segment spans `x`.
bool HeightAt(const DrawnLine& line, double x, double near, double& y) {
    constexpr double kSlack = 0.02;  // px: points are written to 0.01 px
    bool found = false;
    for (size_t i = 0; i < line.points.size(); ++i) {
        const PixelPoint a = line.points[i];
        // The last point is paired with itself, so that a line of a single point can still be met.
        const PixelPoint b = i + 1 < line.points.size() ? line.points[i + 1] : a;
        // Takes the points to run from left to right; a segment that went back would not be found
        // between its ends.
        if (x < a.x - kSlack || x > b.x + kSlack) continue;
        // Interpolates along the segment: from (10, 50) to (20, 70), x = 15 gives share 0.5 and
        // height 60. The clamp gives an x in the slack the height of the nearer end. An upright
        // segment takes its end's height, which also avoids dividing by zero.
        const double share = b.x - a.x < 1e-9 ? 1 : std::clamp((x - a.x) / (b.x - a.x), 0.0, 1.0);
        const double height = a.y + (b.y - a.y) * share;
        // At a step several segments touch the same x. With heights 100 and 40 there and `near`
        // 42, the result is 40, whichever comes first.
        if (!found || std::fabs(height - near) < std::fabs(y - near)) y = height;
        found = true;
    }
    return found;
}

// Whether the image has a pixel of `stroke` ("#rrggbb") within `reach` of (x, y).
bool ColourNear(const kyr2test::PngImage& image, const std::string& stroke, double x, double y,
                int reach) {
    // Skips the "#" and splits the rest into channels: "#1f77b4" becomes 31, 119 and 180.
    const long colour = std::strtol(stroke.c_str() + 1, nullptr, 16);
    const int want[3] = {static_cast<int>(colour >> 16), static_cast<int>((colour >> 8) & 0xFF),
                         static_cast<int>(colour & 0xFF)};
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int px = static_cast<int>(std::lround(x)) + dx;
            const int py = static_cast<int>(std::lround(y)) + dy;
            // Pixels outside the image are passed over, so a point at the edge may be probed with
            // its full reach.
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            const uint8_t* p = image.Pixel(px, py);
            // The three channel differences together must stay below 60, which lets through pixels
            // that smoothing has blended a little. For 31, 119, 180 a pixel of 50, 135, 195
            // differs by 19 + 16 + 15 = 50 and matches.
            if (std::abs(p[0] - want[0]) + std::abs(p[1] - want[1]) + std::abs(p[2] - want[2]) <
                60) {
                return true;
            }
        }
    }
    return false;
}

// One run's folder and outcome, made once for every test of the run.
struct RunFiles {
    kyr2test::TempRoot root;
    kyr2test::CommandOutcome outcome;
};

std::string Quoted(const fs::path& file) {
    return kyr2test::QuotedPath(file.string());
}

class MotionPlot : public ::testing::TestWithParam<PlotRun> {
protected:
    // Called once after the last test of both runs. Emptying the map also makes a repeated round
    // of the tests simulate afresh.
    static void TearDownTestSuite() { runs_.clear(); }
    // Simulates a run only for its first test, then parses the trace, the log and the drawing anew
    // for each test. A fatal failure here keeps the test's body from running, so the bodies can
    // count on a finished run, a trace with rows and a drawing that parsed.
    void SetUp() override {
        const PlotRun& run = GetParam();
        // A reference to the map's slot, so filling `files` stores the run for the tests that
        // follow. The slot is filled before the command starts, so a failed run is not tried
        // again: each of its tests fails on the stored status.
        std::unique_ptr<RunFiles>& files = runs_[run.name];
        if (files == nullptr) {
            files = std::make_unique<RunFiles>();
            const fs::path root = files->root.path(), scenarios = root / "Scenarios";
            std::ostringstream arguments;
            // One command writes the trace, the plot and the log, so the three tell of the same
            // run and can be held against each other. The paths are quoted because a scenario's
            // name may hold a space, as "Kyr-2 station" does.
            arguments << "run " << Quoted(scenarios / (std::string(run.scenario) + ".scn"))
                      << " --events " << Quoted(scenarios / (std::string(run.scenario) + ".events"))
                      << " --until " << run.until << " --save " << Quoted(root / "end.scn")
                      << " --trace " << Quoted(root / "trace.csv") << " --plot "
                      << Quoted(root / "plot.svg");
            files->outcome = kyr2test::RunKyr2sim(arguments.str());
        }
        files_ = files.get();
        ASSERT_EQ(files_->outcome.status, 0) << files_->outcome.output;
        trace_ = ReadTrace(Path("trace.csv"));
        ASSERT_FALSE(trace_.empty());
        log_ = ReadLog(files_->outcome.output);
        std::string error;
        drawing_ = kyr2test::ReadDrawing(Path("plot.svg"), error);
        ASSERT_EQ(error, "");
    }
    fs::path Path(const std::string& name) const { return files_->root.path() / name; }
    // A mechanism may have several lines, since its drawing is broken where the state wraps. The
    // pointers lead into `drawing_` and are good for the length of the test.
    std::vector<const DrawnLine*> LinesOf(const std::string& vessel,
                                          const std::string& mechanism) const {
        std::vector<const DrawnLine*> lines;
        for (const DrawnLine& line : drawing_.lines) {
            if (line.vessel == vessel && line.mechanism == mechanism) lines.push_back(&line);
        }
        return lines;
    }
    // Renders the plot again for each test that asks. The checks are EXPECTs because googletest's
    // ASSERTs work only in functions that return nothing.
    kyr2test::PngImage Rendered() const {
        const std::string render =
            "rsvg-convert -o " + Quoted(Path("plot.png")) + " " + Quoted(Path("plot.svg"));
        EXPECT_EQ(std::system(render.c_str()), 0)
            << "rsvg-convert (Debian package librsvg2-bin; scripts/check-tools --install)";
        std::string error;
        kyr2test::PngImage image = kyr2test::ReadPng(Path("plot.png"), error);
        EXPECT_EQ(error, "");
        // Equal widths mean one drawing unit is one pixel. The tests rely on this when they probe
        // the image at the drawing's own coordinates.
        EXPECT_EQ(image.width, static_cast<int>(drawing_.width));
        return image;
    }

    // Static because googletest builds a new fixture object for each test; only this map carries a
    // run from one test to the next.
    static std::map<std::string, std::unique_ptr<RunFiles>> runs_;
    // Borrowed from `runs_`, which owns it.
    RunFiles* files_ = nullptr;
    Trace trace_;
    std::vector<LogLine> log_;
    kyr2test::Drawing drawing_;
};

std::map<std::string, std::unique_ptr<RunFiles>> MotionPlot::runs_;

// Checks both ways: each row of the trace must lie within 1 px of a line of its mechanism, and
// each line must belong to a mechanism in the trace.
TEST_P(MotionPlot, EveryRowOfTheTraceLiesOnItsMechanismsThinnedLine) {
    size_t rows = 0, points = 0;
    for (const auto& [key, series] : trace_) {
        SCOPED_TRACE(key.first + ": " + key.second);
        // Stops here if the vessel has no panel, since at() below would throw.
        ASSERT_EQ(drawing_.panels.count(key.first), 1u);
        const kyr2test::PanelScale& scale = drawing_.panels.at(key.first);
        const auto lines = LinesOf(key.first, key.second);
        ASSERT_FALSE(lines.empty());
        for (const DrawnLine* line : lines) points += line->points.size();
        size_t off = 0;
        for (const TraceRow& row : series) {
            bool on = false;
            for (const DrawnLine* line : lines) {
                double y = 0;
                // One piece of a broken line is enough. HeightAt gives the height nearest to the
                // row's, so a row at a jump may match either side of it.
                on = on || (HeightAt(*line, scale.X(row.time), scale.Y(row.state), y) &&
                            std::fabs(y - scale.Y(row.state)) < 1.0);
            }
            if (!on) ++off;
        }
        // Rows off the line are counted and reported once for each mechanism, which keeps a bad
        // plot from flooding the output.
        EXPECT_EQ(off, 0u) << "of " << series.size() << " rows";
        rows += series.size();
    }
    // Nothing is drawn that the trace does not hold, and the lines are thinned.
    for (const DrawnLine& line : drawing_.lines) {
        EXPECT_EQ(trace_.count({line.vessel, line.mechanism}), 1u) << line.mechanism;
    }
    // The lines must keep fewer than a quarter of the rows: 100 points need at least 401 rows.
    EXPECT_LT(points * 4, rows) << points << " points for " << rows << " rows";
}

TEST_P(MotionPlot, KeysDockingsEvasHandOversAndSavesAreMarkedWhenTheLogHasThem) {
    const struct {
        const char* logged;
        // True when the phrase must open the line. " docked to " follows a vessel's name and is
        // looked for anywhere; its leading space keeps it from matching inside "undocked".
        bool starts;
    } kinds[] = {
        {"key ", true},     {" docked to ", false},       {"created ", true},
        {"deleted ", true}, {"scenario saved in ", true},
    };
    size_t marked = 0;
    for (const LogLine& line : log_) {
        for (const auto& kind : kinds) {
            // Skips kinds that do not fit the line. Searching backwards from position 0 can match
            // only at the very start, so it works as a "starts with".
            if (kind.starts ? line.text.rfind(kind.logged, 0) != 0
                            : line.text.find(kind.logged) == std::string::npos) {
                continue;
            }
            // Marks of one moment share a line drawn in the first one's kind.
            const bool found = std::any_of(drawing_.marks.begin(), drawing_.marks.end(),
                                           [&](const kyr2test::DrawnMark& mark) {
                                               // The time alone is compared. The tolerance absorbs
                                               // the difference between two ways of writing the
                                               // same decimal time.
                                               return std::fabs(mark.time - line.time) < 1e-9;
                                           });
            EXPECT_TRUE(found) << line.text;
            ++marked;
        }
    }
    // Without this, a log with none of the phrases would pass unchecked.
    EXPECT_GT(marked, 0u);
    // Each run must show all five kinds. Since a shared mark carries only its first event's kind,
    // each kind has to come first at some moment of the run.
    for (const char* kind : {"key", "docking", kEvaKind, kHandOverKind, "save"}) {
        EXPECT_TRUE(std::any_of(drawing_.marks.begin(), drawing_.marks.end(),
                                [&](const kyr2test::DrawnMark& mark) { return mark.kind == kind; }))
            << kind;
    }
}

TEST_P(MotionPlot, TheTitleNamesTheScenarioAndTheRunsSpanAndTheStateAxisIsNamed) {
    const auto titles = drawing_.TextsOf("title");
    ASSERT_EQ(titles.size(), 1u);
    std::ostringstream title;
    // The stream writes 240.0 as "240", so the first run expects "Kyr-2 station: 0 to 240 s".
    title << GetParam().scenario << ": 0 to " << GetParam().until << " s";
    EXPECT_EQ(titles[0]->content, title.str());
    const auto axis = drawing_.TextsOf("y-label");
    ASSERT_EQ(axis.size(), 1u);
    EXPECT_EQ(axis[0]->content, "mechanism state (0 to 1)");
}

// Each marked line of the log, and the label its mark must have: "$1" and
// the like stand for what the pattern's groups found.
const struct {
    const char* logged;
    const char* kind;
    const char* label;
    // False for events a run may lack. Their labels are still checked wherever the log has such a
    // line.
    bool inEveryRun;
} kLabelled[] = {
    {R"(key (\S+) \(0x[0-9A-F]{2}\) to ([^:]+): (not )?consumed)", "key", "key $1 to $2", true},
    {R"((.+) port \d+ docked to (.+) port \d+)", "docking", "$1 docked to $2", true},
    {R"((.+) port \d+ undocked from (.+) port \d+)", "docking", "$1 undocked from $2", false},
    {R"(created UMmuT(\S+) \(UMmu\))", kHandOverKind, "+hand-over to $1", true},
    {R"(deleted UMmuT(\S+))", kHandOverKind, "-hand-over to $1", true},
    {R"(created (UMmu_\S+) \(UMmu\))", kEvaKind, "+$1", true},
    {R"(deleted (UMmu_\S+))", kEvaKind, "-$1", true},
    {R"(scenario saved in .*[/\\]([^/\\]+))", "save", "save $1", true},
};

// Turns each matching log line into the label it calls for and looks for one with the same time,
// the same kind and that ending.
TEST_P(MotionPlot, EachLabelSaysWhatHappenedAndToWhichVessel) {
    const auto labels = drawing_.TextsOf("mark-label");
    for (const auto& row : kLabelled) {
        SCOPED_TRACE(row.logged);
        const std::regex pattern(row.logged);
        size_t seen = 0;
        for (const LogLine& line : log_) {
            std::smatch found;
            // The pattern must cover the whole line, so extra words before or after keep it from
            // matching.
            if (!std::regex_match(line.text, found, pattern)) continue;
            ++seen;
            // The line "key H (0x48) to Alpha: consumed" gives "s  key H to Alpha". The "s" is the
            // unit of the time that stands in front; comparing only the ending leaves open how the
            // label writes its figures.
            const std::string want = "s  " + found.format(row.label);
            const bool labelled =
                std::any_of(labels.begin(), labels.end(), [&](const DrawnText* label) {
                    const std::string& text = label->content;
                    // Each label needs a data-time attribute, because stod throws on an empty
                    // string.
                    return std::fabs(std::stod(label->Attribute("data-time")) - line.time) < 1e-9 &&
                           label->Attribute("data-kind") == row.kind &&
                           text.size() >= want.size() &&
                           text.compare(text.size() - want.size(), want.size(), want) == 0;
                });
            EXPECT_TRUE(labelled) << line.time << " " << line.text << ": no label \"" << want
                                  << "\" of kind " << row.kind;
        }
        // Guards against a pattern that no longer fits the log's wording and would pass by
        // matching nothing.
        if (row.inEveryRun) {
            EXPECT_GT(seen, 0u);
        }
    }
    // A hand-over's transit is no EVA.
    for (const LogLine& line : log_) {
        // Transit names go on with "T" after "UMmu", those of an EVA with "_". At the moment of a
        // transit no mark of the EVA kind may stand, whatever else happens then.
        if (line.text.find(" UMmuT") == std::string::npos) continue;
        for (const kyr2test::DrawnMark& mark : drawing_.marks) {
            EXPECT_FALSE(std::fabs(mark.time - line.time) < 1e-9 && mark.kind == kEvaKind)
                << line.text;
        }
    }
}

TEST_P(MotionPlot, LabelsStandALineApartAndEachLeadsToItsMarksLine) {
    const auto labels = drawing_.TextsOf("mark-label");
    ASSERT_FALSE(labels.empty());
    // Labels and leaders are paired by position below, so the plot must write them in the same
    // order and in equal number.
    ASSERT_EQ(drawing_.leaders.size(), labels.size());
    std::vector<double> across;
    for (size_t i = 0; i < labels.size(); ++i) {
        const DrawnText& label = *labels[i];
        SCOPED_TRACE(label.content);
        const double x = std::stod(label.Attribute("x")),
                     size = std::stod(label.Attribute("font-size"));
        // Upright, from one baseline.
        EXPECT_EQ(label.Attribute("transform"),
                  "rotate(-90 " + label.Attribute("x") + " " + label.Attribute("y") + ")");
        // Compared as text, so the plot has to write the same figure for every label, not merely
        // an equal one.
        EXPECT_EQ(label.Attribute("y"), labels[0]->Attribute("y"));
        if (i > 0) {
            // The labels are turned upright, so the distance across is the distance between lines
            // of text: a size of 12 needs 14.4 px, less 0.01 for rounding. The difference keeps
            // its sign, so labels must also run from left to right.
            EXPECT_GE(x - std::stod(labels[i - 1]->Attribute("x")), 1.2 * size - 0.01)
                << "after " << labels[i - 1]->content;
        }
        // The leader runs from the label's foot to the top of its mark's line.
        const kyr2test::DrawnLeader& leader = drawing_.leaders[i];
        const double time = std::stod(label.Attribute("data-time"));
        // Compared exactly, as is the mark's time below, so label, leader and mark must carry the
        // same figure.
        EXPECT_EQ(leader.time, time);
        ASSERT_EQ(leader.points.size(), 2u);
        // The leader may start a little beside the baseline, since the letters of an upright label
        // stand to one side of it.
        EXPECT_LT(std::fabs(leader.points[0].x - x), 0.6 * size);
        // y grows downwards, so a greater y lies below the label's foot.
        EXPECT_GT(leader.points[0].y, std::stod(label.Attribute("y")));
        const bool reaches = std::any_of(
            drawing_.marks.begin(), drawing_.marks.end(), [&](const kyr2test::DrawnMark& mark) {
                // Time and place must both fit, so a leader that ends at a neighbouring mark
                // fails.
                return mark.time == time && std::fabs(mark.x - leader.points[1].x) < 0.01 &&
                       std::fabs(mark.top - leader.points[1].y) < 0.01;
            });
        EXPECT_TRUE(reaches);
    }
}

TEST_P(MotionPlot, NoTwoTextsMeetWhereTheyAreRenderedAndLabelsStayAboveThePanels) {
    ASSERT_FALSE(drawing_.TextsOf("mark-label").empty());
    // Each text with the box of its rendered ink. The pointers stay good because `drawing_` is not
    // changed during the test.
    std::vector<std::pair<const DrawnText*, kyr2test::InkBox>> drawn;
    for (const char* kind : {"title", "y-label", "mark-label", "vessel"}) {
        for (const DrawnText* text : drawing_.TextsOf(kind)) {
            std::string error;
            const kyr2test::InkBox box = kyr2test::TextInk(drawing_, *text, Path("text"), error);
            ASSERT_EQ(error, "");
            // An empty box could meet nothing, so a text that left no ink would slip through the
            // comparisons below.
            ASSERT_FALSE(box.Empty()) << text->content;
            // Whole within the drawing, not cut at its edge.
            EXPECT_TRUE(box.left > 0 && box.top > 0 && box.right < drawing_.width - 1 &&
                        box.bottom < drawing_.height - 1)
                << text->content;
            drawn.emplace_back(text, box);
        }
    }
    // y grows downwards, so the smallest top is the highest mark. The start value is the drawing's
    // bottom edge, which any mark inside it replaces.
    double marksTop = drawing_.height;
    for (const kyr2test::DrawnMark& mark : drawing_.marks) marksTop = std::min(marksTop, mark.top);
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].first->kind == "mark-label") {
            EXPECT_LT(drawn[i].second.bottom, marksTop) << drawn[i].first->content;
        }
        // Starting after i compares each pair once and no text with itself.
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            EXPECT_FALSE(drawn[i].second.Meets(drawn[j].second))
                << "\"" << drawn[i].first->content << "\" and \"" << drawn[j].first->content
                << "\"";
        }
    }
}

// Finds the wraps in the trace, then asks for a piece of line that runs out past one edge and
// another that comes in from past the other, both in the points and in the rendered pixels.
TEST_P(MotionPlot, EachWrapLeavesAtOneEdgeAndComesBackAtTheOther) {
    constexpr double kPast = 4;   // px beyond the edge, at the least
    constexpr double kAside = 8;  // px a crossing may lie beside the wrap's two rows
    const kyr2test::PngImage image = Rendered();
    size_t wraps = 0;
    for (const auto& [key, series] : trace_) {
        const kyr2test::PanelScale& scale = drawing_.panels.at(key.first);
        const auto lines = LinesOf(key.first, key.second);
        for (size_t i = 1; i < series.size(); ++i) {
            const TraceRow before = series[i - 1], after = series[i];
            // A change of more than half the range between neighbouring rows counts as a wrap:
            // 0.98 to 0.01 does, 0.40 to 0.45 does not.
            if (std::fabs(after.state - before.state) <= 0.5) continue;
            ++wraps;
            SCOPED_TRACE(key.first + ": " + key.second + " wraps at " + std::to_string(after.time) +
                         " s");
            // From 0.98 to 0.01 the state fell, so it went on upwards: the line leaves at the top
            // and comes back at the bottom.
            const bool up = after.state < before.state;  // on through 1, back from 0
            // The window in time ties a crossing to this wrap, so that another wrap of the same
            // mechanism is not taken for it.
            const double from = scale.X(before.time) - kAside, to = scale.X(after.time) + kAside;
            // Past an edge, outward: above the top (state 1) or below the bottom (state 0).
            const auto past = [&](PixelPoint point, bool top) {
                // With state 1 at y = 100 and state 0 at y = 200, past the top means y of 96 or
                // less and past the bottom 204 or more.
                return point.x >= from && point.x <= to &&
                       (top ? point.y <= scale.Y(1) - kPast : point.y >= scale.Y(0) + kPast);
            };
            bool leaves = false, comesBack = false;
            for (const DrawnLine* line : lines) {
                const std::vector<PixelPoint>& p = line->points;
                // A single point makes no segment, and the neighbour read below would lie outside
                // the vector.
                if (p.size() < 2) continue;
                // The last point past the edge it leaves by, and the segment
                // to it drawn there; the first past the other edge likewise.
                if (past(p.back(), up)) {
                    // A piece ends where it leaves, so its last two points make the segment over
                    // the edge. The colour is probed halfway along it, which shows that the line
                    // is really painted there and not only listed in the points.
                    const PixelPoint edge = p[p.size() - 2];
                    leaves = true;
                    EXPECT_TRUE(ColourNear(image, line->stroke, (edge.x + p.back().x) / 2,
                                           (edge.y + p.back().y) / 2, 1))
                        << "no line drawn past the edge it leaves by";
                }
                // A piece begins where it comes back, so here the first two points are taken, at
                // the opposite edge.
                if (past(p.front(), !up)) {
                    comesBack = true;
                    EXPECT_TRUE(ColourNear(image, line->stroke, (p[0].x + p[1].x) / 2,
                                           (p[0].y + p[1].y) / 2, 1))
                        << "no line drawn past the edge it comes back at";
                }
            }
            EXPECT_TRUE(leaves) << "no line leaves the panel at its " << (up ? "top" : "bottom");
            EXPECT_TRUE(comesBack) << "no line comes back at its " << (up ? "bottom" : "top");
        }
    }
    // Only a run marked as wrapping must have a wrap; without this it could pass with none
    // checked. Wraps in the other run are still held to the rules above.
    if (GetParam().wraps) {
        EXPECT_GT(wraps, 0u);
    }
}

// Probes the rendered pixels at each row's place for the mechanism's colour, leaving out rows
// where the colour could rightly be hidden.
TEST_P(MotionPlot, TheRenderedImageShowsEachLineWhereTheTraceSays) {
    const kyr2test::PngImage image = Rendered();
    for (const auto& [key, series] : trace_) {
        SCOPED_TRACE(key.first + ": " + key.second);
        const kyr2test::PanelScale& scale = drawing_.panels.at(key.first);
        // The first piece's colour is looked for at every row, so all pieces of a mechanism must
        // share one stroke.
        const std::string stroke = LinesOf(key.first, key.second).front()->stroke;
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
            // Another mechanism of the same vessel within 4 px makes the row undecided. That is
            // wider than the 2 px searched below, so a row is judged only where its line stands
            // apart.
            for (const DrawnLine& other : drawing_.lines) {
                double otherY = 0;
                shared = shared || (other.vessel == key.first && other.mechanism != key.second &&
                                    HeightAt(other, x, y, otherY) && std::fabs(otherY - y) < 4);
            }
            if (shared) continue;
            const bool seen = ColourNear(image, stroke, x, y, 2);
            ++checked;
            if (!seen) ++missing;
            EXPECT_TRUE(seen) << "at " << row.time << " s, state " << row.state;
        }
        // If every row were skipped the test would prove nothing, so at least one must have been
        // checked.
        EXPECT_GT(checked, 0u);
        EXPECT_EQ(missing, 0u) << "of " << checked << " rows";
    }
}

INSTANTIATE_TEST_SUITE_P(BundledRuns, MotionPlot, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<PlotRun>& info) {
                             // Ends the test names with "Station" or "Airlock" instead of an
                             // index, which makes a single run easy to filter.
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// Puts a byte that is not valid UTF-8 into both a vessel's name and the scenario's file name, then
// expects a plot that still parses.
TEST(MotionPlotText, NamesOfAnotherEncodingStillGiveAWellFormedDrawing) {
    kyr2test::TempRoot root;
    std::string scenario = root.Read("Scenarios/airlock.scn");
    // Replaces the name wherever it stands, so that references to the vessel still agree. The loop
    // ends because the new text does not contain the old one.
    for (size_t at = 0; (at = scenario.find("Sulm1", at)) != std::string::npos;) {
        scenario.replace(at, 5, "Sulm\xE9");  // Latin-1
    }
    const fs::path file = root.Write("Scenarios/Caf\xE9.scn", scenario);
    const kyr2test::CommandOutcome outcome = kyr2test::RunKyr2sim(
        "run " + Quoted(file) + " --until 1 --plot " + Quoted(root.path() / "plot.svg"));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    std::string error;
    const kyr2test::Drawing drawing = kyr2test::ReadDrawing(root.path() / "plot.svg", error);
    // Expat refuses malformed UTF-8 in a document read as UTF-8, so a raw byte passed through to
    // the plot would show up as an error here.
    ASSERT_EQ(error, "");
    // The three bytes are U+FFFD in UTF-8, put in place of the single Latin-1 byte.
    EXPECT_EQ(drawing.panels.count("Sulm\xEF\xBF\xBD"), 1u);
    ASSERT_EQ(drawing.TextsOf("title").size(), 1u);
    // The title takes its name from the file, so the replacement must happen on that path as well
    // as for vessel names.
    EXPECT_EQ(drawing.TextsOf("title")[0]->content, "Caf\xEF\xBF\xBD: 0 to 1 s");
}

// Text made safe for XML: markup as entities, what is no character of UTF-8
// text XML allows as U+FFFD, one for each byte.
TEST(MotionPlotText, XmlTextKeepsCharactersAndReplacesTheRest) {
    // Valid characters of two, three and four bytes must come through unchanged. A sequence that
    // is cut short gives one U+FFFD for each byte it has, so the two bytes after "cut " become two
    // of them. A tab is expected to be replaced as well.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"a&b<c>\"d\"", "a&amp;b&lt;c&gt;&quot;d&quot;"},
        {"Sulm \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x80",
         "Sulm \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x80"},
        {"Caf\xE9", "Caf\xEF\xBF\xBD"},                                            // Latin-1
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
        {"\xF8\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xEF\xBF\xBE", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // U+FFFE
        {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"tab\there", "tab\xEF\xBF\xBDhere"},
    };
    for (const auto& c : cases) EXPECT_EQ(kyr2sim::XmlEscaped(c.text), c.written) << c.text;
}

}  // namespace
