// VESSEL: identity, class definition and meshes.
#include "interface/recording_world.h"
#include "interface/vessel_access.h"
#include "world/physics.h"

using kyr2host::LookUpVessel;
using kyr2host::MeshRecord;
using kyr2host::MeshSlot;
using kyr2host::RecordingWorld;
using kyr2host::World;

namespace {

// Records a call that gave one of the vessel's texts, empty for none, and
// returns `result`; out of the way of the calls that are not recorded, as
// ReturnRecorded.
template <typename Result>
[[gnu::cold, gnu::noinline]] Result ReturnRecordedText(Result result, World& recorder,
                                                       const char* call, const std::string* text) {
    // The result type is a parameter because GetName returns const char* and GetClassName char*;
    // both come through here unchanged.
    recorder.Record(call, {}, {text != nullptr ? std::string_view(*text) : std::string_view()});
    return result;
}

}  // namespace

VESSEL::VESSEL(OBJHANDLE hVessel, int fmodel) : vessel_(hVessel), version_(0) {
    if (auto self = LookUpVessel(vessel_)) {
        // The flight model is taken only while the vessel has no interface. Another VESSEL
        // constructed later on the same handle therefore leaves the first one's model as it is.
        if (self.vessel->iface == nullptr) self.vessel->flightModel = fmodel;
    }
}

VESSEL::~VESSEL() = default;

int VESSEL::Version() const {
    return version_;
}

OBJHANDLE VESSEL::GetHandle() const {
    auto self = LookUpVessel(vessel_);
    // The handle is given back only if it still leads to a vessel. The record holds vessel_
    // itself, so a failed lookup still shows which handle was used.
    OBJHANDLE handle = self ? vessel_ : nullptr;
    if (World* recorder = RecordingWorld(self.world)) {
        return kyr2host::ReturnRecorded(handle, *recorder, "GetHandle",
                                        kyr2host::HandleOf{vessel_});
    }
    return handle;
}

const char* VESSEL::GetName() const {
    auto self = LookUpVessel(vessel_);
    // Without a vessel the name is an empty text, where GetClassName gives null. The pointer leads
    // into the vessel's own string and is good only until that string changes or goes away.
    const char* name = self ? self.vessel->name.c_str() : "";
    if (World* recorder = RecordingWorld(self.world)) {
        return ReturnRecordedText(name, *recorder, "GetName", self ? &self.vessel->name : nullptr);
    }
    return name;
}

char* VESSEL::GetClassName() const {
    auto self = LookUpVessel(vessel_);
    // Not a copy: the caller gets the vessel's own characters, writable in place, and must keep
    // within their present length.
    char* name = self ? self.vessel->className.data() : nullptr;
    if (World* recorder = RecordingWorld(self.world)) {
        return ReturnRecordedText(name, *recorder, "GetClassName",
                                  self ? &self.vessel->className : nullptr);
    }
    return name;
}

int VESSEL::GetFlightModel() const {
    auto self = LookUpVessel(vessel_);
    self.Record("GetFlightModel", {self ? static_cast<double>(self.vessel->flightModel) : 0});
    return self ? self.vessel->flightModel : 0;
}

void VESSEL::SetSize(double size) const {
    auto self = LookUpVessel(vessel_);
    // The setters here record first and store second, so a call is recorded with its arguments
    // even when no vessel is found. The value is stored as given, with no range check.
    self.Record("SetSize", {size});
    if (self) self.vessel->size = size;
}

double VESSEL::GetSize() const {
    auto self = LookUpVessel(vessel_);
    self.Record("GetSize", {self ? self.vessel->size : 0});
    return self ? self.vessel->size : 0;
}

void VESSEL::SetEmptyMass(double m) const {
    auto self = LookUpVessel(vessel_);
    self.Record("SetEmptyMass", {m});
    if (self) self.vessel->emptyMass = m;
}

double VESSEL::GetEmptyMass() const {
    auto self = LookUpVessel(vessel_);
    self.Record("GetEmptyMass", {self ? self.vessel->emptyMass : 0});
    return self ? self.vessel->emptyMass : 0;
}

double VESSEL::GetMass() const {
    auto self = LookUpVessel(vessel_);
    // Worked out afresh at each call, unlike the stored empty mass, and held in a local so that
    // the recorded and the returned value are the same.
    const double mass = self ? kyr2host::VesselMass(*self.vessel) : 0;
    self.Record("GetMass", {mass});
    return mass;
}

void VESSEL::SetCameraOffset(const VECTOR3& co) const {
    auto self = LookUpVessel(vessel_);
    self.Record("SetCameraOffset", {co.x, co.y, co.z});
    if (self) self.vessel->cameraOffset = co;
}

void VESSEL::SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3) const {
    auto self = LookUpVessel(vessel_);
    self.Record("SetTouchdownPoints",
                {pt1.x, pt1.y, pt1.z, pt2.x, pt2.y, pt2.z, pt3.x, pt3.y, pt3.z});
    // Replaces the whole list, so earlier points do not pile up. Until the first call it may be
    // empty, in which case GroundContact tests the vessel's origin instead.
    if (self) self.vessel->touchdown.assign({pt1, pt2, pt3});
}

void VESSEL::SetRotDrag(const VECTOR3& rd) const {
    auto self = LookUpVessel(vessel_);
    self.Record("SetRotDrag", {rd.x, rd.y, rd.z});
    if (self) self.vessel->rotDrag = rd;
}

