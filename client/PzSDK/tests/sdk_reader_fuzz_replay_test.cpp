// Replays the SDK reader fuzz entry over deterministic mutations of valid
// inputs, so the sanitizer build checks every reader of outside text (the store,
// the defaults, the "Config" list, the token replies, the JSON replies and the
// QQ address, the payment profile) against hostile text on every run.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "jce_fuzz_replay.h"
#include "sdk_reader_fuzz_entry.h"

namespace {

void run(const std::string& s) {
    sdkReaderFuzzOne(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

TEST(SdkReaderFuzzReplay, PrefixesAndMutationsOfEverySeed) {
    const std::vector<std::string> seeds = sdkReaderFuzzSeeds();
    bool kinds[256] = {false};
    for (const std::string& seed : seeds) {
        ASSERT_GT(seed.size(), 1u);
        kinds[static_cast<uint8_t>(seed[0])] = true;
    }
    for (uint8_t kind = kSdkReaderAccountStore; kind <= kSdkReaderPaymentProfile; ++kind)
        EXPECT_TRUE(kinds[kind]) << "a seed for reader " << int(kind);
    jceFuzzReplayPrefixes(seeds, run);
    jceFuzzReplayMutations(seeds, 2000, run);
}

} // namespace
