// Sect events, turntables, score-rank and exchange activities, chain
// activities and charge activities.
#include "ConfBuilder.h"
#include "ConfEvents.h"

#include <gtest/gtest.h>

#include <map>

using namespace ORVL;
using namespace tessel;
using namespace tessel::conf;

// An event is found by sect and event id together: id 1 exists for sect 101 but not for 102. A
// missing event gives a null row, or an empty list when its options are asked for.
TEST(SectEvents, EventsOptionsCostsAndAwards) {
    TConfData conf = fullConfData();
    EXPECT_EQ("event", findTriggerEvent(conf, 101, 1)->text);
    EXPECT_EQ(nullptr, findTriggerEvent(conf, 101, 2));
    EXPECT_EQ(nullptr, findTriggerEvent(conf, 102, 1));
    ASSERT_EQ(1u, triggerEventOptions(conf, 101, 1).size());
    EXPECT_TRUE(triggerEventOptions(conf, 103, 1).empty());
    TTriggerEventItem option;
    struct Case {
        int32_t eventType, costKind;
        bool shown;
    } cases[] = {{0, 5, false}, {3, -1, false}, {3, 0, true}, {1, 7, true}};
    // A cost is shown only when the event type is not 0 and the cost kind is not negative. Cost
    // kind 0 is a real kind, so a plain truth test on it would hide the third case.
    for (const Case& c : cases) {
        option.eventType = c.eventType;
        option.costKind = c.costKind;
        EXPECT_EQ(c.shown, optionShowsCost(option)) << c.eventType << "/" << c.costKind;
    }
    // Each option carries two awards, and the flag for full prestige picks between them; the ids 1
    // and 2 tell which one came back.
    option.award.id = 1;
    option.fullPrestigeAward.id = 2;
    EXPECT_EQ(1, optionAward(option, false).id);
    EXPECT_EQ(2, optionAward(option, true).id);
}

TEST(NewYearTurntable, CurrentRowSpinsAndLadder) {
    TConfData conf;
    // Level n ends at 10 x n turns, so level 2 with 13 turns made needs 20 - 13 = 7 more. Level
    // 10, the last in the table, gives -1 despite its threshold of 100, and so does level 0, which
    // has no row.
    for (int32_t level = 1; level <= 10; ++level) {
        TZhuanPanCF r;
        r.level = level;
        r.nextLevelTurns = 10 * level;
        r.name = "L" + std::to_string(level);
        conf.zhuanPans.push_back(r);
    }
    EXPECT_EQ(-1, zhuanPanSpinsNeeded(conf, 10, 0));
    EXPECT_EQ(7, zhuanPanSpinsNeeded(conf, 2, 13));
    EXPECT_EQ(-1, zhuanPanSpinsNeeded(conf, 0, 0));
    EXPECT_EQ("L3", zhuanPanName(conf, 3));
    EXPECT_EQ("闯王宝藏", zhuanPanName(conf, 11));
    EXPECT_EQ(8, zhuanPanLadderPos(conf, 9));
    EXPECT_EQ(-1, zhuanPanLadderPos(conf, 10)); // position 9 is past the ladder
    TConfData ladder;
    ladder.zhuanPans.resize(3);
    for (int i = 0; i < 3; ++i)
        ladder.zhuanPans[static_cast<size_t>(i)].level = i + 1;
    // A special row takes no place on the ladder, and the rows after it move up: with level 1
    // special, level 2 stands at 0 and level 3 at 1. Level 4 has no row and gives -1.
    ladder.zhuanPans[0].special = 1;
    EXPECT_EQ(-1, zhuanPanLadderPos(ladder, 1));
    EXPECT_EQ(0, zhuanPanLadderPos(ladder, 2));
    EXPECT_EQ(1, zhuanPanLadderPos(ladder, 3));
    EXPECT_EQ(-1, zhuanPanLadderPos(ladder, 4));
}

