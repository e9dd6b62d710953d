// The guard fight and the guided visit of the flirt scene: the threshold starts
// story 15, its end the fight scene with the flirt's report and parameters; a
// won fight played to its end goes on rubbing (story 16), a lost one ends the
// flirt (story 17) and leaves; a later fight result posted elsewhere finds no
// flirt; a pending lost fight shown again starts story 17 at once. The guided
// visit: story 18 greets and starts, the back key and the taps wait, the end's
// reply starts story 19, whose end returns to the hub's tutorial step.
#include "flirt_screen.h"

#include "CFightFailedPanels.h"
#include "CScene.h"
#include "CXFightScene.h"
#include "FightScenes.h"
#include "FighttingResultPanel.h"
#include "NotificationCenter.h"
#include "fight_to_result_ok.h"

namespace friendtest {
namespace {

// Drives the flirt scene through the two courses where a story line, not a tap, decides what comes
// next: the guard fight and the guided visit. Draining the panel starts a story, and closing its
// line triggers the step after it, such as the fight, a request or the return to the hub. The
// flirt and the fight communicate through the reports in the shared data and through two result
// notifications. Replies must therefore be queued before the line is closed or the panel drained.
class GuardFight : public FlirtScreen {
protected:
    // The conquered beauty rubbing with a guard fight pending and a threshold of 0.
    FriendInteractScene* guarded(bool won) {
        FF::setPlay(*data, FF::kFriendUins[0], FF::kConquered, 1);
        data->m_bMolestNeedFight = true;
        data->m_stMolestReport = FF::guardReport(*data, won);
        // Blanked so that the result and the round found in it later can only have been copied
        // from the flirt's report.
        data->m_stPkReport = ORVL::TPKReport();
        FriendInteractScene* s = showFlirt(FF::kConquered);
        // Set after showFlirt because the panel is reached through the shown scene.
        s->m_pMolestPanel->m_fFightThreshold = 0.0f;
        return s;
    }
};

// Three fights' outcomes on one client: won, lost, and lost before the scene is shown. guarded()
// sets the pending fight anew for the first two, since a finished fight clears it; the third sets
// the two fields by hand.
TEST_F(GuardFight, TheThresholdStartsTheFightAWinGoesOnALossEndsAndLaterResultsFindNoFlirt) {
    ASSERT_NO_FATAL_FAILURE(startFlirt());
    registerFightScenes();
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    {
        SCOPED_TRACE(
            "won: story 15, not the end; the fight with the report and 3, 0, 6, -1; story 16; rubbing goes on");
        FriendInteractScene* s = guarded(true);
        drainPanel(s);
        // Draining the panel would otherwise finish the flirt; with a fight pending the end
        // request must stay unsent.
        EXPECT_EQ(sent(CMD_DISSOLUTE_BEAUTY_END), 0u) << "not the end";
        EXPECT_EQ(s->m_nStoryId, FriendInteractScene::kStoryFightTalk);
        EXPECT_EQ(s->m_pMolestPanel->m_fProgress, 100.0f);
        ASSERT_NE(storyLine(s), nullptr);
        ASSERT_NO_FATAL_FAILURE(closeStoryLine(s));
        auto* battle = dynamic_cast<CXFightScene*>(screen.current());
        ASSERT_NE(battle, nullptr);
        // The four values named in the trace, in that order: fight type, skip type, origin and
        // background index.
        EXPECT_EQ(s->m_stFightPara.m_nFightType, FIGHT_TYPE_FRIEND);
        EXPECT_EQ(s->m_stFightPara.m_nSkipType, 0);
        EXPECT_EQ(s->m_stFightPara.m_eBattleFrom, BATTLE_FROM_FRIEND);
        EXPECT_EQ(s->m_stFightPara.m_nBgIndex, -1);
        EXPECT_EQ(data->m_stPkReport.result, data->m_stMolestReport.result) << "the report copied";
        EXPECT_EQ(data->m_stPkReport.rounds.size(), 1u);
        // Both results are observed while the fight runs, since the scene cannot know which one
        // will be posted.
        EXPECT_TRUE(centre->observerExisted(s, "FIGHT_RESULT_WIN"));
        EXPECT_TRUE(centre->observerExisted(s, "FIGHT_RESULT_LOSS"));
        ASSERT_NO_FATAL_FAILURE(fighttest::playFightToResultOk(screen, SCENE_FRIEND_INTERACT));
        ASSERT_EQ(flirt(), s) << "back on the flirt";
        EXPECT_EQ(data->m_stMolestReport.aux7, 0) << "no fight pending";
        EXPECT_EQ(s->m_nStoryId, FriendInteractScene::kStoryFightWon);
        EXPECT_FALSE(centre->observerExisted(s, "FIGHT_RESULT_WIN"));
        // Only the win was posted, yet the loss observer has to go too. If it stayed, the loss
        // posted below would start story 17 in a flirt that goes on.
        EXPECT_FALSE(centre->observerExisted(s, "FIGHT_RESULT_LOSS")) << "both observations end with the first";
        // Removes the line of story 16, so that a story line found after the posted loss could
        // only be a new one.
        s->removeAllPopComponent();
        screen.tick();

        SCOPED_TRACE("a loss posted by another fight later starts nothing, sends nothing, keeps the screen");
        // The total over all commands, so a request of any kind would show.
        const size_t requests = screen.server()->requests().size();
        centre->postNotification("FIGHT_RESULT_LOSS");
        screen.tick(2);
        ASSERT_TRUE(settle());
        EXPECT_EQ(flirt(), s);
        EXPECT_EQ(s->m_nStoryId, FriendInteractScene::kStoryFightWon);
        EXPECT_EQ(storyLine(s), nullptr);
        EXPECT_EQ(screen.server()->requests().size(), requests);
        EXPECT_EQ(s->m_pMolestPanel->m_nState, MolestPanel::STATE_RUBBING) << "the rubbing goes on";
    }
    {
        SCOPED_TRACE("lost: story 17, whose end sends 74 without waiting, shows the hub's tab 4 and deletes the scene");
        FriendInteractScene* s = guarded(false);
        drainPanel(s);
        ASSERT_NO_FATAL_FAILURE(closeStoryLine(s));
        auto* battle = dynamic_cast<CXFightScene*>(screen.current());
        ASSERT_NE(battle, nullptr);
        ASSERT_TRUE(screen.tickUntil(
            [&] {
                // A dialog in the fight waits for a tap, so the loop taps it away; without that
                // the fight would not reach its end within the tick limit.
                if (battle->isFightDialogShowed())
                    screen.tap(400, 200);
                return battle->isFightOver();
            },
            6000));
        screen.tick(2);
        // The lost fight's own page: its OK, tapped, leaves the fight.
        StudioWindow* page = battle->getResultPanel()->getInnerPanel();
        ASSERT_NE(dynamic_cast<CFightPvpFailedPanel*>(page), nullptr);
        ASSERT_TRUE(screen.tapSprite(page, 1));
        screen.tick(2);
        ASSERT_EQ(flirt(), s) << "back on the flirt";
        EXPECT_EQ(s->m_nStoryId, FriendInteractScene::kStoryFightLost);
        EXPECT_NE(storyLine(s), nullptr) << "its line shows";
        EXPECT_FALSE(centre->observerExisted(s, "FIGHT_RESULT_LOSS"));
        // Queued first, because closing the line of story 17 sends the end request at once.
        queueRecord(CMD_DISSOLUTE_BEAUTY_END, ORVL::TDissoluteParamEndOut());
        ASSERT_NO_FATAL_FAILURE(closeStoryLine(s));
        // A missing request also makes the helper return false, but it adds a failure of its own,
        // so this line cannot pass just because nothing was sent.
        EXPECT_FALSE(queuedWithWaiting(CMD_DISSOLUTE_BEAUTY_END));
        EXPECT_EQ(data->m_stMolestReport.aux7, 0);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_CHUANG_DANG);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 4);
        EXPECT_FALSE(SceneManager::getInstance()->isLive(SCENE_FRIEND_INTERACT)) << "deleted";
        // The reply arrives after the scene is gone, so handling it must not depend on the scene.
        // From here on s must not be used.
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::TDissoluteParamIn>(CMD_DISSOLUTE_BEAUTY_END).beautyId, FF::kConquered);
        const size_t requests = screen.server()->requests().size();
        // Posts both results, as an observer left behind under either name would still refer to
        // the deleted scene.
        centre->postNotification("FIGHT_RESULT_LOSS");
        centre->postNotification("FIGHT_RESULT_WIN");
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen.server()->requests().size(), requests) << "the deleted scene hears nothing";
    }
    {
        SCOPED_TRACE("shown with a fight pending and the last fight lost: story 17 at once");
        // The state a lost fight leaves when the scene did not hear its result: aux7 marks the
        // fight as pending and result 2 stands for the loss.
        data->m_stMolestReport.aux7 = 1;
        data->m_stPkReport.result = 2;
        FriendInteractScene* s = showFlirt(FF::kConquered);
        EXPECT_EQ(s->m_nStoryId, FriendInteractScene::kStoryFightLost);
        EXPECT_NE(storyLine(s), nullptr);
    }
}

