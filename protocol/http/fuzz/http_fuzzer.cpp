// libFuzzer target over the HTTP reply and progress file decoders.
#include "http_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    httpFuzzOne(data, size);
    return 0;
}
