// The robbery board player with what the arena's season hub reads, in functions
// of their own: the season keys (seasons of kSeasonDays days from kSeasonBegin),
// award bands of the season whose award waits (kAwardSeason, two of them
// overlapping) and of the profile's season (kPanelSeason, rows of every award
// kind the panel colours), the arena's open level, the map names of the locked
// entries' toasts; the player past map 5 stage 2 and map 8 stage 1 with a wage,
// a friend-assist pay, a rank in leaderboard tab 1, honour, challenges left, no
// sect, and personal messages of which one is new. Message ids are in the 66xx
// range, clear of the other fixtures. Tests only.
#pragma once

#include <cstdint>

#include "ArenaBoardPlayer.h"

namespace tessel {

struct ArenaHubPlayer : ArenaBoardPlayer {
    // Season 0 begins at kSeasonBegin (2026-05-01 00:00 at UTC+8); seasons last kSeasonDays.
    static constexpr int64_t kSeasonBegin = 1777564800;
    static constexpr int32_t kSeasonDays = 7;
    static constexpr int32_t kOpenLevel = 20;
    // The award of kAwardSeason waits; the last record kLastRecord lies in its first band
    // (kBandMin ~ kBandMax) and in the second, overlapping one.
    static constexpr int32_t kAwardSeason = 2;
    static constexpr int32_t kLastRecord = 1180;
    static constexpr int32_t kBandMin = 1000;
    static constexpr int32_t kBandMax = 1199;
    static constexpr int32_t kOverlapMin = 1150;
    static constexpr int32_t kOverlapMax = 1400;
    // The profile's season, whose bands the award panel lists: kPanelBands rows; the
    // first holds an item, a piece of equipment (count kEquipCount, shown 1) and a
    // beauty, the second a general and an item, the third four items.
    static constexpr int32_t kPanelSeason = 3;
    static constexpr size_t kPanelBands = 3;
    static constexpr int32_t kItemAward = 13; // 感悟丹
    static constexpr int32_t kItemCount = 5;
    static constexpr int32_t kEquipAward = 5012; // the sword, 12
    static constexpr int32_t kEquipCount = 3;
    static constexpr int32_t kBeautyAward = 41002; // beauty 1002, quality 4
    static constexpr int32_t kPetAward = 20003;    // general 3
    // The player.
    static constexpr int32_t kWage = 500;
    static constexpr int32_t kAssistPay = 3000;
    static constexpr int32_t kRank = 15;
    static constexpr int32_t kHonour = 880;
    static constexpr int32_t kChallenges = 3;
    static constexpr int32_t kNewMessages = 1;
    static constexpr const char* kRobberyMapName = "落霞镇";
    static constexpr const char* kContestMapName = "峨眉金顶";

    // The keys, the bands of both seasons and the map names, in the shared and every zone's settings.
    static void addHubConf(ORVL::TConfData& conf);
    static void addHubPlayer(CommData& data);
    // The board player's fill with both of the above.
    static void fillHub(CommData& data);
};

} // namespace tessel
