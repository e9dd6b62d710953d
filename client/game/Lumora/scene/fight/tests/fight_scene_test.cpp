// The battle scene on the real client: the end of a fight by caller and fight
// type, skip, the control bar, the speed levels and the background sets.
#include "fight_fixture.h"

#include "CFightAwardPanels.h"
#include "CFightCardImages.h"
#include "CScene.h"
#include "CSprite.h"
#include "CXFightCards.h"
#include "CXFightRound.h"
#include "FighttingResultPanel.h"
#include "GameRandom.h"
#include "ORVLDef.h"
#include "SceneManager.h"
#include "StringItem.h"

using namespace tessel;
using namespace fighttest;

namespace {

// Gives the battle scene tests a player's hands: input goes through the harness as taps at screen
// positions, so the scene's own touch handling decides what each tap does.
class FightSceneTest : public FightTest {
protected:
    // Taps the middle of the button without looking at whether it is shown. The control bar must
    // already be open, as it is right after pressOnBar().
    void tapButton(CSprite* button) {
        runner.harness().tap(button->getX() + button->getWidth() / 2, button->getY() + button->getHeight() / 2);
    }
    // Shows the control bar and taps the button on it.
    void pressOnBar(CSprite* button) {
        // A tap above the bar toggles it, so tapping while the bar is already open would close it
        // and lose the button. The point (400, 200) lies well above the bar's top at y 410.
        if (!button->isVisible()) {
            runner.harness().tap(400, 200);
        }
        // A fatal assertion leaves only this helper: the button is not tapped, but the calling
        // test runs on and meets its own checks.
        ASSERT_TRUE(button->isVisible());
        tapButton(button);
    }
    Component* current() { return runner.harness().current(); }
};

// Both tutorial callers in turn in one client, as a player meets them: the
// second fight must play from a new battle scene, not the finished first one.
TEST_F(FightSceneTest, TutorialCallersOneAfterTheOtherGetTheResultRightAfterTheSwitchBack) {
    struct Case {
        ESceneIndex caller;
        int32_t result;
        const char* notice;
    };
    // The caller decides the ending here: both tutorials post their notice as soon as the playback
    // ends, with no result panel to confirm. Result 1 gives the win and result 0 the loss.
    for (const Case& c : {Case{SCENE_GUIDE, 1, "FIGHT_RESULT_WIN"}, Case{SCENE_ARENA_GUIDE, 0, "FIGHT_RESULT_LOSS"}}) {
        SCOPED_TRACE(c.notice);
        NoticeRecorder notices;
        ORVL::TPKReport report = wonFixtureReport();
        report.result = c.result;
        // In the braces the first number is the fight type and the second the skip type; the tests
        // below read both back from the scene.
        CXFightScene* scene = open({0, 2, 1, 2}, report, c.caller);
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(scene->isFightOver());
        // Stricter than the other tests, which also accept 0: both passes must return a positive
        // value, besides starting with a fight that is not over.
        ASSERT_GT(runner.runToEnd(ReportGenerator::tickLimit(report)), 0);
        EXPECT_EQ(notices.posted, std::vector<std::string>{c.notice});
        // Compares object identity, not just the scene index. If the caller had no entry,
        // operator[] would add a null one and the comparison would fail against a shown scene.
        EXPECT_EQ(current(), SceneManager::getInstance()->m_mapScene[c.caller]);
        EXPECT_EQ(runner.scene(), nullptr);
        // The finished battle scene is dropped, so the next fight builds its own.
        EXPECT_FALSE(SceneManager::getInstance()->isLive(SCENE_FIGHT));
    }
}

// Fight type 1 and skip type 0, where the test above uses 0 and 2: the loss is still posted
// straight away, because the tutorial caller governs the ending.
TEST_F(FightSceneTest, ALostArenaTutorialPostsTheLoss) {
    NoticeRecorder notices;
    ORVL::TPKReport report = wonFixtureReport();
    report.result = 0;
    ASSERT_NE(open({1, 0, 0, -1}, report, SCENE_ARENA_GUIDE), nullptr);
    ASSERT_GE(runner.runToEnd(ReportGenerator::tickLimit(report)), 0);
    EXPECT_EQ(notices.posted, std::vector<std::string>{"FIGHT_RESULT_LOSS"});
}

TEST_F(FightSceneTest, AStageFightEndsWithTheResultPanelOfItsTypeAndResult) {
    NoticeRecorder notices;
    ORVL::TPKReport report = wonFixtureReport();
    CXFightScene* scene = open({0, 1, 1, 2}, report, SCENE_WORLD_MAP);
    ASSERT_NE(scene, nullptr);
    ASSERT_GE(runner.runToEnd(ReportGenerator::tickLimit(report)), 0);
    // Unlike a tutorial fight, a stage fight stays on the battle scene when the playback ends,
    // with the result panel lying on it as a pop-up.
    ASSERT_EQ(runner.scene(), scene);
    FighttingResultPanel* panel = scene->getResultPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(scene->hasPopComponent(panel));
    EXPECT_EQ(panel->getFightType(), 0);
    EXPECT_EQ(panel->getResultType(), RESULT_TYPE_WIN);
    // The win or loss notice belongs to the panel's OK action. Nobody has pressed OK yet, so a
    // notice at this point would be too early.
    EXPECT_TRUE(notices.posted.empty());
    // The fight type 0 road is the report's loss too.
}

TEST_F(FightSceneTest, ReplaysAndShowsReturnWithoutAPanelAndShowsPostTheirEnd) {
    struct Case {
        int32_t fightType;
        std::vector<std::string> notices;
    };
    // A show announces its end with its own notice, while a replay posts nothing. The empty list
    // is an exact expectation, so one stray notice fails the case.
    for (const Case& c : {Case{FIGHT_TYPE_SHOW, {"FIGHTSHOWPKOVER"}}, Case{FIGHT_TYPE_REPLAY, {}}}) {
        NoticeRecorder notices;
        ORVL::TPKReport report = wonFixtureReport();
        ASSERT_NE(open({c.fightType, 0, 7, -1}, report, SCENE_WORLD_MAP), nullptr);
        ASSERT_GE(runner.runToEnd(ReportGenerator::tickLimit(report)), 0);
        tick(2);
        EXPECT_EQ(notices.posted, c.notices) << c.fightType;
        EXPECT_EQ(runner.scene(), nullptr);
        // Uses count() rather than operator[], which would itself insert the entry whose absence
        // is being checked.
        EXPECT_EQ(SceneManager::getInstance()->m_mapScene.count(SCENE_FIGHT), 0u);
        EXPECT_EQ(current(), SceneManager::getInstance()->m_mapScene[SCENE_WORLD_MAP]);
    }
}

TEST_F(FightSceneTest, WithoutFightParametersTheFightIsAReplayThatMaySkip) {
    // Battlefield 5 shakes the screen, which here has no background to move.
    const ORVL::TPKReport report = attackTypeReport(11);
    // The report is handed over directly because this test shows the battle scene itself with null
    // parameters instead of going through open().
    runner.setReport(report);
    // The world map goes up first so that there is a scene to come back to; the last check finds
    // it current again although the fight was given no caller.
    runner.harness().showScene(SCENE_WORLD_MAP, nullptr, true);
    tick();
    runner.harness().showScene(SCENE_FIGHT, nullptr, true);
    CXFightScene* scene = runner.scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getFightType(), FIGHT_TYPE_REPLAY);
    EXPECT_EQ(scene->getSkipType(), 0);
    EXPECT_EQ(scene->getPreSceneIndex(), 0);
    EXPECT_EQ(scene->getFightBg(), nullptr);
    ASSERT_GE(runner.runToEnd(ReportGenerator::tickLimit(report)), 0);
    tick();
    EXPECT_EQ(current(), SceneManager::getInstance()->m_mapScene[SCENE_WORLD_MAP]);
}

