// Not yet built: what the home and its collection icons ask of the operational
// events: whether an event is open or has something to take. Each answers 0
// unless a test sets it; calls with an argument are also counted under
// "Class::function:<argument>". Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

enum ExchangeActiveType : int32_t {};

class CBuisinessScene {
public:
    // The id of the open event of that chain type, 0 when none is open.
    static int32_t checkChainActiveOpen(int32_t chainType);
    static bool checkLimitGiftOpen();
    static bool checkWonderfulAnnounceSceneOpen();
    static bool checkTurnTableOpen();
    static bool checkChargeAndConsumeOpen();
    static bool checkExchangeActiveOpen(ExchangeActiveType type);
};

class CWonderfulAnnounceScene {
public:
    static bool checkActiveAnnounceNeedTip();
};

class TurntableScene2 {
public:
    static bool checkTurnTableNeedTip();
};

class CCostActiveScene {
public:
    static bool checkCostNeedTip();
};

class LimitedPackageScene {
public:
    static bool showGetLimitGiftTip();
};

class CExchangeActive {
public:
    static bool checkCostNeedTip(ExchangeActiveType type);
    static bool checkShow(int32_t kind);
    static bool checkYTTXShow(int32_t kind);
    static bool checkCostItemGetAwardShow();
};

} // namespace tessel
