// The elite stage scene on "play": its items and states, the top values, the
// fight and its replies, the lost fight's advice, the chest claim with its
// animation under the input lock, the back and formation buttons, stories and
// tasks, the chains of one row and of 220 rows, and the intro tab.
#include "elite_scene_screen.h"

#include "CCommAwardPanel.h"
#include "ConfBuilder.h"
#include "CElitePveLoadScene.h"
#include "CAddItemPanel.h"
#include "CTaskAwardPanel.h"
#include "ChuangDangScene.h"
#include "ProgressBar.h"
#include "GameRandom.h"
#include "Slider.h"
#include "app_os.h"
#include "StoryDialogPanel.h"

namespace elitescenetest {
namespace {

using Fight = ORVL::TPKHeroLvlBossParamIn;
using screentest::ScreenHarness;

// Frontiers are 1-based stage numbers while items are indexed from 0, so frontier 3 makes index 2
// current, everything below it passed and everything above it locked. Chests go through the same
// three stages with box states of their own.
TEST_F(EliteScreenTest, ItemsAndStatesFollowTheFrontier) {
    struct Row {
        const char* name;
        int rows, frontier;
        // Expected (index, state) pairs.
        std::vector<std::pair<int, int>> states;
        // The selected index is clamped to the last row: frontier 30 over 29 rows selects 28, and
        // frontier 31 over 30 rows selects 29. In both cases the last item no longer has an index
        // of its own to advance to.
        int current;
    };
    // Every fifth row is a chest (index 4 gold, 9 silver, 14 copper, ...).
    const Row rows[] = {
        {"frontier 3",
         30,
         3,
         {{0, LEVEL_PASSED}, {1, LEVEL_PASSED}, {2, LEVEL_CURRENT}, {3, LEVEL_LOCKED}, {4, LEVEL_BOX_LOCKED}},
         2},
        {"frontier on a chest", 30, 5, {{3, LEVEL_PASSED}, {4, LEVEL_BOX_CURRENT}, {5, LEVEL_LOCKED}}, 4},
        {"frontier past a chest", 30, 7, {{4, LEVEL_BOX_OPENED}, {5, LEVEL_PASSED}, {6, LEVEL_CURRENT}}, 6},
        {"beyond the last fight", 29, 30, {{27, LEVEL_PASSED}, {28, LEVEL_CURRENT}}, 28},
        {"beyond the last chest", 30, 31, {{28, LEVEL_PASSED}, {29, LEVEL_BOX_OPENED}}, 29},
    };
    // The items are built from the configuration when the scene is made, so each row needs both a
    // new chain and a new scene.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        grow(r.rows, r.frontier);
        CElitePveScene* e = showElite();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_nMaxIndex, r.rows - 1);
        EXPECT_EQ(e->m_nCurrItem, r.current);
        for (const auto& [index, state] : r.states) {
            ASSERT_NE(item(e, index), nullptr) << index;
            EXPECT_EQ(item(e, index)->getLevelStatus(), state) << index;
        }
        // One past the last index yields null rather than a wrapped or repeated item.
        EXPECT_EQ(item(e, r.rows), nullptr);
    }
    // Fights are numbered 1, 2, 3 ... skipping the chests.
    CElitePveScene* e = elite();
    // These read the scene left by the loop's last row, which has 30 rows. Index 5 has five rows
    // before it, one of them a chest, so it is fight 5; index 10 has two chests before it, so it
    // is fight 9.
    const std::pair<int, int> numbers[] = {{0, 1}, {1, 2}, {3, 4}, {5, 5}, {10, 9}};
    for (const auto& [index, number] : numbers)
        EXPECT_EQ(item(e, index)->getLevelNum(), number) << index;
    EXPECT_EQ(item(e, 4)->getLevelType(), LEVEL_GOLD_BOX);
    EXPECT_EQ(item(e, 9)->getLevelType(), LEVEL_SILVER_BOX);
    EXPECT_EQ(item(e, 14)->getLevelType(), LEVEL_COPPER_BOX);

    // A row of an unknown kind stands as a chest, by the unclamped frontier.
    grow(6, 3);
    // The edit has to stand between grow, which assigns the configuration, and showElite, which
    // builds the items from it.
    data()->m_stConfData.heroLvls[1].lvlType = 9;
    e = showElite();
    ASSERT_NE(e, nullptr);
    EXPECT_NE(item(e, 1)->getLevelType(), LEVEL_FIGHT);
    // Index 1 is stage 2, below frontier 3, so as a chest it counts as already opened.
    EXPECT_EQ(item(e, 1)->getLevelStatus(), LEVEL_BOX_OPENED);
    EXPECT_EQ(item(e, 2)->getLevelNum(), 2) << "the odd row is not counted as a fight";
}