TEST_F(FightSceneTest, SkipTypeZeroEndsTheFightOnTheNextTick) {
    CXFightScene* scene = open({FIGHT_TYPE_PVP, 0, 4, -1});
    ASSERT_NE(scene, nullptr);
    tick(5);
    runner.harness().tap(400, 200);
    CSprite* skip = scene->getSkipButton();
    ASSERT_TRUE(skip->isVisible());
    // The centre is worked out once, so that press and release land on the same point of the
    // button.
    const int x = skip->getX() + skip->getWidth() / 2;
    const int y = skip->getY() + skip->getHeight() / 2;
    // Press and release are sent separately to allow a look in between: after touchUp() the fight
    // must still be running, since the release only takes effect on the following tick.
    runner.harness().touchDown(x, y);
    tick();
    runner.harness().touchUp(x, y);
    EXPECT_FALSE(scene->isFightOver());
    EXPECT_NE(manager()->getFightState(), FIGHT_STATE_END);
    // The tick that hands over the release ends the fight and takes the bar away.
    tick();
    EXPECT_EQ(manager()->getFightState(), FIGHT_STATE_END);
    EXPECT_TRUE(scene->isFightOver());
    EXPECT_FALSE(skip->isVisible());
    // A negative index means the bar is no longer a child of the scene, which is more than its
    // buttons being hidden.
    EXPECT_LT(scene->getComponentIndexOf(scene->getControlBar()), 0);
}

