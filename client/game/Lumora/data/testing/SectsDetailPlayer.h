// The sects, prestige rows, books, gift items, disciples and stories the sect
// detail and its three tabs read, added on top of a player's model: sects 102
// and 105 to 111 with names, texts, gift items and four prestige rows each
// (their thresholds not in step with the bar's 10 to 40 %), four books per sect
// (five for kSect) with two levels each and the skills they teach, the gift items
// with prices and use values (kUnpricedSect's gift has no row), the ten-gift
// privilege from kTenGiftVip, seven disciples of kSect in each state and one
// listed without a species row, and the two tutorial story groups on the sect
// detail. Rows of kSect's book ids under other sects are dropped. The player holds kPrestige with kSect and nothing learnt, no gift item,
// kYuanBao yuanbao, VIP 0 and no pending event. addConf and addPlayer work on any
// model; tests change single rows from there. Tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfSects.h"

namespace ORVL {
struct TConfData;
}

namespace tessel {

class CommData;

struct SectsDetailPlayer {
    static constexpr int32_t kSect = 105;
    static constexpr int32_t kSects[8] = {102, 105, 106, 107, 108, 109, 110, 111};
    // kSect's rows: thresholds, the book each unlocks and the HP bonus (hundredths of a percent).
    static constexpr int32_t kNeeds[4] = {100, 150, 600, 700};
    static constexpr int32_t kRankBooks[4] = {1, 2, 3, 4};
    static constexpr int32_t kHpRates[4] = {250, 599, 1000, 1501};
    static constexpr int32_t kAttackRates[4] = {100, 201, 350, 499};
    static constexpr int32_t kExtDefRates[4] = {50, 150, 299, 800};
    static constexpr int32_t kIntDefRates[4] = {199, 300, 401, 950};
    // The other sects' thresholds; their books are sect * 10 + 1 to 4.
    static constexpr int32_t kOtherNeeds[4] = {50, 200, 450, 900};
    // kSect's books in display order; kBookCount of them, kNoRowBook named by no prestige row.
    static constexpr int32_t kBooks[5] = {1, 2, 3, 4, 5};
    static constexpr int32_t kNoRowBook = 5;
    // Book b at level l teaches skill l * 100 + b, of grade b (1 to 5).
    static int32_t skillOf(int32_t book, int32_t level) { return level * 100 + book; }
    // kSect's gift: item kGiftItem at kGiftPrice yuanbao, use value kGiftValue (tag 18),
    // kGiftPrestige prestige a gift. Sect s's gift item is kGiftItem + its index in kSects.
    static constexpr int32_t kGiftItem = 42;
    static constexpr int32_t kGiftPrice = 20;
    static constexpr int32_t kGiftValue = 7;
    static constexpr int32_t kGiftPrestige = 5;
    static constexpr int32_t kUnpricedSect = 111;
    static constexpr int32_t kVipLevels = 6;
    static constexpr int32_t kTenGiftVip = 3;
    // kSect's disciples, in list order: owned, tokens at the recruit count, below it and
    // known, below it and unknown, then three never met; kMissingSpecies has no row.
    static constexpr int32_t kOwned = 2101;
    static constexpr int32_t kEnough = 2102;
    static constexpr int32_t kKnown = 2103;
    static constexpr int32_t kShort = 2104;
    static constexpr int32_t kDisciples[7] = {kOwned, kEnough, kKnown, kShort, 2105, 2106, 2107};
    static constexpr int32_t kMissingSpecies = 2199;
    static constexpr int32_t kRecruitCount = 10;
    // Tutorial stories on the sect detail under guide type 11: group kStudyStory
    // (key 1) ends in the tutorial study, group kJumpStory (key 2) follows its reply.
    static constexpr int32_t kStoryGuideType = 11;
    static constexpr int32_t kStudyStory = 5101;
    static constexpr int32_t kJumpStory = 5102;
    static constexpr int32_t kPrestige = 125;
    static constexpr int32_t kYuanBao = 1000;

    static void addConf(ORVL::TConfData& conf);
    static void addPlayer(CommData& data);
    // A prestige row of the sect.
    static ORVL::TPrestigeLvlCF row(int32_t level, int32_t need, int32_t book, int32_t hpRate);
    // Replaces the sect's rows by these thresholds, naming books 1, 2, 3 ... in order.
    static void setNeeds(ORVL::TConfData& conf, int32_t sect, const std::vector<int32_t>& needs);
    static int32_t giftItemOf(int32_t sect);
};

} // namespace tessel
