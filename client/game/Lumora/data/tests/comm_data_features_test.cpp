// Feature lookups, the private chat store and the beauty checks of the player
// model on the mid-game player: league rows and the leader's nickname, the
// league world put into the model, stars
// earned, the month card, channel counts and sums, VIP sale limits, inheritance
// costs, a general's own skill of a species slot, chain activities; the merge of
// a private-message reply with its partners and new-message flag; meeting
// checks and the stunt announcements.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>

#include "LeagueFixtures.h"
#include "LeagueWorld.h"
#include "MessageFixtures.h"
#include "PlayerFixtures.h"
#include "mid_game_fixture.h"

namespace tessel {
namespace {

namespace fx = ORVL::fixtures;

using Features = MidGameTest;

// ---- league ----

TEST_F(Features, TheLeadersNicknameComesFromTheCachedHotData) {
    // The name is reached in three steps: the member at position 6, the hot data under that
    // member's uid, then value 2 in it. The test adds one link at a time, and each missing link
    // gives "-".
    data.m_stLeagueData = fx::LeagueBuilder().member(fx::leagueMember("30001", 1)).build();
    EXPECT_EQ(data.getLeagueMainNick(), "-") << "no leader";
    data.m_stLeagueData.players.push_back(fx::leagueMember("30002", 6));
    EXPECT_EQ(data.getLeagueMainNick(), "-") << "the leader was never fetched";
    ORVL::THotDataInfo hot;
    hot.uid = "30002";
    // Value 1 is the level, so the record exists while the nickname entry is still absent.
    hot.values[1] = "40";
    data.m_mapHotDataByUin["30002"] = hot;
    EXPECT_EQ(data.getLeagueMainNick(), "-") << "fetched without a nickname";
    data.m_mapHotDataByUin["30002"].values[2] = "掌门";
    EXPECT_EQ(data.getLeagueMainNick(), "掌门");
}

// The league world as the league screens find it: the player at the position asked,
// the leader's and the own summaries, the application mark of the offices that see
// it, a feast the player may eat.
TEST_F(Features, TheLeagueWorldPutsThePlayerAtThePositionAsked) {
    // The nickname checks below compare with the role name and would prove little if it were
    // empty, so the test stops here in that case.
    ASSERT_FALSE(data.m_stProfile.roleName.empty());
    const std::string uid = LeagueWorld::ownUid(data);
    // Position 6 is the leader and 0 means the player is in no league. The application mark goes
    // to 6 and 5 only.
    const struct {
        int32_t position;
        bool applicationMark;
    } rows[] = {{6, true}, {5, true}, {4, false}, {3, false}, {2, false}, {1, false}, {0, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.position);
        // Both maps would otherwise carry over from the previous position, and a check could pass
        // on entries that this pass never put there.
        data.m_mapHotDataByUin.clear();
        data.m_mapLocalConfig.clear();
        LeagueWorld::put(data, 1780000000, r.position);
        const ORVL::TLeagueDataDb& league = data.m_stLeagueData;
        // The league has eight members at every position, also at 0, where the player is not one
        // of them.
        EXPECT_EQ(league.players.size(), 8u);
        size_t own = 0;
        for (const ORVL::TLeaguePlayersDb& m : league.players) {
            if (m.uid == uid) {
                ++own;
                EXPECT_EQ(m.position, r.position);
            }
        }
        // Counting the matches, and not just finding one, also catches a player entered twice.
        EXPECT_EQ(own, r.position == 0 ? 0u : 1u);
        EXPECT_EQ(data.m_stProfile.leagueSelf.leagueId, r.position == 0 ? 0 : fx::kLeagueWorldId);
        EXPECT_EQ(data.checkAppliment(), r.applicationMark);
        // At position 6 the player is the leader, so the lookup must return the player's own role
        // name; at the others it returns the leader that the league world supplies.
        EXPECT_EQ(data.getLeagueMainNick(), r.position == 6 ? data.m_stProfile.roleName : "萧远山");
        if (r.position != 0) {
            // An assertion, because at() in the next lines would throw on a missing uid.
            ASSERT_EQ(data.m_mapHotDataByUin.count(uid), 1u);
            EXPECT_EQ(data.m_mapHotDataByUin.at(uid).values.at(2), data.m_stProfile.roleName);
            EXPECT_EQ(data.m_mapHotDataByUin.at(uid).values.at(1), std::to_string(data.m_stProfile.avatarLvl));
        }
        for (const ORVL::TLeagueApplyDb& a : league.applies)
            EXPECT_EQ(data.m_mapHotDataByUin.count(a.uid), 1u) << a.uid;
        // The feast entry shows at every position.
        bool feast = false;
        // A feast can be eaten while portions remain and the player's uid is not among its eaters;
        // one such feast is enough.
        for (const ORVL::TLeagueAddVitDb& f : league.addVits)
            feast = feast || (f.eatenCount < f.portions &&
                              std::find(f.eaterUids.begin(), f.eaterUids.end(), uid) == f.eaterUids.end());
        EXPECT_TRUE(feast);
        EXPECT_EQ(data.m_mapLeagueEventMsgs.size(), 2u);
    }
}

TEST_F(Features, LeagueRowsAndBuildings) {
    data.m_stConfData.leagues[2].memberLimit = 30;
    data.m_stConfData.leagueBuildings[1][3].upgradeSeconds = 500;
    data.m_stLeagueData = fx::LeagueBuilder().level(2).building(6, 4).build();
    ORVL::TLeagueCF league;
    EXPECT_EQ(data.getLeagueCF(2, league), 1);
    EXPECT_EQ(league.memberLimit, 30);
    EXPECT_EQ(data.getLeagueCF(3, league), 0);
    EXPECT_EQ(league.memberLimit, 30) << "a level without a row leaves the row as it was";
    ORVL::TLeagueBuildingDb building;
    EXPECT_EQ(data.getLeagueBuildDb(6, building), 1);
    EXPECT_EQ(building.level, 4);
    EXPECT_EQ(data.getLeagueBuildDb(7, building), 0);
    EXPECT_EQ(building.level, 4) << "a missing building leaves the record as it was";
    ORVL::TLeagueBuildingCF row;
    EXPECT_EQ(data.getLeagueBuildCf(1, 3, row), 1);
    EXPECT_EQ(row.upgradeSeconds, 500);
    // Both keys must match: (1, 4) misses on the second and (9, 3) on the first.
    EXPECT_EQ(data.getLeagueBuildCf(1, 4, row), 0);
    EXPECT_EQ(data.getLeagueBuildCf(9, 3, row), 0);
    EXPECT_EQ(row.upgradeSeconds, 500) << "a missing row leaves the row as it was";
}

TEST_F(Features, TheSaleLookupsTheLeagueScreensRead) {
    auto sale = [](int32_t saleId, int32_t itemId, int32_t shop, int32_t price) {
        ORVL::TSaleItemCF row;
        row.saleId = saleId;
        row.itemId = itemId;
        row.currencyType = shop;
        row.price = price;
        // Half the price, so the 10 expected of getSalePrice for sale 3901 shows that it reads the
        // full price and not the discounted 5.
        row.discountPrice = price / 2;
        return row;
    };
    ORVL::TConfData& conf = data.m_stConfData;
    // Rows already in the configuration could answer the lookups, so both tables start empty.
    conf.saleItems.clear();
    conf.saleItemsByZone.clear();
    // Two entries sell item 39 in shop 1: the lower sale id is the one.
    conf.saleItems[3902] = sale(3902, 39, 1, 12);
    // Added after 3902 and still the one found, so the choice follows the sale id and not the
    // order of adding.
    conf.saleItems[3901] = sale(3901, 39, 1, 10);
    conf.saleItems[3801] = sale(3801, 38, 2, 500);
    // The zone's table is still empty at this point, so getSaleId works from the general table.
    // getSalePrice and getSaleCf depend on the zone's table, which is why 3902 has an id lookup
    // but no price below.
    EXPECT_EQ(data.getSaleId(39, 1), 3901);
    EXPECT_EQ(data.getSaleId(38, 1), 0) << "sold in another shop only";
    EXPECT_EQ(data.getSaleId(41, 1), 0);
    std::map<int32_t, ORVL::TSaleItemCF> rows = {{7, sale(7, 7, 1, 7)}};
    data.getSaleCf(rows);
    EXPECT_TRUE(rows.empty()) << "the zone has no sale table: the map is emptied";
    conf.saleItemsByZone[data.m_nZoneId][3901] = conf.saleItems[3901];
    data.getSaleCf(rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.begin()->first, 3901);
    EXPECT_EQ(data.getSalePrice(3901, 1), 10);
    EXPECT_EQ(data.getSalePrice(3901, 2), 0) << "of another shop";
    EXPECT_EQ(data.getSalePrice(3902, 1), 0) << "not in the zone's table";
    data.m_stLoginData.yuanBao = 30;
    data.m_stLoginData.yuanBaoExtra = 12;
    // The argument picks the balance: 1 is the sum, 30 + 12, 2 the main amount, 3 the extra
    // amount, and any other value tried here gives 0.
    EXPECT_EQ(data.getYuanBao(1), 42);
    EXPECT_EQ(data.getYuanBao(2), 30);
    EXPECT_EQ(data.getYuanBao(3), 12);
    EXPECT_EQ(data.getYuanBao(4), 0);
}

// ---- campaign, card, channels ----

TEST_F(Features, StarsEarnedOnMapsAndLevels) {
    ORVL::TPveMapDb& map = data.m_stProfile.pveStat.maps[2];
    // Deliberately not the sum of the level entries, which is 1 + 2 + 3 = 6, so the 7 expected
    // below must come from this stored total.
    map.stars = 7;
    ORVL::TPveLvlDb first;
    first.stageId = 4;
    first.stars = 1;
    ORVL::TPveLvlDb later = first;
    later.stars = 3;
    ORVL::TPveLvlDb other;
    other.stageId = 5;
    other.stars = 2;
    // Level 4 appears twice, with the entry of level 5 between, so the lookup cannot stop at the
    // first match.
    map.stages = {first, other, later};
    EXPECT_EQ(data.getPveMapStarCount(2), 7);
    EXPECT_EQ(data.getPveMapStarCount(3), 0);
    EXPECT_EQ(data.getPveLvlStarCount(2, 4), 3) << "the later entry counts";
    EXPECT_EQ(data.getPveLvlStarCount(2, 5), 2);
    EXPECT_EQ(data.getPveLvlStarCount(2, 6), 0);
    EXPECT_EQ(data.getPveLvlStarCount(3, 4), 0);
}

TEST_F(Features, DaysLeftOnTheMonthCard) {
    setNow(1700000000);
    // A day begun counts as a whole one: 172801 s left give 3 days, 172799 s give 2, a single
    // second gives 1 and none gives 0. In the last row a day remains, but the last draw time
    // already equals the end, so nothing is left to draw.
    const struct {
        int64_t end, lastDraw;
        int32_t days;
    } cases[] = {
        {1700000000 + 86400 * 2 + 1, 0, 3},
        {1700000000 + 86400 * 2 - 1, 0, 2},
        {1700000001, 0, 1},
        {1700000000, 0, 0},
        {1700000000 + 86400, 1700000000 + 86400, 0},
    };
    for (const auto& c : cases) {
        data.m_stLoginData.vipCard.endTime = static_cast<int32_t>(c.end);
        data.m_stLoginData.vipCard.lastDrawTime = static_cast<int32_t>(c.lastDraw);
        EXPECT_EQ(data.getSuperCardLastDays(), c.days) << c.end;
    }
}

TEST_F(Features, ChannelPointsByGradeAndByAttribute) {
    // Channel type 1: grade 1 from 1 to 10, grade 2 from 10 to 20.
    data.m_stConfData.generalChannelTypes[1].attrType = 4;
    auto point = [](int32_t type, int32_t value) {
        ORVL::TGeneralChannelInfo p;
        p.attrType = type;
        p.attrValue = value;
        return p;
    };
    std::vector<ORVL::TGeneralChannel> channels(2);
    // By grade, the two values of 5 fall in grade 1 and the 15 in grade 2. By attribute, the type
    // 1 points add up to 5 + 15 + 5 = 25 under attribute 4. Type 9 has no channel type, so its
    // point is counted, and its 7 summed, under key 0.
    channels[0].points = {point(1, 5), point(1, 15)};
    channels[1].points = {point(1, 5), point(9, 7)};
    // The leftover entry must be gone afterwards: both functions replace the map and do not add to
    // it.
    std::map<int32_t, int32_t> out{{42, 42}};
    // The result is 0 even though points were counted; the answer is in the map.
    EXPECT_EQ(data.getPetChnlTypeCnt(channels, out), 0);
    EXPECT_EQ(out, (std::map<int32_t, int32_t>{{0, 1}, {1, 2}, {2, 1}}));
    EXPECT_EQ(data.getPetChnlAddValue(channels, out), 0);
    EXPECT_EQ(out, (std::map<int32_t, int32_t>{{0, 7}, {4, 25}}));

    // The first channel still holds 5 and 15, so the true sum lies well beyond the 32-bit range
    // and would overflow without the clamp.
    channels[1].points = {point(1, INT_MAX), point(1, INT_MAX)};
    data.getPetChnlAddValue(channels, out);
    EXPECT_EQ(out.at(4), INT_MAX) << "sums are clamped";
}

// ---- sales, inheritance, skills, activities ----

TEST_F(Features, TheVipSaleLimitOfASaleAtAVipLevel) {
    auto row = [](int32_t vip, int32_t limit) {
        ORVL::TViplimitSaleItemCF r;
        r.vipLevel = vip;
        r.buyLimit = limit;
        return r;
    };
    // The second row for level 2 pushes level 3 to index 4. Taking the level as an index would
    // give 99 for level 3, so the expected 13 shows that rows are matched by their level.
    data.m_stConfData.vipLimitSaleItems[501] = {row(0, 10), row(1, 11), row(2, 12), row(2, 99), row(3, 13)};
    EXPECT_EQ(data.getVipItemSaleCount(501, 0), 10);
    EXPECT_EQ(data.getVipItemSaleCount(501, 2), 12) << "the first row of the level";
    EXPECT_EQ(data.getVipItemSaleCount(501, 3), 13);
    // A level without a row and a sale without any rows both give 0, so the caller cannot tell the
    // two apart.
    EXPECT_EQ(data.getVipItemSaleCount(501, 7), 0);
    EXPECT_EQ(data.getVipItemSaleCount(502, 2), 0);
}

TEST_F(Features, TheInheritanceCostOfTheLargestKeyNotAboveTheValue) {
    data.m_stConfData.inheritCosts = {{0, 10}, {100, 20}};
    // A value between two keys takes the lower one, so 99 still costs 10, and a value past the
    // last key keeps the last cost. Below the smallest key there is no row and the cost is 0.
    const struct { int value, cost; } cases[] = {{-1, 0}, {0, 10}, {99, 10}, {100, 20}, {5000, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(data.getCostByInHerit(c.value), c.cost) << c.value;
}

TEST_F(Features, AGeneralsOwnSkillOfASpeciesSlot) {
    ORVL::TSkillRateCF rate;
    rate.skillId = 2305;
    data.m_stConfData.speciesInfos[P::kGeneralA].skillRates = {rate};
    ORVL::TGeneralDb& a = data.m_stLoginData.generals[P::kGeneralA].general;
    a.skills = {2101, 2307};
    int skill = 77;
    // A result of 0 means that the general has no own skill for the slot, yet the output is still
    // written with the species skill. Callers that want the skill to show must read the output.
    EXPECT_EQ(data.getGeneralOrgSkill(P::kGeneralA, 0, skill), 0);
    EXPECT_EQ(skill, 2305) << "no own skill of that kind: the species skill";
    // Both 2405 and 2505 fit the slot; the earlier in the list is taken and comes back as the
    // result and in the output.
    a.skills = {2101, 2405, 2505};
    EXPECT_EQ(data.getGeneralOrgSkill(P::kGeneralA, 0, skill), 2405);
    EXPECT_EQ(skill, 2405);
    // The species has one slot, so 1 is just past the end and -1 before the start. Here the output
    // is left alone, unlike the case of a slot without an own skill.
    for (int index : {1, -1}) {
        skill = 77;
        EXPECT_EQ(data.getGeneralOrgSkill(P::kGeneralA, index, skill), 0);
        EXPECT_EQ(skill, 77) << index;
    }
}

TEST_F(Features, TheChainActivityOfTheCurrentZone) {
    ORVL::TChainActiveCF row;
    row.activeId = 5;
    row.targetCount = 3;
    data.m_stConfData.chainActives[P::kZoneId][5] = row;
    // Filed under the next zone only, so the lookup of 6 must miss although the id exists in the
    // table.
    data.m_stConfData.chainActives[P::kZoneId + 1][6] = row;
    ORVL::TChainActiveCF out;
    // The lookup's result is not used here, so a value that no row holds is the way to see a miss.
    out.targetCount = 99;
    data.getChainActiveCf(6, out);
    EXPECT_EQ(out.targetCount, 99) << "another zone's activity";
    data.getChainActiveCf(5, out);
    EXPECT_EQ(out.targetCount, 3);
}

// ---- private chat ----

TEST_F(Features, TheNewMessageFlagRisesWithAGrowingReceivedList) {
    data.sortPrivateChatMsg(fx::PrivateMsgInfoBuilder().receivedCount(3).build());
    EXPECT_FALSE(data.m_bPrivateMsgNew) << "the first reply never raises it";
    EXPECT_EQ(data.m_nPrivateMsgCount, 3);
    // Each reply is compared with the count kept from the one before: 3 to 5 raises the flag, 5 to
    // 5 lowers it again, and 5 to 2 leaves it down while the kept count still follows to 2.
    data.sortPrivateChatMsg(fx::PrivateMsgInfoBuilder().receivedCount(5).build());
    EXPECT_TRUE(data.m_bPrivateMsgNew);
    data.sortPrivateChatMsg(fx::PrivateMsgInfoBuilder().receivedCount(5).build());
    EXPECT_FALSE(data.m_bPrivateMsgNew);
    data.sortPrivateChatMsg(fx::PrivateMsgInfoBuilder().receivedCount(2).build());
    EXPECT_FALSE(data.m_bPrivateMsgNew);
    EXPECT_EQ(data.m_nPrivateMsgCount, 2);
}

TEST_F(Features, MessagesMergeByTimeAndTheFiveNewestPartnersAreKept) {
    fx::PrivateMsgInfoBuilder reply;
    // Seven partners; p1 also wrote first under an older nickname.
    reply.sent(fx::privateMsg(1, "p1", "旧名"));
    // Newest first these are p3 at 70, p5 at 60, p7 at 50, p6 at 40 and p1 at 30; p4 at 20 and p2
    // at 10 fall outside the five. For p1 the nickname of time 30 wins over the one of time 1.
    const int times[] = {30, 10, 70, 20, 60, 40, 50};
    for (int i = 0; i < 7; ++i)
        reply.sent(fx::privateMsg(times[i], "p" + std::to_string(i + 1), "友" + std::to_string(i + 1)));
    // p9 at 35 is newer than p1 at 30 and would take a place among the five if received messages
    // made partners.
    reply.received(fx::privateMsg(35, "p9", "来客")).received(fx::privateMsg(5, "p8", "来客"));
    data.sortPrivateChatMsg(reply.build());

    // One old message, seven from the loop and two received: messages of every partner are kept,
    // also of those dropped from the partner list.
    ASSERT_EQ(data.m_vPrivateMsgs.size(), 10u);
    for (size_t i = 1; i < data.m_vPrivateMsgs.size(); ++i)
        EXPECT_LE(data.m_vPrivateMsgs[i - 1].sendTime, data.m_vPrivateMsgs[i].sendTime);
    std::vector<std::string> partners;
    for (const ChatObjInfo& p : data.m_vPrivateChatPartners)
        partners.push_back(p.m_sUin + ":" + p.m_sNickname);
    EXPECT_EQ(partners, (std::vector<std::string>{"p3:友3", "p5:友5", "p7:友7", "p6:友6", "p1:友1"}));

    // The reply replaces the store: four messages remain and not fourteen.
    data.sortPrivateChatMsg(fx::PrivateMsgInfoBuilder().receivedCount(4).build());
    EXPECT_TRUE(data.m_vPrivateChatPartners.empty()) << "partners come from the sent list only";
    EXPECT_EQ(data.m_vPrivateMsgs.size(), 4u);
}

// ---- beauties ----

class BeautyChecks : public MidGameTest {
protected:
    BeautyChecks() {
        data.m_stLoginData.beauties.clear();
        // Id 2 has two rows, needing 3 and 9, so that the lookup by id has a choice to make; the
        // thresholds 1, 3, 5 and 9 leave gaps in which one more beauty opens nothing.
        data.m_stConfData.beautyBattlefields = {stunt(1, 1), stunt(2, 3), stunt(3, 5), stunt(2, 9)};
    }
    void own(int16_t id, int16_t state) { data.m_stLoginData.beauties[id] = fx::beautyInfo(id, state); }
    static ORVL::TBeautyBattlefield stunt(int32_t id, int32_t needed) {
        ORVL::TBeautyBattlefield row;
        row.id = id;
        row.beautiesNeeded = needed;
        // The name follows the number needed and not the id, which keeps the two rows of id 2
        // distinct.
        row.name = "阵" + std::to_string(needed);
        return row;
    }
};

TEST_F(BeautyChecks, MetAndMeetable) {
    own(P::kBeautyId, 2);
    own(1003, 3);
    EXPECT_TRUE(data.checkIsMeet(P::kBeautyId));
    // Only state 2 passes of those tried: a beauty in state 3 fails, and so does one that is not
    // in the list.
    EXPECT_FALSE(data.checkIsMeet(1003));
    EXPECT_FALSE(data.checkIsMeet(1004));

    // The requirement is inclusive: 49 of 50 is too little, 50 is enough.
    data.m_stConfData.beauties[static_cast<int16_t>(P::kBeautyId)].favourNeeded = 50;
    data.m_stProfile.beautyFavors[P::kBeautyId] = 49;
    EXPECT_FALSE(data.checkMeetBeauty());
    data.m_stProfile.beautyFavors[P::kBeautyId] = 50;
    EXPECT_TRUE(data.checkMeetBeauty());
    // Without a favour entry the value reads as 0, which meets a requirement of 0; the
    // configuration row itself must still exist.
    data.m_stProfile.beautyFavors.clear();
    data.m_stConfData.beauties[static_cast<int16_t>(P::kBeautyId)].favourNeeded = 0;
    EXPECT_TRUE(data.checkMeetBeauty()) << "no favour reads 0";
    data.m_stConfData.beauties.clear();
    EXPECT_FALSE(data.checkMeetBeauty()) << "no row";
}

TEST_F(BeautyChecks, ANewlyOpenedStuntIsAnnouncedOnce) {
    own(1, 3);
    own(2, 3);
    own(3, 3);
    // In state 2, so it is not counted: the count below is 3, and the rows needing 1 and 3 are
    // open.
    own(4, 2);
    EXPECT_FALSE(data.showBeautyStuntEnterTip()) << "the first call counts what is open at login";
    EXPECT_EQ(data.m_nBeautyStuntCount, 3);
    EXPECT_EQ(data.m_nBeautyStuntOpenCount, 2);
    // The fourth beauty lies between the thresholds 3 and 5 and opens nothing.
    own(4, 3);
    EXPECT_FALSE(data.showBeautyStuntEnterTip());
    // The fifth reaches the row needing 5, so the open count goes from 2 to 3 and is announced.
    // The new count is kept, which is why the next call is silent.
    own(5, 3);
    EXPECT_TRUE(data.showBeautyStuntEnterTip());
    EXPECT_FALSE(data.showBeautyStuntEnterTip());
    EXPECT_EQ(data.m_nBeautyStuntOpenCount, 3);
    data.initCanOpenBeautyStuntCount();
    EXPECT_EQ(data.m_nBeautyStuntOpenCount, 3) << "initialised once";
}

TEST_F(BeautyChecks, TheStuntButtonTitleShowsThreeTimes) {
    std::vector<bool> shown;
    // Five calls on one model, two more than the title is shown, to see that it stays off after
    // the third.
    for (int i = 0; i < 5; ++i)
        shown.push_back(data.showBeautyStuntEnterBtnTitle());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(BeautyChecks, TheFirstStuntRowOfAnId) {
    ORVL::TBeautyBattlefield out = stunt(0, 0);
    data.beautyStunt(2, out);
    EXPECT_EQ(out.beautiesNeeded, 3);
    // No row has id 7, so the output keeps the 3 from the lookup before and not the 0 it began
    // with.
    data.beautyStunt(7, out);
    EXPECT_EQ(out.beautiesNeeded, 3) << "untouched";
}

} // namespace
} // namespace tessel
