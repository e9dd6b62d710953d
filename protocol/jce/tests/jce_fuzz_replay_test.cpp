// Replays the fuzz entry over deterministic mutations of valid encodings, so
// the sanitizer build checks the decoders against hostile input on every run.
#include "jce_fuzz_entry.h"
#include "jce_fuzz_replay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

void run(const std::string& s) { jceFuzzOne(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }

}  // namespace

TEST(JceFuzzReplay, EveryPrefixOfEverySeed) {
    for (const std::string& seed : jceFuzzSeeds())
        ASSERT_FALSE(seed.empty());
    jceFuzzReplayPrefixes(jceFuzzSeeds(), run);
}

TEST(JceFuzzReplay, MutatedSeeds) { jceFuzzReplayMutations(jceFuzzSeeds(), 1500, run); }

TEST(JceFuzzReplay, DeepNestingAndHugeCounts) {
    run(std::string(5000, '\x0A'));                // struct begins at tag 0
    run(std::string(5000, '\x09') + "\x00");        // lists inside lists
    run(std::string("\x09\x02\x7F\xFF\xFF\xFF", 6));  // list of 2^31-1 elements
    run(std::string("\x08\x02\x7F\xFF\xFF\xFF", 6));  // map of 2^31-1 entries
    run(std::string("\x07\x7F\xFF\xFF\xFF", 5));     // string of 2^31-1 bytes
    run(std::string("\x0D\x00\x02\x7F\xFF\xFF\xFF", 7));
}