// An empty chain must leave every handler that looks up the selected row without a row to use, and
// none of them may send a request or change the scene.
TEST_F(EliteScreenTest, NoRowsHoldNoItemsAndButtonsSendNothing) {
    grow(30, 3);
    data()->m_stConfData.heroLvls.clear();
    CElitePveScene* e = showElite();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(item(e, 0), nullptr);
    // A chain of one row also has the maximum index 0, so this value alone does not tell an empty
    // chain from a short one; the null item above does.
    EXPECT_EQ(e->m_nMaxIndex, 0);
    // The handlers are called directly, which tests their own check for a missing row whatever the
    // tip would let through.
    e->gotoFightItemAction();
    e->getWardItemAction();
    screen.tick(2);
    EXPECT_TRUE(requestsOf(CMD_ELITE_PVE_PK).empty());
    EXPECT_TRUE(requestsOf(CMD_ELITE_PVE_MEASURE).empty());
    // An advance without rows leaves the circle still.
    post(CElitePveScene::kNextStage);
    e->gotoNextStage(nullptr);
    screen.tick(8);
    EXPECT_EQ(elite(), e);
}

// The attempts shown are the VIP grant plus the extra times less the used count, with no floor at
// zero. The later steps change only the used count: 5 + 2 - 3 gives 4, and 5 + 2 - 1 gives 6.
TEST_F(EliteScreenTest, TopValuesAreRefreshedOnShowAndReplies) {
    // VIP level 2 grants 5, tag 127 adds 2, 9 are used: -2 shows as computed.
    grow(30, 3, 9, {}, 2);
    data()->m_stProfile.vip.vipLvl = 2;
    data()->m_stProfile.strength = 42;
    CElitePveScene* e = showElite();
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->m_pTimesLabel->getString(), "-2");
    EXPECT_STREQ(e->m_pStrengthLabel->getString(), "42");

    // The scene is left and shown again without showElite, so the same object comes back and the
    // new value can only come from the show itself, not from construction.
    data()->m_stProfile.strength = 40;
    screen.showScene(kNeutralScene, nullptr, false);
    screen.tick();
    screen.showScene(SCENE_ELITE_PVE, nullptr, true);
    screen.tick();
    EXPECT_STREQ(e->m_pStrengthLabel->getString(), "40") << "every show";

    // Replies 45 (a refusal) and 46 store the server's counts and refresh.
    ASSERT_TRUE(tapAnswered(e, kFightSprite, standin::eliteRefusal(CMD_ELITE_PVE_PK, 7)));
    tapOkButton(e, 1);
    // The stored count is changed without touching the label, so the 4 expected below proves that
    // the reply caused the refresh.
    data()->m_stProfile.heroLvl.challengeUsed = 3;
    ASSERT_TRUE(tapAnswered(e, kFightSprite, standin::eliteRefusal(CMD_ELITE_PVE_PK, 7)));
    EXPECT_STREQ(e->m_pTimesLabel->getString(), "4");
    tapOkButton(e, 1);
    // Stage 5 is the chest at index 4; with the frontier on it, its claim button in the tip
    // answers a tap.
    setFrontier(5);
    select(e, 4);
    ASSERT_TRUE(tapAnswered(e, kClaimSprite, standin::eliteChestEntry(5, 1, {})));
    EXPECT_STREQ(e->m_pTimesLabel->getString(), "6");
    // Reply 88 (a stamina item of the pop-up): refreshed, then handed to the pop-up.
    e->showAddVitPanel();
    // Set while the scene is already on show, so only the reply can bring 45 to the label.
    data()->m_stProfile.strength = 45;
    ORVL::TUseResumeVitItemParamIn use;
    // No button is tapped here: answerFor sends the request with the scene as receiver, which puts
    // the reply through the scene's own handler.
    ASSERT_TRUE(answerFor(e, standin::recordReply(CMD_RESUME_VIT, standin::eliteStaminaReply(), 0, true), use));
    EXPECT_STREQ(e->m_pStrengthLabel->getString(), "45");
    EXPECT_EQ(toastText(), "恭喜您增加了" + std::to_string(standin::eliteStaminaReply().restored) + "点体力")
        << "the pop-up's hook toasts the gain";
}