TEST(NewYearTurntable, PacketEntriesFillAtMostEightSlots) {
    std::vector<std::pair<int32_t, int32_t>> twelve, five;
    for (int i = 0; i < 12; ++i)
        twelve.push_back({100 + i, 1});
    for (int i = 0; i < 5; ++i)
        five.push_back({100 + i, 1});
    // The last argument of packetEntries is an upper limit, not a fixed size. Twelve entries are
    // cut to the first eight in order, so the last id is 107; five entries stay five without
    // padding; an unknown packet gives an empty list.
    TConfData conf = ConfBuilder().packet(1, twelve).packet(2, five).build();
    EXPECT_EQ(8u, packetEntries(conf, 1, 8).size());
    EXPECT_EQ(107, packetEntries(conf, 1, 8).back().item.itemId);
    EXPECT_EQ(5u, packetEntries(conf, 2, 8).size());
    EXPECT_TRUE(packetEntries(conf, 3, 8).empty());
}

TEST(RankExchange, TabsShownRowsAndGifts) {
    TConfData conf;
    auto row = [](int32_t id, int32_t type, int32_t open, int32_t close) {
        TRankAndExchangeActiveCF r;
        r.activeId = id;
        r.activeType = type;
        r.openTime = open;
        r.closeTime = close;
        return r;
    };
    // Rows 1 and 2 share type 2 and leave a gap from 200 to 300. In that gap the tab is closed,
    // yet the shown row is already row 2, so a shown row does not prove that the tab is open. The
    // opening second counts as open and the closing second does not.
    conf.rankAndExchangeActives = {row(1, 2, 100, 200), row(2, 2, 300, 400), row(3, 1, 100, 400)};
    EXPECT_TRUE(rankExchangeTabOpen(conf, 2, 100));
    EXPECT_FALSE(rankExchangeTabOpen(conf, 2, 200));
    EXPECT_FALSE(rankExchangeTabOpen(conf, 2, 250));
    EXPECT_EQ(1, rankExchangeShown(conf, 2, 150)->activeId);
    EXPECT_EQ(2, rankExchangeShown(conf, 2, 250)->activeId); // closed rows are skipped, openTime is not tested
    EXPECT_EQ(nullptr, rankExchangeShown(conf, 2, 400));
    TRankAndExchangeGiftCF gift;
    // A rank range of 10000 to 10000 marks a gift earned by item count in an activity of type 1.
    // The activity type weighs more than the range: in a type 2 activity the same gift is an
    // exchange.
    gift.rankFrom = 10000;
    gift.rankTo = 10000;
    gift.itemCount = 5;
    EXPECT_EQ(GiftKind::ItemCount, giftKind(conf.rankAndExchangeActives[2], gift));
    EXPECT_EQ(GiftKind::Exchange, giftKind(conf.rankAndExchangeActives[0], gift));
    EXPECT_TRUE(giftQualifies(GiftKind::ItemCount, gift, 5, 0));
    EXPECT_FALSE(giftQualifies(GiftKind::ItemCount, gift, 4, 0));
    gift.rankFrom = 5;
    gift.rankTo = 5;
    EXPECT_EQ(GiftKind::Rank, giftKind(conf.rankAndExchangeActives[2], gift));
    EXPECT_EQ("排名：5", rankGiftText(gift));
    // A rank range includes both ends, so rank 3 qualifies for 1 to 3 and rank 4 does not. When
    // both ends are equal, as with 5 above, a single number is printed.
    gift.rankFrom = 1;
    gift.rankTo = 3;
    EXPECT_EQ("排名：1-3", rankGiftText(gift));
    EXPECT_TRUE(giftQualifies(GiftKind::Rank, gift, 0, 3));
    EXPECT_FALSE(giftQualifies(GiftKind::Rank, gift, 0, 4));
    // For an exchange the third argument is compared with costCount, and holding exactly 10 is
    // enough.
    gift.costCount = 10;
    EXPECT_TRUE(giftQualifies(GiftKind::Exchange, gift, 10, 0));
    EXPECT_FALSE(giftQualifies(GiftKind::Exchange, gift, 9, 0));
}

