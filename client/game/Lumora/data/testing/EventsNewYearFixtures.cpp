/*
 * Sets up two separate parts of the new year event: the lottery wheel with its levels, and the
 * daily bowls with their deposit gifts. Each part has one function for the configuration and one
 * for the player, and the two parts can be used alone or together. Both player functions write to
 * the same newYearLottery record but to different fields, so their order does not matter.
 */
#include "EventsNewYearFixtures.h"

#include <string>
#include <utility>
#include <vector>

#include "CommData.h"
#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "ConfItems.h"
#include "EventMsg.h"
#include "LoginMsg.h"
#include "ProfileDb.h"
#include "SocialGameCommDef.h"

namespace tessel {

// These definitions give the class's constexpr arrays storage, which C++ before C++17 requires
// once they are indexed or looped over at run time.
constexpr int32_t EventsNewYearFixtures::kPackets[kLevels];
constexpr int32_t EventsNewYearFixtures::kLevelTurns[kLevels];
constexpr int32_t EventsNewYearFixtures::kPrizeCounts[10];
constexpr int32_t EventsNewYearFixtures::kGiftPackets[3];
constexpr int32_t EventsNewYearFixtures::kPastDeposits[6];

namespace eventsnewyearfixtures {

// Indexed by level - 1, so there must be a name for each of the kLevels rows.
const char* const kLevelNames[] = {"初入江湖", "小有名气", "名动一方", "威震天下"};

// Each award is one voucher, so the awards of a bowl differ only in whether they were taken.
ORVL::TCornucopiaAwardCF bowlAward(bool taken) {
    ORVL::TCornucopiaAwardCF a;
    a.award.type = 1;
    a.award.id = EventsNewYearFixtures::kVoucherItem;
    a.award.count = 1;
    a.taken = taken;
    return a;
}

} // namespace eventsnewyearfixtures

void EventsNewYearFixtures::addConf(ORVL::TConfData& conf) {
    namespace k = eventsnewyearfixtures;
    ConfBuilder b(std::move(conf));
    b.item(kKeyItem, "福袋钥匙");
    std::vector<std::pair<int32_t, int32_t>> first;
    for (int32_t i = 0; i < 10; ++i) {
        // The third prize is the fragment item instead of the next id in the run, so kFirstPrize +
        // 2 is not registered here.
        const int32_t id = i == 2 ? kFragmentItem : kFirstPrize + i;
        b.item(id, "年礼" + std::to_string(i + 1));
        first.push_back({id, kPrizeCounts[i]});
    }
    b.packet(kPackets[0], first);
    // Level 1 has the packet of ten prizes above; each further level has a packet with a single
    // prize. Level 2 uses item kFirstPrize + 22 and packet kPackets[1].
    for (int32_t level = 2; level <= kLevels; ++level) {
        const int32_t id = kFirstPrize + 20 + level;
        b.item(id, "大礼" + std::to_string(level));
        b.packet(kPackets[level - 1], {{id, 1}});
    }
    b.edit([](ORVL::TConfData& c) {
        for (int32_t packet : kPackets)
            for (ORVL::TPacketItemCF& prize : c.packetInfos[packet].items)
                prize.item = c.itemInfos[prize.item.itemId];
        // Old wheel rows are dropped first, as otherwise a level could appear twice.
        c.zhuanPans.clear();
        for (int32_t i = 0; i < kLevels; ++i) {
            ORVL::TZhuanPanCF row;
            row.level = i + 1;
            row.nextLevelTurns = kLevelTurns[i];
            row.packetId = kPackets[i];
            row.name = k::kLevelNames[i];
            // Only level 2 is marked special, so a test sees both cases.
            row.special = i == 1 ? 1 : 0;
            c.zhuanPans.push_back(row);
        }
    });
    // The template id is passed as the kind too, while the other template has kind 44 on the same
    // channel 8; only the kind separates the two.
    b.titleTemplate(kMsgTemplate, kMsgTemplate, 1, "${pnm}在新年转盘中抽中了${item}", 8);
    b.titleTemplate(kOtherTemplate, 44, 1, "${pnm}在别处抽中了${item}", 8);
    conf = b.build();
}

void EventsNewYearFixtures::addPlayer(CommData& data) {
    // Level 1 is the wheel with ten prizes, and the keys given here are the item that addConf
    // registers.
    data.m_stProfile.newYearLottery.level = 1;
    data.m_stProfile.newYearLottery.turns = kDrawsMade;
    data.m_stLoginData.items[kKeyItem] = kKeys;
}

void EventsNewYearFixtures::addCornucopiaConf(ORVL::TConfData& conf) {
    ConfBuilder b(std::move(conf));
    // Registers the voucher itself, so this works without addConf.
    b.item(kVoucherItem, "礼券");
    const int32_t vouchers[] = {3, 8, 12};
    for (int i = 0; i < 3; ++i)
        b.packet(kGiftPackets[i], {{kVoucherItem, vouchers[i]}});
    b.edit([](ORVL::TConfData& c) {
        c.cornucopiaGifts.clear();
        const int32_t thresholds[] = {100, 1000, 5000};
        for (int i = 0; i < 3; ++i) {
            ORVL::TCornucopiaGiftCF row;
            // Deposits of 100, 1000 and 5000 lead to packets of 3, 8 and 12 vouchers.
            row.threshold = thresholds[i];
            row.packetId = kGiftPackets[i];
            c.cornucopiaGifts.push_back(row);
        }
    });
    conf = b.build();
}

void EventsNewYearFixtures::addCornucopiaPlayer(CommData& data, int32_t now) {
    namespace k = eventsnewyearfixtures;
    ORVL::TNewYearLottery& state = data.m_stProfile.newYearLottery;
    // Clears old bowls so that only the days set below exist.
    state.bowls.clear();
    for (int32_t day = 1; day <= 6; ++day) {
        ORVL::TCornucopiaDb& bowl = state.bowls[day];
        bowl.yuanBaoSpent = kPastDeposits[day - 1];
        // Silver is a tenth of the deposit in whole numbers, so a remainder is dropped: 15 would
        // give 1.
        bowl.silverSpent = kPastDeposits[day - 1] / 10;
    }
    // Day 7 has one gift taken and one still open, while day 8 has its only gift taken and the
    // mark set, so partly and fully claimed bowls are both present.
    state.bowls[7].yuanBaoSpent = 15;
    state.bowls[7].gifts = {k::bowlAward(true), k::bowlAward(false)};
    state.bowls[8].gifts = {k::bowlAward(true)};
    state.bowls[8].markFlag = 1;
    // Today's 250 lies between the first two thresholds of addCornucopiaConf, 100 and 1000, and
    // its one gift is not yet taken.
    state.bowls[kToday].yuanBaoSpent = 250;
    state.bowls[kToday].gifts = {k::bowlAward(false)};
    state.currentBowl = kToday;
    // The claim time lies kClaimDays whole days of 86400 seconds after now, so a test can move
    // past it by advancing the clock.
    state.claimTime = now + kClaimDays * 86400;
}

} // namespace tessel
