// The escort arena and robbery replies: the board with its players and the
// counters the profile mirrors, the fights, the season award, the friend-help
// replies that apply no notify on an error, and the bought attempts and drums.
#include <gtest/gtest.h>

#include "ArenaMsg.h"
#include "CommandTable.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "SmallWorld.h"
#include "SocialMsg.h"

using namespace tessel;

namespace {

ORVL::THotDataInfo player(const char* uid, const char* nick) {
    ORVL::THotDataInfo p;
    p.uid = uid;
    p.values[2] = nick;
    return p;
}

// Only cell [1][2] is occupied and row 0 stays empty, so swapped row and column would not find the
// player. The three left attempts differ from the profile's own count, which shows whether a reply
// copies too much.
ORVL::TRankBattleInfo board() {
    ORVL::TRankBattleInfo b;
    b.attemptsLeft = 3;
    b.grid.resize(2);
    b.grid[1].resize(3);
    b.grid[1][2].uid = "20005";
    b.attemptsBought = 11;
    b.inspireCount = 12;
    b.inspireExtra = 13;
    return b;
}

class RobberyHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        bench.fillSmallWorld();
        data = &bench.data();
        // Gives the profile's own record values that differ from those in board(), so a reply that
        // overwrites more than it should is noticed.
        ORVL::TRankBattleDb& own = data->m_stProfile.rankBattle;
        own.attemptsLeft = 1;
        own.seasonAwardTaken = false;
        own.assistUids = {"old"};
        own.score = 1500;
    }
    ReplyHarness bench;
    CommData* data = nullptr;
};

} // namespace

// The board and its players replace the stored ones; the profile's record takes
// only the three bought counters; the players' hot data is cached by uid.
TEST_F(RobberyHandlersTest, BoardRepliesReplaceTheBoardAndCacheThePlayers) {
    // The same player sits on the board and in the cache: the reply must drop him from the first
    // and keep him in the second.
    data->m_mapJuZhenPlayers["gone"] = player("30000", "走了");
    data->m_mapHotDataByUin["30000"] = player("30000", "走了");
    // Copied before any reply, then given the three counters of board(). Its attemptsLeft stays 1
    // although the board says 3, so copying that field too would fail the byte comparison.
    ORVL::TRankBattleDb expectedOwn = data->m_stProfile.rankBattle;
    expectedOwn.attemptsBought = 11;
    expectedOwn.inspireCount = 12;
    expectedOwn.inspireExtra = 13;
    for (int cmd : {CMD_JU_ZHEN, CMD_JU_ZHEN_REFRESHED}) {
        SCOPED_TRACE(cmd);
        ORVL::TQueryPlayerMatrixParamOut out;
        out.rankBattle = board();
        // The reply keys its players by grid cell, here row 1, column 2, while the cache is keyed
        // by the uid inside the entry. The player must therefore be found under "20005".
        out.hotData["1_2"] = player("20005", "镖师");
        bench.arm(cmd);
        ASSERT_EQ(bench.reply(cmd, out).code, 0);
        EXPECT_EQ(taf::jceBytes(data->m_stRankBattleInfo), taf::jceBytes(out.rankBattle));
        EXPECT_EQ(data->juZhenGrid()[1][2].uid, "20005");
        EXPECT_EQ(data->m_mapJuZhenPlayers.size(), 1u);
        EXPECT_EQ(data->m_mapHotDataByUin["20005"].values[2], "镖师");
        EXPECT_EQ(data->m_mapHotDataByUin.count("30000"), 1u) << "players who left stay cached";
        EXPECT_EQ(taf::jceBytes(data->m_stProfile.rankBattle), taf::jceBytes(expectedOwn));
    }

    // An empty player map empties the board's players and leaves the cache.
    const auto cache = data->m_mapHotDataByUin;
    bench.arm(CMD_JU_ZHEN);
    // A default reply has no players at all; it still succeeds and replaces the two-entry history
    // with nothing on the board side only.
    ASSERT_EQ(bench.reply(CMD_JU_ZHEN, ORVL::TQueryPlayerMatrixParamOut()).code, 0);
    EXPECT_TRUE(data->m_mapJuZhenPlayers.empty());
    EXPECT_EQ(data->m_mapHotDataByUin.size(), cache.size());
}

