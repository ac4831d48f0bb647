// The FILEHANDLEs of scenario files: a reader hands a vessel its block line by
// line, a writer collects the lines a vessel saves. Only handles the host has
// open are accepted; any other gives nothing.
#pragma once

#include <Orbitersdk.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/scenario_document.h"
#include "world/records.h"

namespace kyr2host {

// The host's own state of a vessel while its scenario lines are read.
struct VesselLoadState {
    // `storage` lends its memory to `words`, so that a load of many vessels
    // can pass one word list from each to the next.
    VesselLoadState(const VesselRecord& vessel, const ObjectRecord& planet,
                    std::vector<std::string_view> storage = {});
    // Puts the state read onto the vessel.
    void Apply(VesselRecord& vessel) const;
    const ObjectRecord* body;
    VECTOR3 rpos, rvel, angularVel;
    MATRIX3 rotation;
    bool landed;
    // The words of the line being read; its storage serves every line.
    std::vector<std::string_view> words;
};

// "FILE:LINE: " of the scenario line the vessel's block is being read at, or
// an empty text when no scenario is being loaded into it.
std::string LineWhere(const VesselRecord& vessel);

// A file the host has open for a plug-in; its address is the FILEHANDLE.
class OpenFile {
public:
    enum class Kind { Reader, Writer };
    explicit OpenFile(Kind kind);
    virtual ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    FILEHANDLE handle() { return static_cast<OpenFile*>(this); }
    // The open file of that kind behind a handle, or null.
    static OpenFile* Find(const void* handle, Kind kind);

private:
    Kind kind_;
};

class ScenarioReader final : public OpenFile {
public:
    // The vessel's reader (VesselRecord::reader) while it lives, of the
    // block's lines in `doc`, read from the scenario `file`; its state's
    // words take `wordStorage`'s memory.
    ScenarioReader(VesselRecord& vessel, const ScenarioDocument& doc, const ShipBlock& block,
                   std::string_view file, const ObjectRecord& planet,
                   std::vector<std::string_view> wordStorage);
    ~ScenarioReader() override;

    static ScenarioReader* Find(const void* handle);
    // The next line in a writable buffer; false at the end.
    bool Next(char*& line);
    VesselLoadState& state() { return state_; }
    // Notes that the host could not take the line last read (the first such).
    void MarkBad();
    // The number in the file of the line marked bad, or 0 when none was.
    int badLineNumber() const { return badLineNumber_; }
    std::string_view badLine() const { return badLine_; }
    // "FILE:LINE: ", where the line last read stands (before the first, the
    // block's NAME:CLASS line).
    std::string Where() const;

private:
    VesselRecord& vessel_;
    std::string_view file_;
    int headerLine_;
    const BlockLine* lines_;
    size_t lineCount_;
    size_t next_ = 0;
    int badLineNumber_ = 0;
    std::string_view badLine_;
    std::array<char, kMaxScenarioLine + 1> buffer_;  // each line written before it is handed out
    VesselLoadState state_;
};

class ScenarioWriter final : public OpenFile {
public:
    explicit ScenarioWriter(std::string& out);

    static ScenarioWriter* Find(const void* handle);
    // Writes "  ITEM value".
    void Item(const char* item, const char* value);

    // What becomes of an item given no value.
    enum class Empty { Kept, Dropped };
    // Writes "  ITEM " and returns the text its value is appended to, which
    // EndItem ends.
    std::string& BeginItem(const char* item);
    void EndItem(Empty empty);

    // Notes a value that cannot be written so that it reads back, and why
    // (the first is kept): the save is refused.
    void Refuse(std::string why);
    // Empty, or why the first value refused cannot be written.
    const std::string& refusal() const { return refusal_; }

private:
    std::string& out_;
    size_t itemStart_ = 0, valueStart_ = 0;
    std::string refusal_;
};

}  // namespace kyr2host
