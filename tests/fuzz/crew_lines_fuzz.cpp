// Crew lines: each line of the input is the value of an UMMUCREW line of an
// airlock module; its save must load and save again as the same text.
#include <sstream>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kyr2fuzz::Prepare();
    std::istringstream input(kyr2fuzz::Text(data, size));
    std::string block, line;
    while (std::getline(input, line)) block += "  UMMUCREW " + line + "\n";
    kyr2fuzz::CheckRoundTrip(
        "BEGIN_SHIPS\nS:Sulm\n  RPOS 6771000 0 0\n" + block + "END\nEND_SHIPS\n", "crew.scn", 1);
    return 0;
}