namespace {

// The four times are all different, so a check that reads the wrong field gives a visibly wrong
// result. By default a row has fixed times (time mode 1) and prerequisite mode 0.
TChainActiveCF chainRow(int32_t id, int32_t type, int32_t mode = 0) {
    TChainActiveCF r;
    r.activeId = id;
    r.chainType = type;
    r.prerequisiteMode = mode;
    r.timeMode = 1;
    r.openTime = 100;
    r.startTime = 150;
    r.countdownTime = 300;
    r.closeTime = 400;
    return r;
}

ChainState states(std::map<int32_t, int> s) {
    // The lookup answers 1 for done, 0 for not done and -1 for an id without a state; the tests
    // below depend on 0 and -1 being told apart. The map is captured by value, so the lookup stays
    // valid after this function returns.
    return [s](int32_t id) {
        auto it = s.find(id);
        return it == s.end() ? -1 : it->second;
    };
}

} // namespace

TEST(ChainActivities, WindowsAndCountdown) {
    TChainActiveCF r = chainRow(1, 1);
    // Unlike the sect and exchange tabs, both ends are excluded: 100 is still closed, 101 is open
    // and 400 is closed again. The claim window likewise starts one second after startTime.
    EXPECT_FALSE(chainInWindow(r, 100, 0));
    EXPECT_TRUE(chainInWindow(r, 101, 0));
    EXPECT_FALSE(chainInWindow(r, 400, 0));
    EXPECT_FALSE(chainClaimWindow(r, 150, 0));
    EXPECT_TRUE(chainClaimWindow(r, 151, 0));
    EXPECT_EQ(100, chainCountdown(r, 200, 0));
    EXPECT_EQ(0, chainCountdown(r, 301, 0));
    // In time mode 2 the row's times are offsets from the last argument. With base 1000 the window
    // runs from 1100 to 1400, so 150 is outside and 1150 inside, and the countdown at 1200 is 1000
    // + 300 - 1200 = 100.
    r.timeMode = 2;
    EXPECT_FALSE(chainInWindow(r, 150, 1000));
    EXPECT_TRUE(chainInWindow(r, 1150, 1000));
    EXPECT_EQ(100, chainCountdown(r, 1200, 1000));
    // Time mode 0 keeps the window shut, even at 200, which lies between the row's own times.
    r.timeMode = 0;
    EXPECT_FALSE(chainInWindow(r, 200, 0));
    r.countdownTime = 0;
    EXPECT_EQ(0, chainCountdown(r, 0, 0));
}

TEST(ChainActivities, LookupReadsOnlyThePlayersZone) {
    TConfData conf;
    conf.chainActives[2][5] = chainRow(5, 1);
    TChainActiveCF out;
    // Cleared first, so that the check after the failed lookup shows the output was not written.
    // Activity 5 exists in zone 2 only, and asking for it in zone 1 must not fall through to the
    // other zone.
    out.activeId = 0;
    EXPECT_FALSE(getChainActiveCf(conf, 1, 5, out));
    EXPECT_EQ(0, out.activeId);
    EXPECT_TRUE(getChainActiveCf(conf, 2, 5, out));
    EXPECT_EQ(5, out.activeId);
    EXPECT_EQ(nullptr, selectChainActive(conf, 1, 1, 200, 0, states({})));
}

