// The vessel programming interface that plug-ins are written against.
//
// This is the headless host's own rendition of the simulator's interface: the
// types, the VESSEL/VESSEL2 classes and the oapi functions that the station
// modules use, with the signatures a plug-in author of this simulator expects.
// Plug-in sources include this header only; everything test-only lives in
// <kyr2host/test_view.h>.
//
// The simulator has two SDKs that spell a few things differently. By default
// this header serves the host and its tests. Two stricter shapes hold plug-in
// sources to what the real SDKs declare (the project's SDK-shape checks
// compile every plug-in source in both):
//   KYR2_SDK_SHAPE_WINDOWS  the Windows SDK: built with a Windows compiler,
//                           the Windows type names come from <windows.h>;
//                           char* texts for the scenario writers, the look-ups
//                           by name and the exhaust texture's registration.
//   KYR2_SDK_SHAPE_LINUX    the Linux port: no DWORD, WORD or HINSTANCE, UINT
//                           a macro, int keys, const char* texts for those,
//                           no HDC overload of clbkDrawHUD.
// Neither declares Date2Int or GetClassNameA (the latter is only what the
// Windows headers' macro makes of GetClassName).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(KYR2_SDK_SHAPE_WINDOWS) && defined(KYR2_SDK_SHAPE_LINUX)
#error "choose one SDK shape"
#endif
#if defined(KYR2_SDK_SHAPE_WINDOWS) || defined(KYR2_SDK_SHAPE_LINUX)
#define KYR2_SDK_SHAPE_STRICT
#endif

// On Windows the host's functions live in a DLL: imported by a plug-in,
// exported by the host library itself, whose build defines KYR2HOST_BUILD.
#if defined(_WIN32)
#define DLLCLBK extern "C" __declspec(dllexport)
#if defined(KYR2HOST_BUILD)
#define OAPIFUNC __declspec(dllexport)
#else
#define OAPIFUNC __declspec(dllimport)
#endif
#else
#define DLLCLBK extern "C" __attribute__((visibility("default")))
#define OAPIFUNC __attribute__((visibility("default")))
#endif

// ---------------------------------------------------------------------------
// Basic types and handles

// Texts the real SDKs spell apart, char* on Windows and const char* in the
// Linux port: KYR2_SDK_TEXT those of the scenario writers, KYR2_SDK_NAME the
// names of the look-ups and of the exhaust texture. The host's own shape
// takes the first as Windows does and the names as const char*.
#if defined(KYR2_SDK_SHAPE_WINDOWS)
#include <windows.h>
#define KYR2_SDK_DWORD DWORD
#define KYR2_SDK_WORD WORD
#define KYR2_SDK_KEY DWORD
#define KYR2_SDK_TEXT char*
#define KYR2_SDK_NAME char*
#elif defined(KYR2_SDK_SHAPE_LINUX)
#define UINT unsigned int
#define KYR2_SDK_DWORD unsigned int
#define KYR2_SDK_WORD unsigned short
#define KYR2_SDK_KEY int
#define KYR2_SDK_TEXT const char*
#define KYR2_SDK_NAME const char*
#else
typedef unsigned int UINT;
typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef void* HINSTANCE;  // a loaded module
typedef void* HDC;
#define KYR2_SDK_DWORD DWORD
#define KYR2_SDK_WORD WORD
#define KYR2_SDK_KEY DWORD
#define KYR2_SDK_TEXT char*
#define KYR2_SDK_NAME const char*
#endif

typedef void* OBJHANDLE;   // any object: vessel or celestial body
typedef void* VISHANDLE;   // a vessel's visual
typedef void* MESHHANDLE;  // a mesh loaded by the host
typedef void* DOCKHANDLE;  // a docking port
typedef void* THRUSTER_HANDLE;
typedef void* THGROUP_HANDLE;
typedef void* PROPELLANT_HANDLE;
typedef void* ATTACHMENTHANDLE;
typedef void* SURFHANDLE;  // a texture
typedef void* FILEHANDLE;  // a scenario or configuration file being read or written
typedef void* ANIMATIONCOMPONENT_HANDLE;

