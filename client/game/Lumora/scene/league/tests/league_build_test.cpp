// The build scene and its building panel on the real client against the
// stand-in's league and build answers, with the test clock: the icons and the
// team-art list, the post check before every upgrade, the speed-up question,
// the requests and replies; the panel's conditions, costs, effects, speed-up
// price, count-down and its bounded queries. The scenes the tabs open stay
// placeholders. One started client per case.
#include "league_screen.h"

#include <climits>
#include <functional>

#include "AddSpeedConfirmDialog.h"
#include "BuildIconItem.h"
#include "BuildPanel.h"
#include "CAction.h"
#include "CommandTable.h"
#include "ConfLeague.h"
#include "EnergyBar.h"
#include "ImageText.h"
#include "LeagueBuildConf.h"
#include "LeagueBuildScene.h"
#include "LeagueFixtures.h"
#include "LeagueMsg.h"
#include "LeagueSectsItem.h"
#include "List.h"
#include "PanelLayout.h"
#include "PlaceholderScene.h"
#include "ScrollList.h"
#include "StudioModel.h"
#include "StandinLeagueBuildScenario.h"

namespace leaguetest {
namespace league_build_test {
namespace {

// Effect lines are compared with their colour tags included: kKey stands before the label, kWhite
// before the value of the present level, kGreen before that of the next. A line with the right
// number in the wrong colour therefore fails.
const std::string kKey = metaTag(18, 4294962587LL);
const std::string kWhite = metaTag(18, 4294967295LL);
const std::string kGreen = metaTag(18, 4278255360LL);

// Fixture for the scene and its panel. The helpers fetch the scene, panel and dialog anew on each
// call, and they change data->m_stLeagueData directly, which by itself draws nothing. A case that
// edits the league has to cause a redraw, by reselect() or a reply, before it reads the new texts.
class LeagueBuildTest : public LeagueScreen {
protected:
    // The build scene over the league world's league with the player at position
    // (0: not a member), building 2 upgrading when asked, team arts 1 and 2.
    void startBuild(int32_t position, bool upgrading = true,
                    const std::function<void(ORVL::TLeagueDataDb&, ORVL::TConfData&)>& edit = {},
                    ScreenHarness::Options options = {}) {
        // A fatal assertion leaves only the function it stands in, so each nested helper call is
        // wrapped in ASSERT_NO_FATAL_FAILURE. Without it a case would go on with a scene that was
        // never started.
        ASSERT_NO_FATAL_FAILURE(start(options));
        ORVL::TConfData& conf = data->m_stConfData;
        ORVL::fixtures::addLeagueWorldConf(conf);
        addLeagueBuildConf(conf);
        // One level-1 row per art is enough, since the team-art list has one row for each art id.
        // The first case expects exactly these two.
        for (int32_t art : {1, 2}) {
            ORVL::TCheatsCF row;
            row.artId = art;
            conf.cheats[art][1] = row;
        }
        standin::addEntries(screen.server()->scenario(), standin::leagueMainReplies(uid()));
        standin::addEntries(screen.server()->scenario(), standin::leagueBuildReplies(static_cast<int32_t>(kNow)));
        for (ESceneIndex index : {SCENE_LEAGUE_MAIN, SCENE_HALL, SCENE_LEAGUE_MEM})
            SceneRegistry::registerScene(index, {});
        // The league is built as a local value and copied into data below. An edit of it takes
        // effect only before that copy, whereas conf is a reference to the live configuration.
        ORVL::TLeagueDataDb league =
            ORVL::fixtures::leagueWorldLeague(static_cast<int32_t>(kNow), uid(), position, upgrading);
        // The default edit is an empty std::function, which tests false; calling it would throw
        // std::bad_function_call.
        if (edit)
            edit(league, conf);
        data->m_stLeagueData = league;
        data->m_stProfile.leagueSelf = ORVL::fixtures::leagueWorldSelf();
        // Shown last, because the first show already draws stocks, levels, conditions and effects
        // from the data set above.
        screen.showScene(SCENE_LEAGUE_BUILD, nullptr, true);
        screen.tick();
        ASSERT_NE(build(), nullptr);
    }
    LeagueBuildScene* build() { return screen.currentScene<LeagueBuildScene>(SCENE_LEAGUE_BUILD); }
    BuildPanel* panel() { return build()->m_pBuildPanel; }
    // Ids start at 1 and the vector at 0, so icon(7) is element 6. An id of 0 wraps to a huge
    // index and at() throws instead of reading outside the vector.
    BuildIconItem* icon(int id) { return build()->m_vIcons.at(static_cast<size_t>(id - 1)); }
    // The list's position is handed over with the icon so that the tap lands where the icon is
    // drawn. The tick afterwards lets the scene act on the tap before the caller looks.
    void tapIcon(int id) {
        List* list = build()->m_pIconList;
        ASSERT_TRUE(screen.tapComponent(icon(id), list->getX(), list->getY())) << id;
        screen.tick();
    }
    void tapPanel(int tag) { ASSERT_NO_FATAL_FAILURE(tapSprite(panel(), tag)); }
    AddSpeedConfirmDialog* dialog() { return build()->m_pConfirmDialog; }
    // A pointer alone does not prove that the dialog is on screen, so it must also have an index
    // among the scene's pop components.
    bool dialogShown() { return dialog() != nullptr && build()->getPopComponentIndexOf(dialog()) >= 0; }
    void tapDialog(int tag) {
        ASSERT_TRUE(dialogShown());
        ASSERT_NO_FATAL_FAILURE(tapSprite(dialog(), tag));
    }
    // Gives an empty string while no such dialog is up, so that a comparison fails with a readable
    // difference and no null pointer is followed.
    std::string okText() {
        return build()->m_pOkDialog != nullptr && build()->getPopComponentIndexOf(build()->m_pOkDialog) >= 0
                   ? screen.joinedTexts(build()->m_pOkDialog)
                   : "";
    }
    // The player's own member record takes position.
    void setPosition(int32_t position) {
        // Changes the record only and redraws nothing. The post check sees the new position at the
        // next tap, which lets a case demote the player while a dialog is open.
        for (ORVL::TLeaguePlayersDb& m : data->m_stLeagueData.players)
            if (m.uid == uid())
                m.position = position;
    }
    // Redraws the panel as a player would: away to another icon and back.
    void reselect(int id) {
        // A tap on the icon already selected is ignored, hence the detour: reselect(3) taps 1 and
        // then 3, reselect(1) taps 2 and then 1. The building in between is drawn too, so its
        // record must be fit to draw.
        ASSERT_NO_FATAL_FAILURE(tapIcon(id == 1 ? 2 : 1));
        ASSERT_NO_FATAL_FAILURE(tapIcon(id));
    }
    // operator[] adds a default record for an id the league lacks. Reading through this helper
    // would thus undo a case that erased a building on purpose.
    ORVL::TLeagueBuildingDb& building(int id) { return data->m_stLeagueData.buildings[id]; }
    // Six effect lines in two halves: 0 to 2 hold the present level's values, 3 to 5 the next
    // level's, so line i + 3 is the successor of line i.
    std::string line(int i) { return text(panel()->m_pEffectTexts[i]); }
    bool lineShown(int i) { return panel()->m_pEffectTexts[i]->isVisible(); }
    // The test clock and the shared scheduler a second on, as a frame of a
    // second would move them; then the requests that went out are answered.
    void oneSecond() {
        // Both clocks must move together: the panel's times come from the test clock, its periodic
        // work from the scheduler. Moving one alone would leave the count-down stale or run it
        // without time passing.
        screen.advance(1000);
        panel()->getScheduler()->update(1.0f);
        if (!idle())
            ASSERT_TRUE(settle());
    }
    // The test clock at the start of a server second, so the few ticks of a
    // tap or two stay within it; that second.
    int32_t alignSecond() {
        // With the clock at 250 ms into a second this advances 750 ms; exactly on a second it
        // advances a full 1000, so the time always moves on. Start times computed from the
        // returned second are exact to the second.
        screen.advance(1000 - screen.now() % 1000);
        return data->getServerNow();
    }
    // Empty when no dialog is up, so a table row can expect "" for a speed-up that was refused
    // without a question.
    std::string costText() { return dialogShown() ? text(dialog()->m_pCostText) : ""; }
};

using LeagueBuildScreen = LeagueBuildTest;
using LeagueBuildPanelTest = LeagueBuildTest;

TEST_F(LeagueBuildScreen, IconsSelectTheirViewAndAReselectionRedrawsNothing) {
    // Building 5 is removed to reach the default level of a missing record, and building 4 gets a
    // level of its own so that its label cannot pass by showing that default.
    ASSERT_NO_FATAL_FAILURE(startBuild(6, true, [](ORVL::TLeagueDataDb& league, ORVL::TConfData&) {
        league.buildings.erase(5);
        league.buildings[4].level = 4;
    }));
    LeagueBuildScene* s = build();
    {
        SCOPED_TRACE("the first show: the hall selected, its panel, the stocks, the levels, the mark");
        ASSERT_EQ(s->m_vIcons.size(), 7u);
        EXPECT_TRUE(icon(1)->m_pFrame->isVisible());
        for (int id = 2; id <= 7; ++id)
            EXPECT_FALSE(icon(id)->m_pFrame->isVisible()) << id;
        EXPECT_TRUE(panel()->isVisible());
        EXPECT_FALSE(s->m_pSectsList->isVisible());
        EXPECT_EQ(text(s->m_pFundsText), "5200");
        EXPECT_EQ(text(s->m_pStoneText), "1800");
        EXPECT_EQ(text(s->m_pWoodText), "1500");
        EXPECT_STREQ(icon(4)->m_pLevel->getString(), "4");
        EXPECT_STREQ(icon(5)->m_pLevel->getString(), "1") << "a building the league lacks stands at level 1";
        EXPECT_TRUE(icon(6)->m_pLevel->isVisible());
        EXPECT_FALSE(icon(7)->m_pLevel->isVisible()) << "the team arts have no level";
        EXPECT_EQ(icon(3)->m_pPicture->GetSubIndex(), 3) << "the picture is the frame of the building's id";
        EXPECT_TRUE(s->m_pApplyMark->isVisible()) << "the leader of a league with applications";
    }
    {
        SCOPED_TRACE("the team arts: the list in place of the panel, one row per art");
        ASSERT_NO_FATAL_FAILURE(tapIcon(7));
        EXPECT_EQ(s->m_nSelectedId, 7);
        EXPECT_TRUE(icon(7)->m_pFrame->isVisible());
        EXPECT_FALSE(icon(1)->m_pFrame->isVisible());
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_TRUE(s->m_pSectsList->isVisible());
        // Two rows, matching the arts 1 and 2 that startBuild puts into the configuration.
        ASSERT_EQ(s->m_pSectsList->getList().size(), 2u);
        EXPECT_EQ(s->m_vSects[0]->m_nArtId, 1);
        EXPECT_EQ(s->m_vSects[1]->m_nArtId, 2);
    }
    {
        SCOPED_TRACE("the selected icon again redraws nothing; another one redraws");
        // The data changes behind the scene's back. Texts that keep the old 5200 prove that the
        // second tap on icon 7 drew nothing; the tap on icon 2 then brings out 777 and drops the
        // mark.
        data->m_stLeagueData.funds = 777;
        data->m_stLeagueData.applies.clear();
        ASSERT_NO_FATAL_FAILURE(tapIcon(7));
        EXPECT_EQ(text(s->m_pFundsText), "5200");
        EXPECT_TRUE(s->m_pApplyMark->isVisible());
        ASSERT_NO_FATAL_FAILURE(tapIcon(2));
        EXPECT_EQ(text(s->m_pFundsText), "777");
        EXPECT_FALSE(s->m_pApplyMark->isVisible()) << "no application left to see";
        EXPECT_TRUE(panel()->isVisible());
        EXPECT_EQ(panel()->m_nBuildingId, 2);
    }
    {
        SCOPED_TRACE("the tabs");
        // This comes last because the tab replaces the current scene, after which build() and the
        // helpers resting on it no longer find a build scene.
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, LeagueBuildScene::kHallTag));
        auto* shown = dynamic_cast<PlaceholderScene*>(screen.current());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getSceneIndex(), SCENE_HALL);
    }
}