TEST_F(RobberyHandlersTest, FightsKeepTheirReportAndGridResultAndLeaveTheBoard) {
    data->m_stRankBattleInfo = board();
    // Kept as bytes so that the board can be compared whole after both kinds of fight.
    const auto boardBefore = taf::jceBytes(data->m_stRankBattleInfo);
    ORVL::TPkGridPlayerParamOut alone;
    alone.pkReport.fightType = 20;
    alone.gridResult.gridChanges.resize(2);
    bench.arm(CMD_JU_ZHEN_PK);
    ASSERT_EQ(bench.reply(CMD_JU_ZHEN_PK, alone).code, 0);
    EXPECT_EQ(data->m_stPkReport.fightType, 20);
    EXPECT_EQ(data->m_stPkGridResult.gridChanges.size(), 2u);

    ORVL::TPkGridPlayerWithFriendParamOut helped;
    helped.pkReport.fightType = 21;
    // One change after the two of the first fight: a result that was appended to instead of
    // replaced would hold three.
    helped.gridResult.gridChanges.resize(1);
    bench.arm(CMD_FRIEND_HELP);
    ASSERT_EQ(bench.reply(CMD_FRIEND_HELP, helped).code, 0);
    EXPECT_EQ(data->m_stPkReport.fightType, 21);
    EXPECT_EQ(data->m_stPkGridResult.gridChanges.size(), 1u);
    // SetUp stored "old" here and this reply names no helpers, so the list is replaced even when
    // the new one is empty.
    EXPECT_TRUE(data->m_stProfile.rankBattle.assistUids.empty()) << "an empty list empties it";
    EXPECT_EQ(taf::jceBytes(data->m_stRankBattleInfo), boardBefore);

    helped.assistUids = {"20007"};
    bench.arm(CMD_FRIEND_HELP);
    ASSERT_EQ(bench.reply(CMD_FRIEND_HELP, helped).code, 0);
    EXPECT_EQ(data->m_stProfile.rankBattle.assistUids, std::vector<std::string>{"20007"});
}

// The friend-help fight and pay with an error status and a body change nothing,
// their notify included.
TEST_F(RobberyHandlersTest, FriendHelpRepliesChangeNothingOnAnErrorStatus) {
    ORVL::TPkGridPlayerWithFriendParamOut helped;
    helped.assistUids = {"x"};
    helped.notify.changes[2][SmallWorld::kItemId] = "1";
    ORVL::TGetAssistFriendMoneyParamOut pay;
    pay.assistMoney = 50;
    pay.notify.changes[2][SmallWorld::kItemId] = "1";
    // Both requests are armed before the snapshot, so an empty list of changes can be expected
    // after the two refusals.
    bench.arm(CMD_FRIEND_HELP);
    bench.arm(CMD_GET_FRIEND_HELP_MONEY);
    const CommDataSnapshot before = bench.snapshot();
    EXPECT_EQ(bench.reply(CMD_FRIEND_HELP, helped, 12).code, 12);
    EXPECT_EQ(bench.reply(CMD_GET_FRIEND_HELP_MONEY, pay, 13).code, 13);
    EXPECT_EQ(bench.snapshot().changedSince(before), std::vector<std::string>{});

    // The same body is sent again with success. Its money and notify now apply, so the status
    // alone held them back before.
    bench.arm(CMD_GET_FRIEND_HELP_MONEY);
    ASSERT_EQ(bench.reply(CMD_GET_FRIEND_HELP_MONEY, pay).code, 0);
    EXPECT_EQ(data->m_stProfileExt.assistMoney, 50);
    EXPECT_EQ(data->m_stLoginData.items[SmallWorld::kItemId], 1);
}

