// VESSEL: attachment points, listed per direction in creation order.
#include <cstring>

#include "interface/vessel_access.h"
#include "world/element_handles.h"

using kyr2host::AttachmentRecord;
using kyr2host::IndexNumber;
using kyr2host::LookUpVessel;

namespace {

// Modules hand back handles as bare pointers, so each method that takes one resolves it here first
// and tests the result for null before using it.
AttachmentRecord* FindAttachment(const kyr2host::VesselAccess& self, const void* handle) {
    return kyr2host::FindElement<AttachmentRecord>(self.vessel, handle);
}

// Null stands for no vessel only; a vessel without attachments in that direction gives an empty
// list.
std::vector<AttachmentRecord*>* List(const kyr2host::VesselAccess& self, bool toparent) {
    if (!self) return nullptr;
    return toparent ? &self.vessel->parentAttachments : &self.vessel->childAttachments;
}

}  // namespace

ATTACHMENTHANDLE VESSEL::CreateAttachment(bool toparent, const VECTOR3& pos, const VECTOR3& dir,
                                          const VECTOR3& rot, const char* id, bool loose) const {
    auto self = LookUpVessel(vessel_);
    AttachmentRecord* attachment = nullptr;
    // At most kMaxAttachmentId characters are read, so a longer id is cut there and one that fills
    // the whole length needs no terminator. A null id becomes an empty text.
    const std::string text =
        id != nullptr ? std::string(id, strnlen(id, kyr2host::kMaxAttachmentId)) : std::string();
    if (self) {
        auto& attachments = self.vessel->attachments;
        // The index counts both directions together, while GetAttachmentHandle counts within one.
        // Created in the order parent, child, parent, the records get 0, 1 and 2, and
        // GetAttachmentHandle(true, 1) finds the one with index 2.
        attachments.push_back(AttachmentRecord{self.vessel, static_cast<UINT>(attachments.size()),
                                               toparent, pos, dir, rot, text, loose});
        // This address goes into the direction's list and out to the module as the handle, so
        // attachments must be a container that does not move its elements when it grows.
        attachment = &attachments.back();
        // List gives null only without a vessel, which the enclosing test has ruled out.
        List(self, toparent)->push_back(attachment);
    }
    self.Record("CreateAttachment",
                {toparent ? 1.0 : 0.0, pos.x, pos.y, pos.z, dir.x, dir.y, dir.z, rot.x, rot.y,
                 rot.z, loose ? 1.0 : 0.0, IndexNumber(attachment)},
                {text});
    return attachment;
}

DWORD VESSEL::AttachmentCount(bool toparent) const {
    auto self = LookUpVessel(vessel_);
    const auto* list = List(self, toparent);
    const DWORD count = list != nullptr ? static_cast<DWORD>(list->size()) : 0;
    self.Record("AttachmentCount", {toparent ? 1.0 : 0.0, static_cast<double>(count)});
    return count;
}

ATTACHMENTHANDLE VESSEL::GetAttachmentHandle(bool toparent, DWORD i) const {
    auto self = LookUpVessel(vessel_);
    const auto* list = List(self, toparent);
    // The position is checked against the chosen direction's list alone; at or past its end the
    // module gets null.
    AttachmentRecord* attachment = list != nullptr && i < list->size() ? (*list)[i] : nullptr;
    self.Record("GetAttachmentHandle",
                {toparent ? 1.0 : 0.0, static_cast<double>(i), IndexNumber(attachment)});
    return attachment;
}

const char* VESSEL::GetAttachmentId(ATTACHMENTHANDLE attachment) const {
    auto self = LookUpVessel(vessel_);
    const AttachmentRecord* record = FindAttachment(self, attachment);
    self.Record("GetAttachmentId", {IndexNumber(record)},
                {record != nullptr ? std::string_view(record->id) : std::string_view()});
    // The pointer leads into the record's own text, so it holds only while the record and its id
    // stay unchanged. An unknown handle returns null, though its recorded text is empty.
    return record != nullptr ? record->id.c_str() : nullptr;
}

void VESSEL::GetAttachmentParams(ATTACHMENTHANDLE attachment, VECTOR3& pos, VECTOR3& dir,
                                 VECTOR3& rot) const {
    auto self = LookUpVessel(vessel_);
    const AttachmentRecord* record = FindAttachment(self, attachment);
    // For an unknown handle the three outputs keep what the caller had in them. The record names
    // the attachment but not the values given.
    if (record != nullptr) {
        pos = record->pos;
        dir = record->dir;
        rot = record->rot;
    }
    self.Record("GetAttachmentParams", {IndexNumber(record)});
}

void VESSEL::SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3& pos,
                                 const VECTOR3& dir, const VECTOR3& rot) const {
    auto self = LookUpVessel(vessel_);
    AttachmentRecord* record = FindAttachment(self, attachment);
    // The vectors are stored as given, without normalising. An unknown handle changes nothing, yet
    // the call and its values are still recorded.
    if (record != nullptr) {
        record->pos = pos;
        record->dir = dir;
        record->rot = rot;
    }
    self.Record("SetAttachmentParams", {IndexNumber(record), pos.x, pos.y, pos.z, dir.x, dir.y,
                                        dir.z, rot.x, rot.y, rot.z});
}
