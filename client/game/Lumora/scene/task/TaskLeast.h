// Not yet built: what the home asks of the achievements: whether an honour's
// gift can be taken. 0 unless a test sets it. Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class Achievement {
public:
    // Also counted under "Achievement::isCanGetGift:<honourId>:<level>".
    static int32_t isCanGetGift(int32_t honourId, int32_t level);
};

} // namespace tessel