TEST_F(RobberyHandlersTest, SeasonAwardSetsTheTakenFlagOnly) {
    ORVL::TGetMatrixSeasonAwardParamOut out;
    // The reply brings a board as well, but it is not stored: the exact list below names the
    // profile and not the board.
    out.rankBattle = board();
    bench.arm(CMD_PVP_SEASON_AWARD);
    const CommDataSnapshot before = bench.snapshot();
    ASSERT_EQ(bench.reply(CMD_PVP_SEASON_AWARD, out).code, 0);
    EXPECT_TRUE(data->m_stProfile.rankBattle.seasonAwardTaken);
    EXPECT_EQ(bench.snapshot().changedSince(before), std::vector<std::string>{"m_stProfile"});
}

// Buying an attempt changes tags 1 and 11 of the board and 1 and 14 of the
// profile's record; buying a drum tags 12 and 13, and 15 and 16.
TEST_F(RobberyHandlersTest, BoughtAttemptsAndDrumsChangeOnlyTheirCounters) {
    data->m_stRankBattleInfo = board();
    // The expected copies are carried through both purchases, so the second comparison also
    // requires that the drum leaves the bought attempts untouched.
    ORVL::TRankBattleInfo expected = board();
    ORVL::TRankBattleDb expectedOwn = data->m_stProfile.rankBattle;

    ORVL::TAddRankPkTimesByMoneyParamOut times;
    // The reply sends new totals, not increments: bought attempts go from 11 to 2 on the board,
    // and attempts left become 5 both on the board, from 3, and in the profile, from 1.
    times.attemptsBought = 2;
    times.attemptsLeft = 5;
    bench.arm(CMD_ADD_JIE_BIAO_TIMES);
    ASSERT_EQ(bench.reply(CMD_ADD_JIE_BIAO_TIMES, times).code, 0);
    expected.attemptsBought = 2;
    expected.attemptsLeft = 5;
    expectedOwn.attemptsBought = 2;
    expectedOwn.attemptsLeft = 5;
    EXPECT_EQ(taf::jceBytes(data->m_stRankBattleInfo), taf::jceBytes(expected));
    EXPECT_EQ(taf::jceBytes(data->m_stProfile.rankBattle), taf::jceBytes(expectedOwn));

    ORVL::TaddRankPkFightingByMoneyParamOut drum;
    // Again totals: the board goes from 12 and 13 to 3 and 30, and the profile's record must end
    // with the same pair.
    drum.inspireCount = 3;
    drum.inspireExtra = 30;
    bench.arm(CMD_ADD_JIE_BIAO_FIGHTING);
    ASSERT_EQ(bench.reply(CMD_ADD_JIE_BIAO_FIGHTING, drum).code, 0);
    expected.inspireCount = 3;
    expected.inspireExtra = 30;
    expectedOwn.inspireCount = 3;
    expectedOwn.inspireExtra = 30;
    EXPECT_EQ(taf::jceBytes(data->m_stRankBattleInfo), taf::jceBytes(expected));
    EXPECT_EQ(taf::jceBytes(data->m_stProfile.rankBattle), taf::jceBytes(expectedOwn));
}

// Unlike the friend-help replies, this one applies its notify even with an error status. The item
// count is set, not added to: "21" gives 21 and the following "22" gives 22.
TEST_F(RobberyHandlersTest, ArenaMoneyAppliesItsNotifyOnBothPaths) {
    TBareReply<ORVL::TDataNotify> money;
    money.value.changes[2][SmallWorld::kItemId] = "21";
    bench.arm(CMD_PVP_MONEY);
    EXPECT_EQ(bench.reply(CMD_PVP_MONEY, money, 4).code, 4);
    EXPECT_EQ(data->m_stLoginData.items[SmallWorld::kItemId], 21);
    // A different count for the successful reply, so the check cannot pass on the 21 left by the
    // refused one.
    money.value.changes[2][SmallWorld::kItemId] = "22";
    bench.arm(CMD_PVP_MONEY);
    EXPECT_EQ(bench.reply(CMD_PVP_MONEY, money).code, 0);
    EXPECT_EQ(data->m_stLoginData.items[SmallWorld::kItemId], 22);
}
