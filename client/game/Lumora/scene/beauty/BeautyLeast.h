// What the home asks of the courtyard: its notice (not yet built: 0 unless a
// test sets it). Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

// Not yet built: the courtyard screen.
class CourtyardScene {
public:
    static int32_t isCanOverBeauty();
};

} // namespace tessel