TEST_F(LeagueBuildScreen, NoTeamArtsGiveAnEmptyList) {
    // startBuild is not used here, as it would add two arts. The scene is constructed directly,
    // and the arts must be cleared first because the constructor already fills the list.
    ASSERT_NO_FATAL_FAILURE(start());
    data->m_stConfData.cheats.clear();
    LeagueBuildScene s(screen.mainProject());
    EXPECT_TRUE(s.m_vSects.empty());
    EXPECT_TRUE(s.m_pSectsList->getList().empty());
}

TEST_F(LeagueBuildScreen, EveryUpgradeChecksThePostAndAPaidSpeedUpAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(
        startBuild(6, true, [](ORVL::TLeagueDataDb& league, ORVL::TConfData&) { league.buildings[1].level = 4; }));
    {
        SCOPED_TRACE("positions: only the leader and the vice leader send");
        const struct {
            int32_t position;
            bool sends;
        } rows[] = {{0, false}, {1, false}, {4, false}, {5, true}, {6, true}};
        // Building 3 is idle at this point, so its panel offers the upgrade button. The fixture's
        // running upgrade belongs to building 2.
        ASSERT_NO_FATAL_FAILURE(tapIcon(3));
        for (const auto& row : rows) {
            SCOPED_TRACE(row.position);
            setPosition(row.position);
            // A sent upgrade costs 3000, leaving 5200 - 3000 = 2200. Refilling before each row
            // keeps the second sender from being judged on a reduced stock.
            data->m_stLeagueData.funds = 5200;
            // Clears the toast of the row before; a row that sends expects none and would
            // otherwise read the old refusal.
            hideToast();
            // Counting from here makes each row independent of how many requests the earlier rows
            // sent.
            const size_t before = sent(CMD_LEAGUE_BUILDING_UP);
            ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kUpgradeTag));
            ASSERT_TRUE(settle());
            EXPECT_EQ(sent(CMD_LEAGUE_BUILDING_UP), before + (row.sends ? 1 : 0));
            EXPECT_EQ(toast(), row.sends ? "" : "你没有该权限");
            if (row.sends) {
                auto in = lastRecord<ORVL::TLeagueBuildingUpParamIn>(CMD_LEAGUE_BUILDING_UP);
                EXPECT_EQ(in.uid, uid());
                EXPECT_EQ(in.leagueId, std::to_string(ORVL::fixtures::kLeagueWorldId));
                EXPECT_EQ(in.buildingId, 3);
                EXPECT_FALSE(in.speedUp);
                EXPECT_EQ(text(build()->m_pFundsText), "2200") << "the reply's cost is redrawn";
                EXPECT_TRUE(panel()->m_pSpeedUpBtn->isVisible()) << "the upgrade the reply started";
            }
            // The reply started an upgrade, and its panel would offer the speed-up in place of the
            // upgrade button. Putting back an idle level-3 record and redrawing gives the next row
            // the same start.
            building(3) = ORVL::TLeagueBuildingDb();
            building(3).buildingId = 3;
            building(3).level = 3;
            ASSERT_NO_FATAL_FAILURE(reselect(3));
        }
    }
    // The following blocks need the leader's post whatever row the table ends on.
    setPosition(6);
    ASSERT_NO_FATAL_FAILURE(tapIcon(2));
    {
        SCOPED_TRACE("a paid speed-up: the question, closing sends nothing, confirming sends the flag");
        ASSERT_TRUE(panel()->m_pSpeedUpBtn->isVisible());
        ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kSpeedUpTag));
        ASSERT_TRUE(dialogShown());
        EXPECT_EQ(text(dialog()->m_pTitleText), "直接完成升级需");
        EXPECT_EQ(text(dialog()->m_pKindText), "消耗帮派资金");
        EXPECT_EQ(costText(), "900") << "90 minutes of 10";
        // The dialog can be left by the close button or by cancel, and both are tried. The count
        // of 2 below covers both ways at once, since neither may send.
        ASSERT_NO_FATAL_FAILURE(tapDialog(AddSpeedConfirmDialog::kCloseTag));
        EXPECT_FALSE(dialogShown());
        ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kSpeedUpTag));
        ASSERT_NO_FATAL_FAILURE(tapDialog(AddSpeedConfirmDialog::kCancelTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_LEAGUE_BUILDING_UP), 2u) << "two from the leaders above";
        ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kSpeedUpTag));
        ASSERT_NO_FATAL_FAILURE(tapDialog(AddSpeedConfirmDialog::kConfirmTag));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(dialogShown());
        ASSERT_EQ(sent(CMD_LEAGUE_BUILDING_UP), 3u);
        auto in = lastRecord<ORVL::TLeagueBuildingUpParamIn>(CMD_LEAGUE_BUILDING_UP);
        EXPECT_EQ(in.buildingId, 2);
        EXPECT_TRUE(in.speedUp);
    }
    {
        SCOPED_TRACE("a confirm by a member demoted meanwhile is refused");
        data->m_stLeagueData.funds = 5200;
        // The question opens while the player is still leader and the post is lowered under it.
        // The check at the tap has passed by then, so the refusal can only come from a second
        // check at the confirm.
        ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kSpeedUpTag));
        setPosition(4);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapDialog(AddSpeedConfirmDialog::kConfirmTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(toast(), "你没有该权限");
        EXPECT_EQ(sent(CMD_LEAGUE_BUILDING_UP), 3u);
        setPosition(6);
    }
    {
        SCOPED_TRACE("free speed-ups go out at once: the first minute after the end, no funds price");
        // Ended 20 s ago: the panel asks for the league, which still reports it.
        building(2).upgradeStartTime = alignSecond() - 7200 - 20;
        ORVL::TLeagueMineParamOut mine;
        mine.league = data->m_stLeagueData;
        mine.self = data->m_stProfile.leagueSelf;
        // Queued for the one query that the redraw sends. Later queries get the scenario's usual
        // league again, which is why the last block sets its levels anew.
        screen.server()->scenario().queueReply(CMD_QUERY_MY_LEAGUE,
                                               standin::recordReply(CMD_QUERY_MY_LEAGUE, mine).reply);
        ASSERT_NO_FATAL_FAILURE(reselect(2));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_QUERY_MY_LEAGUE), 1u);
        ASSERT_TRUE(panel()->m_pSpeedUpBtn->isVisible());
        ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kSpeedUpTag));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(dialogShown());
        ASSERT_EQ(sent(CMD_LEAGUE_BUILDING_UP), 4u);
        EXPECT_TRUE(lastRecord<ORVL::TLeagueBuildingUpParamIn>(CMD_LEAGUE_BUILDING_UP).speedUp);
        // The other way past the question: the dialog asks about funds, and the price of this
        // building has none. The stone is refilled so that the price can be met.
        building(6).upgradeStartTime = static_cast<int32_t>(kNow - 60);
        data->m_stLeagueData.basalt = 1800;
        ASSERT_NO_FATAL_FAILURE(reselect(6));
        ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kSpeedUpTag));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(dialogShown()) << "building 6 speeds up for stone only";
        ASSERT_EQ(sent(CMD_LEAGUE_BUILDING_UP), 5u);
        auto in = lastRecord<ORVL::TLeagueBuildingUpParamIn>(CMD_LEAGUE_BUILDING_UP);
        EXPECT_EQ(in.buildingId, 6);
        EXPECT_TRUE(in.speedUp);
    }
    {
        SCOPED_TRACE("a refusal shows the server's text and redraws nothing");
        ASSERT_NO_FATAL_FAILURE(tapIcon(4));
        const std::string drawn = text(build()->m_pFundsText);
        // Stocks and levels are set so that nothing on the client refuses first; the request has
        // to reach the server for its error to be seen.
        data->m_stLeagueData.funds = 5000;
        data->m_stLeagueData.basalt = 1800;
        data->m_stLeagueData.agarwood = 1500;
        // The speed-up's restarted count asked the league again, which came back at its level 3.
        building(1).level = 4;
        building(4).level = 3;
        // Cuts off the fourth cost entry, whose shortage would refuse the upgrade before sending
        // even though the panel does not show it.
        data->m_stConfData.leagueBuildings[4][3].upgradeCosts.resize(3);
        ASSERT_NO_FATAL_FAILURE(reselect(4));
        ASSERT_EQ(text(build()->m_pFundsText), "5000");
        // Data and screen now differ on purpose, 4000 against a drawn 5000. Had the refusal caused
        // a redraw, the text would read 4000 or less.
        data->m_stLeagueData.funds = 4000;
        // The last argument is the return code, and the dialog's text must end in the same 7.
        screen.server()->scenario().queueReply(
            CMD_LEAGUE_BUILDING_UP,
            standin::bareReply(CMD_LEAGUE_BUILDING_UP, standin::leagueBuildingChange(4, 4, 0), 7).reply);
        ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kUpgradeTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_LEAGUE_BUILDING_UP), 6u) << toast();
        EXPECT_EQ(okText(), "操作失败，错误码：7");
        EXPECT_EQ(text(build()->m_pFundsText), "5000") << "no redraw";
        EXPECT_NE(drawn, "");
    }
}