class GuidedVisit : public FlirtScreen {};

// Follows the visit from greeting to hub. The guided flag blocks leaving and switching until the
// end's reply arrives, and story 19 then does the leaving.
TEST_F(GuidedVisit, Story18StartsTheFlirtTheTapsWaitAndStory19ReturnsToTheHub) {
    ASSERT_NO_FATAL_FAILURE(startFlirt());
    ORVL::TPKReport none;
    // An empty report and false for the fight, so the drain further down ends the flirt directly
    // instead of starting story 15.
    queueRecord(CMD_DISSOLUTE_BEAUTY, startReply(false, none, FF::kConquered));
    // The hub is passed as the fourth argument, and the scene comes up in guided mode.
    FriendInteractScene* s = showFlirt(FF::kConquered, RELATION_FRIEND, 0, SCENE_CHUANG_DANG);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->m_bGuided);
    EXPECT_EQ(s->m_nStoryId, FriendInteractScene::kStoryGuidedStart);
    ASSERT_NO_FATAL_FAILURE(closeStoryLine(s));
    EXPECT_NE(bubble(s), "") << "a greeting";
    // The panel keeps a guided flag of its own, which has to agree with the scene's.
    EXPECT_TRUE(s->m_pMolestPanel->m_bGuided);
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastRecord<ORVL::TDissoluteParamIn>(CMD_DISSOLUTE_BEAUTY).beautyId, FF::kConquered);
    EXPECT_EQ(s->m_pMolestPanel->m_nState, MolestPanel::STATE_RUBBING);
    {
        SCOPED_TRACE("the back key does nothing; the back sprite and the icons toast");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_EQ(flirt(), s);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendInteractScene::kBackSprite));
        EXPECT_EQ(flirt(), s);
        EXPECT_EQ(toast(), "少侠别急，先把香香公主给搓了吧！");
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapIcon(s, FF::kConqueredSecond));
        // The tapped icon belongs to another beauty, so an unchanged id shows that the switch was
        // held back and not merely commented on by the toast.
        EXPECT_EQ(s->m_nBeautyId, FF::kConquered);
        EXPECT_EQ(toast(), "少侠别急，先把香香公主给搓了吧！");
        // Hidden after both taps because the texts are identical; a toast left from the first
        // would satisfy the check for the second.
        hideToast();
    }
    {
        SCOPED_TRACE("the end's reply leaves guided mode and starts story 19; its end shows the hub's step");
        ORVL::TDissoluteParamEndOut out;
        out.charmGain = 10;
        out.dissolute = data->m_stProfile.dissolute;
        // Must precede drainPanel, which brings the flirt to its end and so sends the request this
        // answers.
        queueRecord(CMD_DISSOLUTE_BEAUTY_END, out);
        drainPanel(s);
        ASSERT_TRUE(settle());
        EXPECT_FALSE(s->m_bGuided);
        EXPECT_EQ(s->m_nStoryId, FriendInteractScene::kStoryGuidedEnd);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(closeStoryLine(s));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_CHUANG_DANG);
        const TScenePara& para = placeholder()->getShownPara();
        EXPECT_EQ(para.arg, 9);
        EXPECT_EQ(para.arg2, 4);
        // Only the index of the flirt scene is handed over, so it can be named here although the
        // scene itself is already deleted.
        EXPECT_EQ(para.returnScene, SCENE_FRIEND_INTERACT);
        EXPECT_EQ(para.mode, 2);
        EXPECT_FALSE(SceneManager::getInstance()->isLive(SCENE_FRIEND_INTERACT)) << "deleted";
    }
}

} // namespace
} // namespace friendtest
