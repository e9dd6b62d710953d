// The league replies: whole league records (created, queried, left), members
// and applications, the texts and lists routed by the screens' state, the
// upgrades paid from the stocks, the art study, the stamina gifts with the
// configured contribution, donations and mining (half the amount, toward zero,
// in funds), the quick-apply setting, the chats and event messages, and the
// team generals refresh with its score rise.
#include <gtest/gtest.h>

#include "CommandTable.h"
#include "GeneralMsg.h"
#include "LeagueDb.h"
#include "LeagueFixtures.h"
#include "LeagueMsg.h"
#include "PlayerFixtures.h"
#include "ReplyHarness.h"
#include "handler_fixture.h"
#include "ReplySteps.h"
#include "SmallWorld.h"
#include "SocialMsg.h"

using namespace tessel;

namespace {

using W = SmallWorld;
using ORVL::fixtures::leagueMember;

// Member records identify a player by a string, so the numeric uid is converted once for the whole
// file.
const std::string kOwnUid = std::to_string(W::kUid);

// Adds shortcuts to the league part of the model. They return references, so a test can prepare a
// value through them and read the same field again after the reply.
class LeagueHandlersTest : public HandlerFixture {
protected:
    ORVL::TLeagueDataDb& league() { return data->m_stLeagueData; }
    ORVL::TLeagueSelfDataDb& self() { return data->m_stProfile.leagueSelf; }
    // The small world keeps the player's own record second in the list. Once a test replaces or
    // shortens the list this may be another member, or at() throws.
    ORVL::TLeaguePlayersDb& own() { return league().players.at(1); }
    // Sends one mining reply of the given kind. The member record is the same each time, with
    // position 6, a total contribution of 500 and a contribution of 450, so only the kind and the
    // two amounts decide what differs between calls.
    int mine(int32_t kind, int32_t amount, int32_t total) {
        ORVL::TLeagueExcavateParamOut out;
        out.resource.result.resourceKind = kind;
        out.resource.result.amount = amount;
        out.resource.result.leagueTotal = total;
        out.resource.awards.resize(1);
        out.member = leagueMember(kOwnUid, 6, 500, 450);
        return send(CMD_EXCAVATE, out);
    }
};

} // namespace

// Kinds 2 and 3 set their own stock and add half their amount, toward zero, to
// funds; any other kind changes no stock or count but stores the member and result.
TEST_F(LeagueHandlersTest, MiningSetsItsStockAndAddsHalfItsAmountToFunds) {
    ASSERT_EQ(mine(2, 7, 260), 0);
    EXPECT_EQ(league().basalt, 260);
    // Half of 7 is cut to 3.
    EXPECT_EQ(league().funds, W::kFunds + 3);
    EXPECT_EQ(self().digCount, 2);
    EXPECT_EQ(own().totalContribution, 500);
    EXPECT_EQ(data->m_stExcavateResult.amount, 7);
    EXPECT_EQ(data->m_vExcavateAwards.size(), 1u);

    // Half of -7 is cut to -3, which brings funds back to exactly kFunds; rounding down would
    // leave them one lower. The dig still counts, so digCount is now 3.
    ASSERT_EQ(mine(2, -7, 250), 0);
    EXPECT_EQ(league().funds, W::kFunds);

    // Kind 3 goes to agarwood and chopCount. Half of 9 adds 4 to funds.
    ASSERT_EQ(mine(3, 9, 333), 0);
    EXPECT_EQ(league().agarwood, 333);
    EXPECT_EQ(league().funds, W::kFunds + 4);
    EXPECT_EQ(self().chopCount, 3);

    // Kind 1 is funds itself: the league total 1500 is set as it is, with no half added, and
    // digCount does not move.
    ASSERT_EQ(mine(1, 9, 1500), 0);
    EXPECT_EQ(league().funds, 1500);
    EXPECT_EQ(self().digCount, 3);

    // The earlier replies already left 500 here. Setting 1 makes it visible that kind 4 still
    // replaces the member record.
    own().totalContribution = 1;
    // A copy and not a reference, since it has to keep the stocks as they were before the reply.
    const ORVL::TLeagueDataDb before = league();
    ASSERT_EQ(mine(4, 8, 9999), 0);
    EXPECT_EQ(league().funds, before.funds);
    EXPECT_EQ(league().basalt, before.basalt);
    EXPECT_EQ(league().agarwood, before.agarwood);
    EXPECT_EQ(self().digCount, 3);
    EXPECT_EQ(self().chopCount, 3);
    EXPECT_EQ(own().totalContribution, 500);
    EXPECT_EQ(data->m_stExcavateResult.resourceKind, 4);
}