// Runs the whole round of a frontier fight: tap, request, reply, battle scene, return, win
// notification and the move to the next stage. The battle is a placeholder, so the test itself
// supplies what a real battle would leave behind, namely the new frontier and the notification.
TEST_F(EliteScreenTest, FightOnTheFrontierOpensTheBattleAndAWinAdvances) {
    placeholderFor(SCENE_FIGHT);
    grow(30, 3);
    CElitePveScene* e = showElite();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(tapAnswered(e, kFightSprite, standin::eliteFightEntry(data()->m_stConfData, 3, true, 3, 1, 1)));
    const auto sent = requestsOf(CMD_ELITE_PVE_PK);
    ASSERT_EQ(sent.size(), 1u);
    const Fight fight = recordOf<Fight>(sent.back());
    // The request carries the 1-based stage number, one more than the selected index 2.
    EXPECT_EQ(fight.stage, 3);
    EXPECT_EQ(fight.uid, std::to_string(data()->m_stLoginParam.uid));
    const Landing battle = landing();
    EXPECT_EQ(battle.index, SCENE_FIGHT);
    EXPECT_TRUE(battle.pushed);
    EXPECT_EQ(battle.returnScene, SCENE_ELITE_PVE);
    // The battle is handed the address of the scene's own member, not a copy, so the scene has to
    // stay alive and leave that block in place while the battle uses it.
    EXPECT_EQ(battle.extra, &e->m_stFightPara);
    EXPECT_EQ(e->m_stFightPara.m_nFightType, 4);
    EXPECT_EQ(e->m_stFightPara.m_nSkipType, 1);
    EXPECT_EQ(e->m_stFightPara.m_eBattleFrom, 2);
    // The background is the seeded draw among the stage's own.
    gameSeedRand(static_cast<uint32_t>(appGetCurTime()));
    const std::vector<int32_t> bgs = data()->m_stConfData.heroLvls[2].fightBgIds;
    ASSERT_FALSE(bgs.empty());
    // Reseeding with the same clock value restarts the sequence, so this first draw, taken modulo
    // the list's size, lands on the entry the scene chose. getFightBg agrees again afterwards
    // although a draw has been consumed, as it starts from the seed too.
    const int32_t drawn = bgs[static_cast<size_t>(gameRand()) % bgs.size()];
    EXPECT_EQ(e->m_stFightPara.m_nBgIndex, drawn);
    EXPECT_EQ(e->getFightBg(2), drawn) << "the same clock, the same draw";
    // Index 99 lies outside the 30 rows and gives -1, the same answer as an empty background list.
    EXPECT_EQ(e->getFightBg(99), -1);

    // The battle's end: back to the scene, the win advances to stage 4.
    SceneManager::getInstance()->backScene(nullptr);
    screen.tick();
    ASSERT_EQ(elite(), e);
    // The frontier must be raised before the notification is posted, because the win handler
    // compares it with the fight just made to decide whether to advance.
    setFrontier(4);
    post(CElitePveScene::kFightWin);
    EXPECT_EQ(e->m_nCurrItem, 3);
    // Either outcome removes both observers, so a later battle result cannot run this handler
    // again for a finished fight.
    EXPECT_FALSE(observes(e, CElitePveScene::kFightWin));
    EXPECT_FALSE(observes(e, CElitePveScene::kFightLoss));
    EXPECT_TRUE(e->m_pMapComponent->m_bVictoryMoving);
    // The selected index changes at once, but the item states and the tip are checked only when
    // the circle has stopped turning.
    screen.tickWithin(1000, [&] { return !e->m_pMapComponent->m_bVictoryMoving; });
    EXPECT_FALSE(e->m_pMapComponent->m_bVictoryMoving);
    EXPECT_EQ(item(e, 2)->getLevelStatus(), LEVEL_PASSED);
    EXPECT_EQ(item(e, 3)->getLevelStatus(), LEVEL_CURRENT);
    EXPECT_EQ(e->m_pPointTip->m_pTitleLabel->getString(), std::string("第4关")) << "the tip shows the new frontier";
    // The bar follows the index, not the stage number: frontier 4 is index 3.
    EXPECT_FLOAT_EQ(e->m_pProgressBar->m_fValue, 3.0f);
}

// Stage 2 lies behind frontier 3, so winning it again leaves the frontier where it was and the
// circle must not turn.
TEST_F(EliteScreenTest, ReplayOfAPassedFightOnlyRefreshes) {
    placeholderFor(SCENE_FIGHT);
    grow(30, 3);
    CElitePveScene* e = showElite();
    ASSERT_NE(e, nullptr);
    // The list is emptied after the scene is made, which shows that the background is looked up
    // when the fight starts and not kept from construction.
    data()->m_stConfData.heroLvls[1].fightBgIds.clear();
    select(e, 1);
    ASSERT_EQ(e->m_nCurrItem, 1);
    ASSERT_TRUE(tapAnswered(e, kFightSprite, standin::eliteFightEntry(data()->m_stConfData, 2, true, 3, 1, 2)));
    EXPECT_EQ(recordOf<Fight>(requestsOf(CMD_ELITE_PVE_PK).back()).stage, 2);
    EXPECT_EQ(landing().index, SCENE_FIGHT);
    EXPECT_EQ(e->m_stFightPara.m_nSkipType, 0);
    EXPECT_EQ(e->m_stFightPara.m_nBgIndex, -1) << "an empty background list";
    SceneManager::getInstance()->backScene(nullptr);
    screen.tick();
    // No setFrontier comes before this win, unlike the frontier fight, so the handler finds
    // nothing to advance to and keeps index 1 selected.
    post(CElitePveScene::kFightWin);
    EXPECT_FALSE(e->m_pMapComponent->m_bVictoryMoving);
    EXPECT_EQ(e->m_nCurrItem, 1);
    EXPECT_FALSE(observes(e, CElitePveScene::kFightWin));
    EXPECT_EQ(item(e, 2)->getLevelStatus(), LEVEL_CURRENT);
}