TEST_F(LeagueBuildScreen, SpeedingUpOneArtThenAnotherSendsTheSecondArt) {
    ASSERT_NO_FATAL_FAILURE(startBuild(6));
    // The selected icon decides which request doUpgrade sends: with the team arts selected it is
    // the art request, with a building selected the building request.
    ASSERT_NO_FATAL_FAILURE(tapIcon(7));
    LeagueBuildScene* s = build();
    // The arguments are the outcome of the caller's own check, whether this is a speed-up, the
    // funds price and the art id. Calling it directly stands in for the buttons of the art rows.
    s->doUpgrade(true, true, 30, 1);
    screen.tick();
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(costText(), "30");
    ASSERT_NO_FATAL_FAILURE(tapDialog(AddSpeedConfirmDialog::kCloseTag));
    // The first question was closed, not confirmed. Its price of 30 and its art 1 must both be
    // replaced, or the confirm would speed up the wrong art.
    s->doUpgrade(true, true, 40, 2);
    screen.tick();
    EXPECT_EQ(costText(), "40");
    ASSERT_NO_FATAL_FAILURE(tapDialog(AddSpeedConfirmDialog::kConfirmTag));
    ASSERT_TRUE(settle());
    ASSERT_EQ(sent(CMD_LEAGUE_CHEATS_UP), 1u);
    auto in = lastRecord<ORVL::TLeagueCheatsUpParamIn>(CMD_LEAGUE_CHEATS_UP);
    EXPECT_EQ(in.practiceId, 2);
    EXPECT_TRUE(in.speedUp);
    EXPECT_EQ(in.leagueId, std::to_string(ORVL::fixtures::kLeagueWorldId));
    // The new stock comes from the reply. Taking the price of 40 off on the client would have
    // given 5160.
    EXPECT_EQ(text(s->m_pFundsText), "3200") << "the reply redraws";
    {
        SCOPED_TRACE("an art's free speed-up and its plain upgrade go out at once");
        // Both go out before one settle. A price of 0 skips the question for the speed-up, and a
        // plain upgrade has none to ask, so the total rises from 1 to 3 and the last request is
        // art 2 without the flag.
        s->doUpgrade(true, true, 0, 1);
        s->doUpgrade(true, false, 0, 2);
        ASSERT_TRUE(settle());
        EXPECT_FALSE(dialogShown());
        auto all = screen.requestsOf(CMD_LEAGUE_CHEATS_UP);
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(lastRecord<ORVL::TLeagueCheatsUpParamIn>(CMD_LEAGUE_CHEATS_UP).practiceId, 2);
        EXPECT_FALSE(lastRecord<ORVL::TLeagueCheatsUpParamIn>(CMD_LEAGUE_CHEATS_UP).speedUp);
        s->doUpgrade(false, true, 0, 1);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_LEAGUE_CHEATS_UP), 3u) << "a refused check sends nothing";
    }
    {
        SCOPED_TRACE("the league's query redraws");
        ORVL::TLeagueMineParamOut mine;
        mine.league = data->m_stLeagueData;
        // Only the copy in the reply has 42; the client's own league keeps its funds. The text can
        // therefore change only if the reply is stored and then drawn.
        mine.league.funds = 42;
        mine.self = data->m_stProfile.leagueSelf;
        screen.server()->scenario().queueReply(CMD_QUERY_MY_LEAGUE,
                                               standin::recordReply(CMD_QUERY_MY_LEAGUE, mine).reply);
        s->onRequestQureyMyLeague();
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::TLeagueMineParamIn>(CMD_QUERY_MY_LEAGUE).uid, uid());
        EXPECT_EQ(text(s->m_pFundsText), "42");
    }
}

