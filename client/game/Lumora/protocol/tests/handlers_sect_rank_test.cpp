// The sect rank contest replies: the join storing the server's ladder state as
// sent, the challenge with its report and purchase (a sale item id of 0 too),
// the prestige claim on the sect of the ladder just received, the two lists that
// share the count, the weekly and other award claims, and the plain refresh,
// which applies no notify.
#include <gtest/gtest.h>

#include "CommandTable.h"
#include "ConfDefs.h"
#include "MessageFixtures.h"
#include "ReplyHarness.h"
#include "handler_fixture.h"
#include "ReplySteps.h"
#include "SectRankMsg.h"
#include "SmallWorld.h"

using namespace tessel;

namespace {

using W = SmallWorld;

ORVL::TArenaUserData arenaUser(const std::string& uid, int32_t rank) {
    ORVL::TArenaUserData u;
    u.uid = uid;
    u.rank = rank;
    return u;
}

std::vector<std::string> uidsOf(const std::vector<ORVL::TArenaUserData>& users) {
    std::vector<std::string> uids;
    for (const ORVL::TArenaUserData& u : users)
        uids.push_back(u.uid);
    return uids;
}

ORVL::TRankDb ladder(int32_t sectId, int32_t honor) {
    ORVL::TRankDb r;
    r.sectId = sectId;
    r.honor = honor;
    return r;
}

class SectRankHandlersTest : public HandlerFixture {
protected:
    ORVL::TJoinSectsByPKParamOut challenge(int32_t saleItemId, int32_t balanceFlag) {
        ORVL::TJoinSectsByPKParamOut out;
        out.ownRank = 4;
        out.rankData = ladder(W::kSectId, 70);
        out.userRankInfo.rankBefore = 9;
        out.userRankInfo.rankAfter = 4;
        out.userRankInfo.users = {arenaUser("o1", 3), arenaUser("o2", 5)};
        out.userRankInfo.pkReport = ORVL::fixtures::PkReportBuilder().result(1).selfCard(W::kHeroId, 100).build();
        out.buyItem.balanceFlag = balanceFlag;
        out.buyItem.saleItemId = saleItemId;
        out.buyItem.buyStatus.boughtCount = 2;
        out.buyItem.newBalance = 77;
        return out;
    }
};

} // namespace

// The ladder state as the server sent it: a record without a sect leaves the sect
// at 0, whatever sect the selection screen asked for.
TEST_F(SectRankHandlersTest, JoiningStoresTheLadderStateAsSent) {
    data->m_nPendingRankSectId = W::kSectId2;
    data->m_stProfile.rank.sectId = W::kSectId;
    ORVL::TJoinSectsParamOut out;
    out.ownRank = 12;
    out.rankData.honor = 5;
    out.users = {arenaUser("a", 11), arenaUser("b", 13)};
    ASSERT_EQ(send(CMD_JOIN_GROUP, out), 0);
    EXPECT_EQ(data->m_stProfile.rank.sectId, 0);
    EXPECT_EQ(data->m_stProfile.rank.honor, 5);
    EXPECT_EQ(data->m_nArenaValue, 12);
    EXPECT_EQ(uidsOf(data->m_vArenaOpponents), (std::vector<std::string>{"a", "b"}));

    out.rankData = ladder(W::kSectId, 6);
    ASSERT_EQ(send(CMD_JOIN_GROUP, out), 0);
    EXPECT_EQ(data->m_stProfile.rank.sectId, W::kSectId);
}

// One report in both places; the purchase filed under its sale item id, the balance
// taken only with the balance flag.
TEST_F(SectRankHandlersTest, AChallengeStoresItsReportOnceAndItsPurchase) {
    data->m_stLoginData.yuanBaoExtra = 40;
    ASSERT_EQ(send(CMD_JOIN_BY_PK, challenge(7, 1)), 0);
    EXPECT_EQ(taf::jceBytes(data->m_stPkReport), taf::jceBytes(data->m_stRankInfo.pkReport));
    EXPECT_EQ(data->m_stPkReport.result, 1);
    EXPECT_EQ(data->m_stRankInfo.rankAfter, 4);
    EXPECT_EQ(uidsOf(data->m_vArenaOpponents), (std::vector<std::string>{"o1", "o2"}));
    EXPECT_EQ(data->m_nArenaValue, 4);
    EXPECT_EQ(data->m_stProfile.rank.honor, 70);
    EXPECT_EQ(data->m_stBuyItemResult.saleItemId, 7);
    EXPECT_EQ(data->m_mapBuyStatus.at(7).boughtCount, 2);
    EXPECT_EQ(data->m_stLoginData.yuanBaoExtra, 77);

    data->m_stLoginData.yuanBaoExtra = 40;
    ASSERT_EQ(send(CMD_JOIN_BY_PK, challenge(0, 0)), 0);
    EXPECT_EQ(data->m_mapBuyStatus.at(0).boughtCount, 2);
    EXPECT_EQ(data->m_stLoginData.yuanBaoExtra, 40);
}

