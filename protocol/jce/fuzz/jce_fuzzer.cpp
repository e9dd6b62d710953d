// libFuzzer target over the JCE decoders; see scripts/fuzz.sh.
#include "jce_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    jceFuzzOne(data, size);
    return 0;
}
