// A station of one table probe vessel "T" over a private installation folder
// that holds the probe's plug-in, class file and four-group stand-in mesh.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "station_vessel.h"

namespace kyr2test {

// The probe loaded with the module lines `lines`.
std::unique_ptr<Station> StartTableProbe(const std::vector<std::string>& lines = {});

}  // namespace kyr2test
