// Reading and writing the modules' own lines of a scenario block.
#pragma once

#include <Orbitersdk.h>

#include "deployable_mechanism.h"
#include "sdk_spelling.h"

namespace kyr2 {

// When the line's first characters equal `key` without regard to case (over the
// key's length only), the rest of the line just after the key; else null.
const char* MatchKey(const char* line, const char* key);

// A mechanism's value: status and progress as "%d %0.4f"; a progress beyond
// 1e70 either way is written as 1e70, which still fits a scenario line.
void WriteMechanismLine(FILEHANDLE scn, const char* key, MechStatus status, double progress);

// Parses "%d%lf" into status and progress; a field that does not parse (or a
// progress that is not finite, or beyond 1e70 either way) keeps its value; a
// status beyond 32 bits is held at its nearest end.
void ParseMechanismValue(const char* text, MechStatus& status, double& progress);

// Reads the number the text begins with, as "%lf" does (correctly rounded
// everywhere), into value; when it does not parse, or is not finite, value
// keeps its value.
void ParseDoubleValue(const char* text, double& value);

}  // namespace kyr2
