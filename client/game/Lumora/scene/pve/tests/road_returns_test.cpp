// The stage road after a fight and after its pop-ups close, on the real
// client: the return from a win (stars, view, cleared map, feature checks,
// rank events), the return from a loss with its advice, and the reaction to
// each closed pop-up and to the road's scroll ends.
#include "loop_screen.h"

#include "CCommAwardPanel.h"
#include "CPveSelHelp.h"
#include "CRankEventPanel.h"
#include "GNOpenMsg.h"
#include "PanelLayout.h"
#include "PreTurntabPanle.h"
#include "PveStoryPanle.h"
#include "StageTaskPanels.h"
#include "StoryDialogPanel.h"
#include "StudioManifest.h"
#include "SystemManager.h"
#include "sound_recorder.h"
#include "SceneRegistry.h"

namespace roadtest {

// The tests drive a live road scene and read its public fields. The usual path is fightAndReturn,
// which answers a fight request and shows the road again, and then post, which sends the win or
// loss notification the road observes. The scopes of a test share one profile and one road, so a
// scope starts from what the one before left unless it resets it.
class RoadReturnTest : public RoadLoopTest {
protected:
    // The map previews of maps 2 to 4 (actions 1 to 3 of object 1104) drawn like map 1's.
    void editOptions(ScreenHarness::Options& options) override {
        options.editDemoProject = [](StudioProject& project) {
            if (PointsScene::kPreviewSprite >= project.sprites.size())
                return;
            // The reference stays valid through the loop because the writes go to project.actions,
            // not to the sprite's list. With an empty list the loop body doesn't run, so
            // previews[0] is not read. PopupsClosing needs these copies: it asserts that the
            // preview actions of maps 2 to 4 have a width and a height.
            const std::vector<int>& previews = project.sprites[PointsScene::kPreviewSprite].actions;
            for (size_t map = 2; map <= 4 && map <= previews.size(); ++map)
                project.actions[static_cast<size_t>(previews[map - 1])] =
                    project.actions[static_cast<size_t>(previews[0])];
        };
    }
    // A fight of the shown map answered by the stand-in, then the road shown
    // again as the battle shows it (no parameters), fight observers in place.
    bool fightAndReturn(int stage, bool won, int passed, int stars, bool cleared) {
        // The map comes from the road on show, so the right map must be shown before the call. The
        // result is false when the request isn't answered or when the road after the return is a
        // different object. The win or loss notification is not sent here: the caller posts it and
        // can change the road's fields in between.
        PointsScene* r = road();
        const ORVL::TPkNewPveLvlBossHighGradeParamOut out = fightReply(r->m_nMapId, stage, won, passed, stars, cleared);
        ORVL::TPkNewPveLvlBossHighGradeParamIn in;
        in.mapId = r->m_nMapId;
        in.stageId = stage;
        in.grade = 1;
        if (!answer(CMD_PK_PVE_LVL_BOSS_STAR, in, out))
            return false;
        // As the battle's end does: its playback speed off the clock, the road shown.
        SystemManager::getSystemInstance()->setCocosFPSSpeed(1.0f);
        screen.showScene(SCENE_POINTS, nullptr, false);
        screen.tick();
        return road() == r;
    }
    // The tick gives the road one frame after the observers have run, so the checks that follow
    // see the result of that frame too.
    void post(const char* name) {
        NotificationCenter::sharedNotificationCenter()->postNotification(name);
        screen.tick();
    }
    // Takes the first level in the row's order that has a beauty, and gives 0 when no level has
    // one. The caller must check for 0 before using the result as a key.
    int32_t firstBeautyOf(int map) {
        ORVL::TPveMapCF row;
        root()->m_pConfigManager->getPveMapCF(map, row);
        for (const auto& lvl : row.levels)
            if (lvl.beautyId != 0)
                return lvl.beautyId;
        return 0;
    }
};

// The order of the scopes matters. Map 17's progress moves on in the first ones and is read again
// in the last, and the map 1 scope expects m_pRankEventPanel to be still null, so it has to run
// before the scope that brings the panel up.
TEST_F(RoadReturnTest, ReturnFromAWin) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    screen.setPixels(false);
    ORVL::TPveMapCF map17;
    root()->m_pConfigManager->getPveMapCF(17, map17);
    const int stages = static_cast<int>(map17.levels.size());
    {
        SCOPED_TRACE("a won first fight: stars relit, observers gone, view moved");
        const int p = data()->m_stProfile.pveStat.maps[17].passedCount;
        // Stage p + 1 must not be the last one, since the reply below reports p + 1 stages passed
        // with the map not cleared. With 10 stages, for example, p may be 8 at most.
        ASSERT_LT(p + 1, stages);
        r->m_bFirstFight = true;
        ASSERT_TRUE(fightAndReturn(p, true, p + 1, 2, false));
        post(PointsScene::kFightWin);
        EXPECT_FALSE(observes(PointsScene::kFightWin));
        EXPECT_FALSE(observes(PointsScene::kFightLoss));
        // The stage counts are compared, not the stars themselves: a panel still holding the
        // record from before the fight would show up here by its smaller stage list when the win
        // added a stage.
        for (PointPanel* point : r->m_vPointPanels)
            EXPECT_EQ(point->m_stMapDb.stages.size(), data()->m_stProfile.pveStat.maps[17].stages.size());
        EXPECT_EQ(r->m_pPveMap->m_nCurLvlId, p + 1) << "the view moves to the new progress";
        EXPECT_FALSE(r->m_bFirstFight);
        EXPECT_FALSE(r->hasPopComponent(r->m_pMapStory)) << "no chapter story";
        // The first post took the observers away, so this one reaches no fight handler of the
        // road. For the same reason every later win needs a new fightAndReturn before its post.
        post(PointsScene::kFightWin);
        EXPECT_FALSE(r->hasPopComponent(r->m_pMapStory)) << "a second post does nothing";
    }
    {
        SCOPED_TRACE("a cleared map: voice, chapter story, story picture, command 72, new-map mark");
        const int32_t beauty = firstBeautyOf(17);
        ASSERT_NE(beauty, 0) << "play's map 17 meets a beauty";
        // The name set here is the one the voiced check looks for as passmap.ogg in the recorded
        // paths. Sound is switched on as well, so a silent result can't come from the setting.
        data()->m_stConfData.beautySounds[beauty][11] = {"passmap"};
        data()->m_stSetting.soundOn = true;
        // Puts the road in the opposite of the expected end state: a picture on show, the mark
        // hidden and the button's value 0. The checks after the post would otherwise pass on
        // leftovers.
        r->m_pPveMap->showStoryPic(3, 490, 95);
        r->m_pNextMapNewMark->setVisible(false);
        r->m_pNextMapBtn->setIntValue(0, 0);
        ASSERT_TRUE(fightAndReturn(stages, true, stages, 1, true));
        ASSERT_TRUE(r->m_bMapCleared);
        // The recorder is made before the post, so that a voice started at any moment from the
        // handler on is caught, including one played too early.
        lumora_test::SoundRecorder sounds;
        const size_t beautyAsked = requestsOf(CMD_QUERY_MY_BEAUTY).size();
        post(PointsScene::kFightWin);
        EXPECT_TRUE(r->hasPopComponent(r->m_pMapStory));
        EXPECT_EQ(r->m_pPveMap->m_nStoryPicType, -1);
        EXPECT_TRUE(r->m_pNextMapNewMark->isVisible());
        EXPECT_EQ(r->m_pNextMapBtn->getIntValue(0), 1);
        auto voiced = [] {
            for (const auto& call : lumora_test::SoundRecorder::recorded())
                if (call.path.find("passmap.ogg") != std::string::npos)
                    return true;
            return false;
        };
        EXPECT_FALSE(voiced());
        // The two steps lie on both sides of the delay: 400 is still short of 500, and 400 + 200 =
        // 600 is past it.
        passTime(400);
        EXPECT_FALSE(voiced()) << "the voice waits half a second";
        passTime(200);
        EXPECT_TRUE(voiced());
        EXPECT_TRUE(pumpUntilAnswered(CMD_QUERY_MY_BEAUTY, beautyAsked + 1));
        // The chapter story is still open at this point and has to go before the next button is
        // tapped.
        r->removeAllPopComponent();
        // The next button leads to the world map once.
        tapComponent(r->m_pNextMapBtn);
        EXPECT_EQ(shownSwitch().index, SCENE_WORLD_MAP);
        r = showRoad(17);
    }
    {
        SCOPED_TRACE("the last map of a closed section: no mark");
        r = showRoad(20);
        // These two conditions are what sets map 20 apart from the cleared map 17 above: it ends
        // its section and the next section isn't open. If the configuration changes either of
        // them, the test stops here and doesn't report a wrong mark.
        ASSERT_TRUE(data()->checkCurrSectionLastMap(20));
        ASSERT_FALSE(data()->checkPveNextSection(20));
        ORVL::TPveMapCF map20;
        root()->m_pConfigManager->getPveMapCF(20, map20);
        const int n = static_cast<int>(map20.levels.size());
        ASSERT_TRUE(fightAndReturn(n, true, n, 1, true));
        // The map 17 scope ended with the mark shown and the value 1, so both are put back before
        // the post. Unchanged values afterwards then mean that the handler left them alone.
        r->m_pNextMapNewMark->setVisible(false);
        r->m_pNextMapBtn->setIntValue(0, 0);
        post(PointsScene::kFightWin);
        EXPECT_TRUE(r->hasPopComponent(r->m_pMapStory));
        EXPECT_FALSE(r->m_pNextMapNewMark->isVisible());
        EXPECT_EQ(r->m_pNextMapBtn->getIntValue(0), 0);
        r->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("map 1, stage 1, first win: nothing more");
        r = showRoad(1);
        data()->m_stProfile.pveStat.maps[1].passedCount = 1;
        // The road is shown again after the count is changed, so that the view position noted next
        // belongs to a progress of 1 and can serve as the baseline.
        r = showRoad(1);
        const int viewAt = r->m_pPveMap->m_nCurLvlId;
        r->m_bFirstFight = true;
        data()->m_vTriggeredEventIds = {4};
        ASSERT_TRUE(fightAndReturn(1, true, 2, 1, false));
        // The ids are set a second time because they must be in place when the notification is
        // handled, whatever the fight's answer and the return did to the list.
        data()->m_vTriggeredEventIds = {4};
        post(PointsScene::kFightWin);
        EXPECT_TRUE(r->m_bFirstFight);
        EXPECT_EQ(r->m_pPveMap->m_nCurLvlId, viewAt);
        EXPECT_EQ(r->m_pRankEventPanel, nullptr) << "no rank events either";
        EXPECT_FALSE(observes(PointsScene::kFightWin));
    }
    {
        SCOPED_TRACE("triggered events: the rank event panel only with no pop-up open");
        r = showRoad(17);
        // The blocked case goes first. The panel may not exist yet in that round, which is why the
        // check below tests the pointer before asking whether it is popped up.
        for (bool popup : {true, false}) {
            const int p = data()->m_stProfile.pveStat.maps[17].passedCount;
            r->m_bFirstFight = false;
            // Stage p - 1 is fought with p stages passed before and after, a repeat that brings no
            // progress. Together with m_bFirstFight false this leaves the rank events as the thing
            // under test.
            ASSERT_TRUE(fightAndReturn(p - 1, true, p, 1, false));
            data()->m_vTriggeredEventIds = {4};
            r->removeAllPopComponent();
            if (popup)
                r->m_pAddFriendPanel->show();
            post(PointsScene::kFightWin);
            const bool shown = r->m_pRankEventPanel != nullptr && r->hasPopComponent(r->m_pRankEventPanel);
            EXPECT_EQ(shown, !popup) << popup;
            r->removeAllPopComponent();
        }
        data()->m_vTriggeredEventIds.clear();
    }
}