struct VECTOR3 {
    double x, y, z;
};

inline VECTOR3 _V(double x, double y, double z) {
    return VECTOR3{x, y, z};
}
inline VECTOR3 operator+(const VECTOR3& a, const VECTOR3& b) {
    return VECTOR3{a.x + b.x, a.y + b.y, a.z + b.z};
}
inline VECTOR3 operator-(const VECTOR3& a, const VECTOR3& b) {
    return VECTOR3{a.x - b.x, a.y - b.y, a.z - b.z};
}
inline VECTOR3 operator*(const VECTOR3& a, double f) {
    return VECTOR3{a.x * f, a.y * f, a.z * f};
}
inline VECTOR3 operator/(const VECTOR3& a, double f) {
    return VECTOR3{a.x / f, a.y / f, a.z / f};
}
inline double dotp(const VECTOR3& a, const VECTOR3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline VECTOR3 crossp(const VECTOR3& a, const VECTOR3& b) {
    return VECTOR3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(const VECTOR3& a) {
    return std::sqrt(dotp(a, a));
}

// A 3x3 matrix, row by row.
struct MATRIX3 {
    double m11, m12, m13;
    double m21, m22, m23;
    double m31, m32, m33;
};

inline MATRIX3 _M(double m11, double m12, double m13, double m21, double m22, double m23,
                  double m31, double m32, double m33) {
    return MATRIX3{m11, m12, m13, m21, m22, m23, m31, m32, m33};
}
inline MATRIX3 identity() {
    return MATRIX3{1, 0, 0, 0, 1, 0, 0, 0, 1};
}
inline MATRIX3 mul(const MATRIX3& a, const MATRIX3& b) {
    return MATRIX3{a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31,
                   a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32,
                   a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33,
                   a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31,
                   a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32,
                   a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33,
                   a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31,
                   a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32,
                   a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33};
}
inline VECTOR3 mul(const MATRIX3& a, const VECTOR3& b) {
    return VECTOR3{a.m11 * b.x + a.m12 * b.y + a.m13 * b.z, a.m21 * b.x + a.m22 * b.y + a.m23 * b.z,
                   a.m31 * b.x + a.m32 * b.y + a.m33 * b.z};
}
// Transpose times vector: the inverse rotation.
inline VECTOR3 tmul(const MATRIX3& a, const VECTOR3& b) {
    return VECTOR3{a.m11 * b.x + a.m21 * b.y + a.m31 * b.z, a.m12 * b.x + a.m22 * b.y + a.m32 * b.z,
                   a.m13 * b.x + a.m23 * b.y + a.m33 * b.z};
}

const double PI = 3.14159265358979323846;
const double RAD = PI / 180.0;  // degrees to radians
const double DEG = 180.0 / PI;  // radians to degrees

// ---------------------------------------------------------------------------
// Vessel state record, as handed to oapiCreateVessel and filled by GetStatus.

struct VESSELSTATUS {
    VECTOR3 rpos;     // position relative to rbody, global frame (m)
    VECTOR3 rvel;     // velocity relative to rbody, global frame (m/s)
    VECTOR3 vrot;     // angular velocity, vessel frame (rad/s)
    VECTOR3 arot;     // orientation: Euler angles against the global frame (rad)
    double fuel;      // propellant level of the default tank, 0..1
    double eng_main;  // main/retro engine level, -1..1
    double eng_hovr;  // hover engine level, 0..1
    OBJHANDLE rbody;  // reference body
    OBJHANDLE base;   // landed at this base, or 0
    int port;         // landing pad, when landed
    int status;       // 0 free flight, 1 landed
    VECTOR3 vdata[10];
    double fdata[10];
    KYR2_SDK_DWORD flag[10];
};

// ---------------------------------------------------------------------------
// Animation transforms. The module owns them; the host keeps pointers to them.

// As in the simulator, they have virtual functions but no virtual destructor:
// a module deletes a transform through its own, final type.

class MGROUP_TRANSFORM {
public:
    enum TYPE { NULLTRANSFORM, ROTATE, TRANSLATE, SCALE };
    MGROUP_TRANSFORM() : mesh(0), grp(nullptr), ngrp(0) {}
    MGROUP_TRANSFORM(UINT mesh_, UINT* grp_, UINT ngrp_) : mesh(mesh_), grp(grp_), ngrp(ngrp_) {}
    virtual TYPE Type() const { return NULLTRANSFORM; }
    UINT mesh;  // mesh index, as AddMesh returned it
    UINT* grp;  // group indices in that mesh (may be null when ngrp is 0)
    UINT ngrp;
};

class MGROUP_ROTATE : public MGROUP_TRANSFORM {
public:
    // A rotation by angle (radians) about the axis through ref. With the host's
    // convention a positive angle about +z turns +x towards +y.
    MGROUP_ROTATE(UINT mesh_, UINT* grp_, UINT ngrp_, const VECTOR3& ref_, const VECTOR3& axis_,
                  float angle_)
        : MGROUP_TRANSFORM(mesh_, grp_, ngrp_), ref(ref_), axis(axis_), angle(angle_) {}
    TYPE Type() const override { return ROTATE; }
    VECTOR3 ref;
    VECTOR3 axis;
    float angle;
};

class MGROUP_TRANSLATE : public MGROUP_TRANSFORM {
public:
    MGROUP_TRANSLATE(UINT mesh_, UINT* grp_, UINT ngrp_, const VECTOR3& shift_)
        : MGROUP_TRANSFORM(mesh_, grp_, ngrp_), shift(shift_) {}
    TYPE Type() const override { return TRANSLATE; }
    VECTOR3 shift;
};

// ---------------------------------------------------------------------------
// Thruster group types

enum THGROUP_TYPE {
    THGROUP_MAIN = 0,
    THGROUP_RETRO = 1,
    THGROUP_HOVER = 2,
    THGROUP_ATT_PITCHUP = 3,
    THGROUP_ATT_PITCHDOWN = 4,
    THGROUP_ATT_YAWLEFT = 5,
    THGROUP_ATT_YAWRIGHT = 6,
    THGROUP_ATT_BANKLEFT = 7,
    THGROUP_ATT_BANKRIGHT = 8,
    THGROUP_ATT_RIGHT = 9,
    THGROUP_ATT_LEFT = 10,
    THGROUP_ATT_UP = 11,
    THGROUP_ATT_DOWN = 12,
    THGROUP_ATT_FORWARD = 13,
    THGROUP_ATT_BACK = 14,
    THGROUP_USER = 0x40
};

// Mesh visibility modes for SetMeshVisibilityMode
#define MESHVIS_NEVER 0x00
#define MESHVIS_EXTERNAL 0x01
#define MESHVIS_COCKPIT 0x02
#define MESHVIS_ALWAYS (MESHVIS_EXTERNAL | MESHVIS_COCKPIT)

#if defined(KYR2_SDK_SHAPE_LINUX)
namespace oapi {
class Sketchpad;  // the drawing surface of a HUD
}
#endif

struct HUDPAINTSPEC {
    int W, H, CX, CY;
    double Scale;
    int Markersize;
};

// ---------------------------------------------------------------------------
// Keyboard: DirectInput scan codes and the key-state array test

#define OAPI_KEY_1 0x02
#define OAPI_KEY_2 0x03
#define OAPI_KEY_E 0x12
#define OAPI_KEY_D 0x20
#define OAPI_KEY_G 0x22
#define OAPI_KEY_K 0x25
#define OAPI_KEY_LSHIFT 0x2A
#define OAPI_KEY_RSHIFT 0x36
#define OAPI_KEY_LCONTROL 0x1D
#define OAPI_KEY_RCONTROL 0x9D

// The key-state array holds 256 bytes, one per scan code; a held key has bit 0x80 set.
#define KEYDOWN(buf, key) (((buf)[key] & 0x80) != 0)

// ---------------------------------------------------------------------------
// VESSEL: the host's operations on one vessel. No virtual operations.

class OAPIFUNC VESSEL {
public:
    VESSEL(OBJHANDLE hVessel, int fmodel = 1);
    ~VESSEL();

    // 0 for a plain VESSEL; 1 when the object is a VESSEL2 (callbacks present).
    int Version() const;
    OBJHANDLE GetHandle() const;
    const char* GetName() const;
    char* GetClassName() const;
    int GetFlightModel() const;

    // Class definition
    void SetSize(double size) const;
    double GetSize() const;
    void SetEmptyMass(double m) const;
    double GetEmptyMass() const;
    double GetMass() const;  // empty mass plus all propellant
    void SetCameraOffset(const VECTOR3& co) const;
    void SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3) const;
    void SetRotDrag(const VECTOR3& rd) const;
    void SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) const;
    void SetCrossSections(const VECTOR3& cs) const;
    void SetPMI(const VECTOR3& pmi) const;
    void GetPMI(VECTOR3& pmi) const;
    void EnableTransponder(bool enable) const;
    bool InitNavRadios(KYR2_SDK_DWORD nnav) const;

    // Meshes
    UINT AddMesh(MESHHANDLE hMesh, const VECTOR3* ofs = nullptr) const;
    UINT AddMesh(const char* meshname, const VECTOR3* ofs = nullptr) const;
    void SetMeshVisibilityMode(UINT idx, KYR2_SDK_WORD mode) const;
    UINT GetMeshCount() const;

    // Docking ports
    DOCKHANDLE CreateDock(const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot) const;
    UINT DockCount() const;
    DOCKHANDLE GetDockHandle(UINT n) const;
    OBJHANDLE GetDockStatus(DOCKHANDLE hDock) const;
    void GetDockParams(DOCKHANDLE hDock, VECTOR3& pos, VECTOR3& dir, VECTOR3& rot) const;
    // Docks port `port` of this vessel to port `targetPort` of `target`, moving this
    // vessel so that the ports meet. 1 on success, 0 when either port is taken.
    int Dock(OBJHANDLE target, UINT port, UINT targetPort, UINT mode = 1) const;
    bool Undock(UINT port) const;

    // Animations
    UINT CreateAnimation(double initial_state) const;
    ANIMATIONCOMPONENT_HANDLE AddAnimationComponent(
        UINT anim, double state0, double state1, MGROUP_TRANSFORM* trans,
        ANIMATIONCOMPONENT_HANDLE parent = nullptr) const;
    bool SetAnimation(UINT anim, double state) const;
    double GetAnimation(UINT anim) const;

    // Scenario
    void SaveDefaultState(FILEHANDLE scn) const;
    void ParseScenarioLineEx(char* line, void* status) const;

    // Position and orientation
    void GetGlobalPos(VECTOR3& pos) const;
    void GetGlobalVel(VECTOR3& vel) const;
    void Global2Local(const VECTOR3& glob, VECTOR3& loc) const;
    void Local2Global(const VECTOR3& loc, VECTOR3& glob) const;
    void GlobalRot(const VECTOR3& rloc, VECTOR3& rglob) const;
    void Local2Rel(const VECTOR3& loc, VECTOR3& rel) const;
    void GetRotationMatrix(MATRIX3& R) const;
    void SetRotationMatrix(const MATRIX3& R) const;
    void GetStatus(VESSELSTATUS& status) const;
    void GetAngularVel(VECTOR3& avel) const;
    void SetAngularVel(const VECTOR3& avel) const;
    OBJHANDLE GetGravityRef() const;
    bool GetHorizonAirspeedVector(VECTOR3& v) const;
    bool GroundContact() const;

    // Propulsion
    PROPELLANT_HANDLE CreatePropellantResource(double maxmass, double mass = -1.0,
                                               double efficiency = 1.0) const;
    UINT GetPropellantCount() const;
    PROPELLANT_HANDLE GetPropellantHandleByIndex(UINT idx) const;
    double GetPropellantMass(PROPELLANT_HANDLE ph) const;
    double GetPropellantMaxMass(PROPELLANT_HANDLE ph) const;
    void SetPropellantMass(PROPELLANT_HANDLE ph, double mass) const;
    THRUSTER_HANDLE CreateThruster(const VECTOR3& pos, const VECTOR3& dir, double maxth0,
                                   PROPELLANT_HANDLE hp = nullptr, double isp0 = 0.0,
                                   double isp_ref = 0.0, double p_ref = 101400.0) const;
    UINT GetThrusterCount() const;
    void SetThrusterLevel(THRUSTER_HANDLE th, double level) const;
    double GetThrusterLevel(THRUSTER_HANDLE th) const;
    THGROUP_HANDLE CreateThrusterGroup(THRUSTER_HANDLE* th, int nth, THGROUP_TYPE thgt) const;
    THGROUP_HANDLE GetThrusterGroupHandle(THGROUP_TYPE thgt) const;
    void SetThrusterGroupLevel(THGROUP_TYPE thgt, double level) const;
    void SetThrusterGroupLevel(THGROUP_HANDLE thg, double level) const;
    double GetThrusterGroupLevel(THGROUP_TYPE thgt) const;
    UINT AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, const VECTOR3& pos,
                    const VECTOR3& dir, SURFHANDLE tex = nullptr) const;

    // Attachment points
    ATTACHMENTHANDLE CreateAttachment(bool toparent, const VECTOR3& pos, const VECTOR3& dir,
                                      const VECTOR3& rot, const char* id, bool loose = false) const;
    KYR2_SDK_DWORD AttachmentCount(bool toparent) const;
    ATTACHMENTHANDLE GetAttachmentHandle(bool toparent, KYR2_SDK_DWORD i) const;
    const char* GetAttachmentId(ATTACHMENTHANDLE attachment) const;
    void GetAttachmentParams(ATTACHMENTHANDLE attachment, VECTOR3& pos, VECTOR3& dir,
                             VECTOR3& rot) const;
    void SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3& pos, const VECTOR3& dir,
                             const VECTOR3& rot) const;

