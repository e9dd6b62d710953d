// The courtyard's rows, added on top of the beauty player: passion levels 0 to
// kPassionLevels - 1 with the warmth that fills each, award rows for reaching
// levels 1 to kPassionLevels (two rows of one type and id to merge in each), the
// warmth level and value, the plates the beauty player lacks (an opened plate of a
// beauty only met, an opened equipment plate stored with count 4), VIP rows in
// which privilege 2 (open all plates) opens at kOpenAllVip, and makers for ranked
// beauties in any number and a store of n pieces of equipment. The courtyard's
// screens read it. Tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "BeautyPlayer.h"

namespace tessel {

struct CourtyardPlayer : BeautyPlayer {
    // Passion levels 0 to kPassionLevels - 1; level l fills at passionNeeded(l).
    static constexpr int32_t kPassionLevels = 5;
    static constexpr int32_t passionNeeded(int32_t level) { return 100 * (level + 1); }
    // Award rows of level k, 1 to kPassionLevels: levelSilver(k) silver, kMeetItem once
    // and k times more (one entry of 1 + k when merged), and one kLevelEquip.
    static constexpr int32_t levelSilver(int32_t level) { return 100 * level; }
    static constexpr int32_t kLevelEquip = 4301;
    // The warmth: level kWarmthLevel, value kWarmthValue.
    static constexpr int32_t kWarmthLevel = 2;
    static constexpr int32_t kWarmthValue = 150;
    // Plates: kKnown (met only) has an opened plate of kMeetItem, and kHalfFavour's opened
    // plate holds kPlateEquip stored with count kPlateEquipCount.
    static constexpr int32_t kPlateEquip = 4302;
    static constexpr int32_t kPlateEquipCount = 4;
    // VIP privilege 2 opens at level kOpenAllVip; rows for levels 0 to kOpenAllVip + 1.
    static constexpr int32_t kOpenAllVip = 2;
    // Ranked beauties: ids kFirstRanked + i.
    static constexpr int16_t kFirstRanked = 1001;

    static void addCourtyardConf(ORVL::TConfData& conf);
    static void addCourtyardPlayer(CommData& data);
    // fill, then both.
    static void fillCourtyard(CommData& data);
    // The configured beauties become kFirstRanked + i of rank ranks[i] and grade 1 + i % 5,
    // each pursued (state 2) with a closed plate; the others' plates and beauties go.
    static void setRankedBeauties(CommData& data, const std::vector<int32_t>& ranks);
    // The equipment store holds count pieces of kLevelEquip (50 is full).
    static void setStoredEquipment(CommData& data, int count);
};

} // namespace tessel