// The same code can lead to different dialogs depending on the command: 135 opens the stamina
// pop-up for a fight but a plain notice for a claim, while 146 opens the full-equipment dialog for
// both.
TEST_F(EliteScreenTest, FightAndClaimRefusalsOpenTheirDialogs) {
    grow(30, 5);
    CElitePveScene* e = showElite();
    ASSERT_NE(e, nullptr);
    struct Row {
        int cmd, code, value;
        bool stamina;
    };
    // The value in the stamina row is a filler, since that branch checks the pop-up's type and
    // never reads it.
    const Row rows[] = {
        {CMD_ELITE_PVE_PK, 146, DLG_EQUIP_FULL, false},  {CMD_ELITE_PVE_PK, 135, 0, true},
        {CMD_ELITE_PVE_PK, 7, DLG_NOTICE, false},        {CMD_ELITE_PVE_MEASURE, 146, DLG_EQUIP_FULL, false},
        {CMD_ELITE_PVE_MEASURE, 135, DLG_NOTICE, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.cmd) + " code " + std::to_string(r.code));
        // With frontier 5, index 3 is a passed fight and index 4 the chest waiting to be claimed,
        // so each command gets an item whose button is live.
        select(e, r.cmd == CMD_ELITE_PVE_PK ? 3 : 4);
        ASSERT_TRUE(tapAnswered(e, r.cmd == CMD_ELITE_PVE_PK ? kFightSprite : kClaimSprite,
                                standin::eliteRefusal(static_cast<uint32_t>(r.cmd), r.code)));
        if (r.stamina) {
            ASSERT_NE(e->m_pAddVitPanel, nullptr);
            EXPECT_EQ(e->m_pAddVitPanel->m_nType, NOTENOUGH_VIT);
            EXPECT_TRUE(e->hasPopComponent(e->m_pAddVitPanel));
            // Each pop-up is closed before the next row, which has to tap the tip beneath it.
            e->m_pAddVitPanel->hide();
        } else {
            ASSERT_NE(e->m_pOkDialog, nullptr);
            EXPECT_EQ(e->m_nOkDialogValue, r.value);
            // A notice is closed by its own button. Any other dialog is first shown again as a
            // notice, so that button 1 acts under DLG_NOTICE and the scene stays for the next row.
            if (r.value == DLG_NOTICE)
                tapOkButton(e, 1);
            else
                e->showOkDialog("", DLG_NOTICE, 0), tapOkButton(e, 1);
        }
        EXPECT_EQ(elite(), e) << "the scene stays";
        EXPECT_EQ(data()->m_stProfile.heroLvl.currentStage, 5) << "the frontier stays";
    }
}

// A loss leaves the circle still and opens an advice dialog whose button leads to the formation
// scene.
TEST_F(EliteScreenTest, LostFightAdvisesTheFormation) {
    placeholderFor(SCENE_FIGHT);
    placeholderFor(SCENE_PET_MAIN);
    grow(30, 3);
    data()->m_stProfile.avatarLvl = 10;
    // Every team member gets an empty equipment slot set while the store below holds one item,
    // which is the state the advice about unworn equipment speaks of.
    data()->m_vEquipGrid.assign(data()->m_stLoginData.team.size(), {});
    data()->m_mapEquipStoreByType[1].assign(1, TEquipmentSort());
    CElitePveScene* e = showElite();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(tapAnswered(e, kFightSprite, standin::eliteFightEntry(data()->m_stConfData, 3, false, 3, 1, 1)));
    SceneManager::getInstance()->backScene(nullptr);
    screen.tick();
    ASSERT_EQ(elite(), e);
    post(CElitePveScene::kFightLoss);
    EXPECT_FALSE(observes(e, CElitePveScene::kFightWin));
    EXPECT_FALSE(observes(e, CElitePveScene::kFightLoss));
    EXPECT_FALSE(e->m_pMapComponent->m_bVictoryMoving);
    ASSERT_NE(e->m_pOkDialog, nullptr);
    EXPECT_NE(dialogText(e->m_pOkDialog).find("似乎还有装备未穿上或强化，快去装备一下吧！"), std::string::npos);
    EXPECT_EQ(e->m_nOkDialogValue, 11029);
    tapOkButton(e, 1);
    const Landing team = landing();
    EXPECT_EQ(team.index, SCENE_PET_MAIN);
    EXPECT_TRUE(team.pushed);
    // The expected position is read from the scene's own guide record, so this checks that the
    // record is passed on, not which team member it picks.
    EXPECT_EQ(team.arg, e->m_stFailGuide.m_nTeamPos);
    EXPECT_EQ(team.arg2, 1);
    EXPECT_EQ(team.mode, 101);
}

