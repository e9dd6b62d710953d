#include <gtest/gtest.h>

#include <string>

#include "http_fuzz_entry.h"

// Every seed, and every seed cut short and with one byte flipped at each
// position, goes through the decoders without a crash or a broken invariant.
TEST(HttpFuzzReplay, SeedsAndTheirMutationsDecodeSafely) {
    for (const std::string& seed : httpFuzzSeeds()) {
        httpFuzzOne(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
        for (size_t i = 0; i < seed.size(); ++i) {
            std::string shorter = seed.substr(0, i);
            httpFuzzOne(reinterpret_cast<const uint8_t*>(shorter.data()), shorter.size());
            std::string flipped = seed;
            flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
            httpFuzzOne(reinterpret_cast<const uint8_t*>(flipped.data()), flipped.size());
        }
    }
    SUCCEED();
}