TEST_F(LeagueHandlersTest, DonationsReplaceTheMemberAndSetTheDonatedStock) {
    ORVL::TLeagueContributeParamOut out;
    out.donate.resourceKind = 3;
    out.donate.leagueTotal = 640;
    // The other member stands at index 0. The record is matched by uid and replaced in place, so
    // position 2 appears there and the own record is not touched.
    out.member = leagueMember(W::kOtherMemberUid, 2, 70, 60);
    ASSERT_EQ(send(CMD_DONATE, out), 0);
    EXPECT_EQ(league().agarwood, 640);
    EXPECT_EQ(league().players.at(0).position, 2);
    EXPECT_EQ(data->m_stDonateResult.leagueTotal, 640);

    // A member the league does not list is not added.
    out.donate.resourceKind = 9;
    out.member = leagueMember("30000", 1);
    ASSERT_EQ(send(CMD_DONATE, out), 0);
    EXPECT_EQ(league().players.size(), 2u);
    EXPECT_EQ(league().agarwood, 640);
    EXPECT_EQ(data->m_stDonateResult.resourceKind, 9);
}

// Building 1 is the league's level; the costs come off the stocks, below zero too.
TEST_F(LeagueHandlersTest, UpgradesPayFromTheStocksAndBuildingOneSetsTheLeagueLevel) {
    TBareReply<ORVL::TUpdateBuildOut> build;
    build.value.buildingId = 1;
    build.value.fundsCost = 100;
    build.value.basaltCost = 250;
    build.value.agarwoodCost = 5;
    build.value.level = 5;
    build.value.upgradeStartTime = 77;
    ASSERT_EQ(send(CMD_LEAGUE_BUILDING_UP, build), 0);
    EXPECT_EQ(league().buildings.at(1).level, 5);
    EXPECT_EQ(league().buildings.at(1).upgradeStartTime, 77);
    // The level of building 1 is copied to the league itself, along with the building's own entry.
    EXPECT_EQ(league().level, 5);
    EXPECT_EQ(league().funds, W::kFunds - 100);
    EXPECT_EQ(league().basalt, W::kBasalt - 250);
    EXPECT_EQ(league().agarwood, W::kAgarwood - 5);

    // The costs from above stay in the reply, so a further 100 funds are taken here. Level 6 goes
    // to building 2 only, and the league stays at 5.
    build.value.buildingId = 2;
    build.value.level = 6;
    ASSERT_EQ(send(CMD_LEAGUE_BUILDING_UP, build), 0);
    EXPECT_EQ(league().buildings.at(2).level, 6);
    EXPECT_EQ(league().level, 5);

    TBareReply<ORVL::TUpdateCheatsOut> art;
    art.value.practiceId = 8;
    art.value.level = 2;
    art.value.fundsCost = 10;
    ASSERT_EQ(send(CMD_LEAGUE_CHEATS_UP, art), 0);
    EXPECT_EQ(league().practices.at(8).level, 2);
    EXPECT_EQ(league().practices.at(8).practiceId, 0) << "a new entry's other fields are 0";
    // Two building upgrades at 100 each and the art at 10 make 210.
    EXPECT_EQ(league().funds, W::kFunds - 210);
    EXPECT_EQ(league().level, 5);

    // An error decodes nothing.
    EXPECT_EQ(changesOf(CMD_LEAGUE_BUILDING_UP, build, 4), std::vector<std::string>());
}

