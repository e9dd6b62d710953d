// Replays the fuzz entry over deterministic mutations of valid encodings, so
// the sanitizer build checks the decoders against hostile input on every run.
#include "jce_fuzz_entry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

void run(const std::string& s) { jceFuzzOne(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }

// xorshift: the same sequence on every run and machine.
struct Rng {
    uint32_t state = 2463534242u;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

}  // namespace

TEST(JceFuzzReplay, EveryPrefixOfEverySeed) {
    for (const std::string& seed : jceFuzzSeeds()) {
        ASSERT_FALSE(seed.empty());
        for (size_t n = 0; n <= seed.size(); ++n)
            run(seed.substr(0, n));
    }
}

TEST(JceFuzzReplay, MutatedSeeds) {
    Rng rng;
    const char interesting[] = {0, 0x7F, '\x80', '\xFF', 0x0B, 0x0C, 0x0A, 0x09, 0x08, 0x0D, 0x07, 0x06, 0x0F};
    for (const std::string& seed : jceFuzzSeeds()) {
        for (int round = 0; round < 1500; ++round) {
            std::string s = seed;
            int edits = 1 + rng.next() % 4;
            for (int e = 0; e < edits && !s.empty(); ++e) {
                size_t at = rng.next() % s.size();
                switch (rng.next() % 5) {
                case 0:
                    s[at] = static_cast<char>(s[at] ^ (1 << (rng.next() % 8)));
                    break;
                case 1:
                    s[at] = interesting[rng.next() % sizeof(interesting)];
                    break;
                case 2:
                    s.erase(at, 1 + rng.next() % 8);
                    break;
                case 3:
                    s.insert(at, 1, interesting[rng.next() % sizeof(interesting)]);
                    break;
                default:
                    s.insert(at, s.substr(rng.next() % s.size(), 1 + rng.next() % 16));
                    break;
                }
            }
            run(s);
        }
    }
}

TEST(JceFuzzReplay, DeepNestingAndHugeCounts) {
    run(std::string(5000, '\x0A'));                // struct begins at tag 0
    run(std::string(5000, '\x09') + "\x00");        // lists inside lists
    run(std::string("\x09\x02\x7F\xFF\xFF\xFF", 6));  // list of 2^31-1 elements
    run(std::string("\x08\x02\x7F\xFF\xFF\xFF", 6));  // map of 2^31-1 entries
    run(std::string("\x07\x7F\xFF\xFF\xFF", 5));     // string of 2^31-1 bytes
    run(std::string("\x0D\x00\x02\x7F\xFF\xFF\xFF", 7));
}