// Counter and debuff attacks animate on a fighter's figure, not on the scene: a
// skip in the middle of one, then "fight again" on the award page, must leave
// nothing of the old attack running into the replay (ASan watches the rest).
TEST_F(FightSceneTest, ASkipInsideAFigureAttackThenFightAgainReplaysFromACleanStart) {
    for (int32_t type : {ATTACK_TYPE_COUNTER, ATTACK_TYPE_DEBUFF}) {
        SCOPED_TRACE(type);
        const ORVL::TPKReport report = attackTypeReport(type);
        CXFightScene* scene = open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
        ASSERT_NE(scene, nullptr);
        // True only while an attack of the wanted type is in its playing state. Turn and attack
        // can each be null at some ticks, so both are checked before use.
        auto playing = [&] {
            CXFightTurn* turn = manager()->getFightRound()->getFightTurn();
            CXFightAttack* attack = turn != nullptr ? turn->getFightAttack() : nullptr;
            return attack != nullptr && attack->getAttackData().attackType == type &&
                   attack->getAttackState() == ATTACK_STATE_PLAYING;
        };
        ASSERT_TRUE(runner.tickUntil(playing, 2000));
        // Slowed, so that the skip and the replay both fall inside its 0.2 s hit.
        SystemManager::getSystemInstance()->setCocosFPSSpeed(0.5f);
        tick();
        // Asked again because the tick after slowing down moves the attack on; had it finished
        // there, the skip would no longer test an interrupted attack.
        ASSERT_TRUE(playing()) << "the skip falls inside the attack";
        pressOnBar(scene->getSkipButton());
        ASSERT_TRUE(runner.tickUntil([&] { return scene->isFightOver(); }, 5));
        // A won PvP fight shows this page and a lost one a different panel, so the cast also
        // checks the outcome. Its sprite 0 starts the replay and sprite 1 is OK.
        auto* award = dynamic_cast<CFightPvpAwardPanel*>(scene->getResultPanel()->getInnerPanel());
        ASSERT_NE(award, nullptr);
        CABase* again = award->getScene()->GetSprite(0);
        ASSERT_NE(again, nullptr);
        runner.harness().tap(again->getX() + 5, again->getY() + 5);
        ASSERT_FALSE(scene->isFightOver());

        // The replay's cards start full, and only the replay's own attacks change them.
        for (bool isMe : {true, false}) {
            // Full health right after the replay starts shows that the damage of the skipped fight
            // was undone on the first card of both sides.
            CXHeroCard* first = card(isMe, 0);
            EXPECT_EQ(first->getCurrHP(), first->getAllHP());
        }
        ASSERT_TRUE(untilState(FIGHT_STATE_ROUNDS));
        for (bool isMe : {true, false}) {
            CXHeroCard* first = card(isMe, 0);
            // Compares the number drawn on the figure with the one the card holds, so a leftover
            // hit that changed just one of them would show up here.
            EXPECT_EQ(std::string(first->heroImage()->getBloodLabel()->getString()),
                      std::to_string(first->getCurrHP()));
        }
        ASSERT_GE(runner.runToEnd(ReportGenerator::tickLimit(report)), 0);
        EXPECT_TRUE(scene->isFightOver());
        // The next case plays in a new battle scene.
        SceneManager::getInstance()->showScene(SCENE_WORLD_MAP, nullptr, false);
        // The world map has taken the screen by now, so the battle scene is not the one being
        // shown when it is cleared.
        SceneManager::getInstance()->clearScene(SCENE_FIGHT);
        tick(2);
    }
}