protected:
    void* vessel_;  // the host's record of this vessel
    int version_;   // set by the derived interface classes
};

// ---------------------------------------------------------------------------
// VESSEL2: the callbacks a module overrides. Slot order is fixed; no virtual
// destructor (module classes are final and deleted through their own type).

class OAPIFUNC VESSEL2 : public VESSEL {
public:
    VESSEL2(OBJHANDLE hVessel, int fmodel = 1);

    virtual void clbkSetClassCaps(FILEHANDLE cfg);
    virtual void clbkSaveState(FILEHANDLE scn);
    virtual void clbkLoadStateEx(FILEHANDLE scn, void* status);
    virtual void clbkSetStateEx(const void* status);
    virtual void clbkPostCreation();
    virtual void clbkFocusChanged(bool getfocus, OBJHANDLE hNewVessel, OBJHANDLE hOldVessel);
    virtual void clbkPreStep(double simt, double simdt, double mjd);
    virtual void clbkPostStep(double simt, double simdt, double mjd);
    virtual bool clbkPlaybackEvent(double simt, double event_t, const char* event_type,
                                   const char* event);
    virtual void clbkVisualCreated(VISHANDLE vis, int refcount);
    virtual void clbkVisualDestroyed(VISHANDLE vis, int refcount);
#if defined(KYR2_SDK_SHAPE_LINUX)
    virtual void clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp);
