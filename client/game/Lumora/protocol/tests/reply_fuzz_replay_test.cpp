// Replays the reply fuzz entry over deterministic mutations of valid inputs, so
// the sanitizer build checks the game's reply decoders and the reply dispatch
// against hostile replies on every run.
#include "jce_fuzz_replay.h"
#include "reply_fuzz_entry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

void run(const std::string& s) {
    replyFuzzOne(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

} // namespace

TEST(ReplyFuzzReplay, EveryPrefixOfEverySeed) {
    const std::vector<std::string> seeds = replyFuzzSeeds();
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds)
        ASSERT_GT(seed.size(), 1u);
    jceFuzzReplayPrefixes(seeds, run);
}

TEST(ReplyFuzzReplay, MutatedSeeds) {
    jceFuzzReplayMutations(replyFuzzSeeds(), 1500, run);
}
