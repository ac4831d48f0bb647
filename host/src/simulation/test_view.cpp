/*
 * Copies the state of a running simulation into plain view structures, so that it can be examined
 * without touching the world's records. Each entry point takes the simulation, finds what it needs
 * through its world and returns values; a vessel's view is filled from its record, then from its
 * lists of elements, and each animation component in turn. Links between records, which are
 * pointers in the world, become names or indices in the views. A view shows the moment it was
 * taken and does not follow later steps.
 */
#include <kyr2host/test_view.h>

#include "world/animations.h"
#include "world/element_handles.h"
#include "world/physics.h"
#include "world/world.h"

namespace kyr2host {

namespace {

// The component must have a transform, as it is dereferenced unchecked. The parent link is turned
// into a pair of indices, the animation and the component within it; without a parent both keep
// their defaults.
ComponentView ViewComponent(const VesselRecord& v, const ComponentRecord& component) {
    ComponentView view;
    const MGROUP_TRANSFORM& transform = *component.transform;
    view.type = transform.Type();
    view.mesh = transform.mesh;
    // A null group list leaves the view's groups empty, whatever ngrp says.
    if (transform.grp != nullptr) view.groups.assign(transform.grp, transform.grp + transform.ngrp);
    // Type() tells which derived class the transform is, so it must be tested before the casts.
    // Other types leave the axis, angle and shift fields at their defaults.
    if (view.type == MGROUP_TRANSFORM::ROTATE) {
        const auto& rotate = static_cast<const MGROUP_ROTATE&>(transform);
        view.ref = rotate.ref;
        view.axis = rotate.axis;
        view.angle = rotate.angle;
    } else if (view.type == MGROUP_TRANSFORM::TRANSLATE) {
        view.shift = static_cast<const MGROUP_TRANSLATE&>(transform).shift;
    }
    view.state0 = component.state0;
    view.state1 = component.state1;
    if (component.parent != nullptr) {
        const ComponentPlace parent = PlaceOf(v, *component.parent);
        view.parentAnimation = static_cast<int>(parent.animation);
        view.parentComponent = static_cast<int>(parent.index);
    }
    view.refused = component.refused;
    return view;
}

// Each list is copied in the vessel's own order, so an element's position in the view equals its
// position in the record.
void ViewElements(const VesselRecord& v, VesselView& view) {
    for (const DockRecord& dock : v.docks) {
        // A free dock shows an empty mate name, while its matePort is copied as it stands; test
        // the name first.
        view.docks.push_back(DockView{dock.pos, dock.dir, dock.rot,
                                      dock.mate != nullptr ? dock.mate->name : "", dock.matePort});
    }
    for (const MeshSlot& mesh : v.meshes) {
        view.meshes.push_back(MeshView{mesh.name, mesh.groupCount, mesh.visibility});
    }
    // Definitions and current states lie in two parallel lists under the same index, so
    // animationStates must be at least as long as animations.
    for (size_t id = 0; id < v.animations.size(); ++id) {
        const AnimationRecord& animation = v.animations[id];
        const AnimationState& state = v.animationStates[id];
        AnimationView a{animation.defaultState, state.state, state.setCount, {}};
        for (const ComponentRecord& component : animation.components) {
            a.components.push_back(ViewComponent(v, component));
        }
        view.animations.push_back(std::move(a));
    }
    for (const PropellantRecord& tank : v.propellants) {
        view.propellants.push_back(PropellantView{tank.maxMass, tank.mass, tank.efficiency});
    }
    for (const ThrusterRecord& t : v.thrusters) {
        // A thruster without a tank gets the tank index -1.
        view.thrusters.push_back(
            ThrusterView{t.pos, t.dir, t.maxThrust, t.isp, t.ispRef, t.pRef,
                         t.tank != nullptr ? static_cast<int>(t.tank->index) : -1, t.level});
    }
    for (const ThrusterGroupRecord& group : v.groups) {
        ThrusterGroupView g{group.type, {}};
        // The pointers to thrusters become the index that each thruster's record carries.
        for (const ThrusterRecord* t : group.thrusters)
            g.thrusters.push_back(static_cast<int>(t->index));
        view.groups.push_back(std::move(g));
    }
    for (const ExhaustRecord& e : v.exhausts) {
        view.exhausts.push_back(
            ExhaustView{e.thruster, e.lscale, e.wscale, e.pos, e.dir, e.texture});
    }
    for (const AttachmentRecord& a : v.attachments) {
        view.attachments.push_back(AttachmentView{a.toParent, a.pos, a.dir, a.rot, a.id, a.loose});
    }
}

}  // namespace

// Gives nothing for an unknown vessel name, which keeps it apart from a vessel whose lists are
// empty.
std::optional<VesselView> ViewVessel(Simulation& sim, const std::string& name) {
    const VesselRecord* v = sim.world().VesselByName(name);
    if (v == nullptr) return std::nullopt;
    VesselView view;
    // The handle is the address of the live record, not of a copy, so it is good only while the
    // vessel exists. The record is held as const here merely because it is read.
    view.handle = const_cast<VesselRecord*>(v);
    view.iface = v->iface;
    view.name = v->name;
    view.className = v->className;
    view.module = v->module != nullptr ? v->module->name : "";
    view.globalPos = v->pos;
    view.globalVel = v->vel;
    view.angularVel = v->angularVel;
    view.rotation = v->rotation;
    view.size = v->size;
    view.emptyMass = v->emptyMass;
    // Worked out by VesselMass at the time of the call, unlike emptyMass, which is a stored field.
    view.mass = VesselMass(*v);
    view.cameraOffset = v->cameraOffset;
    view.pmi = v->pmi;
    view.crossSections = v->crossSections;
    view.rotDrag = v->rotDrag;
    ViewElements(*v, view);
    view.calls = v->calls;
    return view;
}

std::vector<std::string> VesselNames(Simulation& sim) {
    std::vector<std::string> names;
    for (const VesselRecord* v : sim.world().vessels()) names.push_back(v->name);
    return names;
}

// An empty name means that no vessel has the focus.
std::string FocusVessel(Simulation& sim) {
    const VesselRecord* focus = sim.world().focus();
    return focus != nullptr ? focus->name : "";
}

// An unknown vessel gives the identity rotation and a zero shift, the same as a group that has not
// moved; check the name with ViewVessel where the difference matters.
GroupTransform EvaluateGroup(Simulation& sim, const std::string& vessel, UINT mesh, UINT group) {
    const VesselRecord* v = sim.world().VesselByName(vessel);
    if (v == nullptr) return GroupTransform{identity(), VECTOR3{0, 0, 0}};
    return EvaluateGroupTransform(*v, mesh, group);
}

// The entries keep the order of the world's module list, with each name copied.
std::vector<ModuleView> LoadedModules(Simulation& sim) {
    std::vector<ModuleView> modules;
    for (const auto& module : sim.world().modules().modules()) {
        modules.push_back(ModuleView{module->name, module->initLibCalled, module->exitFunction});
    }
    return modules;
}

}  // namespace kyr2host
