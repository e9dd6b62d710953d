// CExchangeActive: the events hub's item-exchange (page 7) and score-rank
// (page 8) event page. Its static checks answer, without a page, whether a tab
// of the hub deserves its notice dot; the home's collection window asks them
// too, so they are compiled into the events' rules library and read the model
// of the scene host. Main thread only.
#pragma once

#include <cstdint>

#include "BuisinessTypes.h"

namespace tessel {

class CExchangeActive {
public:
    // Per-zone markers of an open event seen once.
    static constexpr const char* kExchangeSeenKey = "itemexchangeactive";
    static constexpr const char* kScoreRankSeenKey = "scorerankactive";
    static constexpr const char* kChargeTurntableSeenKey = "chargeturntableactive";

    // The first sight of an open event of the kind in a zone answers true (and
    // marks the zone); afterwards whether a gift can be taken. For an exchange
    // event of the player's charge state it stores the held item count as the
    // event score.
    static bool checkCostNeedTip(ExchangeActiveType type);
    // An open charge turntable: true on first sight per zone, then while draws are left.
    static bool chargeTurntableNeedTip();
    // The limited sale's tab exists exactly when it has something to show.
    static bool LimitSaleNeedTip();
    // The open step of the chain is inside its step window, not taken and reached.
    static bool checkShow(int32_t kind);
    // As checkShow's window and claim, then the step's fate condition.
    static bool checkYTTXShow(int32_t kind);
    // Some listed cost-item activity is not taken and its progress reached its target.
    static bool checkCostItemGetAwardShow();
};

} // namespace tessel