void VESSEL::SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) const {
    auto self = LookUpVessel(vessel_);
    self.Record("SetCW", {cw_z_pos, cw_z_neg, cw_x, cw_y});
    // Filled by position: both z directions come first, then x, then y. Readers of cw have to keep
    // to that order.
    if (self) self.vessel->cw = {cw_z_pos, cw_z_neg, cw_x, cw_y};
}

void VESSEL::SetCrossSections(const VECTOR3& cs) const {
    auto self = LookUpVessel(vessel_);
    self.Record("SetCrossSections", {cs.x, cs.y, cs.z});
    if (self) self.vessel->crossSections = cs;
}

void VESSEL::SetPMI(const VECTOR3& pmi) const {
    auto self = LookUpVessel(vessel_);
    self.Record("SetPMI", {pmi.x, pmi.y, pmi.z});
    if (self) self.vessel->pmi = pmi;
}

void VESSEL::GetPMI(VECTOR3& pmi) const {
    auto self = LookUpVessel(vessel_);
    // The output is written even without a vessel, as zeros, so the record below does not read a
    // vector the caller left unset.
    pmi = self ? self.vessel->pmi : VECTOR3{0, 0, 0};
    self.Record("GetPMI", {pmi.x, pmi.y, pmi.z});
}

void VESSEL::EnableTransponder(bool enable) const {
    auto self = LookUpVessel(vessel_);
    self.Record("EnableTransponder", {enable ? 1.0 : 0.0});
    if (self) self.vessel->transponder = enable;
}

bool VESSEL::InitNavRadios(DWORD nnav) const {
    auto self = LookUpVessel(vessel_);
    self.Record("InitNavRadios", {static_cast<double>(nnav), self ? 1.0 : 0.0});
    if (!self) return false;
    // The number replaces the earlier one; repeated calls do not add up.
    self.vessel->navRadios = nnav;
    return true;
}

namespace {

// Adds a mesh slot; a mesh that could not be had takes its index with 0 groups.
UINT AddMeshSlot(kyr2host::VesselAccess& self, const MeshRecord* mesh, const char* name,
                 const VECTOR3* ofs) {
    // The name is the mesh's own if there is one, else the name asked for, else empty. The slot is
    // added in every case so that the module's later indices stay right: if the third of four
    // meshes cannot be had, it still takes index 2 and the fourth gets 3. With no offset given,
    // the slot keeps the one it was made with.
    MeshSlot slot;
    slot.name = mesh != nullptr ? mesh->name : (name != nullptr ? name : "");
    slot.groupCount = mesh != nullptr ? mesh->groupCount : 0;
    if (ofs != nullptr) slot.offset = *ofs;
    self.vessel->meshes.push_back(std::move(slot));
    return static_cast<UINT>(self.vessel->meshes.size() - 1);
}

}  // namespace

UINT VESSEL::AddMesh(MESHHANDLE hMesh, const VECTOR3* ofs) const {
    auto self = LookUpVessel(vessel_);
    // Returns before anything is recorded, unlike the methods that record a failed lookup. The 0
    // is also the index of a vessel's first mesh.
    if (!self) return 0;
    const MeshRecord* mesh = self.world->meshes().Find(hMesh);
    // No name is passed along, so a handle that finds no mesh leaves a slot with an empty name and
    // 0 groups.
    const UINT index = AddMeshSlot(self, mesh, nullptr, ofs);
    // A null offset is recorded as zeros, the same as an offset of zero given outright.
    const VECTOR3 offset = ofs != nullptr ? *ofs : VECTOR3{0, 0, 0};
    self.Record("AddMesh", {offset.x, offset.y, offset.z, static_cast<double>(index)},
                {mesh != nullptr ? mesh->name : ""});
    return index;
}

UINT VESSEL::AddMesh(const char* meshname, const VECTOR3* ofs) const {
    auto self = LookUpVessel(vessel_);
    if (!self) return 0;
    // A null name is not passed to Load; it ends as an unnamed slot with 0 groups.
    const MeshRecord* mesh = meshname != nullptr ? self.world->meshes().Load(meshname) : nullptr;
    const UINT index = AddMeshSlot(self, mesh, meshname, ofs);
    const VECTOR3 offset = ofs != nullptr ? *ofs : VECTOR3{0, 0, 0};
    // The name is recorded as the module asked for it, even if the load gave nothing; the overload
    // by handle records the found mesh's name.
    self.Record("AddMesh", {offset.x, offset.y, offset.z, static_cast<double>(index)},
                {meshname != nullptr ? meshname : ""});
    return index;
}

void VESSEL::SetMeshVisibilityMode(UINT idx, WORD mode) const {
    auto self = LookUpVessel(vessel_);
    self.Record("SetMeshVisibilityMode", {static_cast<double>(idx), static_cast<double>(mode)});
    // An index past the end is ignored, though recorded. The mode replaces the old one whole, so
    // flags to be kept must be passed again.
    if (self && idx < self.vessel->meshes.size()) self.vessel->meshes[idx].visibility = mode;
}

UINT VESSEL::GetMeshCount() const {
    auto self = LookUpVessel(vessel_);
    // Counts slots, including those whose mesh could not be had, so it is also the index the next
    // AddMesh will give.
    const UINT count = self ? static_cast<UINT>(self.vessel->meshes.size()) : 0;
    self.Record("GetMeshCount", {static_cast<double>(count)});
    return count;
}
