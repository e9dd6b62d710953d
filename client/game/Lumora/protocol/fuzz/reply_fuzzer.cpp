// libFuzzer target over the game's reply path; see scripts/fuzz.sh.
#include "reply_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    replyFuzzOne(data, size);
    return 0;
}
