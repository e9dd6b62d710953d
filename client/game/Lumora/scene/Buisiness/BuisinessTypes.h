// The events hub's sub-scene indices (also the tab picture's frame and the tabs'
// order), the chain activity types (a chain type t is the page t + 8) and the
// two kinds of the exchange page.
#pragma once

#include <cstdint>

namespace tessel {

enum eBuisinessSubSceneIndex : int32_t {
    SUB_ANNOUNCE = 0,
    SUB_CHARGE_GIFT = 1,
    SUB_CONSUME_GIFT = 2,
    SUB_TURNTABLE = 3,
    SUB_CHARGE_TURNTABLE = 4,
    SUB_LIMIT_SALE = 5,
    SUB_LIMIT_GIFT = 6,
    SUB_ITEM_EXCHANGE = 7,
    SUB_SCORE_RANK = 8,
    SUB_CHAIN_BOXING = 9,
    SUB_CHAIN_CHARM = 10,
    SUB_CHAIN_ROSE = 11,
    SUB_CHAIN_FENGLIU = 12,
    SUB_CHAIN_GET_GENERAL = 13,
    SUB_CHAIN_GJXS = 14,
    SUB_CHAIN_YTTX = 15,
    SUB_CHAIN_EQUIP = 16,
    SUB_COST_ITEM = 17,
    SUB_SCENE_COUNT = 18,
};

enum EChainActiveType : int32_t {
    CHAIN_BOXING = 1,
    CHAIN_CHARM = 2,
    CHAIN_ROSE = 3,
    CHAIN_FENGLIU = 4,
    CHAIN_GET_GENERAL = 5,
    CHAIN_GJXS = 6,
    CHAIN_YTTX = 7,
    CHAIN_EQUIP = 8,
    CHAIN_COST_ITEM = 9,
};

// The page of a chain type.
constexpr int32_t kChainPageOffset = 8;

enum ExchangeActiveType : int32_t {
    ITEM_EXCHANGE_ACTIVE = 0,
    SCORE_RANK_ACTIVE = 1,
};

} // namespace tessel
