// Not yet built: what the home and its collection icons ask of the event pages:
// whether a page has something to take. Each answers 0 unless a test sets it.
// Main thread only.
#pragma once

#include <cstdint>

#include "BuisinessTypes.h"

namespace tessel {

class CCostActiveScene {
public:
    static bool checkCostNeedTip();
};

class LimitedPackageScene {
public:
    static bool showGetLimitGiftTip();
};

} // namespace tessel
