// A scenario file, of any module class: loaded, stepped, saved; the save
// must load and save again as the same text.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kyr2fuzz::Prepare();
    kyr2fuzz::CheckRoundTrip(kyr2fuzz::Text(data, size), "fuzz.scn", 3);
    return 0;
}
