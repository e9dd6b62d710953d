// What the new-year turntable and the cornucopia read, added on top of any
// player: four level rows (levels 1 to 4; level 2 plays the level-change
// animation), their prize packets (level 1's ten prizes, the first a single,
// the second twenty of one, the third an equipment fragment), the prizes'
// items, world message templates 131 and another; the player at level 1 with
// three draws made and item 31 held. Tests only.
#pragma once

#include <cstdint>

namespace ORVL {
struct TConfData;
} // namespace ORVL

namespace tessel {

class CommData;

struct EventsNewYearFixtures {
    static constexpr int32_t kLevels = 4;
    static constexpr int32_t kPackets[kLevels] = {9101, 9102, 9103, 9104};
    static constexpr int32_t kLevelTurns[kLevels] = {10, 30, 60, 100};
    // Level 1's prizes: items kFirstPrize + i, counts kPrizeCounts[i].
    static constexpr int32_t kFirstPrize = 9111;
    static constexpr int32_t kPrizeCounts[10] = {1, 20, 1, 5, 6, 7, 8, 9, 10, 11};
    // The third prize is an equipment fragment (items 30001 to 30999).
    static constexpr int32_t kFragmentItem = 30150;
    // Levels 2 to 4: one prize each, kFirstPrize + 20 + level.
    static constexpr int32_t kKeyItem = 31;
    static constexpr int32_t kKeys = 5;
    static constexpr int32_t kDrawsMade = 3;
    static constexpr int32_t kMsgTemplate = 131;
    static constexpr int32_t kOtherTemplate = 9160;

    static void addConf(ORVL::TConfData& conf);
    static void addPlayer(CommData& data);

    // The cornucopia: gift rows of thresholds 100, 1000 and 5000 whose packets
    // give 3, 8 and 12 vouchers (kVoucherItem), and fifteen bowls with today at
    // kToday: past days with deposits 0, 15, 1999, 2000, 4999, 5000 (days 1 to 6,
    // silver a tenth of each), day 7 with 15 and an untaken award, day 8 with
    // every award taken and a tag 4 mark, today with 250 and an untaken award,
    // later days empty; the claim time kClaimDays days after now.
    static constexpr int32_t kGiftPackets[3] = {9171, 9172, 9173};
    static constexpr int32_t kVoucherItem = 9170;
    static constexpr int32_t kToday = 9;
    static constexpr int32_t kPastDeposits[6] = {0, 15, 1999, 2000, 4999, 5000};
    static constexpr int32_t kClaimDays = 3;
    static void addCornucopiaConf(ORVL::TConfData& conf);
    static void addCornucopiaPlayer(CommData& data, int32_t now);
};

} // namespace tessel