// The order matters here: reply, input lock, animation, unlock, award panel, and only on the
// panel's closing the advance. Each stage is checked for what must not have happened yet.
TEST_F(EliteScreenTest, ChestClaimAnimatesUnderTheLockThenShowsTheAwards) {
    grow(30, 5);
    CElitePveScene* e = showElite();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->m_nCurrItem, 4);
    const std::vector<ORVL::TAwardCF> awards = {confAward(1, CampaignBuilder::kAwardItem, 3)};
    // The reply carries the frontier after the claim, 6, and the used count, 0. That is why the
    // scene can advance to index 5 later without the test setting the frontier.
    ASSERT_TRUE(tapAnswered(e, kClaimSprite, standin::eliteChestEntry(6, 0, awards)));
    ASSERT_EQ(requestsOf(CMD_ELITE_PVE_MEASURE).size(), 1u);
    EXPECT_EQ(e->m_nInputLockCount, 1);
    // A component index of 0 or more means the mask is attached to the scene; below 0 it is not.
    // Its place above the tip is what lets it take the taps.
    EXPECT_GE(e->getComponentIndexOf(e->m_pMaskLayer), 0);
    EXPECT_GT(e->getComponentIndexOf(e->m_pMaskLayer), e->getComponentIndexOf(e->m_pPointTip)) << "above the tip";
    // The panel may not exist before its first use, so a null pointer counts as not shown.
    EXPECT_TRUE(e->m_pAwardPanel == nullptr || !e->hasPopComponent(e->m_pAwardPanel));
    // A tap meanwhile reaches nothing.
    tapTip(e, kClaimSprite);
    EXPECT_EQ(requestsOf(CMD_ELITE_PVE_MEASURE).size(), 1u);

    // The lock count returning to 0 marks the end of the animation; the extra tick then lets the
    // panel appear.
    ASSERT_TRUE(screen.tickWithin(3000, [&] { return e->m_nInputLockCount == 0; }));
    screen.tick();
    ASSERT_NE(e->m_pAwardPanel, nullptr);
    EXPECT_TRUE(e->hasPopComponent(e->m_pAwardPanel));
    EXPECT_LT(e->getComponentIndexOf(e->m_pMaskLayer), 0);
    EXPECT_FALSE(e->m_pMapComponent->m_bVictoryMoving) << "no advance before the panel closes";
    // Closing the panel advances, the claimed chest being the frontier one.
    e->m_pAwardPanel->hide();
    screen.tick();
    EXPECT_TRUE(e->m_pMapComponent->m_bVictoryMoving);
    EXPECT_EQ(e->m_nCurrItem, 5);
    // The closing observer serves one claim only; left in place, it could advance the circle on a
    // later closing of the panel.
    EXPECT_FALSE(observes(e, CElitePveScene::kAwardClose));
}