TEST_F(FightSceneTest, LockedSkipsToastWhyAndTwoDeathsUnlockFromThatRoundOn) {
    // Round 2 brings in own position 3: two own fighters have fallen.
    ORVL::TPKReport report = ORVL::fixtures::PkReportBuilder()
                                 .result(1)
                                 .selfCard(1, 100)
                                 .selfCard(2, 100)
                                 .selfCard(3, 100)
                                 .oppCard(4, 100)
                                 .round(1, 1)
                                 .hit(true, -10)
                                 .round(3, 1, 1)
                                 .hit(true, -10)
                                 .build();
    CXFightScene* scene = open({FIGHT_TYPE_PVE, 2, 1, 0}, report);
    ASSERT_NE(scene, nullptr);
    // The button's frame follows the skip type: frame 2 while the two-deaths lock holds, frame 0
    // once skipping is free.
    EXPECT_EQ(scene->getSkipButton()->GetSubIndex(), 2);
    ASSERT_TRUE(runner.tickUntil([&] { return manager()->getFightState() == FIGHT_STATE_ROUNDS; }, 200));
    pressOnBar(scene->getSkipButton());
    EXPECT_EQ(toastText(), "少侠莫急，任意一方阵亡两人后方可使用!");
    EXPECT_EQ(scene->getSkipType(), 2);
    // Rounds count from 0, so 1 is the second round, the one that brings in own position 3.
    ASSERT_TRUE(runner.tickUntil([&] { return manager()->getCurrRound() == 1; }, 400));
    tick();
    EXPECT_EQ(scene->getSkipType(), 0);
    EXPECT_EQ(scene->getSkipButton()->GetSubIndex(), 0);
    EXPECT_TRUE(scene->getSkipButton()->m_bPressEffect);

    // The unlock is one-way: a later call with lower numbers leaves the type at 0 and does not
    // bring the lock back.
    scene->updateSkipType(1, 1);
    EXPECT_EQ(scene->getSkipType(), 0);
}

TEST_F(FightSceneTest, SkipTypeOneToastsTheFirstWinRule) {
    CXFightScene* scene = open({FIGHT_TYPE_PVE, 1, 1, 0});
    ASSERT_NE(scene, nullptr);
    tick(3);
    pressOnBar(scene->getSkipButton());
    EXPECT_EQ(toastText(), "少侠战况不明,首胜后方可跳过!");
    // The numbers that would satisfy the two-deaths rule do not help here: type 1 depends on a
    // first win and stays locked.
    scene->updateSkipType(3, 3);
    EXPECT_EQ(scene->getSkipType(), 1);
    EXPECT_FALSE(scene->isFightOver());
}

TEST_F(FightSceneTest, TheControlBarTogglesAboveItsTopUntilThePlaybackEnds) {
    CXFightScene* scene = open({FIGHT_TYPE_PVP, 1, 4, -1});
    ASSERT_NE(scene, nullptr);
    tick();
    EXPECT_FALSE(scene->getSkipButton()->isVisible());
    // This point is inside the area the bar will cover. While the bar is hidden the area does not
    // count as the bar, so the tap opens it; the same height later changes nothing.
    runner.harness().tap(400, 450);
    EXPECT_TRUE(scene->getSkipButton()->isVisible());
    EXPECT_TRUE(scene->getSpeedButton()->isVisible());
    EXPECT_GE(scene->getComponentIndexOf(scene->getControlBar()), 0);
    EXPECT_EQ(scene->getControlBar()->getY(), 410);
    runner.harness().tap(300, 450); // on the bar: nothing changes
    EXPECT_TRUE(scene->getSkipButton()->isVisible());
    // The bar's top is at y 410, so 409 is the last row above it and the closest tap that still
    // closes the bar.
    runner.harness().tap(400, 409);
    EXPECT_FALSE(scene->getSkipButton()->isVisible());
    EXPECT_FALSE(scene->getSpeedButton()->isVisible());
    EXPECT_LT(scene->getComponentIndexOf(scene->getControlBar()), 0);

    // The end state is set by hand and the touch handler called directly, so the playback state
    // alone has to keep a tap from opening the bar.
    manager()->setFightState(FIGHT_STATE_END);
    scene->touchEventUp(400, 100);
    EXPECT_FALSE(scene->getSkipButton()->isVisible());
}

