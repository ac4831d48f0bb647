/*
 * Hands out file handles for scenario text and turns them back into objects when a plug-in passes
 * them in. Every open file enters its address in one shared list on construction and leaves it on
 * destruction, and a handle is matched against that list before it is used. The reader serves a
 * block's lines from a private buffer while the values parsed from them gather in a separate load
 * state, which reaches the vessel only through Apply. The writer appends items to a string its
 * caller owns.
 */
#include "scenario/scenario_handles.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "text/text.h"
#include "world/rotation.h"
#include "world/world.h"

namespace kyr2host {

namespace {

// The files open now: a few at most, the one of the vessel being loaded or
// saved and any its plug-in's callback opens meanwhile.
std::vector<const void*>& OpenFiles() {
    static std::vector<const void*> files;
    return files;
}

// The words of a vector's line: its key and three values.
constexpr size_t kVectorLineWords = 4;

}  // namespace

OpenFile::OpenFile(Kind kind) : kind_(kind) {
    OpenFiles().push_back(this);
}

OpenFile::~OpenFile() {
    std::vector<const void*>& files = OpenFiles();
    // Searched for rather than popped, as files need not close in the reverse order of opening.
    // The constructor added the address and copying is deleted, so exactly one entry is found.
    files.erase(std::find(files.begin(), files.end(), this));
}

// Compares addresses only; the handle is not dereferenced until it is found in the list. The kind
// check then makes the downcasts in the two derived Find functions valid.
OpenFile* OpenFile::Find(const void* handle, Kind kind) {
    if (handle == nullptr) return nullptr;
    const std::vector<const void*>& files = OpenFiles();
    // The file opened last, mostly the one asked about, is looked at first.
    if (files.empty() ||
        (files.back() != handle && std::find(files.begin(), files.end(), handle) == files.end())) {
        return nullptr;
    }
    OpenFile* file = static_cast<OpenFile*>(const_cast<void*>(handle));
    return file->kind_ == kind ? file : nullptr;
}

// Position and velocity are held relative to the planet, and Apply adds those of `body` back.
// Values that no line changes therefore return as the vessel had them.
VesselLoadState::VesselLoadState(const VesselRecord& vessel, const ObjectRecord& planet,
                                 std::vector<std::string_view> storage)
    : body(&planet),
      rpos(vessel.pos - planet.pos),
      rvel(vessel.vel - planet.vel),
      angularVel(vessel.angularVel),
      rotation(vessel.rotation),
      landed(vessel.landed),
      words(std::move(storage)) {
    words.reserve(kVectorLineWords);
}

void VesselLoadState::Apply(VesselRecord& vessel) const {
    vessel.pos = body->pos + rpos;
    vessel.vel = body->vel + rvel;
    vessel.rotation = rotation;
    vessel.angularVel = angularVel;
    vessel.landed = landed;
}

// `lines_` points into the document's line list, so the document must outlive the reader and its
// list must not grow meanwhile.
ScenarioReader::ScenarioReader(VesselRecord& vessel, const ScenarioDocument& doc,
                               const ShipBlock& block, std::string_view file,
                               const ObjectRecord& planet,
                               std::vector<std::string_view> wordStorage)
    : OpenFile(Kind::Reader),
      vessel_(vessel),
      file_(file),
      headerLine_(block.line),
      lines_(doc.shipLines.data() + block.firstLine),
      lineCount_(block.lineCount),
      state_(vessel, planet, std::move(wordStorage)) {
    vessel_.reader = this;
}

ScenarioReader::~ScenarioReader() {
    vessel_.reader = nullptr;
}

ScenarioReader* ScenarioReader::Find(const void* handle) {
    return static_cast<ScenarioReader*>(OpenFile::Find(handle, Kind::Reader));
}

// The copy supplies the terminating null that a view lacks, and lets the caller write to the line
// without touching the scenario text. Each call overwrites the line handed out before.
bool ScenarioReader::Next(char*& line) {
    if (next_ >= lineCount_) return false;
    const std::string_view text = lines_[next_++].text;
    const size_t length = std::min(text.size(), kMaxScenarioLine);
    std::memcpy(buffer_.data(), text.data(), length);
    buffer_[length] = '\0';
    line = buffer_.data();
    return true;
}

void ScenarioReader::MarkBad() {
    if (next_ == 0 || badLineNumber_ != 0) return;
    badLineNumber_ = lines_[next_ - 1].number;
    // Taken from the document, not from the buffer, which the parser may have altered.
    badLine_ = lines_[next_ - 1].text;
}

std::string ScenarioReader::Where() const {
    // `next_` is already one past the line last read: after two reads it is 2, and the line is
    // `lines_[1]`.
    return ScenarioWhere(file_, next_ == 0 ? headerLine_ : lines_[next_ - 1].number);
}

std::string LineWhere(const VesselRecord& vessel) {
    return vessel.reader != nullptr ? vessel.reader->Where() : std::string();
}

ScenarioWriter::ScenarioWriter(std::string& out) : OpenFile(Kind::Writer), out_(out) {}

ScenarioWriter* ScenarioWriter::Find(const void* handle) {
    return static_cast<ScenarioWriter*>(OpenFile::Find(handle, Kind::Writer));
}

void ScenarioWriter::Item(const char* item, const char* value) {
    BeginItem(item) += value != nullptr ? value : "";
    EndItem(Empty::Kept);
}

// Offsets are kept, not pointers, because appending may move the string's memory. With 10
// characters in the text, item "ABC" starts at 10 and its value at 16; if the size is still 16 in
// EndItem, a dropped item shrinks the text back to 10.
std::string& ScenarioWriter::BeginItem(const char* item) {
    itemStart_ = out_.size();
    out_ += "  ";
    out_ += item != nullptr ? item : "";
    out_ += ' ';
    valueStart_ = out_.size();
    return out_;
}

void ScenarioWriter::Refuse(std::string why) {
    if (refusal_.empty()) refusal_ = std::move(why);
}

void ScenarioWriter::EndItem(Empty empty) {
    if (empty == Empty::Dropped && out_.size() == valueStart_) {
        out_.resize(itemStart_);
    } else {
        out_ += '\n';
    }
}

}  // namespace kyr2host
