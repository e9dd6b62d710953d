// What the city shop's cell and purchase panel read, added on top of any player:
// the player in league kLeague, which holds kHeldCity ("洛阳"); kOtherCity
// ("长安") held by kRival; four products with their daily limits, prices and
// former prices (one of them already bought out today, one of an item missing
// from the item table); the items with their icons, some held in the bag; and
// the yuanbao. Tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfLeague.h"

namespace tessel {

class CommData;

struct CityBattleShopWorld {
    static constexpr int32_t kLeague = 501;
    static constexpr int32_t kRival = 602;
    static constexpr int32_t kHeldCity = 3;
    static constexpr int32_t kOtherCity = 5;
    // Items: a known one with icon 3, a known one with icon 5 (kHeldPotions in the
    // bag), and one the item table lacks.
    static constexpr int32_t kSalve = 2101;
    static constexpr int32_t kPill = 2102;
    static constexpr int32_t kUnknownItem = 2199;
    static constexpr int32_t kHeldPotions = 7;
    // Product rows of cityProduces, by index.
    static constexpr int kSoldOut = 0;    // held city, salve, price 50, limit 5, 5 bought today
    static constexpr int kThreeLeft = 1;  // held city, pill, price 120, limit 3, none bought
    static constexpr int kRivalRow = 2;   // the rival's city, salve, price 60, limit 4
    static constexpr int kUnknownRow = 3; // held city, the unknown item (icon tag 6), price 10, limit 2

    // The rows, the cities, the player's league, today's purchases and the yuanbao.
    static void add(CommData& data, int32_t yuanbao);
    static std::vector<ORVL::TCityProduceCF> products();
    static ORVL::TCityProduceCF product(int32_t cityId, int32_t itemId, int32_t price, int32_t formerPrice,
                                        int32_t dailyLimit, int32_t iconId);
};

} // namespace tessel