// Calls returnFromFightWin directly with the fight's fields set by hand, so no fight has to be
// answered. Each row gives a map and a progress and expects a notice, a request for the random
// friend list, or neither. A row's changes to the profile and the configuration stay in force for
// the rows after it.
TEST_F(RoadReturnTest, FeatureChecksAfterAFirstWin) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    const int level = data()->m_stProfile.avatarLvl;
    struct Row {
        const char* name;
        int map, progress;
        std::function<void()> arrange;
        std::string notice; // "" and friends false: nothing
        bool friends;
    };
    // A real function that does nothing, because calling an empty std::function would throw.
    auto none = [] {};
    // The level rows come in pairs around the limit. The limit is first set to the player's own
    // level, which counts as reached, and then to one more, which doesn't: at level 30 a limit of
    // 30 gives the notice and 31 gives none. The lambdas capture level by reference and run in the
    // loop below, while it is still alive.
    const Row rows[] = {
        {"3 at 5", 3, 5, none, "11024,0", false},
        {"4 at 5", 4, 5, none, "11018,0", false},
        {"8 at 8, tag 118 at 0", 8, 8, [&] { data()->m_stProfile.featureOpenFlag = 0; }, "11031,0", false},
        {"8 at 8, tag 118 set", 8, 8, [&] { data()->m_stProfile.featureOpenFlag = 1; }, "", false},
        {"3 at 10, level reached", 3, 10,
         [&] { data()->m_stConfData.commConf["petteampos_open4"] = std::to_string(level); }, "11024,1", false},
        {"3 at 10, level short", 3, 10,
         [&] { data()->m_stConfData.commConf["petteampos_open4"] = std::to_string(level + 1); }, "", false},
        {"3 at 9", 3, 9, none, "", true},
        {"4 at 10, level reached", 4, 10,
         [&] { data()->m_stConfData.commConf["petteampos_open5"] = std::to_string(level); }, "11024,2", false},
        {"4 at 10, level short", 4, 10,
         [&] { data()->m_stConfData.commConf["petteampos_open5"] = std::to_string(level + 1); }, "", false},
        {"4 at 6", 4, 6, none, "", true},
        {"5 at 3", 5, 3, none, "11020,0", false},
        {"2 at 2", 2, 2, none, "", true},
        {"8 at 2", 8, 2, none, "11032,0", false},
        {"9 at 4: no row", 9, 4, none, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        r = showRoad(row.map);
        row.arrange();
        // A notice left by the row before would be read as this row's, so it is hidden first. The
        // pointer is tested because the panel may not have been made yet.
        if (r->m_pGNOpenMsg != nullptr)
            r->m_pGNOpenMsg->hide();
        const size_t asked = requestsOf(CMD_RANDOM_GET_LIST).size();
        r->m_bFirstFight = true;
        r->m_bMapCleared = false;
        r->m_nProgress = row.progress;
        // The stage fought is the one before the new progress: for "3 at 5" the progress is 5 and
        // the fight was on stage 4.
        r->m_nFightLvlId = row.progress - 1;
        r->returnFromFightWin(nullptr);
        EXPECT_EQ(noticeShown(r), row.notice);
        if (row.friends)
            EXPECT_TRUE(pumpUntilAnswered(CMD_RANDOM_GET_LIST, asked + 1));
        else
            EXPECT_EQ(requestsOf(CMD_RANDOM_GET_LIST).size(), asked);
        r->removeAllPopComponent();
        screen.tick();
    }
    {
        SCOPED_TRACE("16 at 5 by the equipment draw's level");
        r = showRoad(16);
        const bool open = root()->m_pConfigManager->checkOpen("open_lottery_equip_lvl", false);
        if (r->m_pGNOpenMsg != nullptr)
            r->m_pGNOpenMsg->hide();
        r->m_bFirstFight = true;
        r->m_nProgress = 5;
        r->returnFromFightWin(nullptr);
        // The expected notice follows the configuration's own answer, so the check holds whether
        // the level is reached or not.
        EXPECT_EQ(noticeShown(r), open ? "11030,0" : "");
    }
}

