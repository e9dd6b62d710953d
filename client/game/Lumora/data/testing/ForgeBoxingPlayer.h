// The rows and holdings the forging and charm-boxing screens read, added on
// top of any player: the three forging materials; equipment of every quality
// 3 to 5 for weapons, armour and boots, whose costs name the common material
// first, second or twice; species that own such pieces (and one whose own
// pieces are all of quality 3), eight of quality 5 and one of quality 4 as the
// picker's generals; the boxing item with its sale row and the boxing keys;
// chain activities of kinds 1 and 2 in both time kinds; beauties ranked just
// below, at and just above beauty 1005; the VIP rows of the ten-fold boxing.
// Ids lie in 7300 to 7399. Tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "CommData.h"

namespace tessel {

struct ForgeBoxingPlayer {
    // The id of the equipment row of a position (1 weapon, 2 armour, 3 boots) and quality (3 to 5).
    static constexpr int32_t equipId(int32_t position, int32_t quality) { return 7300 + 10 * position + quality; }
    // The costs: {forgeItemId1, forgeItemCount1, forgeItemId2, forgeItemCount2}.
    struct Cost {
        int32_t id1, count1, id2, count2;
    };
    // Weapon 4: 50 first; armour 4: 51 first; boots 4: 50 twice; weapon 5: 52 first;
    // armour 5 and boots 5: 50 first; quality 3: 50 only.
    static Cost costOf(int32_t position, int32_t quality);
    static constexpr const char* kWeapon5Name = "屠龙刀";

    // The forging species (quality 5): weapons {weapon 5, weapon 4, weapon 3}, armour
    // {armour 5}, boots {boots 3, boots 4}: its rows are weapon 5, weapon 4, armour 5, boots 4.
    static constexpr int16_t kForgeSpecies = 7301;
    // Quality 4, owning only pieces of quality 3.
    static constexpr int16_t kPlainSpecies = 7302;
    // Seven more of quality 5, each owning weapon 5 only.
    static constexpr int16_t kOtherSpecies[7] = {7303, 7304, 7305, 7306, 7307, 7308, 7309};
    // The picker's rows, best quality first, ids ascending within a quality.
    static std::vector<int32_t> pickerOrder();

    // The boxing item sells for kBoxingPrice (currency 1) under kBoxingSale; the keys.
    static constexpr int32_t kBoxingSale = 7350;
    static constexpr int32_t kBoxingPrice = 12;
    static constexpr int32_t kRuhuaCost = 3;
    static constexpr int32_t kQiuxiangCost = 2;
    static constexpr int32_t kRuhuaCharm = 30;
    static constexpr int32_t kQiuxiangCharm = 10;
    static constexpr int32_t kBoxingOpenLevel = 20;

    // Chain activities: kind 1 and kind 2, each in time kind 1 (absolute) and 2 (from
    // the profile's base time); the end times are set by the tests' clock.
    static constexpr int32_t kBoxingEvent = 7361;    // kind 1, time kind 1
    static constexpr int32_t kBoxingEventRel = 7362; // kind 1, time kind 2
    static constexpr int32_t kCharmEvent = 7363;     // kind 2, time kind 1
    static constexpr int32_t kCharmEventRel = 7364;  // kind 2, time kind 2

    // Beauties ranked one below, equal to and one above beauty 1005's list rank.
    static constexpr int16_t kBeautyBelow = 7371;
    static constexpr int16_t kBeautyEqual = 7372;
    static constexpr int16_t kBeautyAbove = 7373;
    // Beauty 1005's rank when the configuration lacks its row.
    static constexpr int32_t kBoundRank = 70;

    // The ten-fold boxing is granted from VIP level kTenBoxingVip.
    static constexpr int32_t kTenBoxingVip = 3;

    // Adds the rows (the sale row in the shared rows and in zoneId's, the activities in
    // zoneId's, the keys in the shared and every zone's settings).
    static void addConf(ORVL::TConfData& conf, int32_t zoneId);
    // The materials held (kMaterialsHeld of each) and the picker's generals besides the ones held.
    static constexpr int32_t kMaterialsHeld = 20;
    static void addPlayer(CommData& data);
    // Both, on the model's own configuration and zone.
    static void fill(CommData& data);
};

} // namespace tessel