TEST_F(LeagueBuildPanelTest, ConditionsCostsAndEffectsReadAsTheLeagueStands) {
    // No upgrade is running, because a running one hides the condition text and the upgrade button
    // that this case reads.
    ASSERT_NO_FATAL_FAILURE(startBuild(6, false));
    BuildPanel* p = panel();
    // The return type is spelled out as a reference: a lambda would otherwise return a copy, and
    // the edits of the costs below would never reach the configuration.
    const auto costs = [&](int id, int32_t level) -> std::vector<ORVL::TLeagueItemInfoDb>& {
        return data->m_stConfData.leagueBuildings[id][level].upgradeCosts;
    };
    const auto entry = [](int32_t type, int32_t amount) {
        ORVL::TLeagueItemInfoDb e;
        e.resourceType = type;
        e.amount = amount;
        return e;
    };
    {
        SCOPED_TRACE("the hall at level 1: the others at level 1 pass, the effects now and next");
        building(1).level = 1;
        data->m_stLeagueData.level = 1;
        ASSERT_NO_FATAL_FAILURE(reselect(1));
        EXPECT_EQ(text(p->m_pLevelText), "1级");
        EXPECT_EQ(text(p->m_pNextLevelText), "2级");
        EXPECT_EQ(text(p->m_pConditionText), "石场/石库/木场/木材库/练功房1级");
        EXPECT_TRUE(p->m_pMarks[0]->isVisible());
        // Frame 0 of a mark means met and frame 1 not met, here and for the costs. Mark 0 belongs
        // to the condition, marks 1 to 3 to the three cost lines.
        EXPECT_EQ(p->m_pMarks[0]->GetSubIndex(), 0);
        EXPECT_EQ(line(0), kKey + "帮派人数上限" + kWhite + "20");
        EXPECT_EQ(line(1), kKey + "其他建筑等级上限" + kWhite + "1");
        EXPECT_EQ(line(2), kKey + "满汉全席体力回复" + kWhite + "10");
        EXPECT_EQ(line(3), kKey + "帮派人数上限" + kGreen + "30");
        EXPECT_EQ(line(5), kKey + "满汉全席体力回复" + kGreen + "15");
        // The decorations are stored in tag order from kUpgradingDecoTag on, so an index is the
        // difference of two tags.
        EXPECT_TRUE(p->m_pDecos[BuildPanel::kHallDecoTag - BuildPanel::kUpgradingDecoTag]->isVisible());
    }
    {
        SCOPED_TRACE("a stone yard at the hall's level waits for the hall (joined)");
        // The hall is still at 1 from the block above, while this building needs 3 + 1 = 4, so the
        // mark is frame 1. Raising the hall to exactly 4 below turns it to 0: equality is enough.
        building(2).level = 3;
        ASSERT_NO_FATAL_FAILURE(reselect(2));
        EXPECT_EQ(text(p->m_pConditionText), std::string("议事厅") + "4" + "级");
        EXPECT_EQ(p->m_pMarks[0]->GetSubIndex(), 1);
        EXPECT_EQ(line(1), kKey + "每10分钟产出玄武石" + kWhite + "15个");
        EXPECT_EQ(line(4), kKey + "每10分钟产出玄武石" + kGreen + "20个");
        EXPECT_FALSE(lineShown(0));
        EXPECT_FALSE(p->m_pDecos[BuildPanel::kHallDecoTag - BuildPanel::kUpgradingDecoTag]->isVisible());
        building(1).level = 4;
        ASSERT_NO_FATAL_FAILURE(reselect(2));
        EXPECT_EQ(p->m_pMarks[0]->GetSubIndex(), 0);
    }
    {
        SCOPED_TRACE("cost lines and their marks, numbers from the configuration");
        // Types 1, 2 and 3 are checked against stocks of 5200, 1800 and 1500, and an amount equal
        // to the stock is met. An unknown type has no name and counts as a stock of 0, so 5 is
        // short and 0 is met. The extremes show that the comparison does not wrap around.
        const struct {
            const char* what;
            std::vector<ORVL::TLeagueItemInfoDb> list;
            std::vector<std::string> lines;
            std::vector<int> frames;
        } rows[] = {
            {"funds beyond the stock, an unknown type",
             {entry(1, 400000), entry(9, 5)},
             {"消耗帮派资金400000", "消耗5"},
             {1, 1}},
            {"all three met",
             {entry(1, 5200), entry(2, 1800), entry(3, 1500)},
             {"消耗帮派资金5200", "消耗玄武石1800", "消耗沉香木1500"},
             {0, 0, 0}},
            {"an unknown type of 0 is met", {entry(7, 0)}, {"消耗0"}, {0}},
            {"INT32_MAX", {entry(2, INT32_MAX)}, {"消耗玄武石2147483647"}, {1}},
            {"INT32_MIN", {entry(3, INT32_MIN)}, {"消耗沉香木-2147483648"}, {0}},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.what);
            costs(5, 2) = row.list;
            building(5).level = 2;
            ASSERT_NO_FATAL_FAILURE(reselect(5));
            // The loop covers all three lines, so a line left over from a longer row before it is
            // caught as well.
            for (size_t i = 0; i < 3; ++i) {
                const bool used = i < row.lines.size();
                EXPECT_EQ(p->m_pCostTexts[i]->isVisible(), used) << i;
                EXPECT_EQ(p->m_pMarks[1 + i]->isVisible(), used) << i;
                if (used) {
                    EXPECT_EQ(text(p->m_pCostTexts[i]), row.lines[i]);
                    EXPECT_EQ(p->m_pMarks[1 + i]->GetSubIndex(), row.frames[i]);
                    EXPECT_GT(p->m_pMarks[1 + i]->getX(), p->m_pCostTexts[i]->getX()) << "after the text";
                }
            }
        }
    }
    {
        SCOPED_TRACE("a fourth entry is not shown, yet its shortage refuses the upgrade");
        // The row for this level has four cost entries. The hall at 4 meets the condition and the
        // three visible marks are all met, so the refusal can only come from the entry without a
        // line.
        building(4).level = 3;
        ASSERT_NO_FATAL_FAILURE(reselect(4));
        EXPECT_EQ(text(p->m_pCostTexts[2]), "消耗沉香木300");
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(p->m_pMarks[i]->GetSubIndex(), 0);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kUpgradeTag));
        EXPECT_EQ(toast(), "没达到升级条件");
        costs(4, 3).pop_back();
        ASSERT_NO_FATAL_FAILURE(reselect(4));
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kUpgradeTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(sent(CMD_LEAGUE_BUILDING_UP), 1u) << "met without it";
    }
    {
        // A null cost marks the row that is not at the top. There the next level is -2147483648 +
        // 1 = -2147483647, which the narrow level text shortens to whole ten-thousands, -214748万,
        // while the condition prints it in full. At INT32_MAX the panel reports the top and shows
        // no level one higher.
        SCOPED_TRACE("levels at and past the top, and from the server's extremes");
        const struct {
            const char* what;
            int id;
            int32_t level;
            const char* next;
            const char* cost;
        } rows[] = {
            {"a wood store at 5 of 5", 5, 5, "无", "不可再升级"},
            {"INT32_MAX", 6, INT32_MAX, "无", "不可再升级"},
            {"INT32_MIN, no row: shortened to its box", 6, INT32_MIN, "-214748万级", nullptr},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.what);
            building(row.id).level = row.level;
            // A start time of 0 means no upgrade is running; the top-level rows need the upgrade
            // button to be there.
            building(row.id).upgradeStartTime = 0;
            ASSERT_NO_FATAL_FAILURE(reselect(row.id));
            EXPECT_EQ(text(p->m_pNextLevelText), row.next);
            if (row.cost != nullptr) {
                EXPECT_EQ(text(p->m_pCostTexts[0]), row.cost);
                EXPECT_FALSE(p->m_pConditionText->isVisible());
                EXPECT_EQ(line(4), "已达最大等级");
                hideToast();
                ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kUpgradeTag));
                EXPECT_EQ(toast(), "当前已达最大等级");
            } else {
                EXPECT_EQ(text(p->m_pConditionText), "议事厅-2147483647级");
                EXPECT_FALSE(p->m_pCostTexts[0]->isVisible()) << "no row, no cost";
                EXPECT_FALSE(lineShown(1));
            }
        }
        // Still the single request from the block about the fourth entry, so the taps at the top
        // level sent nothing.
        EXPECT_EQ(sent(CMD_LEAGUE_BUILDING_UP), 1u);
    }
    {
        SCOPED_TRACE("a practice room below its top without the next level's row shows no next value");
        data->m_stConfData.leagueBuildings[6].erase(4);
        building(6).level = 3;
        ASSERT_NO_FATAL_FAILURE(reselect(6));
        EXPECT_EQ(text(p->m_pNextLevelText), "4级") << "three of four rows";
        EXPECT_EQ(line(1), kKey + "帮派心法等级上限" + kWhite + "3级");
        EXPECT_FALSE(lineShown(4));
    }
    {
        SCOPED_TRACE("the hall at the top, and below it without the next level's row");
        building(1).level = 5;
        ASSERT_NO_FATAL_FAILURE(reselect(1));
        EXPECT_EQ(line(4), "已达最大等级");
        EXPECT_FALSE(lineShown(3));
        EXPECT_FALSE(lineShown(5));
        building(1).level = 4;
        // The hall's effects come from the league rows, not from the building rows, so this is the
        // table to thin out. Level 4 keeps its own row and its 50 members; the three next-level
        // lines have no source.
        data->m_stConfData.leagues.erase(5);
        ASSERT_NO_FATAL_FAILURE(reselect(1));
        EXPECT_EQ(line(0), kKey + "帮派人数上限" + kWhite + "50");
        for (int i = 3; i < 6; ++i)
            EXPECT_FALSE(lineShown(i)) << i;
    }
}