// Awards decide whether there is an animation and a panel, and the frontier decides whether the
// circle advances. This covers the two mixed cases: no awards on the frontier, and awards behind
// it.
TEST_F(EliteScreenTest, ChestClaimWithoutAwardsOrBehindTheFrontier) {
    grow(30, 5);
    CElitePveScene* e = showElite();
    ASSERT_NE(e, nullptr);
    // An empty chest on the frontier advances at once.
    ASSERT_TRUE(tapAnswered(e, kClaimSprite, standin::eliteChestEntry(6, 0, {})));
    // With nothing to show, the lock is never left held and no panel stands between the reply and
    // the advance.
    EXPECT_EQ(e->m_nInputLockCount, 0);
    EXPECT_TRUE(e->m_pMapComponent->m_bVictoryMoving);
    EXPECT_TRUE(e->m_pAwardPanel == nullptr || !e->hasPopComponent(e->m_pAwardPanel));
    ASSERT_TRUE(screen.tickWithin(1000, [&] { return !e->m_pMapComponent->m_bVictoryMoving; }));
    EXPECT_EQ(item(e, 4)->getLevelStatus(), LEVEL_BOX_OPENED);
    EXPECT_EQ(item(e, 5)->getLevelStatus(), LEVEL_CURRENT);

    // A passed chest with awards shows them and does not advance. Its claim
    // button is dead in the tip, so the claim is made as the button would.
    select(e, 4);
    ASSERT_EQ(e->m_nCurrItem, 4);
    tapTip(e, kClaimSprite);
    EXPECT_EQ(requestsOf(CMD_ELITE_PVE_MEASURE).size(), 1u) << "a claimed chest's button sends nothing";
    const standin::ScenarioEntry again = standin::eliteChestEntry(6, 0, {confAward(1, CampaignBuilder::kAwardItem, 1)});
    // tapAnswered cannot serve here, as it waits for a request that the dead button does not send.
    // The answer is therefore queued by hand, and the wait below is for the second request in
    // total.
    server().scenario().queueReply(again.cmd, again.reply);
    e->getWardItemAction();
    ASSERT_TRUE(pumpUntilAnswered(CMD_ELITE_PVE_MEASURE, 2));
    screen.tick();
    ASSERT_TRUE(screen.tickWithin(3000, [&] { return e->m_nInputLockCount == 0; }));
    ASSERT_NE(e->m_pAwardPanel, nullptr);
    e->m_pAwardPanel->hide();
    screen.tick();
    // The reply names frontier 6 again, and the claimed index 4 lies behind it, so closing the
    // panel keeps the selection.
    EXPECT_FALSE(e->m_pMapComponent->m_bVictoryMoving);
    EXPECT_EQ(e->m_nCurrItem, 4);
}

// The back button has three outcomes, tried in turn: refused while the frontier is short of the
// first chest, sent to the road by saved return parameters, or returned along the history.
TEST_F(EliteScreenTest, BackAndFormationButtons) {
    placeholderFor(SCENE_POINTS);
    placeholderFor(SCENE_PET_MAIN);
    grow(30, 4);
    CElitePveScene* e = showElite();
    ASSERT_NE(e, nullptr);
    auto tapBack = [&] {
        ASSERT_NE(e->m_pBackBtn, nullptr);
        tapComponent(e->m_pBackBtn);
        screen.tick();
    };
    tapBack();
    EXPECT_EQ(toastText(), "先领了第一个宝箱再走");
    EXPECT_EQ(elite(), e);
    // The first toast has to fade before the next steps, so that it does not linger over them.
    screen.tickWithin(3000, [] { return toastText().empty(); });

    // Saved return parameters naming the scene lead to map 4's road.
    setFrontier(5);
    // The extra block is freed by the clear, or LeakSanitizer reports it.
    data()->m_stGuideJump.setOwnedExtra(new std::vector<int>(4, 1));
    // The saved parameters must name this very scene for the road to be chosen.
    data()->m_stGuideJump.returnScene = SCENE_ELITE_PVE;
    tapBack();
    const Landing road = landing();
    EXPECT_EQ(road.index, SCENE_POINTS);
    EXPECT_TRUE(road.pushed);
    EXPECT_EQ(road.arg, 4);
    EXPECT_EQ(road.returnScene, SCENE_ELITE_PVE);
    EXPECT_EQ(road.mode, 3);
    // The saved jump is used up by the tap; if it remained, the next tap would take the road again
    // instead of the history.
    EXPECT_EQ(data()->m_stGuideJump.returnScene, 0);
    EXPECT_EQ(data()->m_stGuideJump.extra, nullptr);

    // Otherwise back along the history.
    screen.showScene(SCENE_HOME, nullptr, false);
    screen.tick();
    // Home is current at this point, so showElite skips its neutral scene and the elite scene is
    // pushed straight over home.
    e = showElite();
    ASSERT_NE(e, nullptr);
    const std::vector<ESceneIndex> before = history();
    // At least two entries are needed, because the entry before the last is read below as the
    // place to return to.
    ASSERT_GE(before.size(), 2u);
    ASSERT_EQ(before.back(), SCENE_ELITE_PVE);
    tapBack();
    EXPECT_EQ(screen.current(), SceneManager::getInstance()->m_mapScene[before[before.size() - 2]]);
    EXPECT_EQ(history().size(), before.size() - 1);

    e = showElite();
    tapTip(e, kTeamSprite);
    const Landing team = landing();
    EXPECT_EQ(team.index, SCENE_PET_MAIN);
    EXPECT_TRUE(team.pushed);
    // The tip's button opens the formation with mode 107 and position 0, whereas the lost fight's
    // advice opens the same scene with mode 101 and a position of its own.
    EXPECT_EQ(team.mode, 107);
    EXPECT_EQ(team.arg, 0);
}

