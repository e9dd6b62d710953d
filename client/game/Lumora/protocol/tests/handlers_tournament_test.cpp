// The tournament replies: the final's majority champion, the one-stage slots of
// match players and fight reports (no group for an empty list, the later stage
// replacing the earlier), all groups, the joined flag replacing the champion,
// the bets and guess awards on the profile's bets, and the record, candidates
// and guess results.
#include <gtest/gtest.h>

#include "CommandTable.h"
#include "MessageFixtures.h"
#include "ReplyHarness.h"
#include "handler_fixture.h"
#include "ReplySteps.h"
#include "SmallWorld.h"
#include "TournamentMsg.h"

using namespace tessel;

namespace {

using W = SmallWorld;
using ORVL::fixtures::finalBouts;
using ORVL::fixtures::matchPlayers;
using ORVL::fixtures::wulinPlayer;

class TournamentHandlersTest : public HandlerFixture {
protected:
    int final(std::vector<ORVL::TMatchPlayerDb> finalMatches) {
        ORVL::TGetAllFinalPlayerParamOut out;
        out.symposiumIndex = 7;
        out.matches4 = {matchPlayers(wulinPlayer("s1"), wulinPlayer("s2"), "s1")};
        out.finalMatches = std::move(finalMatches);
        return send(CMD_GET_FINAL_MATCH_PLAYERS, out);
    }
    const std::string& champion() const { return data->m_stWulinSelf.uid; }
};

} // namespace

// player1 stays champion unless it lost more matches than it won; a winner naming
// neither player counts against it.
TEST_F(TournamentHandlersTest, TheFinalsMajorityWinnerIsChampion) {
    const ORVL::TWulinPlayer a = wulinPlayer("a", 101, 1500);
    const ORVL::TWulinPlayer b = wulinPlayer("b", 102, 1400);
    ASSERT_EQ(final(finalBouts(a, b, {true, false, false})), 0);
    EXPECT_EQ(champion(), "b");
    EXPECT_EQ(data->m_stWulinSelf.score, 1400);
    EXPECT_EQ(data->m_stWulinSelf.nickName, "nickb");
    ASSERT_EQ(data->m_vFinalMatchPlayers[1].size(), 1u);
    EXPECT_EQ(data->m_vFinalMatchPlayers[1][0].size(), 3u);
    ASSERT_EQ(data->m_vFinalMatchPlayers[0].size(), 1u);
    EXPECT_EQ(data->m_nMatchRound, 7);

    ASSERT_EQ(final(finalBouts(a, b, {true, false, true, false})), 0);
    EXPECT_EQ(champion(), "a");

    std::vector<ORVL::TMatchPlayerDb> strange = finalBouts(a, b, {true});
    strange.push_back(matchPlayers(a, b, "nobody"));
    strange.push_back(matchPlayers(a, b, "nobody"));
    ASSERT_EQ(final(strange), 0);
    EXPECT_EQ(champion(), "b");

    // No final yet: the champion stays and the final's list has no group.
    ASSERT_EQ(final({}), 0);
    EXPECT_EQ(champion(), "b");
    EXPECT_TRUE(data->m_vFinalMatchPlayers[1].empty());
}

// One slot whatever the stage; an empty list leaves no group but sets the index.
TEST_F(TournamentHandlersTest, StageRepliesFillOneSlot) {
    ORVL::TGetMatchPlayer550ParamOut stage;
    stage.symposiumIndex = 3;
    stage.matches = {matchPlayers(wulinPlayer("x"), wulinPlayer("y"))};
    ASSERT_EQ(send(CMD_MATCH_PLAYERS_STAGE0, stage), 0);
    stage.matches = {matchPlayers(wulinPlayer("p"), wulinPlayer("q")), matchPlayers(wulinPlayer("r"), wulinPlayer("s"))};
    ASSERT_EQ(send(CMD_MATCH_PLAYERS_STAGE2, stage), 0);
    ASSERT_EQ(data->m_vMatchPlayers.size(), 1u);
    ASSERT_EQ(data->m_vMatchPlayers[0].size(), 2u);
    EXPECT_EQ(data->m_vMatchPlayers[0][0].player1.uid, "p");

    stage.symposiumIndex = 4;
    stage.matches.clear();
    ASSERT_EQ(send(CMD_MATCH_PLAYERS_STAGE4, stage), 0);
    EXPECT_TRUE(data->m_vMatchPlayers.empty());
    EXPECT_EQ(data->m_nMatchRound, 4);

    // The last stage's reports are stored like the first stage's.
    for (int cmd : {CMD_SYMPOSIUM_PK_REPORT_STAGE0, CMD_SYMPOSIUM_PK_REPORT_LAST}) {
        SCOPED_TRACE(cmd);
        ORVL::TGetWulinPkReport550ParamOut reports;
        reports.symposiumIndex = cmd;
        reports.reports.resize(cmd == CMD_SYMPOSIUM_PK_REPORT_LAST ? 3 : 2);
        ASSERT_EQ(send(cmd, reports), 0);
        EXPECT_EQ(data->m_vSymposiumPkReports.size(), reports.reports.size());
        EXPECT_EQ(data->m_nPkReportRound, cmd);
    }
}

