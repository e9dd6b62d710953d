// The recruit draw's fixtures, added on any configuration and player: the draw
// keys with plain values (in the shared and every zone's settings), items 47,
// 55 and 57, a sale row selling item 55 for currency kind 1, VIP rows granting
// privilege 30 from kTenBoxingVip, the recruit chain activities of kinds 5, 6
// and 7 in both time kinds, species to draw, and lottery entries 60004 to
// 60007. Ids are in the 57xx range, clear of the other fixtures. Tests only.
#pragma once

#include <cstdint>
#include <map>

#include "ProfileExt.h"
#include "SocialGameCommDef.h"

namespace tessel {

class CommData;

struct RecruitFixtures {
    // Draw keys.
    static constexpr int32_t kFreeTimes = 5;          // "lottery_soul_cd_free_times"
    static constexpr int32_t kFreeInterval = 600;     // "lottery_soul_cd_free_interval"
    static constexpr int32_t kHundredInterval = 7200; // "lottery_ten_thousand_cd_pay_interval"
    static constexpr int32_t kHundredTimes = 3;       // "lottery_ten_thousand_cd_pay_times"
    static constexpr int32_t kTenKInterval = 86400;   // "lottery_soul_cd_pay_interval"
    static constexpr int32_t kTenKTimes = 2;          // "lottery_soul_cd_pay_times"
    static constexpr int32_t kHundredPrice = 100;     // "lottery_hundred_soul_yuanbao"
    static constexpr int32_t kTenKPrice = 280;        // "lottery_ten_thousand_soul_yuanbao"
    static constexpr int32_t kTenDrawPrice = 2500;    // "lottery_ten_thousand_ten_soul_discount"
    static constexpr int32_t kHundredActiveItem = 80;  // "hundred_lottery_active_item"
    static constexpr int32_t kHundredActiveMoney = 90; // "hundred_lottery_active_shell_money"
    static constexpr int32_t kTenKActiveItem = 200;    // "thousand_lottery_active_item"
    static constexpr int32_t kTenKActiveMoney = 250;   // "thousand_lottery_active_shell_money"
    static constexpr int32_t kMust3 = 3, kMust6 = 6, kMust10 = 10;
    // Both activity windows are closed: 1 to 2 seconds after the epoch.

    // Items: the recommendation letter, the boxing item, the second currency.
    static constexpr int32_t kLetters = 3;
    static constexpr int32_t kBoxingItems = 5;
    static constexpr int32_t kSecondCurrency = 500;
    // The sale row of item 55 (currency kind 1) and its price.
    static constexpr int32_t kBoxingSaleId = 5755;
    static constexpr int32_t kBoxingSalePrice = 20;
    // VIP rows 0 to kVipRows - 1; privilege 30 (ten boxings) from this level on.
    static constexpr int32_t kVipRows = 6;
    static constexpr int32_t kTenBoxingVip = 3;
    // Chain activities of kinds 5, 6 and 7: ids 5705 to 5707 with absolute times,
    // 5715 to 5717 with times after TProfileDb.createTime.
    static constexpr int32_t kActivityAbsolute = 5700; // + kind
    static constexpr int32_t kActivityRelative = 5710; // + kind
    // Species a draw names: qualities 3, 4 and 5.
    static constexpr int16_t kDrawSpecies[3] = {5701, 5702, 5703};

    static void addKeys(ORVL::TConfData& conf);
    static void addConf(ORVL::TConfData& conf);
    // An entry with its tags 1, 3, 5 and 7 (free used, guarantee count, last draw time, day's paid free draws).
    static ORVL::TLotteryActDb entry(int32_t freeUsed, int32_t guaranteeCount, int32_t lastDrawTime,
                                     int32_t cdPayUsed);
    // Entries 60004 (no free use taken), 60005 (one free recruit taken an hour
    // before now: ready), 60006 (cooling: drawn free at now) and 60007 (four draws,
    // drawn free at now).
    static std::map<int32_t, ORVL::TLotteryActDb> lotteryMap(int32_t now);
    // The items above into the player's bag, the lottery map for the server's now, initialised.
    static void addPlayer(CommData& data);
};

} // namespace tessel