// Covers what starts a story (showing the scene, closing the award panel) and what a closing story
// dialog does to the task flags.
TEST_F(EliteScreenTest, StoriesAndTasks) {
    grow(30, 1);
    // This builder starts from the configuration already grown, so the elite chain is kept when
    // the result is assigned back.
    CampaignBuilder b(data()->m_stConfData, data()->m_stProfile, data()->m_stLoginData);
    const int32_t kGuide = 6;
    b.dialog(CampaignBuilder::line(7001, "秘境"))
        .storyGroup(701, SCENE_ELITE_PVE, 4, 1, {7001}, kGuide)
        .dialog(CampaignBuilder::line(7002, "宝箱"))
        .storyGroup(702, SCENE_ELITE_PVE, 5, 1, {7002}, kGuide)
        .storyTask(CampaignBuilder::taskRow(7), {CampaignBuilder::taskAward(1, CampaignBuilder::kAwardItem, 1)});
    data()->m_stConfData = b.conf();
    // Both masters' lines: the player's master picks the set.
    for (int32_t line : {7001, 7002})
        data()->m_stConfData.dialogs2[line] = data()->m_stConfData.dialogs[line];
    TScenePara para;
    para.arg2 = 2;
    struct Row {
        const char* name;
        int frontier;
        bool withPara;
        int group;
    };
    // Group 701 needs both frontier 1 and shown parameters; each of the other rows takes one of
    // the two away and expects no story.
    const Row rows[] = {
        {"frontier 1 with parameters", 1, true, 701}, {"frontier 2", 2, true, 0}, {"without parameters", 1, false, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        setFrontier(r.frontier);
        CElitePveScene* e = showElite(r.withPara ? &para : nullptr);
        ASSERT_NE(e, nullptr);
        // An idle player is read as group 0, so its group id counts only while a story is running.
        const bool runs = e->m_pStoryPlay->m_nStep != StoryPlay::STORY_STEP_IDLE;
        EXPECT_EQ(runs ? e->m_pStoryPlay->m_nStoryGroupId : 0, r.group)
            << "keys " << e->m_pStoryPlay->m_nTrigKey1 << ", " << e->m_pStoryPlay->m_nTrigKey2;
        e->removeAllPopComponent();
    }

    // A closed story dialog starting task 7, then one finishing it.
    CElitePveScene* e = elite();
    // Two tasks start out flagged 1, so that starting task 7 must visibly turn the others to 0
    // besides adding its own flag.
    data()->m_mapLocalConfig["taskGuide"] = {{3, 1}, {5, 1}};
    // Removing the dialog is what triggers the task handling, and -1 stands for no task. The
    // dialog is still the caller's to delete after its removal.
    auto closeDialog = [&](int start, int finish) {
        auto* dialog = new StoryDialogPanel(e);
        dialog->m_nStartTaskId = start;
        dialog->m_nFinishTaskId = finish;
        e->addPopComponent(dialog, true);
        e->removePopComponent(dialog);
        delete dialog;
        screen.tick();
    };
    closeDialog(7, -1);
    EXPECT_EQ(data()->m_mapLocalConfig["taskGuide"], (std::map<int32_t, int32_t>{{3, 0}, {5, 0}, {7, 1}}));
    // The running task is set by hand, since finishing is expected to clear it to 0 as well as its
    // flag.
    data()->m_stProfile.pveTaskId = 7;
    closeDialog(-1, 7);
    EXPECT_EQ(data()->m_mapLocalConfig["taskGuide"], (std::map<int32_t, int32_t>{{3, 0}, {5, 0}, {7, 0}}));
    EXPECT_EQ(data()->m_stProfile.pveTaskId, 0);
    EXPECT_TRUE(e->hasPopComponent(e->m_pTaskAwardPanel));
    e->m_pTaskAwardPanel->hide();

    // The award panel closing at frontier 5 plays (5, 1) and routes the back button.
    setFrontier(5);
    // The player is put back to idle so that a new story can start, and the saved jump is cleared
    // so that the value found afterwards can only come from the closing panel.
    e->m_pStoryPlay->m_nStep = StoryPlay::STORY_STEP_IDLE;
    data()->m_stGuideJump.clear();
    e->showAwardsPanel();
    e->m_pAwardPanel->hide();
    screen.tick();
    EXPECT_EQ(e->m_pStoryPlay->m_nStoryGroupId, 702);
    EXPECT_EQ(data()->m_stGuideJump.returnScene, SCENE_ELITE_PVE);
    // Equals kGuide, the value given to both story groups.
    EXPECT_EQ(e->m_nStoryStep, 6);
}

// The chain's ends are where index arithmetic can go wrong: a maximum index of 0, a slider range
// shorter than the chain, and a frontier past the last row.
TEST_F(EliteScreenTest, ShortAndLongChainsStayInBounds) {
    // One row: the slider track keeps its full width (no division by the maximum 0).
    grow(1, 1);
    CElitePveScene* e = showElite();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->m_pSlider, nullptr);
    CABase* base = e->getBaseInLayout(0, 5);
    ASSERT_NE(base, nullptr);
    // Read from the layout while the track is uncut, this width is the reference for the scaled
    // one below.
    const int trackWidth = base->getWidth();
    EXPECT_EQ(e->m_pSlider->getWidth(), trackWidth);
    EXPECT_FLOAT_EQ(e->m_pSlider->m_fMax, 0.0f);

    // Thirty rows from stage 3: the slider reaches 16 past it, its track that share.
    grow(30, 3);
    e = showElite();
    ASSERT_NE(e, nullptr);
    // Stage 3 is index 2, and 2 + 16 = 18 is still under the last index 29, so the range is not
    // cut by the chain's end.
    EXPECT_FLOAT_EQ(e->m_pSlider->m_fMax, 18.0f);
    // Integer arithmetic, multiplied before it is divided; 18 / 29 taken first would give 0.
    EXPECT_EQ(e->m_pSlider->getWidth(), trackWidth * 18 / 29);

    // 220 rows turned to the last stage.
    grow(220, 220);
    e = showElite();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_nCurrItem, 219);
    // Stage 221 does not exist in 220 rows, so the advance must hold at the last index, 219.
    setFrontier(221);
    e->gotoNextStage(nullptr);
    screen.tickWithin(1000, [&] { return !e->m_pMapComponent->m_bVictoryMoving; });
    EXPECT_EQ(e->m_nCurrItem, 219);
}