#else
    virtual void clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hDC);
#endif
    virtual void clbkRCSMode(int mode);
    virtual void clbkADCtrlMode(KYR2_SDK_KEY mode);
    virtual void clbkHUDMode(int mode);
    virtual void clbkMFDMode(int mfd, int mode);
    virtual void clbkNavMode(int mode, bool active);
    virtual void clbkDockEvent(int dock, OBJHANDLE mate);
    virtual void clbkAnimate(double simt);
    virtual int clbkConsumeDirectKey(char* keystate);
    virtual int clbkConsumeBufferedKey(KYR2_SDK_KEY key, bool down, char* keystate);
    virtual bool clbkLoadGenericCockpit();
    virtual bool clbkLoadPanel(int id);
    virtual bool clbkPanelMouseEvent(int id, int event, int mx, int my);
    virtual bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf);
    virtual bool clbkLoadVC(int id);
    virtual bool clbkVCMouseEvent(int id, int event, VECTOR3& p);
    virtual bool clbkVCRedrawEvent(int id, int event, SURFHANDLE surf);
};

// ---------------------------------------------------------------------------
// oapi functions

// Objects and vessels
OAPIFUNC OBJHANDLE oapiGetObjectByName(KYR2_SDK_NAME name);
OAPIFUNC void oapiGetObjectName(OBJHANDLE hObj, char* name, int n);
OAPIFUNC void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos);
OAPIFUNC void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3* vel);
OAPIFUNC VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel);
OAPIFUNC KYR2_SDK_DWORD oapiGetVesselCount();
OAPIFUNC OBJHANDLE oapiGetVesselByIndex(int index);
OAPIFUNC OBJHANDLE oapiGetVesselByName(KYR2_SDK_NAME name);
OAPIFUNC OBJHANDLE oapiCreateVessel(const char* name, const char* classname,
                                    const VESSELSTATUS& status);
