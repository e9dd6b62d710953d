// Not yet built: what the home asks of the secret-book screen for its sect-book
// dot. Both answer false unless a test sets them. Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class BookScene {
public:
    static bool isNewSects(int32_t sectId);
    static bool hasBookCanLearn(int32_t sectId);
};

} // namespace tessel