TEST_F(EliteScreenTest, ScreenshotOfTheCircleTurnedToAChest) {
    screen.setPixels(true);
    // Frontier 10, the silver chest: the circle turned nine stages, the tip on the chest.
    grow(30, 10);
    CElitePveScene* e = showElite();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->m_nCurrItem, 9);
    ASSERT_NE(item(e, 9)->getLevelType(), LEVEL_FIGHT);
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("elite-chest", "elite");
    ASSERT_TRUE(shot.ok()) << shot.problem;
    // Item positions are relative to the map component, whose own position is passed as the
    // origin; the tip sits directly in the scene and takes 0, 0.
    auto painted = [&](Component* c, int originX, int originY) {
        return ScreenHarness::paintedIn(shot.rgba, ScreenHarness::kWidth, originX + c->getX(), originY + c->getY(),
                                        c->getWidth(), c->getHeight());
    };
    EXPECT_GT(painted(e->m_pPointTip, 0, 0), 0);
    EXPECT_GT(painted(item(e, 9), e->m_pMapComponent->getX(), e->m_pMapComponent->getY()), 0);
    // The stamina and attempts values each follow a light caption in the bar on their left.
    for (StringItem* value : {e->m_pStrengthLabel, e->m_pTimesLabel})
        EXPECT_GT(shot.lightIn(value->getX() - 50, value->getY(), 50, 24), 20) << value->getString();
}

// The tab is reached by naming the sub-scene in arg2 of the hub's parameters, and its button then
// opens the elite scene, a placeholder here so that the switch can be inspected.
TEST_F(EliteScreenTest, IntroTabEntersTheEliteStages) {
    screen.setPixels(true);
    placeholderFor(SCENE_ELITE_PVE);
    TScenePara para;
    para.arg2 = SUB_SCENE_ELITE_PVE;
    screen.showScene(SCENE_CHUANG_DANG, &para, true);
    screen.tick(2);
    auto* hub = screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG);
    ASSERT_NE(hub, nullptr);
    // The cast gives null if the hub holds another type under this key, which stops the test
    // before the label is read.
    auto* intro = dynamic_cast<CElitePveLoadScene*>(hub->m_mapSubScenes[SUB_SCENE_ELITE_PVE]);
    ASSERT_NE(intro, nullptr);
    ASSERT_EQ(hub->getCurSubScene(), intro);
    EXPECT_STREQ(intro->m_pIntroLabel->getString(),
                 "流传在一个秘境中蕴藏着各类秘宝，江湖中各大高手都闻风前往争夺，打败他们！夺得宝物！");
    EXPECT_EQ(intro->m_pIntroLabel->getFontHeight(), 20);
    {
        SCOPED_TRACE("the whole sentence reads within the tab");
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("elite-intro", "elite");
        ASSERT_TRUE(shot.ok()) << shot.problem;
    }
    ASSERT_TRUE(screen.tapSprite(intro, 0, intro->getX(), intro->getY()));
    const Landing l = landing();
    EXPECT_EQ(l.index, SCENE_ELITE_PVE);
    EXPECT_TRUE(l.pushed);
    // Entering from the tab passes no parameters, the case in which the opening story does not run
    // even at frontier 1.
    EXPECT_FALSE(l.hasPara);
}

} // namespace
} // namespace elitescenetest
