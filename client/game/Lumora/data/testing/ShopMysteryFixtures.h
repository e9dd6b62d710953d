// The rows and holdings the mystery shop reads, added on top of any player: the
// renewal interval, the two refresh costs and the super refresh's agency level;
// the two refresh cards (items 45 and 53) with their ingot prices; VIP rows that
// grant the super refresh (privilege 27) from VIP 3; the goods' own rows (an
// item, a general, an equipment piece and its fragments, a beauty); and offers
// of both currencies, free, bought and VIP-bound, of every award type the cell
// tells apart (and a piece without its row), with the balances, cards and levels around them. Tests only.
#pragma once

#include <cstdint>
#include <map>

#include "CommData.h"

namespace tessel {

struct MysteryShopFixtures {
    static constexpr int32_t kInterval = 3600;
    static constexpr int32_t kRefreshNeed = 2;
    static constexpr int32_t kSuperNeed = 3;
    static constexpr int32_t kSuperOpenLevel = 35;
    static constexpr int32_t kCardPrice = 20;
    static constexpr int32_t kSuperCardPrice = 50;
    static constexpr int32_t kSuperVip = 3;
    // The goods: an item, a general (quality 4), an equipment piece (quality 3), a
    // beauty (quality 5), and the item that stands for the general.
    static constexpr int32_t kItem = 8651;
    static constexpr int32_t kGeneral = 5;
    static constexpr int32_t kEquip = 4652;
    static constexpr int16_t kBeauty = 1005;
    static constexpr int32_t kGeneralItem = 20000 + kGeneral;
    // Offers by slot.
    static constexpr int32_t kFreeSlot = 1;     // the item, free, in gems, x5
    static constexpr int32_t kGemSlot = 2;      // the item, kGemPrice gems, x2
    static constexpr int32_t kIngotSlot = 3;    // the equipment, kIngotPrice ingots
    static constexpr int32_t kGeneralSlot = 4;  // the general, 80 gems
    static constexpr int32_t kBeautySlot = 5;   // the beauty, 200 ingots, VIP kSuperVip
    static constexpr int32_t kChipSlot = 6;     // the equipment's fragments, 40 gems, x10
    static constexpr int32_t kBoughtSlot = 7;   // the item, bought
    static constexpr int32_t kStandsSlot = 8;   // the item standing for the general, x3
    static constexpr int32_t kSilverSlot = 9;   // silver, x5000, 10 gems
    static constexpr int32_t kVitSlot = 10;     // stamina (a type without a colour of its own), 10 gems
    static constexpr int32_t kUnknownSlot = 11; // an equipment piece without a row, 90 ingots
    static constexpr int32_t kUnknownEquip = 4653;
    static constexpr int32_t kGemPrice = 30;
    static constexpr int32_t kIngotPrice = 150;
    // The player: VIP 2, level 40, ingots 300 + 200, gems 100, one refresh card and
    // five super refresh cards.
    static constexpr int32_t kVip = 2;
    static constexpr int32_t kLevel = 40;
    static constexpr int32_t kIngots = 300;
    static constexpr int32_t kIngotsExtra = 200;
    static constexpr int32_t kGems = 100;
    static constexpr int32_t kCards = 1;
    static constexpr int32_t kSuperCards = 5;

    static ORVL::TMysticShopItemDB offer(int32_t type, int32_t id, int32_t count, int32_t price, int32_t currency,
                                         int16_t sold = 0, int32_t vip = 0);
    static std::map<int32_t, ORVL::TMysticShopItemDB> offers();
    static void addConf(ORVL::TConfData& conf);
    // The offers, balances, cards and levels, the goods renewed kInterval / 2 ago.
    static void addPlayer(CommData& data);
};

} // namespace tessel
