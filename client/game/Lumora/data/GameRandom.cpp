#include "GameRandom.h"

#include <random>

#include "app_os.h"

namespace tessel {

namespace {

// A fixed algorithm, so a seed gives the same draws whatever the C library is.
std::mt19937& generator() {
    static std::mt19937 engine(1u);
    return engine;
}

} // namespace

int32_t gameRand() {
    return static_cast<int32_t>(generator()() >> 1);
}

void gameSeedRand(uint32_t seed) {
    generator().seed(seed);
}

int32_t randomNum(int32_t a, int32_t n) {
    if (n < 1) {
        appLog("randomNum: range %d is not positive; answering %d", n, a);
        return a;
    }
    return a + gameRand() % n;
}

} // namespace tessel