TEST_F(LeagueBuildPanelTest, SpeedUpPriceAndCountDown) {
    ASSERT_NO_FATAL_FAILURE(startBuild(6));
    BuildPanel* p = panel();
    ASSERT_NO_FATAL_FAILURE(tapIcon(2));
    // The row of building 2 at its present level 2, which holds both the duration and the speed-up
    // price of the running upgrade. It is a reference, so the blocks below change the live
    // configuration.
    ORVL::TLeagueBuildingCF& row = data->m_stConfData.leagueBuildings[2][2];
    {
        SCOPED_TRACE("the price per started minute");
        // Seconds are rounded up to whole minutes at 10 each: 59 and 60 give one minute and 10, 61
        // gives two and 20, and 7200 gives 120 and 1200.
        const struct {
            int64_t left;
            const char* cost;
        } rows[] = {{59, "10"}, {60, "10"}, {61, "20"}, {7200, "1200"}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.left);
            // The start is set back by the duration and forward by the time left, so with 61 left
            // it lies 7139 s ago. Without the aligned clock one passing second would turn 61 into
            // 60 and the price from 20 into 10.
            building(2).upgradeStartTime = static_cast<int32_t>(alignSecond() - 7200 + r.left);
            ASSERT_NO_FATAL_FAILURE(reselect(2));
            ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kSpeedUpTag));
            EXPECT_EQ(costText(), r.cost);
            ASSERT_NO_FATAL_FAILURE(tapDialog(AddSpeedConfirmDialog::kCloseTag));
        }
    }
    {
        SCOPED_TRACE("prices from the configuration's extremes are clamped; a stock below one minute's is refused");
        // About an hour is left, so the full price is some 60 times the amount and leaves the
        // 32-bit range, where it is held at the limit. The stock is compared with one minute's
        // price only: INT32_MAX funds open the dialog although the unclamped total is far higher,
        // and 9 against 10 is refused without a dialog.
        const struct {
            int32_t price;
            int32_t funds;
            const char* cost;
            const char* toast;
        } rows[] = {{INT32_MAX, INT32_MAX, "2147483647", ""},
                    {INT32_MIN, 5200, "-2147483648", ""},
                    {10, 9, "", "没达到加速条件"}};
        building(2).upgradeStartTime = static_cast<int32_t>(kNow - 3600);
        for (const auto& r : rows) {
            SCOPED_TRACE(r.price);
            // One fresh entry replaces the whole price list, so funds are the only thing that can
            // decide the outcome.
            row.speedUpCosts = {ORVL::TLeagueItemInfoDb()};
            row.speedUpCosts[0].resourceType = 1;
            row.speedUpCosts[0].amount = r.price;
            data->m_stLeagueData.funds = r.funds;
            ASSERT_NO_FATAL_FAILURE(reselect(2));
            hideToast();
            ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kSpeedUpTag));
            EXPECT_EQ(costText(), r.cost);
            EXPECT_EQ(toast(), r.toast);
            if (dialogShown())
                ASSERT_NO_FATAL_FAILURE(tapDialog(AddSpeedConfirmDialog::kCloseTag));
        }
        EXPECT_EQ(sent(CMD_LEAGUE_BUILDING_UP), 0u);
        row.speedUpCosts[0].amount = 10;
        data->m_stLeagueData.funds = 5200;
    }
    {
        SCOPED_TRACE("the count-down and the bar");
        // A longer duration, since the usual 7200 s cannot show a day. The time left is 93784 =
        // 86400 + 2 * 3600 + 3 * 60 + 4, read as 1 day 2:3:4 without leading zeros.
        row.upgradeSeconds = 200000;
        building(2).upgradeStartTime = static_cast<int32_t>(alignSecond() - 200000 + 93784);
        ASSERT_NO_FATAL_FAILURE(reselect(2));
        EXPECT_EQ(text(p->m_pTimerText), "1天2:3:4");
        EXPECT_TRUE(p->m_pTimerText->isVisible());
        EXPECT_TRUE(p->m_pBar->isVisible());
        EXPECT_TRUE(p->m_pSpeedHint->isVisible());
        EXPECT_FALSE(p->m_pConditionText->isVisible());
        EXPECT_FALSE(p->m_pUpgradeBtn->isVisible());
        // The bar fills with the time passed, not the time left: 200000 - 93784 = 106216 of
        // 200000.
        EXPECT_EQ(p->m_pBar->m_llMaxVal, 200000);
        EXPECT_EQ(p->m_pBar->m_llCurVal, 200000 - 93784);
        ASSERT_NO_FATAL_FAILURE(oneSecond());
        EXPECT_EQ(text(p->m_pTimerText), "1天2:3:3");
        row.upgradeSeconds = 7200;
    }
}