TEST_F(RoadReturnTest, ReturnFromALoss) {
    // The formation keeps its placeholder in this process: its own tests check the real scene.
    SceneRegistry::registerScene(SCENE_PET_MAIN, {});
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    screen.setPixels(false);
    // Levels 10 and 11 are the two sides of the limit: the first gets the advice, the second
    // doesn't, with the same equipment set-up.
    for (int level : {10, 11}) {
        SCOPED_TRACE(level);
        r = showRoad(17);
        r->showOkDialog("", DLG_NOTICE, 0);
        tapOkButton(1);
        data()->m_stProfile.avatarLvl = static_cast<int16_t>(level);
        // Gives every team member an empty grid and puts one piece of type 1 in the store.
        // Something can then be worn and nothing is, which is the case the advice speaks of, and
        // m_nPart is expected to be 1.
        data()->m_vEquipGrid.assign(data()->m_stLoginData.team.size(), {});
        data()->m_mapEquipStoreByType[1].assign(1, TEquipmentSort());
        const int p = data()->m_stProfile.pveStat.maps[17].passedCount;
        ASSERT_TRUE(fightAndReturn(p, false, p, 0, false));
        // The ok dialog of the set-up is gone with the road's switch.
        StudioDialog* before = r->m_pOkDialog;
        post(PointsScene::kFightLoss);
        EXPECT_FALSE(observes(PointsScene::kFightWin));
        EXPECT_FALSE(observes(PointsScene::kFightLoss));
        if (level == 10) {
            ASSERT_NE(r->m_pOkDialog, nullptr);
            EXPECT_NE(dialogText(r->m_pOkDialog).find("似乎还有装备未穿上或强化，快去装备一下吧！"), std::string::npos);
            EXPECT_EQ(r->m_nOkDialogValue, 11029);
            EXPECT_EQ(r->m_pOkDialog->getIntValue(0), 12009);
            EXPECT_EQ(r->m_stFailGuide.m_nPart, 1);
            // Its value opens the formation at the advice.
            tapOkButton(1);
            const Switch s = shownSwitch();
            EXPECT_EQ(s.index, SCENE_PET_MAIN);
            EXPECT_EQ(s.arg, r->m_stFailGuide.m_nTeamPos);
            EXPECT_EQ(s.arg2, 1);
            EXPECT_EQ(s.mode, 101);
        } else {
            EXPECT_EQ(r->m_pOkDialog, before) << "no advice above level 10";
        }
    }
}