OAPIFUNC bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE hAlternativeCameraTarget = nullptr);
OAPIFUNC OBJHANDLE oapiGetFocusObject();
OAPIFUNC OBJHANDLE oapiSetFocusObject(OBJHANDLE hVessel);
OAPIFUNC double oapiGetEmptyMass(OBJHANDLE hVessel);
OAPIFUNC void oapiSetEmptyMass(OBJHANDLE hVessel, double mass);

// Resources
OAPIFUNC MESHHANDLE oapiLoadMeshGlobal(const char* fname);
OAPIFUNC SURFHANDLE oapiRegisterExhaustTexture(KYR2_SDK_NAME name);

// Scenario files
OAPIFUNC bool oapiReadScenario_nextline(FILEHANDLE scn, char*& line);
OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, KYR2_SDK_TEXT item, KYR2_SDK_TEXT string);
OAPIFUNC void oapiWriteScenario_int(FILEHANDLE scn, KYR2_SDK_TEXT item, int i);
OAPIFUNC void oapiWriteScenario_float(FILEHANDLE scn, KYR2_SDK_TEXT item, double d);

// Simulation
OAPIFUNC double oapiGetSimTime();
OAPIFUNC double oapiGetSimStep();
OAPIFUNC double oapiGetSimMJD();
OAPIFUNC double oapiRand();        // uniform in [0, 1]
OAPIFUNC char* oapiDebugString();  // the host's one-line display; 256 bytes

#if !defined(KYR2_SDK_SHAPE_STRICT)
// Module load glue: the host's side of what the SDK's static library does in
// every plug-in.
OAPIFUNC void InitLib(HINSTANCE hModule);
// The host's date code of a compiler date text such as "Apr 25 2006"
// (yymmdd as a decimal number); 0 for a text that is not such a date.
OAPIFUNC int Date2Int(const char* date);
#endif