// Costs at the int32 ends come off in 64 bits: the stocks and the contribution
// stop at the ends of the range instead of wrapping.
TEST_F(LeagueHandlersTest, CostsAtTheInt32EndsHoldTheStocksToTheRange) {
    // Each row gives the cost, the stock before and the stock after. 5 minus INT32_MIN is
    // 2147483653, beyond the range, so it is held at INT32_MAX. -5 minus INT32_MIN is 2147483643
    // and still fits, hence INT32_MAX - 4. A cost of -1 on a full stock would go over by one and
    // leaves it full.
    const struct {
        int32_t cost;
        int32_t stock;
        int32_t left;
    } cases[] = {
        {INT32_MIN, 5, INT32_MAX},
        {INT32_MIN, -5, INT32_MAX - 4},
        {INT32_MAX, -5, INT32_MIN},
        {INT32_MAX, 5, -INT32_MAX + 5},
        {-1, INT32_MAX, INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        // Set again for each row, because the row before has left the stocks at an end of the
        // range.
        league().funds = league().basalt = league().agarwood = c.stock;
        TBareReply<ORVL::TUpdateBuildOut> build;
        // Building 2 keeps the league level out of this test.
        build.value.buildingId = 2;
        build.value.fundsCost = build.value.basaltCost = build.value.agarwoodCost = c.cost;
        ASSERT_EQ(send(CMD_LEAGUE_BUILDING_UP, build), 0);
        EXPECT_EQ(league().funds, c.left);
        EXPECT_EQ(league().basalt, c.left);
        EXPECT_EQ(league().agarwood, c.left);

        // The building reply has just changed funds, so they are put back before the art's cost is
        // taken from the same stock.
        league().funds = c.stock;
        TBareReply<ORVL::TUpdateCheatsOut> art;
        art.value.practiceId = 8;
        art.value.fundsCost = c.cost;
        ASSERT_EQ(send(CMD_LEAGUE_CHEATS_UP, art), 0);
        EXPECT_EQ(league().funds, c.left);

        // The contribution of the own member record follows the same rule as the league's stocks.
        own().contribution = c.stock;
        ORVL::TLeaguePlayerPracticeParamOut study;
        study.study.practiceId = 9;
        study.study.contributionCost = c.cost;
        ASSERT_EQ(send(CMD_LEAGUE_STUDY_CHEATS, study), 0);
        EXPECT_EQ(own().contribution, c.left);
    }
}

TEST_F(LeagueHandlersTest, StudyingAnArtSpendsTheOwnContribution) {
    ORVL::TLeaguePlayerPracticeParamOut out;
    out.study.practiceId = 9;
    out.study.level = 1;
    out.study.contributionCost = 15;
    ASSERT_EQ(send(CMD_LEAGUE_STUDY_CHEATS, out), 0);
    EXPECT_EQ(own().contribution, W::kOwnContribution - 15);
    // Spending lowers only the contribution that is left; the total ever earned stays.
    EXPECT_EQ(own().totalContribution, W::kOwnTotalContribution);
    EXPECT_EQ(self().practices.at(9).level, 1);
    // The art learned earlier is still there, so the studied one is added to the map and does not
    // replace it.
    EXPECT_EQ(self().practices.at(W::kArtId).level, 1);
}

// The configured contribution reaches both counters of the own record only.
TEST_F(LeagueHandlersTest, StaminaPurchaseAndUse) {
    // The configured value is text and has to be read as a number before it is added.
    data->m_stConfData.commConf["league_buy_vit_contribution"] = "12";
    ORVL::TLeagueBuyVitParamOut buy;
    buy.addVits.resize(2);
    // The id sits on the second entry, so the use reply below has to find it by feastId; taking
    // the first entry would fail.
    buy.addVits[1].feastId = 6;
    ASSERT_EQ(send(CMD_LEAGUE_BUY_VIT, buy), 0);
    EXPECT_EQ(league().addVits.size(), 2u);
    EXPECT_EQ(own().contribution, W::kOwnContribution + 12);
    EXPECT_EQ(own().totalContribution, W::kOwnTotalContribution + 12);

    // Without the configured key the purchase still succeeds and adds nothing, so the contribution
    // stays 12 above the start.
    data->m_stConfData.commConf.erase("league_buy_vit_contribution");
    ASSERT_EQ(send(CMD_LEAGUE_BUY_VIT, buy), 0);
    EXPECT_EQ(own().contribution, W::kOwnContribution + 12);

    data->m_stConfData.commConf["league_buy_vit_contribution"] = "12";
    // Removes the own record. The purchase must then pass without it, and the member left at index
    // 0 keeps its contribution of 10.
    league().players.erase(league().players.begin() + 1);
    ASSERT_EQ(send(CMD_LEAGUE_BUY_VIT, buy), 0);
    EXPECT_EQ(league().players.at(0).contribution, 10);

    ORVL::TLeagueUseVitParamOut use;
    use.addVit.feastId = 6;
    use.addVit.eatenCount = 3;
    ASSERT_EQ(send(CMD_LEAGUE_USE_VIT, use), 0);
    EXPECT_EQ(league().addVits.at(1).eatenCount, 3);
    EXPECT_EQ(self().feastCount, 4);
    // Feast 99 is not in the list. The use is still counted, from 4 to 5, but no entry is made for
    // it.
    use.addVit.feastId = 99;
    ASSERT_EQ(send(CMD_LEAGUE_USE_VIT, use), 0);
    EXPECT_EQ(self().feastCount, 5);
    EXPECT_EQ(league().addVits.size(), 2u);
}

TEST_F(LeagueHandlersTest, WholeLeagueRecordsAndLeaving) {
    // This local variable hides the fixture's mine() helper for the rest of the test.
    ORVL::TLeagueMineParamOut mine;
    mine.league = ORVL::fixtures::fullLeagueDataDb();
    mine.self = ORVL::fixtures::fullLeagueSelfDataDb();
    // Both are set to values the reply has to clear: the stamp goes to 0 and the request flag to
    // false.
    data->m_nStampLeagueApply = 55;
    data->m_bLeagueInfoRequested = true;
    ASSERT_EQ(send(CMD_QUERY_MY_LEAGUE, mine), 0);
    EXPECT_EQ(taf::jceBytes(league()), taf::jceBytes(mine.league));
    EXPECT_EQ(taf::jceBytes(self()), taf::jceBytes(mine.self));
    EXPECT_EQ(data->m_nStampLeagueApply, 0);
    EXPECT_FALSE(data->m_bLeagueInfoRequested) << "the main scene's query is answered, wherever it landed";

    // Leaving takes the self record from the reply, but the league record is reset to an empty
    // one.
    ORVL::TLeagueCancelParamOut leave;
    leave.self.digCount = 9;
    ASSERT_EQ(send(CMD_CANCEL_LEAGUE, leave), 0);
    EXPECT_EQ(taf::jceBytes(league()), taf::jceBytes(ORVL::TLeagueDataDb()));
    EXPECT_EQ(self().digCount, 9);

    for (int cmd : {CMD_CREATE_LEAGUE, CMD_LEAGUE_QUICK_ENTER}) {
        SCOPED_TRACE(cmd);
        data->m_nStampLeagueApply = 55;
        data->m_bLeagueInfoRequested = true;
        ORVL::TLeagueCreateParamOut created;
        // Using the command number as the id gives each round its own value, so the second round
        // cannot pass on what the first one stored.
        created.league.leagueId = cmd;
        created.self.leagueId = cmd;
        const std::string bytes = taf::jceBytes(created);
        // replyData takes bytes that are already encoded, and the command has to be armed before
        // it.
        bench.arm(cmd);
        ASSERT_EQ(bench.replyData(cmd, bytes).code, 0);
        EXPECT_EQ(league().leagueId, cmd);
        EXPECT_EQ(self().leagueId, cmd);
        EXPECT_EQ(data->m_nStampLeagueApply, 55);
        EXPECT_TRUE(data->m_bLeagueInfoRequested) << "another league record answers no 192";
    }
}

TEST_F(LeagueHandlersTest, MembersApplicationsTextsAndDissolution) {
    TBareReply<std::vector<int32_t>> applied;
    applied.value = {3, 4};
    ASSERT_EQ(send(CMD_APPLY_LEAGUE, applied), 0);
    EXPECT_EQ(self().appliedLeagueIds, (std::vector<int32_t>{3, 4}));

    ORVL::TLeagueAddPlayerParamOut handled;
    handled.applies.resize(1);
    // Replaces the whole member list. Uid 2 ends at index 2, where the appointment below has to
    // find it.
    handled.players = {leagueMember(kOwnUid, 6), leagueMember("1", 1), leagueMember("2", 1)};
    ASSERT_EQ(send(CMD_APPOINTMENT_HANDLE, handled), 0);
    EXPECT_EQ(league().applies.size(), 1u);
    EXPECT_EQ(league().players.size(), 3u);

    TBareReply<ORVL::TLeaguePlayersDb> appointed;
    // The appointed member is matched by uid and replaced in place with position 5.
    appointed.value = leagueMember("2", 5, 8);
    ASSERT_EQ(send(CMD_APPOINTMENT, appointed), 0);
    EXPECT_EQ(league().players.at(2).position, 5);

    TBareReply<std::vector<ORVL::TLeaguePlayersDb>> kicked;
    // The reply lists the members who remain, not the one removed, so the list drops from three to
    // one.
    kicked.value = {leagueMember(kOwnUid, 6)};
    ASSERT_EQ(send(CMD_KICK_PLAYER, kicked), 0);
    EXPECT_EQ(league().players.size(), 1u);

    TBareReply<std::string> text;
    text.value = "公告";
    // The reply is a bare text and does not say which one it is. This value decides: 0 stores the
    // announcement, 1 the declaration, so it has to be set before the reply arrives.
    data->m_nPendingLeagueAd = 0;
    ASSERT_EQ(send(CMD_MODIFY_AD, text), 0);
    text.value = "宣言";
    data->m_nPendingLeagueAd = 1;
    ASSERT_EQ(send(CMD_MODIFY_AD, text), 0);
    EXPECT_EQ(league().announcement, "公告");
    EXPECT_EQ(league().declaration, "宣言");

    TBareReply<int32_t> time;
    time.value = 1700086400;
    ASSERT_EQ(send(CMD_DISS_LEAGUE, time), 0);
    EXPECT_EQ(league().dissolveTime, 1700086400);
    // A time of 0 means that no dissolution is pending.
    time.value = 0;
    ASSERT_EQ(send(CMD_CANCEL_DISSOLUTION, time), 0);
    EXPECT_EQ(league().dissolveTime, 0);
}

TEST_F(LeagueHandlersTest, SearchAndListsGoWhereTheScreensSay) {
    // Three old results, so a single one afterwards shows that a search replaces the list and does
    // not add to it.
    data->m_vLeagueSearchResults.resize(3);
    TBareReply<ORVL::THotDataInfo> found;
    found.value.uid = "77";
    ASSERT_EQ(send(CMD_SEARCH_LEAGUE, found), 0);
    ASSERT_EQ(data->m_vLeagueSearchResults.size(), 1u);
    EXPECT_EQ(data->m_vLeagueSearchResults[0].uid, "77");

    TBareReply<std::vector<ORVL::THotDataInfo>> list;
    list.value.resize(2);
    // The open tab picks the list: 102 fills the first and 103 the second. The sizes 2 and 3 tell
    // the two apart.
    data->m_nLeagueListTab = 102;
    ASSERT_EQ(send(CMD_GET_LEAGUE_LIST, list), 0);
    list.value.resize(3);
    data->m_nLeagueListTab = 103;
    ASSERT_EQ(send(CMD_GET_LEAGUE_LIST, list), 0);
    EXPECT_EQ(data->m_vLeagueLists[0].size(), 2u);
    EXPECT_EQ(data->m_vLeagueLists[1].size(), 3u);
    // Tab 101 has no list here, so the reply changes nothing in the model.
    data->m_nLeagueListTab = 101;
    EXPECT_EQ(changesOf(CMD_GET_LEAGUE_LIST, list), std::vector<std::string>());
}

TEST_F(LeagueHandlersTest, QuickApplySettingChatsAndEventMessages) {
    // The reply carries only a notify, not the setting. On success the values waiting here are
    // copied into the league record, so they must be in place before the reply arrives.
    data->m_stLeagueQuickSetting = {true, 30, 5000, 2};
    TBareReply<ORVL::TDataNotify> ok;
    ASSERT_EQ(send(CMD_LEAGUE_QUICK_APPLY_SETTING, ok), 0);
    EXPECT_TRUE(league().quickApplySetting.directJoin);
    EXPECT_EQ(league().quickApplySetting.minLevel, 30);
    EXPECT_EQ(league().quickApplySetting.minPower, 5000);
    EXPECT_EQ(league().quickApplySetting.minVipLevel, 2);

    TBareReply<std::vector<SocialGame::MsgCont>> chat;
    chat.value.resize(1);
    // The receive and send replies share one chat list, and the send time of the first message
    // decides what is new: a second 10 leaves the flag false, while 11 sets it.
    chat.value[0].sendTime = 10;
    ASSERT_EQ(send(CMD_RECV_LEAGUE_MSG, chat), 0);
    chat.value[0].sendTime = 10;
    ASSERT_EQ(send(CMD_SEND_LEAGUE_MSG, chat), 0);
    EXPECT_FALSE(data->m_bNewChatArrived) << "the same first message";
    chat.value[0].sendTime = 11;
    ASSERT_EQ(send(CMD_RECV_LEAGUE_MSG, chat), 0);
    EXPECT_TRUE(data->m_bNewChatArrived);
    // After three replies of one message each the list still holds one, since each reply replaces
    // it.
    EXPECT_EQ(data->m_vLeagueChat.size(), 1u);

    TBareReply<std::map<int32_t, std::vector<ORVL::TTitleRecordDb>>> events;
    events.value[1].resize(2);
    ASSERT_EQ(send(CMD_RECV_LEAGUE_EVENT_MSG, events), 0);
    EXPECT_EQ(data->m_mapLeagueEventMsgs.at(1).size(), 2u);
}

// Only a rise of the battle team's total joins the pending gain.
TEST_F(LeagueHandlersTest, TeamGeneralsRefreshAddsOnlyARiseOfTheTotalScore) {
    data->m_nPendingPowerGain = 0;
    // Taken before the reply, because the refresh changes the very records the total is made of.
    const int32_t before = data->getTotalScore();
    TBareReply<std::vector<ORVL::TGeneralInfo>> generals;
    // The hero on the team gains 200. General B gets 4000 but has team position 0, so it is stored
    // without counting. General 44 is new and is added.
    generals.value = {ORVL::fixtures::generalInfo(W::kHeroId, W::kPlayerLevel, 1, W::kHeroPower + 200),
                      ORVL::fixtures::generalInfo(W::kGeneralB, 5, 0, 4000), ORVL::fixtures::generalInfo(44, 1)};
    ASSERT_EQ(send(CMD_GENERAL_INFO_TEAMS, generals), 0);
    EXPECT_EQ(data->getTotalScore(), before + 200);
    EXPECT_EQ(data->m_nPendingPowerGain, 200);
    EXPECT_EQ(data->m_stLoginData.generals.at(W::kGeneralB).fightPower, 4000);
    EXPECT_EQ(data->m_stLoginData.generals.count(44), 1u);

    // The hero falls by 500, from 200 above its starting power to 300 below it. The pending 200
    // must not be reduced.
    generals.value = {ORVL::fixtures::generalInfo(W::kHeroId, W::kPlayerLevel, 1, W::kHeroPower - 300)};
    ASSERT_EQ(send(CMD_GENERAL_INFO_TEAMS, generals), 0);
    EXPECT_EQ(data->m_nPendingPowerGain, 200);
}
