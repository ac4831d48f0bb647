// The station modules as their benchmarks run them: each class with its own
// scenario lines, its mechanisms open and its Sun-following parts away from
// home.
#pragma once

namespace kyr2bench {

struct ModuleClass {
    const char* className;
    const char* lines;  // the module's own scenario lines
};

inline constexpr ModuleClass kModuleClasses[] = {
    {"Kyr2_93/Dravek", "  DEPLOY 1 1.0000\n  AERIAL 1 1.0000\n  SPROTATE 0.3\n"},
    {"Kyr2_93/TAV-L3", "  DEPLOY 1 1.0000\n  DOCKROTATE 0.2\n"},
    {"Kyr2_93/TAV-R1", "  DEPLOY 1 1.0000\n  RADROTATE 0.2\n"},
    {"Kyr2_93/KVRU", "  DEPLOY 1 1.0000\n  SPROTATE_1 0.3\n  SPROTATE_2 0.1\n"},
    {"Sulm", "  UMMUCREW Ast-Test_Pilot-30-70-80\n"},
};

}  // namespace kyr2bench
