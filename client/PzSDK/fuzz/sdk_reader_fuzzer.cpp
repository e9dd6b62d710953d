// libFuzzer target over the SDK's readers; see scripts/fuzz.sh.
#include "sdk_reader_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sdkReaderFuzzOne(data, size);
    return 0;
}
