// What the home asks of the beauty screens: the first beauty waiting to be won
// (built whole) and the courtyard notice (not yet built: 0 unless a test sets
// it). Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class CommData;

class BeautyScene {
public:
    // The first id of the login data's beauty order whose owned beauty is in
    // state 2; 0 when none is.
    static int32_t getFirstOwnBeauty(const CommData& data);
};

// Not yet built: the courtyard screen.
class CourtyardScene {
public:
    static int32_t isCanOverBeauty();
};

} // namespace tessel
