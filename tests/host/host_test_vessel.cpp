// A vessel plug-in for the host's own tests. Its set-up is fixed (a mass, a
// tank, a main engine, two ports, one mesh; a vessel named "Early..." also
// adds an animation with three components before the mesh, on groups 1 and 4
// of mesh 0 and on group 0 of a mesh 1 it never gets);
// its scenario block can add animation components, ask it to create or
// delete vessels during a step or when the run ends, and give the number
// its SAVED_F line saves.
// Every callback is noted, one line each, in host_test_events.txt in the
// working directory, so that a test can read the order after the run ends.
#include <Orbitersdk.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "module_framework.h"

namespace {

// Set-up of every test vessel.
const double kEmptyMass = 1000.0;     // kg
const double kTankMass = 100.0;       // kg
const double kMainThrust = 1000.0;    // N
const double kMainIsp = 3000.0;       // m/s
const VECTOR3 kMainPos = {0, 0, -2};  // m
const VECTOR3 kMainDir = {0, 0, 1};
const VECTOR3 kPmi = {2, 2, 1};  // m^2
const VECTOR3 kDocks[][3] = {
    // position (m), direction, rotation
    {{0, 0, 2}, {0, 0, 1}, {0, 1, 0}},
    {{0, 0, -2}, {0, 0, -1}, {0, 1, 0}},
};
const char* const kMesh = "HostTest";
// Of a vessel whose components come before its mesh: their name's start, and
// the mesh and group each turns (mesh 0 has four groups; there is no mesh 1).
const char* const kEarlyName = "Early";
struct EarlyComponent {
    UINT mesh;
    UINT group;
};
EarlyComponent kEarlyComponents[] = {{0, 1}, {0, 4}, {1, 0}};

const char* const kEventFile = "host_test_events.txt";
const DWORD kKeyStateSize = 256;  // bytes of the key-state array the host gives

// A request from the scenario block, done once in the first step at or after
// `time`: create or delete the vessel `name`, set animation `anim` to `state`,
// or raise the signal numbered `anim` (as a user's Ctrl-C would arrive).
struct TimedRequest {
    enum class Kind { Create, Delete, Animate, Raise };
    double time;
    Kind kind;
    char name[64];
    UINT anim;
    double state;
    bool done;
};

}  // namespace

class HostTestVessel final : public VESSEL2 {
public:
    HostTestVessel(OBJHANDLE hVessel, int fmodel) : VESSEL2(hVessel, fmodel) { Note("ovcInit"); }
    ~HostTestVessel() { Note("ovcExit"); }

    void clbkSetClassCaps(FILEHANDLE) override {
        Note("clbkSetClassCaps");
        SetEmptyMass(kEmptyMass);
        SetSize(2.0);
        SetPMI(kPmi);
        for (const auto& dock : kDocks) CreateDock(dock[0], dock[1], dock[2]);
        PROPELLANT_HANDLE tank = CreatePropellantResource(kTankMass);
        THRUSTER_HANDLE main = CreateThruster(kMainPos, kMainDir, kMainThrust, tank, kMainIsp);
        CreateThrusterGroup(&main, 1, THGROUP_MAIN);
        if (std::strncmp(GetName(), kEarlyName, std::strlen(kEarlyName)) == 0) {
            AddEarlyComponents();
        }
        AddMesh(kMesh);
    }

    void clbkLoadStateEx(FILEHANDLE scn, void* status) override {
        Note("clbkLoadStateEx");
        char* line = nullptr;
        while (oapiReadScenario_nextline(scn, line)) {
            if (!ReadOwnLine(line)) ParseScenarioLineEx(line, status);
        }
    }

    // The host's lines, then one line of each kind a module writes.
    void clbkSaveState(FILEHANDLE scn) override {
        SaveDefaultState(scn);
        char floatKey[] = "SAVED_F", intKey[] = "SAVED_I", stringKey[] = "SAVED_S", text[] = "a b";
        oapiWriteScenario_float(scn, floatKey, savedFloat_);
        oapiWriteScenario_int(scn, intKey, -7);
        oapiWriteScenario_string(scn, stringKey, text);
    }