TEST_F(TournamentHandlersTest, AllGroupsFillTheThreeLists) {
    ORVL::TGetAllMatchPlayerParamOut all = ORVL::fixtures::fullAllMatchPlayers(9);
    ASSERT_EQ(send(CMD_GET_ALL_MATCH_PLAYERS, all), 0);
    EXPECT_EQ(data->m_vAllMatchPlayers[0].size(), all.groups32.size());
    EXPECT_EQ(data->m_vAllMatchPlayers[1].size(), all.groups16.size());
    ASSERT_EQ(data->m_vAllMatchPlayers[2].size(), 1u);
    EXPECT_EQ(data->m_vAllMatchPlayers[2][0].size(), all.matches8.size());
    EXPECT_EQ(data->m_nMatchRound, 9);

    all.groups32.clear();
    all.matches8.clear();
    ASSERT_EQ(send(CMD_GET_ALL_MATCH_PLAYERS, all), 0);
    EXPECT_TRUE(data->m_vAllMatchPlayers[0].empty());
    EXPECT_TRUE(data->m_vAllMatchPlayers[2].empty());
}

TEST_F(TournamentHandlersTest, TheJoinedFlagReplyAlwaysReplacesTheChampion) {
    ORVL::THasJoinWulinRaceParamOut out;
    out.joined = 1;
    out.champion = wulinPlayer("c1");
    ASSERT_EQ(send(CMD_QUERY_JOIN_WU_LIN_RACE, out), 0);
    EXPECT_EQ(data->m_nWulinJoinState, 1);
    EXPECT_EQ(champion(), "c1");
    out.joined = 0;
    out.champion = wulinPlayer("c2");
    ASSERT_EQ(send(CMD_QUERY_JOIN_WU_LIN_RACE, out), 0);
    EXPECT_EQ(data->m_nWulinJoinState, 0);
    EXPECT_EQ(champion(), "c2");
}

// A bet changes the bets only (its item changes come through the notify); a
// refused guess award applies its notify and keeps the bets and awards.
TEST_F(TournamentHandlersTest, BetsAndGuessAwardsStoreTheBets) {
    ORVL::TRaiseWinerParamOut bet;
    bet.quiz = ORVL::fixtures::fullQuizDb();
    bet.itemChanges.resize(1);
    bet.itemChanges[0].itemId = W::kItemId;
    bet.itemChanges[0].newCount = 1;
    EXPECT_EQ(changesOf(CMD_RAISE_WINNER, bet), std::vector<std::string>{"m_stProfile"});
    EXPECT_EQ(taf::jceBytes(data->m_stProfile.quiz), taf::jceBytes(bet.quiz));

    ORVL::TGetRaiseSectsIdAwardParamOut guess;
    guess.awards.resize(2);
    guess.notify.changes[2][W::kItemId] = "3";
    EXPECT_EQ(send(CMD_GUESS_TOP4_AWARD, guess, 5), 5);
    EXPECT_EQ(taf::jceBytes(data->m_stProfile.quiz), taf::jceBytes(bet.quiz));
    EXPECT_TRUE(data->m_vGuessAwards.empty());
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 3);
    ASSERT_EQ(send(CMD_GUESS_GROUP_AWARD, guess), 0);
    EXPECT_TRUE(data->m_stProfile.quiz.quizzes.empty());
    EXPECT_EQ(data->m_vGuessAwards.size(), 2u);

    TBareReply<ORVL::TQuizDb> results;
    results.value = bet.quiz;
    ASSERT_EQ(send(CMD_QUERY_GUESS_RET, results), 0);
    EXPECT_EQ(data->m_stProfile.quiz.quizzes.size(), bet.quiz.quizzes.size());
}

TEST_F(TournamentHandlersTest, RecordsAndCandidatesAreStored) {
    ORVL::TGetWulinRankAwardParamOut rank;
    rank.pkRecord.currSymposiumIndex = 5;
    rank.awards.resize(1);
    rank.honour = 300;
    ASSERT_EQ(send(CMD_GET_WU_LIN_RANK_AWARD, rank), 0);
    EXPECT_EQ(data->m_stWulinPkRecord.currSymposiumIndex, 5);
    EXPECT_EQ(data->m_vWulinRankAwards.size(), 1u);
    EXPECT_EQ(data->m_nWulinHonorGain, 300);

    TBareReply<ORVL::TWulinPkRecordDb> record;
    record.value = ORVL::fixtures::fullWulinPkRecordDb();
    ASSERT_EQ(send(CMD_GET_PK_RECORD, record), 0);
    EXPECT_EQ(taf::jceBytes(data->m_stWulinPkRecord), taf::jceBytes(record.value));

    ORVL::TGetPreFinalPlayerParamOut pre;
    pre.matches = {matchPlayers(wulinPlayer("1"), wulinPlayer("2"))};
    ASSERT_EQ(send(CMD_GET_GUESS_PLAYER_PRE, pre), 0);
    pre.matches.resize(2);
    ASSERT_EQ(send(CMD_GET_GUESS_PLAYER_4, pre), 0);
    ORVL::TGetPreMatchPlayerParamOut last32;
    last32.groups32.resize(4);
    ASSERT_EQ(send(CMD_GET_GUESS_PLAYER_32, last32), 0);
    EXPECT_EQ(data->m_vGuessPlayersPre.size(), 1u);
    EXPECT_EQ(data->m_vGuessPlayers4.size(), 2u);
    EXPECT_EQ(data->m_vGuessPlayers32.size(), 4u);

    // Replies without a notify store nothing on an error.
    EXPECT_EQ(changesOf(CMD_GET_GUESS_PLAYER_32, ORVL::TGetPreMatchPlayerParamOut(), 2), std::vector<std::string>());
}
