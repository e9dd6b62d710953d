// Not yet built: what the home and its collection icons ask of the event pages:
// whether a page has something to take. Each answers 0 unless a test sets it;
// calls with an argument are also counted under "Class::function:<argument>".
// Main thread only.
#pragma once

#include <cstdint>

#include "BuisinessTypes.h"

namespace tessel {

class CExchangeActive {
public:
    static bool checkCostNeedTip(ExchangeActiveType type);
    static bool checkShow(int32_t kind);
    static bool checkYTTXShow(int32_t kind);
    static bool checkCostItemGetAwardShow();
};

} // namespace tessel