TEST_F(RoadReturnTest, PopupsClosing) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    {
        SCOPED_TRACE("the fight order panel");
        // Value 0 brings the fight panel back on stage 2 and has the road observe kSetPetTeam
        // again; value 1 does neither.
        for (int value : {0, 1}) {
            r = showRoad(17);
            tapPoint(point(2));
            NotificationCenter::sharedNotificationCenter()->postNotification(PointsScene::kSetPetTeam);
            ASSERT_TRUE(r->hasPopComponent(r->m_pSetPetTeamPanel));
            r->m_pSetPetTeamPanel->setIntValue(0, value);
            // The fight panel is closed first, so that a panel found on stage 2 afterwards must
            // have been opened by the closing of the order panel.
            r->m_pFightDetailPanel->hide();
            r->m_pSetPetTeamPanel->hide();
            EXPECT_EQ(fightPanelStage(), value == 0 ? 2 : 0) << value;
            EXPECT_EQ(observes(PointsScene::kSetPetTeam), value == 0);
            r->removeAllPopComponent();
            // The round with value 0 ends with the observer in place. It is removed here so that
            // the next round starts without it and its check for value 1 means something.
            NotificationCenter::sharedNotificationCenter()->removeObserver(r, PointsScene::kSetPetTeam);
        }
    }
    {
        SCOPED_TRACE("a story dialog with finish 3 and start 4, then -1 and -1");
        r = showRoad(2);
        resetStory();
        data()->m_stProfile.pveStat.maps[2].aux3 = 0;
        data()->m_stProfile.pveStat.maps[2].passedCount = 3;
        data()->m_stProfile.pveLvlGuideStep = 0;
        addStory(3, 101, {Line(), Line(), Line()});
        r->m_pStoryPlay->doStory(3, 101);
        ASSERT_EQ(r->m_pStoryPlay->m_nStep, 1);
        // Task 3 starts as 1 in the guide. Closing the dialog with finish 3 and start 4 turns {3:
        // 1} into {3: 0, 4: 1}, and the second closing with -1 and -1 must leave that map as it
        // is.
        data()->m_mapLocalConfig["taskGuide"] = {{3, 1}};
        StoryDialogPanel* dialog = r->m_pStoryPlay->m_pDialogPanel;
        dialog->m_nFinishTaskId = 3;
        dialog->m_nStartTaskId = 4;
        r->showTaskItem(3);
        r->removePopComponent(dialog);
        EXPECT_EQ(r->m_pStoryPlay->m_nStep, 2) << "the story goes on";
        EXPECT_EQ(data()->m_mapLocalConfig["taskGuide"], (std::map<int32_t, int32_t>{{3, 0}, {4, 1}}));
        EXPECT_EQ(data()->m_stProfile.pveTaskId, 4);
        EXPECT_LT(r->getComponentIndexOf(r->m_pTaskItem), 0) << "the row of task 3 removed";
        EXPECT_TRUE(r->hasPopComponent(r->m_pTaskInfoPanel));
        r->m_pTaskInfoPanel->hide();
        // The story has three lines and is at step 2, so its dialog is up again and can be closed
        // a second time.
        ASSERT_TRUE(r->hasPopComponent(dialog));
        dialog->m_nFinishTaskId = -1;
        dialog->m_nStartTaskId = -1;
        r->removePopComponent(dialog);
        EXPECT_EQ(data()->m_mapLocalConfig["taskGuide"], (std::map<int32_t, int32_t>{{3, 0}, {4, 1}}));
        EXPECT_EQ(data()->m_stProfile.pveTaskId, 4);
        resetStory();
    }
    {
        SCOPED_TRACE("the task info pop-up, then the task animations");
        r = showRoad(17);
        data()->m_stProfile.pveTaskId = 6;
        ASSERT_NE(r->m_pTaskAnimIn, nullptr);
        r->m_pTaskInfoPanel->show();
        // The dialog is hidden beforehand so that its being visible after the close can be put
        // down to the close.
        r->m_pStoryPlay->setDialogVisible(false);
        r->m_pTaskInfoPanel->hide();
        EXPECT_TRUE(r->m_pStoryPlay->m_pDialogPanel->isVisible());
        EXPECT_GE(r->getComponentIndexOf(r->m_pTaskAnimIn), 0);
        EXPECT_EQ(r->m_pTaskAnimIn->getIntValue(0), 6);
        // Cleared while the way in is still running, so the 6 found afterwards was written when
        // that animation ended.
        r->m_pTaskItem->m_nTaskId = 0;
        ASSERT_TRUE(screen.tickUntil([&] { return r->getComponentIndexOf(r->m_pTaskAnimIn) < 0; }));
        EXPECT_EQ(r->m_pTaskItem->m_nTaskId, 6);
        EXPECT_GE(r->getComponentIndexOf(r->m_pTaskItem), 0);
        ASSERT_NE(r->m_pTaskAnimOut, nullptr);
        ASSERT_TRUE(screen.tickUntil([&] { return r->getComponentIndexOf(r->m_pTaskAnimOut) < 0; }))
            << "the way out ends and goes";
    }
    {
        SCOPED_TRACE("the chapter story pop-up");
        struct Row {
            int map, p, code;
        };
        // The story's code is the map less one, times 100, plus the progress: map 3 at 4 gives 2 *
        // 100 + 4 = 204, and map 1 gives plain 4.
        for (const Row& row : {Row{1, 4, 4}, Row{2, 4, 104}, Row{3, 4, 204}, Row{9, 4, 804}}) {
            SCOPED_TRACE(row.map);
            r = showRoad(row.map);
            resetStory();
            data()->m_stProfile.pveLvlGuideStep = 0;
            data()->m_stProfile.pveStat.maps[row.map].aux3 = 0;
            data()->m_stProfile.pveStat.maps[row.map].passedCount = 9;
            // Level-up and first fight are both switched off so that nothing else takes the
            // story's turn when the pop-up closes.
            data()->m_bLevelUp = false;
            r->m_bFirstFight = false;
            r->m_nProgress = row.p;
            addStory(2, row.code, {Line(), Line()});
            r->m_pMapStory->show();
            r->m_pMapStory->hide();
            EXPECT_EQ(storyKeys(), std::make_pair(2, row.code));
            EXPECT_TRUE(storyRuns());
            resetStory();
        }
        // A due feature notice takes the place of the story.
        r = showRoad(3);
        r->m_bFirstFight = true;
        r->m_nProgress = 3;
        r->m_pMapStory->show();
        r->m_pMapStory->hide();
        EXPECT_FALSE(storyRuns());
    }
    {
        SCOPED_TRACE("the master pop-up sends its master");
        r = showRoad(17);
        CPveSelHelp help(r);
        help.setIntValue(0, 2);
        help.show();
        const size_t before = requestsOf(CMD_SET_MASTER_ID).size();
        // The reply is queued before the hide, because closing the pop-up is what sends the
        // command. The profile has the new master at once, before the answer has come in.
        server().scenario().queueReply(
            CMD_SET_MASTER_ID,
            standin::recordReply(CMD_SET_MASTER_ID, tessel::TBareReply<ORVL::TDataNotify>(), 0).reply);
        help.hide();
        EXPECT_EQ(data()->m_stProfile.masterId, 2);
        ASSERT_TRUE(pumpUntilAnswered(CMD_SET_MASTER_ID, before + 1));
        EXPECT_EQ(recordOf<ORVL::TSetMasterIdParamIn>(requestsOf(CMD_SET_MASTER_ID).back()).masterId, 2);
        screen.tick();
        resetStory();
    }
    {
        SCOPED_TRACE("the award pop-up with value 1 starts (3, 107)");
        r = showRoad(2);
        resetStory();
        data()->m_stProfile.pveLvlGuideStep = 0;
        data()->m_stProfile.pveStat.maps[2].aux3 = 0;
        data()->m_stProfile.pveStat.maps[2].passedCount = 9;
        addStory(3, 107, {Line()});
        for (int value : {0, 1}) {
            r->m_pCommAwardPanel->show();
            // The value is set between show and hide, as it is the closing that acts on it. Value
            // 0 runs first, so no story is under way when value 1 is tried.
            r->m_pCommAwardPanel->setIntValue(0, value);
            r->m_pCommAwardPanel->hide();
            EXPECT_EQ(storyRuns(), value == 1);
        }
        resetStory();
    }
    {
        SCOPED_TRACE("the map preview");
        for (int map : {4, 3, 2}) {
            SCOPED_TRACE(map);
            r = showRoad(map);
            resetStory();
            ORVL::TPveMapDb& record = data()->m_stProfile.pveStat.maps[map];
            // One stage passed and tag 3 at 0 is the state in which closing the preview has an
            // effect. The inner loop below breaks one half of it at a time: 2 passed, then tag 3
            // raised to 1.
            record.passedCount = 1;
            record.aux3 = 0;
            if (r->m_pPreviewPanel == nullptr) {
                r->m_pPreviewPanel = new PreTurntabPanle(r);
                r->addToRecycleList(r->m_pPreviewPanel);
            }
            CABase* preview = panelProjectSprite(r->getProject(), PointsScene::kPreviewSprite);
            ASSERT_NE(preview, nullptr);
            ASSERT_GE(preview->GetActionCount(), map);
            CABase* action = preview->GetAction(map - 1);
            ASSERT_TRUE(action != nullptr && action->getWidth() > 0 && action->getHeight() > 0);
            // The panel counts maps from 0, so map 4 is shown as 3, the same index as its action
            // in the preview sprite.
            r->m_pPreviewPanel->show(map - 1);
            r->m_pPreviewPanel->hide();
            if (map == 4) {
                ASSERT_NE(r->m_pStoryPanel, nullptr);
                EXPECT_EQ(r->m_pStoryPanel->getIntValue(0), 4);
                EXPECT_FALSE(observes(PointsScene::kMoveTop));
            } else {
                EXPECT_TRUE(observes(PointsScene::kMoveTop));
                EXPECT_EQ(r->m_pPveMap->m_nStoryPicType, map == 3 ? 5 : 3);
                // At the top the map's stories follow, the observer used once.
                addStory(map == 3 ? 3 : 2, map == 3 ? 201 : 101, {Line()});
                ASSERT_TRUE(screen.tickUntil([&] { return !observes(PointsScene::kMoveTop); }));
                EXPECT_EQ(r->m_pStoryPanel->getIntValue(0), map == 3 ? 3 : 2);
                EXPECT_EQ(storyKeys(), map == 3 ? std::make_pair(3, 201) : std::make_pair(2, 101));
            }
            r->removeAllPopComponent();
            resetStory();
            // Past the condition, two stages passed or the progress not above tag 3: nothing.
            for (const auto& [passed, aux3] : {std::make_pair(2, 0), std::make_pair(1, 1)}) {
                SCOPED_TRACE(testing::Message() << "passed " << passed << ", tag 3 " << aux3);
                record.passedCount = passed;
                record.aux3 = aux3;
                ASSERT_NE(r->m_pStoryPanel, nullptr);
                // Clears what the first part left in the story panel and on the map, so that -1 in
                // both afterwards proves nothing was started.
                r->m_pStoryPanel->setIntValue(0, -1);
                r->m_pPveMap->hideStoryPic();
                r->m_pPreviewPanel->show(map - 1);
                r->m_pPreviewPanel->hide();
                EXPECT_FALSE(observes(PointsScene::kMoveTop));
                EXPECT_EQ(r->m_pStoryPanel->getIntValue(0), -1) << "no story animation";
                EXPECT_EQ(r->m_pPveMap->m_nStoryPicType, -1) << "no story picture";
                r->removeAllPopComponent();
            }
        }
    }
    {
        SCOPED_TRACE("moveMapToBottomDone on maps 1, 2 and 3");
        // In a row, a pic of -2 or an anim of -1 means that this part is not checked for the map.
        struct Row {
            int map;
            std::pair<int, int> story;
            int pic;
            int anim;
        };
        for (const Row& row : {Row{1, {3, 2}, 4, -1}, Row{2, {3, 101}, -2, 1}, Row{3, {2, 201}, 6, -1}}) {
            SCOPED_TRACE(row.map);
            r = showRoad(row.map);
            resetStory();
            data()->m_stProfile.pveLvlGuideStep = 0;
            data()->m_stProfile.pveStat.maps[row.map].aux3 = 0;
            data()->m_stProfile.pveStat.maps[row.map].passedCount = 9;
            addStory(row.story.first, row.story.second, {Line()});
            // Picture 1 is none of the expected ones, so finding 4 or 6 later shows that it was
            // replaced.
            r->m_pPveMap->showStoryPic(1, 400, 750);
            // The scroll may end at once when the view shows stage 1 already.
            r->storyEndNotify(
                groupOf(row.map == 1 ? 1 : (row.map == 2 ? 2 : 3), row.map == 1 ? 2 : (row.map == 2 ? 101 : 201)));
            ASSERT_TRUE(screen.tickUntil([&] { return !observes(PointsScene::kMoveBottom); }));
            EXPECT_EQ(storyKeys(), row.story);
            if (row.pic > 0)
                EXPECT_EQ(r->m_pPveMap->m_nStoryPicType, row.pic);
            if (row.anim >= 0) {
                ASSERT_NE(r->m_pStoryPanel, nullptr);
                EXPECT_EQ(r->m_pStoryPanel->getIntValue(0), row.anim);
            }
            r->removeAllPopComponent();
            resetStory();
        }
    }
}

} // namespace roadtest