TEST(ChainActivities, SelectionForOneActivityScreens) {
    TConfData conf;
    // Activities 1 and 2 form a chain of type 1, where 1 leads on to 2; activity 3 stands alone
    // under type 2. Each selection below asks for one type, so the two groups do not affect each
    // other.
    auto& zone = conf.chainActives[1];
    zone[1] = chainRow(1, 1);
    zone[1].nextActiveId = 2;
    zone[2] = chainRow(2, 1, 1);
    zone[2].prerequisites = {{1, 0}, {9, 0}};
    zone[3] = chainRow(3, 2, 2);
    zone[3].prerequisites = {{7, 0}, {8, 0}};
    // Not done and open: selected.
    EXPECT_EQ(1, selectChainActive(conf, 1, 1, 200, 0, states({}))->activeId);
    // Done with a next step: passed over; the next is selected when its prerequisites are done or unknown.
    EXPECT_EQ(2, selectChainActive(conf, 1, 1, 200, 0, states({{1, 1}}))->activeId);
    // Activity 1 is done and has a next step, so it does not come back as a fallback when activity
    // 2 is blocked: the result is null.
    EXPECT_EQ(nullptr, selectChainActive(conf, 1, 1, 200, 0, states({{1, 1}, {9, 0}}))); // 9 blocks
    // A finished last step stays on view.
    zone[2].prerequisiteMode = 0;
    zone[2].nextActiveId = 0;
    EXPECT_EQ(2, selectChainActive(conf, 1, 1, 200, 0, states({{1, 1}, {2, 1}}))->activeId);
    // Even a finished last step needs its window; 500 is past the closing time of 400.
    EXPECT_EQ(nullptr, selectChainActive(conf, 1, 1, 500, 0, states({{1, 1}, {2, 1}})));
    // Mode 2 needs one done prerequisite; other modes keep the activity closed.
    EXPECT_EQ(nullptr, selectChainActive(conf, 1, 2, 200, 0, states({{7, 0}})));
    EXPECT_EQ(3, selectChainActive(conf, 1, 2, 200, 0, states({{8, 1}}))->activeId);
    // Mode 3 closes the activity although prerequisite 8 is done, while a mode 0 row such as
    // activity 1 was selected above without any prerequisite.
    zone[3].prerequisiteMode = 3;
    EXPECT_EQ(nullptr, selectChainActive(conf, 1, 2, 200, 0, states({{8, 1}})));
}

TEST(ChainActivities, TaskListDropsSupersededStepsAndSorts) {
    TConfData conf;
    auto& zone = conf.chainActives[1];
    zone[1] = chainRow(1, 9);
    zone[1].nextActiveId = 2;
    zone[1].sortOrder = 1;
    zone[2] = chainRow(2, 9, 1);
    zone[2].prerequisites = {{1, 0}};
    zone[2].sortOrder = 5;
    zone[3] = chainRow(3, 9, 1);
    // The selection for one-activity screens lets an unknown prerequisite pass, but the list does
    // not, so this row is absent from both results below.
    zone[3].prerequisites = {{4, 0}}; // no state: a list row's prerequisite must be done
    zone[4] = chainRow(4, 9);
    zone[4].sortOrder = 3;
    // Step 1 is done and leads to step 2, so step 2 appears in its place. Higher sortOrder comes
    // first: step 2 with 5, then activity 4 with 3.
    std::vector<const TChainActiveCF*> list = chainTaskList(conf, 1, 200, 0, states({{1, 1}}));
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(2, list[0]->activeId);
    EXPECT_EQ(4, list[1]->activeId);
    // With no states, step 1 is not done and stays listed with sortOrder 1, below activity 4.
    list = chainTaskList(conf, 1, 200, 0, states({}));
    ASSERT_EQ(2u, list.size()); // step 2 waits for step 1
    EXPECT_EQ(4, list[0]->activeId);
    EXPECT_EQ(1, list[1]->activeId);
}

TEST(ChargeActivities, OptionsTextsAndFirstCharge) {
    TChargeCF option;
    option.goldAmount = 65;
    // Ten gold make one yuan and the rest is dropped, so 65 gives 6.
    EXPECT_EQ(6, chargePriceYuan(option));
    TConfData conf;
    TChargeActiveCF a, b;
    a.text = "a";
    a.endTime = 100;
    b.text = "b";
    b.endTime = 101;
    // An activity whose endTime equals the current time is over, so "a" is left out at 100. "b"
    // stands in both tables but must appear once.
    conf.chargeActives2 = {a, b};
    conf.chargeActives = {b};
    EXPECT_EQ(std::vector<std::string>{"b"}, chargeActiveTexts(conf, 100));
    // Gift numbers count from 1, so gift 3 reads index 2. With only two rows the packet 11 already
    // set for gift 1 is not reported; it is once there are four rows.
    conf.firstChargeGifts.resize(2);
    conf.firstChargeGifts[0].packetId = 11;
    EXPECT_EQ(0, firstChargeClaimPacket(conf, 1));
    conf.firstChargeGifts.resize(4);
    conf.firstChargeGifts[2].packetId = 33;
    EXPECT_EQ(11, firstChargeClaimPacket(conf, 1));
    EXPECT_EQ(33, firstChargeClaimPacket(conf, 3));
    EXPECT_EQ(0, firstChargeClaimPacket(conf, 4));
}