TEST_F(FightSceneTest, TheSpeedButtonCyclesWithTheFastestPrivilege) {
    data()->m_stProfile.vip.vipLvl = 2;
    CXFightScene* scene = open({FIGHT_TYPE_PVP, 0, 4, -1});
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(speed(), 1.6f);
    // Levels 0, 1 and 2 run at 1.6, 2.3 and 2.8. Starting from level 0, four presses give 1, 2, 0,
    // 1, so the last two cover the wrap and a fresh start of the cycle.
    const float expected[] = {2.3f, 2.8f, 1.6f, 2.3f};
    const int frames[] = {1, 2, 0, 1};
    for (int i = 0; i < 4; ++i) {
        pressOnBar(scene->getSpeedButton());
        EXPECT_EQ(scene->getSpeedButton()->GetSubIndex(), frames[i]) << i;
        EXPECT_EQ(scene->getSpeedLevel(), frames[i]) << i;
        EXPECT_FLOAT_EQ(speed(), expected[i]) << i;
    }
}

TEST_F(FightSceneTest, WithoutTheFastestPrivilegeFrameOneToastsTheChecksTextAndFallsBack) {
    data()->m_stProfile.vip.vipLvl = 1;
    int32_t need = 0, value = 0;
    std::string message;
    // The check fills in its message even though it refuses; the toast is later compared with this
    // very text.
    ASSERT_FALSE(data()->checkVipPrivilege(29, need, message, value));
    EXPECT_EQ(message, "成为VIP2将可以使用4倍速");
    CXFightScene* scene = open({FIGHT_TYPE_PVP, 0, 4, -1});
    ASSERT_NE(scene, nullptr);
    pressOnBar(scene->getSpeedButton());
    EXPECT_FLOAT_EQ(speed(), 2.3f);
    // The bar is still open from the press before. At frame 1 the next step would be the fastest
    // level, which VIP 1 lacks, so the button drops to frame 0 instead of moving to 2.
    tapButton(scene->getSpeedButton());
    EXPECT_EQ(toastText(), message);
    EXPECT_EQ(scene->getSpeedButton()->GetSubIndex(), 0);
    EXPECT_FLOAT_EQ(speed(), 1.6f);
}

TEST_F(FightSceneTest, BelowTheSpeedLevelWithoutPrivilegeTheToastNamesTheLevel) {
    data()->m_stProfile.vip.vipLvl = 0;
    data()->m_stProfile.avatarLvl = kSpeedLevel - 1;
    CXFightScene* scene = open({FIGHT_TYPE_PVP, 0, 4, -1});
    ASSERT_NE(scene, nullptr);
    pressOnBar(scene->getSpeedButton());
    EXPECT_EQ(toastText(), "少侠别心急,镖局30级方可使用两倍速!");
    EXPECT_EQ(scene->getSpeedButton()->GetSubIndex(), 0);
    EXPECT_FLOAT_EQ(speed(), 1.6f);

    data()->m_stProfile.avatarLvl = kSpeedLevel;
    EXPECT_TRUE(scene->isCanFightAddSpeed());

    // The configured level is read clamped to the int32 range, never wrapped.
    const struct {
        const char* level;
        bool allowed;
    } levels[] = {{"4294967326", false}, {"2147483648", false}, {"-2147483649", true}};
    // The player is at the required level of 30. 4294967326 is 2^32 + 30 and would wrap to 30, and
    // 2147483648 would wrap to the lowest int32, so both would wrongly let the player in.
    // -2147483649 would wrap to the highest int32 and shut the player out, while clamped to the
    // lowest it allows any level.
    for (const auto& c : levels) {
        data()->m_stConfData.commConf[ORVLDef::ACCELERATION_PK_LVL] = c.level;
        EXPECT_EQ(scene->isCanFightAddSpeed(), c.allowed) << c.level;
    }
    data()->m_stConfData.commConf[ORVLDef::ACCELERATION_PK_LVL] = std::to_string(kSpeedLevel);
}