// The gain goes to the sect of the ladder state just received; a sect without a
// record gains nothing, but the gain and the awards are stored.
TEST_F(SectRankHandlersTest, APrestigeClaimAddsToTheSectOfTheReceivedLadder) {
    data->m_stProfile.rank.sectId = W::kSectId2;
    ORVL::TGetPrestigeAwardParamOut out;
    out.rankData = ladder(W::kSectId, 1);
    out.awardValue = 25;
    out.awards.resize(2);
    ASSERT_EQ(send(CMD_GET_PRESTIGE_AWARD, out), 0);
    EXPECT_EQ(data->m_stLoginData.prestiges.at(W::kSectId).prestige, W::kPrestige + 25);
    EXPECT_EQ(data->m_nPrestigeAwardValue, 25);
    EXPECT_EQ(data->m_vPrestigeAwards.size(), 2u);

    out.rankData = ladder(W::kSectId2, 1);
    out.awardValue = 9;
    out.awards.resize(1);
    ASSERT_EQ(send(CMD_GET_PRESTIGE_AWARD, out), 0);
    EXPECT_EQ(data->m_stLoginData.prestiges.count(W::kSectId2), 0u);
    EXPECT_EQ(data->m_stLoginData.prestiges.at(W::kSectId).prestige, W::kPrestige + 25);
    EXPECT_EQ(data->m_nPrestigeAwardValue, 9);
    EXPECT_EQ(data->m_vPrestigeAwards.size(), 1u);
}

// Both lists set the count; only the last-N list replaces the opponents.
TEST_F(SectRankHandlersTest, TopAndLastNListsShareTheCountButNotTheOpponents) {
    data->m_vArenaOpponents = {arenaUser("old", 1)};
    ORVL::TQueryRankLastNUserParamOut out;
    out.total = 30;
    out.users = {arenaUser("top", 1)};
    ASSERT_EQ(send(CMD_TOP_N_USER, out), 0);
    EXPECT_EQ(uidsOf(data->m_vArenaTopN), std::vector<std::string>{"top"});
    EXPECT_EQ(uidsOf(data->m_vArenaOpponents), std::vector<std::string>{"old"});
    EXPECT_EQ(data->m_nArenaListValue, 30);

    out.total = 31;
    out.users = {arenaUser("last", 99)};
    ASSERT_EQ(send(CMD_LAST_N_USER, out), 0);
    EXPECT_EQ(uidsOf(data->m_vArenaOpponents), std::vector<std::string>{"last"});
    EXPECT_EQ(uidsOf(data->m_vArenaTopN), std::vector<std::string>{"top"});
    EXPECT_EQ(data->m_nArenaListValue, 31);

    ORVL::TGetRankViewParamOut view;
    view.ownRank = 8;
    view.users = {arenaUser("v", 7)};
    ASSERT_EQ(send(CMD_GET_PK_USER, view), 0);
    EXPECT_EQ(uidsOf(data->m_vArenaOpponents), std::vector<std::string>{"v"});
    EXPECT_EQ(data->m_nArenaValue, 8);
}

TEST_F(SectRankHandlersTest, AwardClaimsAndTheQuitRepliesStoreTheLadderState) {
    ORVL::TDoRankAwardsParamOut week;
    week.ownRank = 3;
    week.rankData = ladder(W::kSectId, 11);
    week.rankAwards.awards.resize(2);
    week.rankAwards.aux3 = 4;
    ASSERT_EQ(send(CMD_GET_WEEK_AWARD, week), 0);
    EXPECT_EQ(data->m_stWeekAwardResult.awards.size(), 2u);
    EXPECT_EQ(data->m_stWeekAwardResult.aux3, 4);
    EXPECT_EQ(data->m_nArenaValue, 3);
    EXPECT_EQ(data->m_stProfile.rank.honor, 11);

    ORVL::TGetHistoryMaxScoreAwardParamOut top;
    top.rankData = ladder(W::kSectId, 12);
    top.awards.resize(3);
    ASSERT_EQ(send(CMD_GET_TOP_AWARD, top), 0);
    EXPECT_EQ(data->m_vTopAwards.size(), 3u);
    EXPECT_EQ(data->m_stProfile.rank.honor, 12);

    ORVL::TQuitSectsParamOut quit;
    quit.rankData = ladder(-W::kSectId, 13);
    ASSERT_EQ(send(CMD_EXIT_GROUP, quit), 0);
    EXPECT_EQ(data->m_stProfile.rank.sectId, -W::kSectId);

    ORVL::TCancelQuitSectsParamOut undo;
    undo.rankData = ladder(W::kSectId, 14);
    undo.awards.resize(4);
    ASSERT_EQ(send(CMD_UNDO_EXIT_GROUP, undo), 0);
    EXPECT_EQ(data->m_stProfile.rank.sectId, W::kSectId);
    EXPECT_EQ(data->m_vTopAwards.size(), 3u) << "the cancel's awards are not stored";
}

// No notify on either path; a refusal changes nothing at all.
TEST_F(SectRankHandlersTest, TheLadderRefreshAppliesNoNotify) {
    TBareReply<ORVL::TRankDb> out;
    out.value = ladder(W::kSectId, 40);
    data->m_stDataNotify.changes[2][W::kItemId] = "1";
    bench.arm(CMD_REFRESH_RANK_DB);
    const CommDataSnapshot before = bench.snapshot();
    EXPECT_EQ(bench.reply(CMD_REFRESH_RANK_DB, out, 6).code, 6);
    EXPECT_EQ(bench.snapshot().changedSince(before), std::vector<std::string>());
    ASSERT_EQ(send(CMD_REFRESH_RANK_DB, out), 0);
    EXPECT_EQ(data->m_stProfile.rank.honor, 40);
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], W::kItemCount);
}