    void clbkPostCreation() override { Note("clbkPostCreation"); }
    void clbkVisualCreated(VISHANDLE, int refcount) override {
        char text[48];
        std::snprintf(text, sizeof text, "clbkVisualCreated %d", refcount);
        Note(text);
    }
    void clbkVisualDestroyed(VISHANDLE, int) override {
        Note("clbkVisualDestroyed");
        if (endCreate_.empty()) return;
        VESSELSTATUS status;
        GetStatus(status);
        Note(oapiCreateVessel(endCreate_.c_str(), GetClassName(), status) != nullptr
                 ? "created at the end"
                 : "not created at the end");
    }
    void clbkFocusChanged(bool getfocus, OBJHANDLE, OBJHANDLE) override {
        Note(getfocus ? "clbkFocusChanged gained" : "clbkFocusChanged lost");
    }
    void clbkPreStep(double, double, double) override { Note("clbkPreStep"); }
    void clbkDockEvent(int dock, OBJHANDLE mate) override {
        char text[64];
        std::snprintf(text, sizeof text, "clbkDockEvent %d %s", dock,
                      mate != nullptr ? "mate" : "free");
        Note(text);
    }

    void clbkPostStep(double simt, double, double) override {
        Note("clbkPostStep");
        for (TimedRequest& request : requests_) {
            if (request.done || simt < request.time) continue;
            request.done = true;
            if (request.kind == TimedRequest::Kind::Animate) {
                SetAnimation(request.anim, request.state);
                continue;
            }
            if (request.kind == TimedRequest::Kind::Raise) {
                std::raise(static_cast<int>(request.anim));
                continue;
            }
            if (request.kind == TimedRequest::Kind::Create) {
                VESSELSTATUS status;
                GetStatus(status);
                oapiCreateVessel(request.name, GetClassName(), status);
            } else {
                oapiDeleteVessel(oapiGetVesselByName(request.name));
            }
            char text[96];
            std::snprintf(text, sizeof text, "count %u",
                          static_cast<unsigned>(oapiGetVesselCount()));
            Note(text);
        }
    }

    // Consumes every key but 0x01 (Escape). The result tells what the
    // key-state array held: 1, plus 2 key, 4 lshift, 8 rshift, 16 lctrl, 32 rctrl.
    // A key code past the array's 256 bytes has no byte of its own.
    int clbkConsumeBufferedKey(DWORD key, bool, char* keystate) override {
        if (key == 0x01) return 0;
        int result = 1;
        const DWORD probes[] = {key, OAPI_KEY_LSHIFT, OAPI_KEY_RSHIFT, OAPI_KEY_LCONTROL,
                                OAPI_KEY_RCONTROL};
        for (int i = 0; i < 5; ++i) {
            if (probes[i] < kKeyStateSize && KEYDOWN(keystate, probes[i])) result |= 2 << i;
        }
        return result;
    }

private:
    void Note(const char* event) const {
        if (quiet_) return;
        if (FILE* file = std::fopen(kEventFile, "ab")) {
            std::fprintf(file, "%s %s\n", GetName(), event);
            std::fclose(file);
        }
    }

