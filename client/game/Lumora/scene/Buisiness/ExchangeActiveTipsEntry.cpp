/*
 * Replaces the dot checks of the hub's exchange, sale, turntable, chain and cost-item pages with
 * those of CExchangeActive. Each check is a small function that looks at the model when the dot is
 * asked for, so nothing is computed here.
 */
#include "ExchangeActiveTipsEntry.h"

#include <cstdint>

#include "BuisinessPages.h"
#include "BuisinessTypes.h"
#include "CExchangeActive.h"

namespace tessel {

void enterExchangeActiveTips() {
    BuisinessPages::setTip(SUB_CHARGE_TURNTABLE, [](int32_t) { return CExchangeActive::chargeTurntableNeedTip(); });
    BuisinessPages::setTip(SUB_LIMIT_SALE, [](int32_t) { return CExchangeActive::LimitSaleNeedTip(); });
    BuisinessPages::setTip(SUB_ITEM_EXCHANGE,
                           [](int32_t) { return CExchangeActive::checkCostNeedTip(ITEM_EXCHANGE_ACTIVE); });
    BuisinessPages::setTip(SUB_SCORE_RANK,
                           [](int32_t) { return CExchangeActive::checkCostNeedTip(SCORE_RANK_ACTIVE); });
    // Pages 9 to 16 are the chain kinds 1 to 8; kind 7 has its fate condition.
    for (int32_t index = SUB_CHAIN_BOXING; index <= SUB_CHAIN_EQUIP; ++index) {
        if (index == SUB_CHAIN_YTTX)
            BuisinessPages::setTip(
                index, [](int32_t page) { return CExchangeActive::checkYTTXShow(page - kChainPageOffset); });
        else
            BuisinessPages::setTip(index,
                                   [](int32_t page) { return CExchangeActive::checkShow(page - kChainPageOffset); });
    }
    BuisinessPages::setTip(SUB_COST_ITEM, [](int32_t) { return CExchangeActive::checkCostItemGetAwardShow(); });
}

} // namespace tessel
