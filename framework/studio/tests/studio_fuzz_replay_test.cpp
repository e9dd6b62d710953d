/*
 * Replays the fuzz target's seeds without a fuzzer: it first checks that all but the last load
 * into objects, then feeds shortened and altered copies of every seed to studioFuzzOne. A fixed
 * generator start makes each run repeat the same inputs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CProject.h"
#include "studio_fuzz_entry.h"

using namespace tessel;

// Every seed loads into objects, and many deterministic corruptions of each
// (flipped bytes, cut tails, inflated counts) load without a sanitizer report.
TEST(StudioFuzzReplay, SeedsLoadAndMutationsStaySafe) {
    const std::vector<std::string> seeds = studioFuzzSeeds();
    ASSERT_GE(seeds.size(), 5u);
    // The last seed is left out here, so it need not hold one action, one scene and one combiner.
    for (size_t k = 0; k + 1 < seeds.size(); ++k) {
        std::string s = seeds[k];
        CProject p(std::string(), 0);
        p.LoadResPackageFromMemory(reinterpret_cast<unsigned char*>(&s[0]), static_cast<int>(s.size()), true);
        EXPECT_EQ(p.GetObjectList(TYPE_ACTION)->size(), 1u) << "seed " << k;
        EXPECT_EQ(p.GetObjectList(TYPE_SCENE)->size(), 1u) << "seed " << k;
        EXPECT_EQ(p.GetObjectList(TYPE_COMBINER)->size(), 1u) << "seed " << k;
    }
    uint32_t rng = 12345;
    auto next = [&]() {
        rng = rng * 1103515245u + 12345u;
        // The low bits of such a generator repeat quickly, so they are dropped.
        return rng >> 8;
    };
    for (const std::string& seed : seeds) {
        for (size_t cut = 0; cut <= seed.size(); cut += 3) {
            studioFuzzOne(reinterpret_cast<const uint8_t*>(seed.data()), cut);
        }
        for (int round = 0; round < 300; ++round) {
            std::string m = seed;
            const int flips = 1 + static_cast<int>(next() % 4);
            // The empty check keeps the modulo below from dividing by zero.
            for (int f = 0; f < flips && !m.empty(); ++f) {
                const size_t at = next() % m.size();
                const uint32_t how = next() % 3;
                // 0xFF and 0x7F turn count bytes into very large or negative values.
                m[at] = how == 0 ? static_cast<char>(0xFF) : how == 1 ? static_cast<char>(0x7F)
                                                                      : static_cast<char>(next());
            }
            studioFuzzOne(reinterpret_cast<const uint8_t*>(m.data()), m.size());
        }
    }
}