    // ANIMATION s | MESH m (the mesh of the components that follow; 0 until then) |
    // ROTATE anim s0 s1 parent rx ry rz ax ay az degrees groups... |
    // TRANSLATE anim s0 s1 parent sx sy sz groups... | SETANIM anim state |
    // SETANIM_AT t anim state | RAISE_AT t signal |
    // CREATE_AT t NAME | DELETE_AT t NAME (NAME: the rest of the line, blanks
    // included) | QUIET (no more events noted) | SAVE_FLOAT x (what SAVED_F
    // saves, 0.1 without it) | SAVED_... (its own saved lines).
    // `parent` counts the block's components from 0; -1 is none.
    bool ReadOwnLine(const char* line) {
        double a = 0, b = 0, c = 0;
        int anim = 0, parent = -1, used = 0;
        char name[64] = {};
        if (std::strncmp(line, "SAVED_", 6) == 0) return true;
        if (std::strcmp(line, "QUIET") == 0) {
            quiet_ = true;
            return true;
        }
        if (std::sscanf(line, "MESH %u", &componentMesh_) == 1) return true;
        if (std::sscanf(line, "ANIMATION %lf", &a) == 1) {
            CreateAnimation(a);
        } else if (std::sscanf(line, "SETANIM %d %lf", &anim, &a) == 2) {
            SetAnimation(static_cast<UINT>(anim), a);
        } else if (std::sscanf(line, "SETANIM_AT %lf %d %lf", &a, &anim, &b) == 3) {
            requests_.push_back(TimedRequest{
                a, TimedRequest::Kind::Animate, {}, static_cast<UINT>(anim), b, false});
        } else if (std::sscanf(line, "SAVE_FLOAT %lf", &a) == 1) {
            savedFloat_ = a;
        } else if (std::sscanf(line, "RAISE_AT %lf %d", &a, &anim) == 2) {
            requests_.push_back(
                TimedRequest{a, TimedRequest::Kind::Raise, {}, static_cast<UINT>(anim), 0, false});
        } else if (std::sscanf(line, "CREATE_AT_END %63[^\n]", name) == 1) {
            endCreate_ = name;
        } else if (std::sscanf(line, "CREATE_AT %lf %63[^\n]", &a, name) == 2) {
            AddRequest(a, name, TimedRequest::Kind::Create);
        } else if (std::sscanf(line, "DELETE_AT %lf %63[^\n]", &a, name) == 2) {
            AddRequest(a, name, TimedRequest::Kind::Delete);
        } else if (std::strncmp(line, "ROTATE", 6) == 0) {
            double v[9];
            if (std::sscanf(line, "ROTATE %d %lf %lf %d %lf %lf %lf %lf %lf %lf %lf%n", &anim, &a,
                            &b, &parent, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &c,
                            &used) < 11) {
                return true;
            }
            groups_.push_back(ReadGroups(line + used));
            auto& g = groups_.back();
            rotations_.emplace_back(componentMesh_, g.data(), static_cast<UINT>(g.size()),
                                    _V(v[0], v[1], v[2]), _V(v[3], v[4], v[5]),
                                    static_cast<float>(c * RAD));
            AddComponent(anim, a, b, parent, &rotations_.back());
        } else if (std::strncmp(line, "TRANSLATE", 9) == 0) {
            double v[3];
            if (std::sscanf(line, "TRANSLATE %d %lf %lf %d %lf %lf %lf%n", &anim, &a, &b, &parent,
                            &v[0], &v[1], &v[2], &used) < 7) {
                return true;
            }
            groups_.push_back(ReadGroups(line + used));
            auto& g = groups_.back();
            translations_.emplace_back(componentMesh_, g.data(), static_cast<UINT>(g.size()),
                                       _V(v[0], v[1], v[2]));
            AddComponent(anim, a, b, parent, &translations_.back());
        } else {
            return false;
        }
        return true;
    }

    static std::vector<UINT> ReadGroups(const char* text) {
        std::vector<UINT> groups;
        unsigned group = 0;
        int used = 0;
        while (std::sscanf(text, "%u%n", &group, &used) == 1) {
            groups.push_back(group);
            text += used;
        }
        return groups;
    }

    // One rotation a row of kEarlyComponents, all on a new animation.
    void AddEarlyComponents() {
        const UINT anim = CreateAnimation(0);
        for (EarlyComponent& early : kEarlyComponents) {
            rotations_.emplace_back(early.mesh, &early.group, 1, _V(0, 0, 0), _V(0, 0, 1),
                                    static_cast<float>(90 * RAD));
            AddComponent(static_cast<int>(anim), 0, 1, -1, &rotations_.back());
        }
    }

    void AddComponent(int anim, double s0, double s1, int parent, MGROUP_TRANSFORM* transform) {
        ANIMATIONCOMPONENT_HANDLE parentHandle =
            parent >= 0 && static_cast<size_t>(parent) < components_.size()
                ? components_[static_cast<size_t>(parent)]
                : nullptr;
        components_.push_back(
            AddAnimationComponent(static_cast<UINT>(anim), s0, s1, transform, parentHandle));
    }

    void AddRequest(double time, const char* name, TimedRequest::Kind kind) {
        TimedRequest request{time, kind, {}, 0, 0, false};
        std::snprintf(request.name, sizeof request.name, "%s", name);
        requests_.push_back(request);
    }

    std::deque<std::vector<UINT>> groups_;
    // Each kind in its own container: the transforms have no virtual
    // destructor, and a deque keeps their addresses as it grows.
    std::deque<MGROUP_ROTATE> rotations_;
    std::deque<MGROUP_TRANSLATE> translations_;
    std::vector<ANIMATIONCOMPONENT_HANDLE> components_;
    std::vector<TimedRequest> requests_;
    UINT componentMesh_ = 0;
    bool quiet_ = false;
    double savedFloat_ = 0.1;
    std::string endCreate_;  // the vessel to create as the run ends
};

KYR2_VESSEL_MODULE(HostTestVessel)
KYR2_EMPTY_MODULE_HOOKS()