TEST(ChargeActivities, ChargeAndConsumeRows) {
    TConfData conf;
    TChargeAndConsumeActiveCF first, second;
    first.activeId = 1;
    first.openTime = 0;
    first.closeTime = 100;
    second.activeId = 2;
    second.openTime = 150;
    second.closeTime = 300;
    conf.chargeAndConsumeActives = {first, second};
    // The hub needs a row that is open now, while the shown row only has to be not yet closed. At
    // 120, between the two rows, the hub is closed but row 2 is already returned.
    EXPECT_TRUE(chargeConsumeHubOpen(conf, 50));
    EXPECT_FALSE(chargeConsumeHubOpen(conf, 120));
    EXPECT_EQ(2, chargeConsumeShown(conf, 120)->activeId);
    EXPECT_EQ(nullptr, chargeConsumeShown(conf, 300));
}

TEST(Turntables, AmountsDrawsWheelAndSlots) {
    TConsumeActiveCF r;
    r.unitAmount = 100;
    r.unitDraws = 3;
    r.drawStart = 10;
    r.drawEnd = 20;
    // 100 over 3 draws is cut to 33 per draw. An amount of 250 earns 250 x 3 / 100 = 7.5, cut to
    // 7; counting whole units of 100 first would give only 2 x 3 = 6.
    EXPECT_EQ(33, turntablePerDraw(r));
    EXPECT_EQ(7, turntableDrawsEarned(r, 250));
    // The wheel leaves out its first second and includes its last, the reverse of the activity
    // window below, where 5 opens the second row and 50 is already closed.
    EXPECT_FALSE(turntableWheelActive(r, 10));
    EXPECT_TRUE(turntableWheelActive(r, 20));
    TChargeDrawActiveCF zero;
    EXPECT_EQ(0, turntablePerDraw(zero)); // a zero configured amount means nothing, not a division
    EXPECT_EQ(0, turntableDrawsEarned(zero, 250));
    std::vector<TConsumeActiveCF> rows(2, r);
    rows[0].openTime = 0;
    rows[0].closeTime = 5;
    rows[1].openTime = 5;
    rows[1].closeTime = 50;
    rows[1].activeId = 9;
    EXPECT_EQ(9, turntableOpen(rows, 5)->activeId);
    EXPECT_EQ(nullptr, turntableOpen(rows, 50));
    std::map<int32_t, std::vector<TConsumeActiveGiftCF>> gifts;
    gifts[9].resize(12);
    gifts[9][3].awardId = 7;
    gifts[9][3].count = 2;
    // Slots 3 and 5 now hold the same award, and the wheel must stop at the first. Both id and
    // count have to match, so a count of 3 finds no slot.
    gifts[9][5] = gifts[9][3];
    std::vector<TConsumeActiveGiftCF> slots = turntableSlots(gifts, 9);
    // Twelve gifts are configured but only eight become slots; an activity without gifts gives an
    // empty list.
    EXPECT_EQ(8u, slots.size());
    EXPECT_EQ(3, turntableStopSlot(slots, 7, 2));
    EXPECT_EQ(-1, turntableStopSlot(slots, 7, 3));
    EXPECT_TRUE(turntableSlots(gifts, 8).empty());
    // A single item carries no number. Counts are written in full up to 99999, and 100000 is
    // shortened to units of ten thousand.
    EXPECT_EQ("", slotCountText(1));
    EXPECT_EQ("2", slotCountText(2));
    EXPECT_EQ("99999", slotCountText(99999));
    EXPECT_EQ("10万", slotCountText(100000));
}
