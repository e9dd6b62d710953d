// libFuzzer target over the studio project reader.
#include "studio_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    studioFuzzOne(data, size);
    return 0;
}