TEST_F(LeagueBuildPanelTest, AServerStillReportingTheUpgradeGetsFiveQueriesAHundredSecondsApart) {
    // The upgrade of building 2 ended 130 s ago, and the server keeps reporting it.
    const int32_t started = static_cast<int32_t>(kNow - 7200 - 130);
    ASSERT_NO_FATAL_FAILURE(startBuild(6, true, [&](ORVL::TLeagueDataDb& league, ORVL::TConfData&) {
        league.buildings[2].upgradeStartTime = started;
    }));
    ORVL::TLeagueMineParamOut mine;
    mine.league = data->m_stLeagueData;
    mine.self = data->m_stProfile.leagueSelf;
    // A standing reply, unlike the queued ones elsewhere: whatever number of queries goes out,
    // each is told that the upgrade still runs. Only the panel's own limit can stop the asking.
    screen.server()->scenario().setReply(CMD_QUERY_MY_LEAGUE, standin::recordReply(CMD_QUERY_MY_LEAGUE, mine).reply);
    // The speed-up's answer keeps level 2 and the old start time, so a click does not end the
    // upgrade either.
    screen.server()->scenario().setReply(
        CMD_LEAGUE_BUILDING_UP,
        standin::bareReply(CMD_LEAGUE_BUILDING_UP, standin::leagueBuildingChange(2, 2, started)).reply);
    ASSERT_NO_FATAL_FAILURE(tapIcon(2));
    ASSERT_TRUE(settle());
    std::vector<uint64_t> at;
    // Notes the test clock for each query not yet recorded, so at[i] is the time at which query i
    // was first seen.
    const auto count = [&] {
        while (at.size() < sent(CMD_QUERY_MY_LEAGUE))
            at.push_back(screen.now());
    };
    count();
    ASSERT_EQ(at.size(), 1u) << "the first on the panel's first look";
    {
        SCOPED_TRACE("the decided case: past the end the speed-up costs 0 and goes out without the question");
        EXPECT_TRUE(panel()->m_pSpeedUpBtn->isVisible());
        ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kSpeedUpTag));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(dialogShown());
        ASSERT_EQ(sent(CMD_LEAGUE_BUILDING_UP), 1u);
        EXPECT_TRUE(lastRecord<ORVL::TLeagueBuildingUpParamIn>(CMD_LEAGUE_BUILDING_UP).speedUp);
        // The click restarted the count: the reply's redraw asks at once.
        count();
        ASSERT_EQ(at.size(), 2u);
    }
    // The new count starts with the query the click caused, so only that time is kept. base is the
    // number of queries before it: with 2 sent it is 1, and sent - base begins at 1.
    at.assign(1, at.back());
    const size_t base = sent(CMD_QUERY_MY_LEAGUE) - 1;
    // Five queries span four gaps of about 100 s, so the last is out after some 400 s. The
    // remaining 300 s would bring a sixth to light if the limit did not hold.
    for (int second = 0; second < 700; ++second) {
        ASSERT_NO_FATAL_FAILURE(oneSecond());
        while (at.size() < sent(CMD_QUERY_MY_LEAGUE) - base)
            at.push_back(screen.now());
    }
    ASSERT_EQ(at.size(), 5u);
    for (size_t i = 1; i < at.size(); ++i) {
        const int64_t gap = static_cast<int64_t>(at[i] - at[i - 1]);
        // Times are in milliseconds. The clock moves in steps of a second and settling may add
        // ticks, so a gap may exceed 100 s a little but must not fall short of it.
        EXPECT_GE(gap, 100000) << i;
        EXPECT_LT(gap, 102000) << i;
    }
    EXPECT_EQ(lastRecord<ORVL::TLeagueMineParamIn>(CMD_QUERY_MY_LEAGUE).uid, uid());
    {
        SCOPED_TRACE("a speed-up click starts another count");
        ASSERT_NO_FATAL_FAILURE(tapPanel(BuildPanel::kSpeedUpTag));
        ASSERT_TRUE(settle());
        ASSERT_NO_FATAL_FAILURE(oneSecond());
        // The first count is used up by now, so base + 5 queries are out. One more right after the
        // click shows that the click resets the limit and does not wait out the 100 s.
        EXPECT_EQ(sent(CMD_QUERY_MY_LEAGUE), base + 6);
    }
}

