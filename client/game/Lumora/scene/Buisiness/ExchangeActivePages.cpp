/*
 * Enters the item exchange and score rank pages, both shown by CExchangeActive. The type passed to
 * the constructor and to the dot check tells the two apart, so both must name the same one within
 * an entry.
 */
#include "ExchangeActivePages.h"

#include <cstdint>

#include "BuisinessPages.h"
#include "BuisinessTypes.h"
#include "CExchangeActive.h"

namespace tessel {

void registerExchangeActivePages() {
    BuisinessPages::enter(
        SUB_ITEM_EXCHANGE,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* {
            return new CExchangeActive(project, hub, ITEM_EXCHANGE_ACTIVE);
        },
        [](int32_t) { return CExchangeActive::checkCostNeedTip(ITEM_EXCHANGE_ACTIVE); });
    BuisinessPages::enter(
        SUB_SCORE_RANK,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* {
            return new CExchangeActive(project, hub, SCORE_RANK_ACTIVE);
        },
        [](int32_t) { return CExchangeActive::checkCostNeedTip(SCORE_RANK_ACTIVE); });
}

} // namespace tessel
