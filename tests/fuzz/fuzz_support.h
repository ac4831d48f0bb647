// What the fuzz targets share: the installation folder they run in, the
// input as text, and the round trip whose two saves must agree.
#pragma once

#include <kyr2host/simulation.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace kyr2fuzz {

// Makes the process ready to run the host: its plug-ins are loaded once and
// kept, so that coverage of them survives each run's unloading.
void Prepare();

std::string Text(const uint8_t* data, size_t size);

// Loads `text` (standing for the file `name`) into a fresh simulation, runs
// `steps` steps and returns its save; false when the text does not load or a
// step leaves a state that no scenario holds.
bool LoadAndSave(const std::string& text, const std::string& name, int steps, std::string& saved);

// A finding: prints what went wrong and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Finding(const std::string& what);

// The save of `text` after `steps` steps must load, and save again as the same text.
void CheckRoundTrip(const std::string& text, const std::string& name, int steps);

// The staged installation folder.
const char* Root();

}  // namespace kyr2fuzz
