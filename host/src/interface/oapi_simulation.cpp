// oapi functions of the simulation, resources, scenario files and module
// load glue.
#include <cmath>
#include <cstring>

#include "interface/vessel_access.h"
#include "scenario/scenario_handles.h"
#include "text/text.h"
#include "world/world.h"

using kyr2host::CurrentWorld;
using kyr2host::RecordCall;
using kyr2host::World;

namespace {

// The debug line when no simulation runs.
char spareDebugLine[256];

}  // namespace

// Gives null without a running world or a name. The record keeps only 1 or 0 for loaded or not,
// never the handle itself, and turns a null name into "" because a string_view cannot be built
// from a null pointer.
MESHHANDLE oapiLoadMeshGlobal(const char* fname) {
    World* world = CurrentWorld();
    MESHHANDLE mesh = world != nullptr && fname != nullptr ? world->meshes().Load(fname) : nullptr;
    RecordCall("oapiLoadMeshGlobal", {mesh != nullptr ? 1.0 : 0.0},
               {fname != nullptr ? fname : ""});
    return mesh;
}

SURFHANDLE oapiRegisterExhaustTexture(const char* name) {
    World* world = CurrentWorld();
    SURFHANDLE texture =
        world != nullptr && name != nullptr ? world->RegisterTexture(name) : nullptr;
    RecordCall("oapiRegisterExhaustTexture", {texture != nullptr ? 1.0 : 0.0},
               {name != nullptr ? name : ""});
    return texture;
}

// The read comes before the record, which quotes the line just read. When no reader stands behind
// the handle or Next gives false, `line` is not looked at and the record holds "".
bool oapiReadScenario_nextline(FILEHANDLE scn, char*& line) {
    kyr2host::ScenarioReader* reader = kyr2host::ScenarioReader::Find(scn);
    const bool ok = reader != nullptr && reader->Next(line);
    if (World* recorder = kyr2host::RecordingWorld()) {
        recorder->Record("oapiReadScenario_nextline", {ok ? 1.0 : 0.0}, {ok ? line : ""});
    }
    return ok;
}

// The call is recorded even when no writer stands behind the handle. Null texts become "" for the
// record alone: the writer gets both pointers as they came.
void oapiWriteScenario_string(FILEHANDLE scn, char* item, char* string) {
    RecordCall("oapiWriteScenario_string", {},
               {item != nullptr ? item : "", string != nullptr ? string : ""});
    if (kyr2host::ScenarioWriter* writer = kyr2host::ScenarioWriter::Find(scn))
        writer->Item(item, string);
}

void oapiWriteScenario_int(FILEHANDLE scn, char* item, int i) {
    RecordCall("oapiWriteScenario_int", {static_cast<double>(i)}, {item != nullptr ? item : ""});
    if (kyr2host::ScenarioWriter* writer = kyr2host::ScenarioWriter::Find(scn)) {
        // BeginItem gives the text the number is appended to, and EndItem closes the item, so the
        // two must stay paired around the append.
        kyr2host::AppendInteger(writer->BeginItem(item), i);
        writer->EndItem(kyr2host::ScenarioWriter::Empty::Kept);
    }
}

void oapiWriteScenario_float(FILEHANDLE scn, char* item, double d) {
    RecordCall("oapiWriteScenario_float", {d}, {item != nullptr ? item : ""});
    if (kyr2host::ScenarioWriter* writer = kyr2host::ScenarioWriter::Find(scn)) {
        kyr2host::AppendShortest(writer->BeginItem(item), d);
        writer->EndItem(kyr2host::ScenarioWriter::Empty::Kept);
        // An infinity or NaN is still written as an item first; the writer is then told to refuse,
        // with a message that names the item and the value.
        if (!std::isfinite(d)) {
            writer->Refuse("its line " + kyr2host::Printable(item != nullptr ? item : "") +
                           " would hold " + kyr2host::ShortestText(d) + ", which is no number");
        }
    }
}

double oapiGetSimTime() {
    World* world = CurrentWorld();
    const double time = world != nullptr ? world->simTime() : 0;
    RecordCall("oapiGetSimTime", {time});
    return time;
}

double oapiGetSimStep() {
    World* world = CurrentWorld();
    const double step = world != nullptr ? world->simStep() : 0;
    // Asks for the recorder first, so that an unrecorded call returns the step without building a
    // record.
    if (World* recorder = kyr2host::RecordingWorld(world)) {
        return kyr2host::ReturnRecorded(step, *recorder, "oapiGetSimStep", step);
    }
    return step;
}

double oapiGetSimMJD() {
    World* world = CurrentWorld();
    const double mjd = world != nullptr ? world->mjd() : 0;
    RecordCall("oapiGetSimMJD", {mjd});
    return mjd;
}

double oapiRand() {
    World* world = CurrentWorld();
    // Drawn once into a local, so that the recorded number is the one the caller gets.
    const double value = world != nullptr ? world->Random() : 0;
    RecordCall("oapiRand", {value});
    return value;
}

char* oapiDebugString() {
    World* world = CurrentWorld();
    RecordCall("oapiDebugString", {});
    // Both branches give a buffer the caller may write to, so a plug-in needs no null check when
    // no world runs.
    return world != nullptr ? world->debugString() : spareDebugLine;
}

// ModuleGlue's constructor calls this before it looks for an exit function, so a library's InitLib
// note precedes its exit note. The handle is not passed on.
void InitLib(HINSTANCE) {
    if (World* world = CurrentWorld()) world->modules().NoteInitLib();
}

extern "C" OAPIFUNC void kyr2host_NoteModuleExit(HINSTANCE, const char* exitName) {
    if (World* world = CurrentWorld()) world->modules().NoteExit(exitName);
}

// Packs a date as two-digit year, month, day: "Apr 25 2006" gives 6 * 10000 + 4 * 100 + 25 =
// 60425. The century is dropped, and text that does not fit gives 0.
int Date2Int(const char* date) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (date == nullptr) return 0;
    char month[4] = {};
    int day = 0, year = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "Apr 25 2006 x" converts four fields and is turned down,
    // while trailing blanks pass. "April 25 2006" stops after "Apr", as %d cannot read "il".
    if (std::sscanf(date, "%3s %d %d %c", month, &day, &year, &rest) != 3) return 0;
    for (int m = 0; m < 12; ++m) {
        if (std::strcmp(month, kMonths[m]) == 0 && day >= 1 && day <= 31 && year >= 0) {
            return (year % 100) * 10000 + (m + 1) * 100 + day;
        }
    }
    return 0;
}
