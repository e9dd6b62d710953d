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
    for (uint8_t kind = kSdkReaderAccountStore; kind <= kSdkReaderWebAddress; ++kind)
        EXPECT_TRUE(kinds[kind]) << "a seed for reader " << int(kind);
    jceFuzzReplayPrefixes(seeds, run);
    jceFuzzReplayMutations(seeds, 2000, run);
}

// What the services send, 300,000 levels deep in arrays and in objects: each
// reader of a reply refuses or contains it (a stack overflow here was the
// order and protection-info replies' crash).
TEST(SdkReaderFuzzReplay, RepliesNested300000DeepAreContainedByEveryReader) {
    const size_t depth = 300000;
    std::string objects;
    for (size_t i = 0; i < depth; ++i)
        objects += "{\"result\":";
    objects += "{\"id\":\"o1\"}" + std::string(depth, '}');
    for (const std::string& body : {std::string(depth, '[') + std::string(depth, ']'), objects}) {
        for (uint8_t kind = kSdkReaderTokenReply; kind <= kSdkReaderWebAddress; ++kind) {
            SCOPED_TRACE(int(kind));
            run(std::string(1, static_cast<char>(kind)) + body);
        }
    }
}

} // namespace
