// libFuzzer target over the studio project reader.
#include "StudioRead.h"
#include "studio_fuzz_entry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tessel::StudioRead::setBudgetScale(kStudioFuzzBudgetFloor, kStudioFuzzBudgetPerSourceByte);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    studioFuzzOne(data, size);
    return 0;
}
