// Not yet built: the arena hub's two dot checks the home asks. They answer 0
// unless a test sets them. Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class PvpScene {
public:
    static int32_t checkJieBiao();
    static int32_t checkPvpRank();
};

} // namespace tessel