TEST_F(LeagueBuildScreen, WithoutItsLayoutsAndPicturesTheScreenDrawsWhatItHasAndStillSends) {
    ScreenHarness::Options options;
    // The project is edited through the start options, so it is already stripped when the scene is
    // built. The size checks keep the edit from indexing past the end of a project with fewer
    // scenes or sprites.
    options.editDemoProject = [](StudioProject& project) {
        for (size_t id : {411u, 412u, 430u, 432u})
            if (project.scenes.size() > id)
                for (auto& layer : project.scenes[id].layers) {
                    layer.elements.clear();
                    layer.placements.clear();
                }
        for (size_t id : {402u, 410u, 729u, 1380u, 1423u, 1757u})
            if (project.sprites.size() > id)
                project.sprites[id].actions.clear();
    };
    ASSERT_NO_FATAL_FAILURE(startBuild(6, true, {}, options));
    LeagueBuildScene* s = build();
    ASSERT_EQ(s->m_vIcons.size(), 7u);
    EXPECT_EQ(text(s->m_pFundsText), "5200");
    EXPECT_STREQ(icon(2)->m_pLevel->getString(), "2");
    BuildPanel* p = panel();
    // Without their layouts the buttons are null, so code touching them has to allow for that, and
    // the rest of this case cannot tap them.
    EXPECT_EQ(p->m_pUpgradeBtn, nullptr);
    EXPECT_EQ(p->m_pSpeedUpBtn, nullptr);
    EXPECT_EQ(text(p->m_pConditionText), "石场/石库/木场/木材库/练功房2级");
    EXPECT_EQ(line(0), kKey + "帮派人数上限" + kWhite + "40");
    // The selection is set and drawn directly instead of by a tap. Building 2 is the one
    // upgrading, so this reaches the count-down and its scheduler step with the buttons missing.
    s->m_nSelectedId = 2;
    s->refresh();
    EXPECT_TRUE(p->m_pTimerText->isVisible());
    ASSERT_NO_FATAL_FAILURE(oneSecond());
    // Calls what the missing button would have called. The dialog is then closed by hide(), so
    // this case does not depend on its buttons either.
    s->doUpgrade(true, true, 30, 1);
    screen.tick();
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(costText(), "30");
    dialog()->hide();
    // Building 2 is selected, so the building request goes out and the art id passed along does
    // not turn it into an art request.
    s->doUpgrade(true, false, 0, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(CMD_LEAGUE_BUILDING_UP), 1u) << "the post check and the request need no art";
}

} // namespace
} // namespace league_build_test
} // namespace leaguetest