TEST_F(FightSceneTest, TheLevelIsRememberedAndTheFoundFactorRestored) {
    SystemManager::getSystemInstance()->setCocosFPSSpeed(1.0f);
    data()->m_stProfile.vip.vipLvl = 2;
    CXFightScene* scene = open({FIGHT_TYPE_PVP, 0, 4, -1});
    ASSERT_NE(scene, nullptr);
    // The factor found on opening is kept by the scene, which then sets its own; this saved 1.0 is
    // what the later restores must return to.
    EXPECT_FLOAT_EQ(scene->getSavedSpeed(), 1.0f);
    pressOnBar(scene->getSpeedButton());
    pressOnBar(scene->getSpeedButton());
    EXPECT_FLOAT_EQ(speed(), 2.8f);
    ASSERT_GE(runner.runToEnd(ReportGenerator::tickLimit(wonFixtureReport())), 0);
    EXPECT_FLOAT_EQ(speed(), 1.0f); // fightOver

    // Destruction stores the level and restores the factor again.
    SystemManager::getSystemInstance()->setCocosFPSSpeed(1.5f);
    SceneManager::getInstance()->showScene(SCENE_WORLD_MAP, nullptr, false);
    SceneManager::getInstance()->clearScene(SCENE_FIGHT);
    tick(2);
    EXPECT_EQ(data()->m_mapLocalConfig["fightSpeed"][0], 2);
    // The end of the fight had already brought the factor back to 1.0, so it was moved to 1.5
    // beforehand; only a second restore during destruction can explain 1.0 here.
    EXPECT_FLOAT_EQ(speed(), 1.0f);

    // The next battle takes the level back without a check.
    data()->m_stProfile.vip.vipLvl = 0;
    CXFightScene* next = open({FIGHT_TYPE_PVP, 0, 4, -1});
    ASSERT_NE(next, nullptr);
    // VIP 0 could not reach level 2 by pressing the button, so this level can only come from the
    // stored setting.
    EXPECT_EQ(next->getSpeedLevel(), 2);
    EXPECT_EQ(next->getSpeedButton()->GetSubIndex(), 2);
    EXPECT_FLOAT_EQ(speed(), 2.8f);
}

// The pick is the game's random source seeded with the clock: the same clock, the same background.
TEST_F(FightSceneTest, BackgroundsFollowTheirSets) {
    // The background sets are filled here because the test calls the static getBgMap() without
    // opening a battle.
    CXFightScene::initBgMap();
    const int robbery[] = {1, 2, 3};
    for (uint64_t ms = 0; ms < 40; ++ms) {
        runner.harness().advance(37);
        // The clock stands still for the rest of this pass, so the expected draws and the ones
        // inside getBgMap() start from the same seed.
        const uint32_t seed = static_cast<uint32_t>(runner.harness().now());
        // These two picks are fixed and need no draw: the tutorial gives 4 although 2 is passed,
        // and stage value 3 gives 3.
        EXPECT_EQ(CXFightScene::getBgMap(BATTLE_FROM_GUIDE, 2), 4);
        EXPECT_EQ(CXFightScene::getBgMap(BATTLE_FROM_PVE, 3), 3);
        gameSeedRand(seed);
        // Repeats the draw by hand: stage value 7 has no fixed background and takes one of 0 to 4.
        // A draw of 13, for example, would give 3.
        const int pve = gameRand() % 5;
        EXPECT_EQ(CXFightScene::getBgMap(BATTLE_FROM_PVE, 7), pve) << seed;
        gameSeedRand(seed);
        // The draw picks a position in the set, not the background itself: a draw of 7 gives
        // position 1, which is background 2.
        const int rob = robbery[gameRand() % 3];
        EXPECT_EQ(CXFightScene::getBgMap(BATTLE_FROM_ROB, 0), rob) << seed;
        // The draw reseeds the source from the clock, whatever came before.
        gameSeedRand(seed + 1);
        gameRand();
        EXPECT_EQ(CXFightScene::getBgMap(BATTLE_FROM_ROB, 0), rob) << seed;
    }
}

} // namespace
