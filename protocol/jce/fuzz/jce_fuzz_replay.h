// Deterministic replay of a fuzz entry for the test suite: every prefix of each
// seed, then mutations of it (bit flips, interesting bytes, cuts, insertions,
// repeated pieces) drawn from a fixed xorshift sequence, so every run and
// machine feeds the same inputs. Header-only; shared by the replay tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// xorshift: the same sequence on every run and machine.
struct JceFuzzRng {
    uint32_t state = 2463534242u;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

// Calls run(input) with every step-th prefix of every seed, the empty one and
// the whole seed included.
template <typename F> void jceFuzzReplayPrefixes(const std::vector<std::string>& seeds, F run, size_t step = 1) {
    for (const std::string& seed : seeds) {
        for (size_t n = 0; n < seed.size(); n += step)
            run(seed.substr(0, n));
        run(seed);
    }
}

// Calls run(input) `rounds` times per seed, each with one to four edits.
template <typename F> void jceFuzzReplayMutations(const std::vector<std::string>& seeds, int rounds, F run) {
    JceFuzzRng rng;
    const char interesting[] = {0, 0x7F, '\x80', '\xFF', 0x0B, 0x0C, 0x0A, 0x09, 0x08, 0x0D, 0x07, 0x06, 0x0F};
    for (const std::string& seed : seeds) {
        for (int round = 0; round < rounds; ++round) {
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
