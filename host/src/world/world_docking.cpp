// Docking, undocking and placing. Docking moves the vessel (with everything
// docked to it) so that its port meets the other's, the approach directions
// opposite and the rotation vectors parallel, and it takes the other's
// velocity; undocking moves it 0.1 m back along its port's direction.
#include <vector>

#include "world/rotation.h"
#include "world/state_range.h"
#include "world/world.h"

namespace kyr2host {

namespace {

// Separation of two vessels that undock (m).
constexpr double kUndockGap = 0.1;

// Columns: the port's direction, its rotation made normal to it, their cross product.
MATRIX3 PortFrame(const VECTOR3& dir, const VECTOR3& rot) {
    // Divides by the length, so `dir` must not be zero; Dock tests both ports with UsablePort
    // before it builds a frame.
    const VECTOR3 d = dir / length(dir);
    // Takes away the part of `rot` along `d`, so a slanted rotation vector still works: dir
    // (0,0,1) with rot (0,1,1) gives r = (0,1,0).
    VECTOR3 r = rot - d * dotp(rot, d);
    r = r / length(r);
    const VECTOR3 n = crossp(d, r);
    // _M takes its numbers row by row, which puts the three vectors into the columns. They are
    // unit vectors normal to each other, so Transpose of this matrix is its inverse, and Dock
    // relies on that.
    return _M(d.x, r.x, n.x, d.y, r.y, n.y, d.z, r.z, n.z);
}

// Keeps PortFrame from dividing by zero: the direction must have a length and the rotation vector
// must not be parallel to it. For dir (0,0,2) and rot (0,0,5) the factor is 10 / 4 = 2.5, nothing
// is left of `rot`, and the port is refused.
bool UsablePort(const DockRecord& dock) {
    const VECTOR3 d = dock.dir;
    const double dirLength = length(d);
    if (dirLength == 0) return false;
    const VECTOR3 normal = dock.rot - d * (dotp(dock.rot, d) / (dirLength * dirLength));
    return length(normal) > 0;
}

// Every vessel docked to `start`, directly or through others, `start` first.
std::vector<VesselRecord*> AssemblyOf(VesselRecord& start) {
    // The list is both the result and the queue of vessels still to look at. It grows during the
    // walk, so the outer loop goes by index; an iterator would not survive push_back.
    std::vector<VesselRecord*> members{&start};
    for (size_t i = 0; i < members.size(); ++i) {
        for (const DockRecord& dock : members[i]->docks) {
            if (dock.mate == nullptr) continue;
            bool known = false;
            // A mate's own dock points back here, and vessels can be docked in a ring, so without
            // this test the walk would not end.
            for (VesselRecord* member : members) known = known || member == dock.mate;
            if (!known) members.push_back(dock.mate);
        }
    }
    return members;
}

// Moves the whole assembly of `vessel` rigidly so that `vessel` gets the new
// position and rotation.
void MoveAssembly(VesselRecord& vessel, const VECTOR3& pos, const MATRIX3& rotation) {
    // The turn from the old rotation to the new one in global axes; a rotation's transpose is its
    // inverse.
    const MATRIX3 turn = mul(rotation, Transpose(vessel.rotation));
    // A copy, because the loop overwrites vessel.pos with its first member while the others still
    // need the old place.
    const VECTOR3 oldPos = vessel.pos;
    for (VesselRecord* member : AssemblyOf(vessel)) {
        // Each member keeps its offset from `vessel`, turned along with it. With no turn and a
        // move from (10,0,0) to (15,0,0), a member at (12,0,0) lands at (17,0,0).
        member->pos = pos + mul(turn, member->pos - oldPos);
        member->rotation = mul(turn, member->rotation);
    }
}

// Sets the velocity only; the members' angular velocities stay as they were.
void SetAssemblyVelocity(VesselRecord& vessel, const VECTOR3& vel) {
    for (VesselRecord* member : AssemblyOf(vessel)) member->vel = vel;
}

std::string PortName(const VesselRecord& vessel, int port) {
    return vessel.name + " port " + std::to_string(port);
}

bool HasPort(const VesselRecord& vessel, int port) {
    return port >= 0 && static_cast<size_t>(port) < vessel.docks.size();
}

std::string NoPort(const VesselRecord& vessel, int port) {
    return vessel.name + " has no port " + std::to_string(port);
}

// Empty when both ports exist and are free, else why not.
std::string CheckPorts(const VesselRecord& vessel, int port, const VesselRecord& other,
                       int otherPort) {
    // The order matters: both ports must be known to exist before the lines below index `docks`
    // with them.
    if (&vessel == &other) return vessel.name + " cannot dock to itself";
    if (!HasPort(vessel, port)) return NoPort(vessel, port);
    if (!HasPort(other, otherPort)) return NoPort(other, otherPort);
    if (vessel.docks[static_cast<size_t>(port)].mate != nullptr) {
        return PortName(vessel, port) + " is taken";
    }
    if (other.docks[static_cast<size_t>(otherPort)].mate != nullptr) {
        return PortName(other, otherPort) + " is taken";
    }
    return {};
}

}  // namespace

// Joins the two records only: it moves nothing and calls no dock event. Dock does both around it,
// while LinkPendingDocks wants the bare link. On an error nothing has changed.
std::string World::Link(VesselRecord& vessel, int port, VesselRecord& other, int otherPort) {
    const std::string error = CheckPorts(vessel, port, other, otherPort);
    if (!error.empty()) return error;
    DockRecord& a = vessel.docks[static_cast<size_t>(port)];
    DockRecord& b = other.docks[static_cast<size_t>(otherPort)];
    // Both sides are written together, so that each dock's mate and matePort lead to the dock that
    // points back. Unlink follows them without a check.
    a.mate = &other;
    a.matePort = otherPort;
    b.mate = &vessel;
    b.matePort = port;
    ++vessel.dockedPorts;
    ++other.dockedPorts;
    motion_.DocksChanged();
    return {};
}

void World::DockEvent(VesselRecord& vessel, int port, VesselRecord* mate) {
    // A callback that ran just before may have deleted this vessel, which then gets no further
    // event.
    if (vessel.callbacks == nullptr || vessel.deleted) return;
    CallbackScope scope(*this, vessel, "clbkDockEvent",
                        {static_cast<double>(port), HandleNumber(mate)});
    vessel.callbacks->clbkDockEvent(port, mate);
}

// The dock must have a mate. Both sides are cleared, so a caller that still needs the mate or its
// port copies them first, as Undock and ReleaseDocks do.
void World::Unlink(DockRecord& dock) {
    DockRecord& mateDock = dock.mate->docks[static_cast<size_t>(dock.matePort)];
    --dock.mate->dockedPorts;
    --dock.owner->dockedPorts;
    mateDock.mate = nullptr;
    mateDock.matePort = -1;
    dock.mate = nullptr;
    dock.matePort = -1;
    motion_.DocksChanged();
}

std::string World::Dock(VesselRecord& vessel, int port, VesselRecord& other, int otherPort) {
    std::string error = CheckPorts(vessel, port, other, otherPort);
    if (!error.empty()) return error;
    // Vessels already joined through others cannot be brought together by a rigid move, as `other`
    // would move along with `vessel`.
    for (VesselRecord* member : AssemblyOf(vessel)) {
        if (member == &other) return vessel.name + " and " + other.name + " are joined already";
    }
    const DockRecord& a = vessel.docks[static_cast<size_t>(port)];
    const DockRecord& b = other.docks[static_cast<size_t>(otherPort)];
    // Tested before anything moves, so a refused docking leaves both assemblies as they were.
    if (!UsablePort(a) || !UsablePort(b)) return "a port without direction or rotation";
    // The other port's frame in global axes, its direction reversed.
    const VECTOR3 targetDir = mul(other.rotation, b.dir) * -1.0;
    // Unlike the direction, the rotation vector is not reversed, which makes the two end up
    // parallel.
    const VECTOR3 targetRot = mul(other.rotation, b.rot);
    // Goes from the vessel's axes into its port's frame and from there to the target frame. With
    // both ports at dir (0,0,1), rot (0,1,0) and `other` unrotated, the result is a half turn
    // about y.
    const MATRIX3 rotation =
        mul(PortFrame(targetDir, targetRot), Transpose(PortFrame(a.dir, a.rot)));
    const VECTOR3 meeting = other.pos + mul(other.rotation, b.pos);
    // Solves pos + rotation * a.pos = meeting. In the half-turn case, with meeting (100,0,5) and
    // a.pos (0,0,3), the vessel goes to (100,0,8). Move and velocity come before Link, after which
    // the assembly would include `other` and shift it too.
    MoveAssembly(vessel, meeting - mul(rotation, a.pos), rotation);
    SetAssemblyVelocity(vessel, other.vel);
    Link(vessel, port, other, otherPort);
    Log(PortName(vessel, port) + " docked to " + PortName(other, otherPort));
    {
        // Both events are sent before any vessel deleted by one of them exits, so the two records
        // stay usable throughout the block.
        const DeletionsHeld held(*this);
        DockEvent(vessel, port, &other);
        DockEvent(other, otherPort, &vessel);
    }
    FlushDeletions();
    return {};
}

std::string World::Undock(VesselRecord& vessel, int port) {
    if (!HasPort(vessel, port)) return NoPort(vessel, port);
    DockRecord& dock = vessel.docks[static_cast<size_t>(port)];
    VesselRecord* other = dock.mate;
    if (other == nullptr) return PortName(vessel, port) + " is not docked";
    const int otherPort = dock.matePort;
    Unlink(dock);
    bool stillJoined = false;
    // The two may still hang together through another pair of ports or a third vessel. A move
    // would then carry both and open no gap, so it is left out.
    for (VesselRecord* member : AssemblyOf(vessel)) stillJoined = stillJoined || member == other;
    const double dirLength = length(dock.dir);
    if (!stillJoined && dirLength > 0) {
        // Dividing by the length makes the gap independent of how long `dir` is: for (0,0,2) the
        // factor is -0.05 and the shift 0.1 m.
        const VECTOR3 away = mul(vessel.rotation, dock.dir) * (-kUndockGap / dirLength);
        MoveAssembly(vessel, vessel.pos + away, vessel.rotation);
    }
    Log(PortName(vessel, port) + " undocked from " + PortName(*other, otherPort));
    {
        const DeletionsHeld held(*this);
        DockEvent(vessel, port, nullptr);
        DockEvent(*other, otherPort, nullptr);
    }
    FlushDeletions();
    return {};
}

void World::LinkPendingDocks(const std::vector<VesselRecord*>& vessels) {
    for (VesselRecord* vessel : vessels) {
        for (const PendingDock& item : vessel->pendingDocks) {
            VesselRecord* mate = VesselByName(item.mate);
            if (mate == nullptr) {
                Log(item.where + "vessel " + vessel->name + ": DOCKINFO names no vessel " +
                    Echo(item.mate));
                continue;
            }
            // Null when the vessel has no such port; Link below then gives the message for it.
            const DockRecord* own = HasPort(*vessel, item.port)
                                        ? &vessel->docks[static_cast<size_t>(item.port)]
                                        : nullptr;
            // When both vessels list the same docking, the first entry links both sides and the
            // second finds it done here, instead of being logged as a taken port.
            if (own != nullptr && own->mate == mate && own->matePort == item.matePort) continue;
            const std::string error = Link(*vessel, item.port, *mate, item.matePort);
            if (!error.empty()) {
                Log(item.where + "vessel " + vessel->name + ": DOCKINFO not linked: " + error);
            } else {
                Log(PortName(*vessel, item.port) + " docked to " + PortName(*mate, item.matePort));
            }
        }
        // The entries are used up, including those that failed, so a later call does not try them
        // again.
        vessel->pendingDocks.clear();
    }
}

std::string World::Place(VesselRecord& vessel, const ObjectRecord& reference,
                         const VECTOR3& offset) {
    MATRIX3 rotation = identity();
    // The offset is in the axes of a reference vessel, but in global axes for any other object.
    if (reference.kind == ObjectRecord::Kind::Vessel) {
        rotation = static_cast<const VesselRecord&>(reference).rotation;
    }
    const VECTOR3 pos = reference.pos + mul(rotation, offset);
    const VECTOR3 rpos = pos - planet_.pos;
    // Checked relative to the planet and before the move, so a refusal leaves the assembly where
    // it was.
    for (const double value : {rpos.x, rpos.y, rpos.z}) {
        if (!InStateRange(value)) {
            return vessel.name + " would be placed farther than " + ShortestText(kMaxStateValue) +
                   " m from " + planet_.name + ", where no scenario can hold it";
        }
    }
    MoveAssembly(vessel, pos, rotation);
    SetAssemblyVelocity(vessel, reference.vel);
    return {};
}

}  // namespace kyr2host
