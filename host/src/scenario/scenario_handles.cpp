#include "scenario/scenario_handles.h"

#include <cstring>
#include <unordered_set>

#include "text/text.h"
#include "world/rotation.h"
#include "world/world.h"

namespace kyr2host {

namespace {

std::unordered_set<const void*>& OpenFiles() {
    static std::unordered_set<const void*> files;
    return files;
}

}  // namespace

OpenFile::OpenFile() {
    OpenFiles().insert(this);
}

OpenFile::~OpenFile() {
    OpenFiles().erase(this);
}

OpenFile* OpenFile::Find(const void* handle) {
    if (handle == nullptr || OpenFiles().count(handle) == 0) return nullptr;
    return static_cast<OpenFile*>(const_cast<void*>(handle));
}

VesselLoadState::VesselLoadState(const VesselRecord& vessel, const ObjectRecord& planet)
    : body(&planet),
      rpos(vessel.pos - planet.pos),
      rvel(vessel.vel - planet.vel),
      angularVel(vessel.angularVel),
      rotation(vessel.rotation),
      landed(vessel.landed) {}

void VesselLoadState::Apply(VesselRecord& vessel) const {
    vessel.pos = body->pos + rpos;
    vessel.vel = body->vel + rvel;
    vessel.rotation = rotation;
    vessel.angularVel = angularVel;
    vessel.landed = landed;
}

ScenarioReader::ScenarioReader(VesselRecord& vessel, const ShipBlock& block,
                               const ObjectRecord& planet)
    : vessel_(vessel), block_(block), state_(vessel, planet) {
    vessel_.reader = this;
}

ScenarioReader::~ScenarioReader() {
    vessel_.reader = nullptr;
}

ScenarioReader* ScenarioReader::Find(const void* handle) {
    return dynamic_cast<ScenarioReader*>(OpenFile::Find(handle));
}

bool ScenarioReader::Next(char*& line) {
    if (next_ >= block_.lines.size()) return false;
    const std::string& text = block_.lines[next_++];
    const size_t length = std::min(text.size(), kMaxScenarioLine);
    std::memcpy(buffer_.data(), text.data(), length);
    buffer_[length] = '\0';
    line = buffer_.data();
    return true;
}

void ScenarioReader::MarkBad() {
    if (next_ == 0 || badLineNumber_ != 0) return;
    badLineNumber_ = block_.lineNumbers[next_ - 1];
    badLine_ = block_.lines[next_ - 1];
}

ScenarioWriter::ScenarioWriter(std::string& out) : out_(out) {}

ScenarioWriter* ScenarioWriter::Find(const void* handle) {
    return dynamic_cast<ScenarioWriter*>(OpenFile::Find(handle));
}

void ScenarioWriter::Item(const char* item, const char* value) {
    BeginItem(item) += value != nullptr ? value : "";
    EndItem(Empty::Kept);
}

std::string& ScenarioWriter::BeginItem(const char* item) {
    itemStart_ = out_.size();
    out_ += "  ";
    out_ += item != nullptr ? item : "";
    out_ += ' ';
    valueStart_ = out_.size();
    return out_;
}

void ScenarioWriter::EndItem(Empty empty) {
    if (empty == Empty::Dropped && out_.size() == valueStart_) {
        out_.resize(itemStart_);
    } else {
        out_ += '\n';
    }
}

}  // namespace kyr2host
