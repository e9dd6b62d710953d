// The stage road's click dispatch, by real taps where the element is on the
// screen: each row is read from the recorded switch, request, toast or least
// panel call. Then the fight order panel, the fight panel of the guide, the
// star box pop-up with its claim, the show's task row, dots and map preview,
// the feature notices and the guide checks.
#include "road_screen.h"

#include "CAddItemPanel.h"
#include "CCommAwardPanel.h"
#include "CPersonInfoPanel.h"
#include "CSprite.h"
#include "FightDetailNewPanel.h"
#include "GNOpenMsg.h"
#include "NotificationCenter.h"
#include "PonyRollPopPanel.h"
#include "CAction.h"
#include "PreTurntabPanle.h"
#include "StageTaskPanels.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "UserProfileBar.h"
#include "StoryPlay.h"
#include "app_os.h"
#include "sound_recorder.h"
#include "BeautyScene.h"
#include "CNewHomeScene.h"
#include "ConfigManager.h"
#include "GameRandom.h"
#include "PanelLayout.h"
#include "SceneRegistry.h"

namespace roadtest {

// The fixture for both tests. Its helpers turn the effects of a tap into values that can be
// compared: the switch that was made, the click sounds that were played. The blocks of a test
// share one road and one set of player data, so a block that changes them puts them back, or shows
// the road again, before the next block relies on them.
class RoadClicksTest : public RoadScreenTest {
protected:
    // The base set-up runs first, so the registrations made here have the last word on these three
    // indexes.
    void SetUp() override {
        RoadScreenTest::SetUp();
        // The world map, the beauty hall and the meet screen stay placeholders here, so a switch shows its
        // parameters.
        SceneRegistry::registerScene(SCENE_WORLD_MAP, {});
        SceneRegistry::registerScene(SCENE_BEAUTY, {});
        SceneRegistry::registerScene(SCENE_PONY_ROLL, {});
    }
    // Click sounds played since the recorder was made or cleared.
    static int clickSounds() {
        // The leading slash is part of the suffix: a path ending in "sounds/click.ogg" counts, one
        // ending in "sounds/doubleclick.ogg" does not.
        int n = 0;
        for (const lumora_test::SoundRecorder::Call& call : lumora_test::SoundRecorder::recorded()) {
            const std::string suffix = "/click.ogg";
            // The length test has to come before the comparison. Sizes are unsigned, so for a path
            // shorter than the ten characters of the suffix the subtraction would wrap to a huge
            // position and compare would throw.
            if (call.kind == lumora_test::SoundRecorder::Call::Play && call.path.size() >= suffix.size() &&
                call.path.compare(call.path.size() - suffix.size(), suffix.size(), suffix) == 0)
                ++n;
        }
        return n;
    }
    // The switch the last tap made: a placeholder's index and parameters, and
    // whether the index was pushed; then back onto the road.
    struct Switch {
        ESceneIndex index = ESceneIndex(0);
        int arg = 0, arg2 = 0, mode = 0;
        bool pushed = false;
    };
    // Ticks once, then reads what is on the screen. A placeholder gives its index and all its
    // parameters; a real scene gives an index only if it is the home, with the parameters left at
    // 0; with no scene at all the default Switch comes back. The return to the road is made by
    // expectSwitch.
    Switch takeSwitch() {
        Switch s;
        screen.tick();
        if (PlaceholderScene* p = placeholder()) {
            s.index = p->getSceneIndex();
            s.arg = p->getShownPara().arg;
            s.arg2 = p->getShownPara().arg2;
            s.mode = p->getShownPara().mode;
            // The push is inferred from the top of the history. A scene shown without a push
            // leaves another index there and reads as false; an index that was already on top
            // before the switch would read as true.
            s.pushed = !history().empty() && history().back() == s.index;
        } else if (Component* c = screen.current()) {
            // The home is recognised by comparing pointers with the scene manager's own object.
            // Another real scene leaves index 0, which fails the comparison in expectSwitch unless
            // 0 was expected.
            s.index = c == SceneManager::getInstance()->getScene(SCENE_HOME) ? SCENE_HOME : ESceneIndex(0);
            s.pushed = !history().empty() && history().back() == s.index;
        }
        return s;
    }
    // The checks are EXPECTs, so after a mismatch the others still run and the road is still shown
    // again for the rows that follow. Callers fetch the road afresh with road() afterwards instead
    // of relying on an older pointer.
    void expectSwitch(ESceneIndex index, int arg, int arg2, int mode, bool pushed) {
        const Switch s = takeSwitch();
        EXPECT_EQ(s.index, index);
        EXPECT_EQ(s.arg, arg);
        EXPECT_EQ(s.arg2, arg2);
        EXPECT_EQ(s.mode, mode);
        EXPECT_EQ(s.pushed, pushed);
        // Back onto the road the way the player came (it stays in the history).
        showRoad(17);
    }
    // Replaces the whole record, so fields other than the id and the state go back to their
    // defaults. Calling it again for the same id is how a row moves a beauty on, as 1001 goes from
    // state 2 to state 3. Both values are narrowed to 16 bits, so an id must not exceed 32767.
    void ownBeauty(int id, int state) {
        ORVL::TBeautyInfo info;
        info.beauty.beautyId = static_cast<int16_t>(id);
        info.beauty.state = static_cast<int16_t>(state);
        data()->m_stLoginData.beauties[id] = info;
    }
};

// The blocks run in order on the same road. Where a block leaves the road or shows another map, r
// is fetched again before its next use.
TEST_F(RoadClicksTest, TheClickDispatch) {
    // The formation keeps its placeholder in this process: its own tests check the real scene.
    SceneRegistry::registerScene(SCENE_PET_MAIN, {});
    PointsScene* r = enterRoad(17, SCENE_WORLD_MAP, 1);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->m_pWorldMapBtn, nullptr);
    ASSERT_NE(r->m_pBeautyBtn, nullptr);
    ASSERT_NE(r->m_pTeamBtn, nullptr);
    {
        SCOPED_TRACE("world map button");
        EXPECT_TRUE(r->m_bNeedStarTip);
        // Value 0 of the next button decides what the world map receives: with 1 the mode is 0,
        // with 0 the mode is 17, the map on the road. It is set by hand so that both cases run on
        // the same map.
        r->m_pNextMapBtn->setIntValue(0, 1);
        tapComponent(r->m_pWorldMapBtn);
        EXPECT_FALSE(r->m_bNeedStarTip) << "every click turns the star tip off";
        EXPECT_FALSE(r->m_pStarAwardPanel->m_bNeedTip);
        expectSwitch(SCENE_WORLD_MAP, 0, 0, 0, true);
        r = road();
        r->m_pNextMapBtn->setIntValue(0, 0);
        tapComponent(r->m_pWorldMapBtn);
        expectSwitch(SCENE_WORLD_MAP, 0, 0, 17, true);
    }
    {
        SCOPED_TRACE("beauty button");
        r = road();
        // Entry depends on beauty 1001: with no record, or with state 2, the tap only gives the
        // toast, and state 3 lets it through. The three cases are tried in that order on one
        // button.
        data()->m_stLoginData.beauties.erase(1001);
        tapComponent(r->m_pBeautyBtn);
        EXPECT_EQ(toastText(), "解救香香后方可进入");
        ownBeauty(1001, 2);
        // The first toast is hidden so that the next check reads the text of the second tap and
        // not what the first one left behind.
        Toast::hide();
        tapComponent(r->m_pBeautyBtn);
        EXPECT_EQ(toastText(), "解救香香后方可进入") << "state 2";
        Toast::hide();
        ownBeauty(1001, 3);
        // The local marks are emptied so that the two rows below depend on the meeting data alone.
        // A mark is put back later to reach the third target.
        data()->m_mapLocalConfig["beauty"].clear();
        // Beauty 1002 met, its favour reached: a meeting is due.
        ownBeauty(1002, 2);
        ORVL::TBeautyCF row;
        row.id = 1002;
        row.favourNeeded = 0;
        data()->m_stConfData.beauties[1002] = row;
        data()->m_stLoginData.beautyOrder = {1002};
        // Checks the premise before the tap: if no meeting were due, the switch below would fail
        // for a reason that has nothing to do with the dispatch.
        ASSERT_TRUE(data()->checkMeetBeauty());
        tapComponent(road()->m_pBeautyBtn);
        expectSwitch(SCENE_BEAUTY, 1, 1002, 1, false);
        // With 1002 still owned but the order list empty, the same tap gives 4, 0, 0 in place of
        // 1, 1002, 1. Both go to the same scene without a push.
        data()->m_stLoginData.beautyOrder.clear();
        tapComponent(road()->m_pBeautyBtn);
        expectSwitch(SCENE_BEAUTY, 4, 0, 0, false);
        // No meeting due, a beauty ready to win marked: the new beauty scene.
        data()->m_stLoginData.beauties.erase(1002);
        // Beauty 1002 is taken away first, so the mark for 1003 is the only thing left to steer
        // the tap. Unlike the two rows above, this target is pushed onto the history.
        data()->m_mapLocalConfig["beauty"][1003] = 1003;
        tapComponent(road()->m_pBeautyBtn);
        expectSwitch(SCENE_PONY_ROLL, 0, 0, 0, true);
        data()->m_mapLocalConfig["beauty"].clear();
    }
    {
        SCOPED_TRACE("team button");
        tapComponent(road()->m_pTeamBtn);
        expectSwitch(SCENE_PET_MAIN, 0, 0, 107, true);
    }
    {
        SCOPED_TRACE("next button and new-map mark");
        // Map 16 is finished, map 17 open: the next button leads on.
        r = showRoad(16);
        ASSERT_TRUE(r->m_pNextMapBtn->isFocusable());
        // With value 1 the tap goes to the world map. Below, on a road shown again with the value
        // the road itself gives the button, the same tap asks the server for map 17 instead.
        r->m_pNextMapBtn->setIntValue(0, 1);
        tapComponent(r->m_pNextMapBtn);
        expectSwitch(SCENE_WORLD_MAP, 0, 0, 0, true);
        r = showRoad(16);
        // The count is taken before the tap and one more answered request is awaited after it.
        // Without that, back() could return an older request of the same command and the check
        // would pass without the tap having sent anything.
        const size_t sent = requestsOf(CMD_ENTER_PVE_MAP).size();
        tapComponent(r->m_pNextMapBtn);
        ASSERT_TRUE(pumpUntilAnswered(CMD_ENTER_PVE_MAP, sent + 1));
        EXPECT_EQ(recordOf<ORVL::TEnterPveMapParamIn>(requestsOf(CMD_ENTER_PVE_MAP).back()).mapId, 17);
        // After an accepted reply the road's own map and the one kept in the shared data have
        // moved together. The rows with a refused switch check the opposite, that both stay.
        EXPECT_EQ(r->m_nMapId, 17);
        EXPECT_EQ(data()->m_nStageScreenMapId, 17);
        // The last map of a closed section shows the next chapter's conditions.
        data()->m_stProfile.pveStat.maps[20].passedCount = 10;
        r = showRoad(20);
        r->itemAction(r->m_pNextMapNewMark, nullptr);
        ASSERT_NE(r->m_pNextSectionTip, nullptr);
        EXPECT_TRUE(r->hasPopComponent(r->m_pNextSectionTip));
        r->m_pNextSectionTip->hide();
    }
    {
        SCOPED_TRACE("previous button");
        r = showRoad(17);
        const size_t sent = requestsOf(CMD_ENTER_PVE_MAP).size();
        tapComponent(r->m_pPrevMapBtn);
        ASSERT_TRUE(pumpUntilAnswered(CMD_ENTER_PVE_MAP, sent + 1));
        EXPECT_EQ(recordOf<ORVL::TEnterPveMapParamIn>(requestsOf(CMD_ENTER_PVE_MAP).back()).mapId, 16);
        EXPECT_EQ(data()->m_nStageScreenMapId, 16);
        r = showRoad(17);
    }
    {
        SCOPED_TRACE("a refused map switch leaves the road's maps, and the next fight names the shown map");
        // Each row tries to leave the shown map, is refused, and then fights a stage of that same
        // map: stage 9 on map 16, stage 4 on map 17. A fight request naming 17 in the first row or
        // 16 in the second would mean that the road had moved on despite the refusal.
        const struct {
            const char* button;
            bool next;
            int shown, stage;
        } rows[] = {{"next", true, 16, 9}, {"previous", false, 17, 4}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.button);
            r = showRoad(row.shown);
            // Saved before the tap because this id is separate from the shown map and need not be
            // equal to it. The refusal must leave it at whatever value it had.
            const int32_t current = data()->m_nCurrentMapId;
            standin::Reply refused;
            refused.status = 9;
            // The refusal is queued before the tap, so it is waiting when the request reaches the
            // server.
            server().scenario().queueReply(CMD_ENTER_PVE_MAP, refused);
            const size_t sent = requestsOf(CMD_ENTER_PVE_MAP).size();
            tapComponent(row.next ? r->m_pNextMapBtn : r->m_pPrevMapBtn);
            ASSERT_TRUE(pumpUntilAnswered(CMD_ENTER_PVE_MAP, sent + 1));
            screen.tick();
            ASSERT_NE(r->m_pOkDialog, nullptr) << "the player is told";
            // The dialog is closed through its own sprite, with the dialog's position as the
            // offset, before the stage point gets its tap.
            tapSprite(r->m_pOkDialog, 1, r->m_pOkDialog->getX(), r->m_pOkDialog->getY());
            screen.tick();
            EXPECT_EQ(r->m_nMapId, row.shown);
            EXPECT_EQ(data()->m_nStageScreenMapId, row.shown);
            EXPECT_EQ(data()->m_nCurrentMapId, current);
            // The fight is refused too, so the road's records stay for the rows below.
            server().scenario().queueReply(CMD_PK_PVE_LVL_BOSS_STAR, refused);
            const size_t fights = requestsOf(CMD_PK_PVE_LVL_BOSS_STAR).size();
            // The road rests before its point takes a tap.
            ASSERT_TRUE(screen.tickUntil([&] { return r->m_pPveMap->m_nState == PveMap::STATE_IDLE; }, 300));
            tapPoint(point(row.stage));
            FightDetailNewPanel* panel = r->m_pFightDetailPanel;
            ASSERT_TRUE(r->hasPopComponent(panel));
            tapSprite(panel, FightDetailNewPanel::kFightButton, panel->getX(), panel->getY());
            ASSERT_TRUE(pumpUntilAnswered(CMD_PK_PVE_LVL_BOSS_STAR, fights + 1));
            const auto in =
                recordOf<ORVL::TPkNewPveLvlBossHighGradeParamIn>(requestsOf(CMD_PK_PVE_LVL_BOSS_STAR).back());
            EXPECT_EQ(in.mapId, row.shown);
            EXPECT_EQ(in.stageId, row.stage);
            screen.tick(3);
            // The road that settleAfterFight hands back is not kept here, because the next row, or
            // the line after the loop, shows the road again and takes the pointer from there.
            settleAfterFight();
        }
        r = showRoad(17);
    }
    {
        SCOPED_TRACE("points");
        r = road();
        // The loop does not stop at a match, so with several points of type 2 the last one is
        // used.
        PointPanel* chest = nullptr;
        for (PointPanel* p : r->m_vPointPanels)
            if (p->m_stLvlCF.lvlType == 2)
                chest = p;
        ASSERT_NE(chest, nullptr);
        // A point counts as locked while its value 0 is above the road's progress. The assert
        // holds the row to that case, since what follows describes a locked chest only.
        ASSERT_GT(chest->getIntValue(0), r->m_nProgress) << "locked";
        r->itemAction(chest, nullptr);
        EXPECT_TRUE(r->hasPopComponent(r->m_pMapAwardPanel)) << "a locked chest opens the award panel";
        EXPECT_EQ(r->m_pMapAwardPanel->m_nMapId, 17);
        EXPECT_TRUE(r->m_pMapAwardPanel->m_pGetButton->isVisible()) << "cards shown, not chosen";
        r->m_pMapAwardPanel->hide();
        r->itemAction(point(6), nullptr);
        EXPECT_FALSE(r->hasPopComponent(r->m_pFightDetailPanel)) << "a locked point does nothing";

        // Fifty default entries are enough to make the store count as full: the tap on point 2
        // then gives the dialog and no fight panel. Once the store is emptied, the tap on point 4
        // opens the panel.
        data()->m_vEquipStore.resize(50);
        tapPoint(point(2));
        ASSERT_NE(r->m_pOkDialog, nullptr);
        EXPECT_EQ(r->m_nOkDialogValue, 11028);
        EXPECT_EQ(r->m_pOkDialog->getIntValue(1), SCENE_POINTS);
        // The dialog may hold several labels, so one label with the exact text is enough, wherever
        // it stands.
        bool worded = false;
        for (StringItem* label : screen.findAll<StringItem>(r->m_pOkDialog))
            worded = worded || std::string(label->getString()) == "装备库满，请清理装备！";
        EXPECT_TRUE(worded) << "the equipment-full text";
        EXPECT_FALSE(r->hasPopComponent(r->m_pFightDetailPanel));
        data()->m_vEquipStore.clear();
        // The pop-ups of the full-store case are taken down first, so that the tap on point 4
        // meets the road itself.
        r->hideWaitingDialog();
        if (r->m_pOkDialog != nullptr)
            r->removePopComponent(r->m_pOkDialog);

        // getObjectValue takes its key by address, so the zero needs a variable of its own.
        const int32_t key = 0;
        tapPoint(point(4));
        EXPECT_EQ(data()->m_stCurrentPveLevel.id, 4);
        // Stage 4 sets the first-fight flag and stage 2 clears it. The last argument of
        // expectFightPanel goes the other way: false for 4, true for 2.
        EXPECT_TRUE(r->m_bFirstFight);
        expectFightPanel(r, 4, false);
        EXPECT_EQ(r->m_pSetPetTeamPanel->getObjectValue(&key), point(4));
        // Opening the fight panel registers the road for this notification, which later opens the
        // fight order panel. Hiding the fight panel does not end the registration.
        EXPECT_TRUE(NotificationCenter::sharedNotificationCenter()->observerExisted(r, PointsScene::kSetPetTeam));
        r->m_pFightDetailPanel->hide();
        r->itemAction(point(2), nullptr);
        EXPECT_FALSE(r->m_bFirstFight);
        expectFightPanel(r, 2, true);
        r->m_pFightDetailPanel->hide();
    }
    {
        SCOPED_TRACE("map award cards");
        r = road();
        // Opens the award panel, which supplies the cards used below. The award status is set
        // afterwards, so each part of the row starts from a known one.
        r->enterAwardGuide();
        MapAwardItem* card = r->m_pMapAwardPanel->m_pContainer->getAwardItem(0);
        ASSERT_NE(card, nullptr);
        // An index outside the cards gives null on either side, so a caller has to check the
        // pointer before using the card.
        EXPECT_EQ(r->m_pMapAwardPanel->m_pContainer->getAwardItem(-1), nullptr);
        EXPECT_EQ(r->m_pMapAwardPanel->m_pContainer->getAwardItem(100), nullptr);
        r->m_nMapAwardStatus = AWARD_STATUS_SHOW;
        const ORVL::TAwardCF award = data()->m_stProfile.pveStat.maps[17].chests.at(0).award;
        // The card's position is relative to its container and the container's to the panel, so
        // the tap needs the sum of both offsets. In the showing status it only names the award in
        // a toast; in the choosing status the same card sends the claim.
        tapComponent(card, r->m_pMapAwardPanel->getX() + r->m_pMapAwardPanel->m_pContainer->getX(),
                     r->m_pMapAwardPanel->getY() + r->m_pMapAwardPanel->m_pContainer->getY());
        EXPECT_EQ(toastText(), root()->m_pConfigManager->getCommItemName(award.type, award.id));
        r->m_nMapAwardStatus = AWARD_STATUS_CHOOSE;
        const size_t sent = requestsOf(CMD_PVE_MAP_AWARD).size();
        r->itemAction(card, nullptr);
        EXPECT_EQ(r->m_nMapAwardIndex, 0);
        // The wait can show itself in three ways, depending on how far the request has got: a
        // dialog, a transfer under way or one still queued. One of them is enough.
        EXPECT_TRUE(r->m_pWaitingDialog != nullptr || root()->m_pProtocolTransfer->isBusy() ||
                    root()->m_pProtocolTransfer->queuedCount() > 0)
            << "the waiting indicator";
        ASSERT_TRUE(pumpUntilAnswered(CMD_PVE_MAP_AWARD, sent + 1));
        const auto in = recordOf<ORVL::TPveMapAwardParamIn>(requestsOf(CMD_PVE_MAP_AWARD).back());
        // The uid is a number in the login data but text in the request, hence the conversion.
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.mapId, 17);
        EXPECT_EQ(in.chestIndex, 0);
        // The reply reaches the road, which shows the chest again (or its error).
        screen.tick(3);
        r->m_pMapAwardPanel->hide();
        // Hiding the panel brings the status from choosing back to showing, so a card tapped after
        // the next opening does not send a claim by itself.
        EXPECT_EQ(r->m_nMapAwardStatus, AWARD_STATUS_SHOW) << "the panel's hide";
        r = settleAfterFight();
    }
    {
        SCOPED_TRACE("task row");
        r = road();
        r->showTaskItem(5);
        tapComponent(r->m_pTaskItem);
        EXPECT_EQ(r->m_pTaskInfoPanel->m_nTaskId, 5);
        EXPECT_TRUE(r->hasPopComponent(r->m_pTaskInfoPanel));
        EXPECT_EQ(r->m_pTaskInfoPanel->getIntValue(1), 0);
        // -1 is the answer for a component the road does not hold. The tap opens the task panel
        // and takes the row off the road in the same step.
        EXPECT_EQ(r->getComponentIndexOf(r->m_pTaskItem), -1) << "the row removed";
        r->m_pTaskInfoPanel->hide();
    }
    {
        SCOPED_TRACE("profile bar");
        r = road();
        lumora_test::SoundRecorder sounds;
        const bool soundOn = data()->m_stSetting.soundOn;
        data()->m_stSetting.soundOn = true;
        // This is a copy and not a reference: the next line empties the team, and the second half
        // of the row needs the heroes back.
        auto team = data()->m_stLoginData.team;
        data()->m_stLoginData.team.clear();
        tapComponent(r->m_pProfileBar);
        EXPECT_EQ(r->m_pPersonInfoPanel, nullptr) << "no hero: nothing";
        data()->m_stLoginData.team = team;
        tapComponent(r->m_pProfileBar);
        ASSERT_NE(r->m_pPersonInfoPanel, nullptr);
        EXPECT_TRUE(r->hasPopComponent(r->m_pPersonInfoPanel));
        // The tap without a hero counts too: the sound is played even when no panel opens. Sound
        // is switched on for this row so the count does not depend on the stored setting.
        EXPECT_EQ(clickSounds(), 2) << "a click sound on each tap";
        r->m_pPersonInfoPanel->hide();
        data()->m_stSetting.soundOn = soundOn;
    }
    {
        SCOPED_TRACE("star box row");
        r = road();
        ASSERT_EQ(r->m_pStarAwardPanel->m_vItems.size(), 3u);
        StarAwardItem* box = r->m_pStarAwardPanel->m_vItems[1];
        // Value 0 of a box holds its state, and the pop-up's title follows from it. Setting it by
        // hand gives the taken case without a claim having been made.
        box->setIntValue(0, STAR_BOX_TAKEN);
        lumora_test::SoundRecorder sounds;
        const bool soundOn = data()->m_stSetting.soundOn;
        data()->m_stSetting.soundOn = true;
        tapComponent(box, r->m_pStarAwardPanel->getX(), r->m_pStarAwardPanel->getY());
        EXPECT_EQ(clickSounds(), 1);
        data()->m_stSetting.soundOn = soundOn;
        EXPECT_TRUE(r->hasPopComponent(r->m_pCommAwardPanel));
        EXPECT_EQ(std::string(r->m_pCommAwardPanel->m_pTitleLabel->getString()), "该宝箱已领取");
        r->m_pCommAwardPanel->hide();
    }
    {
        SCOPED_TRACE("sprite 0 of the studio scene");
        r = road();
        CABase* sprite0 = r->getBaseInLayout(1, 0);
        ASSERT_NE(sprite0, nullptr);
        // The studio scene itself is hidden, so only its own report reaches this row.
        r->itemAction(sprite0, r);
        // This block stands last because it leaves the road for the home and does not come back.
        EXPECT_EQ(history().back(), SCENE_HOME);
    }
}

} // namespace roadtest

namespace roadtest {

// The blocks share the road, the player data and the notification centre. The centre is one object
// for the whole process, so a registration left behind by one block would answer a post made in a
// later one.
TEST_F(RoadClicksTest, PanelsNoticesAndGuideChecks) {
    // The formation keeps its placeholder in this process: its own tests check the real scene.
    SceneRegistry::registerScene(SCENE_PET_MAIN, {});
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    const int32_t key = 0;
    {
        SCOPED_TRACE("the fight order panel");
        // The point is opened and its panel hidden again only to get the road registered for the
        // notification posted below.
        r->itemAction(point(4), nullptr);
        r->m_pFightDetailPanel->hide();
        // The value and the team kind are moved away from their starting values first, so the post
        // is seen to reset both: 1 to 0, and the kind to the main team.
        r->m_pSetPetTeamPanel->setIntValue(0, 1);
        r->m_pSetPetTeamPanel->m_nTeamKind = TEAM_ITEM_WULIN;
        centre->postNotification(PointsScene::kSetPetTeam);
        EXPECT_TRUE(r->hasPopComponent(r->m_pSetPetTeamPanel));
        EXPECT_EQ(r->m_pSetPetTeamPanel->m_nTeamKind, TEAM_ITEM_MAIN);
        EXPECT_EQ(r->m_pSetPetTeamPanel->getIntValue(0), 0);
        // The registration serves one post only. The second post finds no observer, so the kind
        // set by hand just after this stays as it is.
        EXPECT_FALSE(centre->observerExisted(r, PointsScene::kSetPetTeam));
        r->m_pSetPetTeamPanel->m_nTeamKind = TEAM_ITEM_WULIN;
        centre->postNotification(PointsScene::kSetPetTeam);
        EXPECT_EQ(r->m_pSetPetTeamPanel->m_nTeamKind, TEAM_ITEM_WULIN) << "a second post does nothing";
        r->m_pSetPetTeamPanel->hide();
    }
    {
        SCOPED_TRACE("the guide's fight panel");
        // 99 is a marker: showFightPanel must leave the current level alone, whereas a click on
        // point 4 sets it to 4. The first-fight flag is watched in the same way, because a click
        // on a point would set it anew.
        data()->m_stCurrentPveLevel.id = 99;
        r->m_bFirstFight = true;
        r->showFightPanel(3);
        expectFightPanel(r, 3, true);
        EXPECT_EQ(r->m_pSetPetTeamPanel->getObjectValue(&key), point(3));
        EXPECT_EQ(data()->m_stCurrentPveLevel.id, 99);
        EXPECT_TRUE(r->m_bFirstFight);
        EXPECT_TRUE(centre->observerExisted(r, PointsScene::kSetPetTeam));
        r->showFightPanel(4);
        expectFightPanel(r, 4, false);
        // Stage 4 was shown just before, so id 0 also proves that the panel does not keep the
        // previous stage when the lookup finds nothing.
        r->showFightPanel(77);
        EXPECT_EQ(r->m_pFightDetailPanel->m_stLvlCF.id, 0) << "an unknown id gives an empty stage";
        r->m_pFightDetailPanel->hide();
        // showFightPanel registered the road and no post has used that up, so it is removed by
        // hand before the next block.
        centre->removeObserver(r, PointsScene::kSetPetTeam);
    }
    {
        SCOPED_TRACE("star boxes");
        ORVL::TPveMapCF map;
        // getPveMapCF answers -1 for a map it does not know and otherwise fills in the record. The
        // packet taken from it belongs to box 2, the number passed to showStartAwardPanel below.
        ASSERT_NE(root()->m_pConfigManager->getPveMapCF(17, map), -1);
        const auto& packet = data()->m_stConfData.packetInfos.at(map.awardBox.packetId2);
        CCommAwardPanel* panel = r->m_pCommAwardPanel;
        // The button tells the three states apart. For a taken box it is visible with sub-index 2,
        // for a locked one it is hidden, and for a claimable one it is visible with sub-index 0.
        CABase* take = panelSceneSprite(*panel, CCommAwardPanel::kStudioScene, 1);
        ASSERT_NE(take, nullptr);
        r->showStartAwardPanel(2, STAR_BOX_TAKEN);
        EXPECT_EQ(std::string(panel->m_pTitleLabel->getString()), "该宝箱已领取");
        EXPECT_EQ(take->GetSubIndex(), 2) << "disabled";
        EXPECT_TRUE(take->isVisible());
        panel->hide();
        r->showStartAwardPanel(3, STAR_BOX_LOCKED);
        EXPECT_EQ(std::string(panel->m_pTitleLabel->getString()), "还没达到领取条件");
        EXPECT_FALSE(take->isVisible()) << "the plain button";
        panel->hide();
        r->showStartAwardPanel(2, STAR_BOX_CLAIMABLE);
        EXPECT_EQ(std::string(panel->m_pTitleLabel->getString()), "该宝箱可领取");
        EXPECT_EQ(panel->getIntValue(0), 0);
        ASSERT_EQ(data()->m_vPveStarAwards.size(), packet.items.size());
        // The awards kept for the panel must match the packet's items one for one and in the same
        // order. Each item is first written as a plain award and then resolved by
        // getRealAwardWithAwardItem, since it is the resolved form that is stored.
        for (size_t i = 0; i < packet.items.size(); ++i) {
            ORVL::TAwardCF plain;
            plain.type = 1;
            plain.id = packet.items[i].item.itemId;
            plain.count = packet.items[i].count;
            plain.param4 = 10000;
            EXPECT_TRUE(sameAward(data()->m_vPveStarAwards[i], ConfigManager::getRealAwardWithAwardItem(plain)));
        }
        EXPECT_EQ(take->GetSubIndex(), 0);
        ASSERT_TRUE(take->isVisible());
        const size_t sent = requestsOf(CMD_PVE_STAR_AWARD).size();
        tapSprite(panel, 1, panel->getX(), panel->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_PVE_STAR_AWARD, sent + 1));
        const auto in = recordOf<ORVL::TGetPveLvoBoxParamIn>(requestsOf(CMD_PVE_STAR_AWARD).back());
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.mapId, 17);
        // The box number from showStartAwardPanel travels through the panel into the claim,
        // counted from 1 and not as a list index.
        EXPECT_EQ(in.boxNo, 2);
        screen.tick(3);
        panel->hide();
    }
    {
        SCOPED_TRACE("the show: task row, dots, map preview");
        // Of the two entries only task 5 has the value 1, and it is the one the row shows. The
        // profile's task id is set to 0 first, so the 5 found there afterwards comes from showing
        // the road.
        data()->m_mapLocalConfig["taskGuide"] = {{5, 1}, {6, 0}};
        data()->m_stProfile.pveTaskId = 0;
        r = showRoad(17);
        EXPECT_GE(r->getComponentIndexOf(r->m_pTaskItem), 0);
        EXPECT_EQ(r->m_pTaskItem->getIntValue(0), 5);
        EXPECT_EQ(data()->m_stProfile.pveTaskId, 5);
        // The dots are compared with the game's own checks instead of a fixed answer, so these
        // lines hold whatever the player data says.
        EXPECT_EQ(r->m_pTeamDot->isVisible(), data()->checkPetFlag(true, 0));
        EXPECT_EQ(r->m_pBeautyDot->isVisible(), CNewHomeScene::checkLoverNeedTip() != 0);
        EXPECT_EQ(r->m_pPreviewPanel, nullptr) << "map 17 is at progress 4";
        // A reference, so the later change to aux3 reaches the profile that the road reads.
        auto& rec18 = data()->m_stProfile.pveStat.maps[18];
        rec18.passedCount = 1;
        // The preview needs a progress above aux3. With one stage passed, 1 against 0 shows it;
        // once aux3 is 1, 1 against 1 does not.
        rec18.aux3 = 0;
        r = showRoad(18);
        CABase* previews = panelProjectSprite(r->getProject(), PointsScene::kPreviewSprite);
        ASSERT_NE(previews, nullptr);
        // Map 18 uses picture 17, one less than its id, so at least 18 actions are needed. The
        // count is tested before the picture is fetched, and the picture before its size is read.
        const bool hasPreview = previews->GetActionCount() >= 18 && previews->GetAction(17) != nullptr &&
                                previews->GetAction(17)->getWidth() >= 1 && previews->GetAction(17)->getHeight() >= 1;
        ASSERT_TRUE(hasPreview) << "the demo project gives map 18 a preview";
        ASSERT_NE(r->m_pPreviewPanel, nullptr);
        // The loading panel plays the map's picture (index 17 of the previews) on the road's pop-ups.
        EXPECT_EQ(r->m_pPreviewPanel->m_nPictureIndex, 17);
        EXPECT_TRUE(r->hasPopComponent(r->m_pPreviewPanel));
        ASSERT_NE(r->m_pPreviewPanel->m_pPicture, nullptr);
        EXPECT_EQ(r->m_pPreviewPanel->m_pPicture->getWidth(), previews->GetAction(17)->getWidth());
        EXPECT_EQ(r->m_pPreviewPanel->m_pPicture->getHeight(), previews->GetAction(17)->getHeight());
        EXPECT_LT(r->m_pPreviewPanel->m_nProgress, PreTurntabPanle::kMaxProgress) << "still loading";
        rec18.aux3 = 1;
        r->m_pPreviewPanel->hide();
        // Noted after the hide and compared once the road has been shown again: an unchanged value
        // means the hidden panel was not started a second time.
        const int32_t progress = r->m_pPreviewPanel->m_nProgress;
        r = showRoad(18);
        EXPECT_FALSE(r->hasPopComponent(r->m_pPreviewPanel)) << "progress not above tag 3: no preview";
        EXPECT_EQ(r->m_pPreviewPanel->m_nProgress, progress) << "not shown again";
        // A pop-up is opened on purpose, so the count is above 0 before the road is left and the 0
        // afterwards means something.
        r->showAddVitPanel();
        EXPECT_GT(r->getPopComponentsCount(), 0);
        screen.showScene(kNeutralScene, nullptr, false);
        screen.tick();
        EXPECT_EQ(r->getPopComponentsCount(), 0) << "leaving the road removes every pop-up";
        r = showRoad(17);
        data()->m_mapLocalConfig["taskGuide"].clear();
    }
    {
        SCOPED_TRACE("feature notices");
        // Each row gives the notice's two values and the map it is shown on, then the scene,
        // parameters and push expected from its OK button. Feature 11024 appears twice because its
        // target is not fixed: on map 3 with value 0 it passes 6, 1, 106, on map 17 with value 2
        // it passes 4, 0, 0.
        const struct {
            int feature;
            int map;
            int value1;
            ESceneIndex index;
            int arg, arg2, mode;
            bool pushed;
        } rows[] = {
            {11018, 17, 0, SCENE_HOME, 22, 0, 9, true},        {11019, 17, 0, SCENE_TEAM_MANAGE_GUIDE, 0, 0, 2, false},
            {11020, 17, 0, SCENE_HOME, 8, 0, 1, false},        {11022, 17, 0, SCENE_CHUANG_DANG, 0, 6, 0, true},
            {11023, 17, 0, SCENE_EQUIP_POOL, 0, 0, 0, true},   {11024, 3, 0, SCENE_PET_MAIN, 6, 1, 106, true},
            {11024, 17, 2, SCENE_PET_MAIN, 4, 0, 0, true},     {11027, 17, 0, ESceneIndex(20069), 1, 1, 0, false},
            {11030, 17, 0, SCENE_CHUANG_DANG, 0, 5, 0, true},  {11031, 17, 0, SCENE_HOME, 21, 0, 9, true},
            {11032, 17, 0, SCENE_PVP, 1, 0, 0, true},          {11033, 17, 0, ESceneIndex(20094), 1, 0, 0, false},
            {11041, 17, 0, ESceneIndex(20083), 0, 0, 0, true}, {11042, 17, 0, SCENE_BEAUTY, 32, 0, 0, true},
        };
        // Placeholders stand in for the home, the adventure hub, the equipment pool, the
        // arena hub, the team management tutorial, the league list, the achievements and
        // the level gifts in these rows, so their parameters are read.
        for (ESceneIndex built : {SCENE_HOME, SCENE_CHUANG_DANG, SCENE_EQUIP_POOL, SCENE_PVP, SCENE_TEAM_MANAGE_GUIDE,
                                  SCENE_LEAGUE_LIST, SCENE_ACHIEVEMENT, SCENE_LVL_GIFT}) {
            SceneRegistry::registerScene(built, {});
            // Registering alone changes what is built next. A scene that already exists under the
            // index is cleared as well, so that the switch shows a placeholder.
            SceneManager::getInstance()->clearScene(built);
        }
        for (const auto& row : rows) {
            SCOPED_TRACE(row.feature);
            r = showRoad(row.map);
            r->showGNOpenMsg(row.feature, row.value1);
            ASSERT_NE(r->m_pGNOpenMsg, nullptr);
            EXPECT_EQ(noticeShown(r), std::to_string(row.feature) + "," + std::to_string(row.value1));
            // The tap waits until the notice's entrance is over.
            screen.tick(noticeEntranceTicks());
            tapSprite(r->m_pGNOpenMsg, GNOpenMsg::kOkElement, r->m_pGNOpenMsg->getX(), r->m_pGNOpenMsg->getY());
            EXPECT_FALSE(r->hasPopComponent(r->m_pGNOpenMsg));
            screen.tick();
            PlaceholderScene* p = placeholder();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->getSceneIndex(), row.index);
            EXPECT_EQ(p->getShownPara().arg, row.arg);
            EXPECT_EQ(p->getShownPara().arg2, row.arg2);
            EXPECT_EQ(p->getShownPara().mode, row.mode);
            // Both sides are booleans, so a row with pushed false also fails if its scene does
            // turn up at the top of the history.
            EXPECT_EQ(history().back() == row.index, row.pushed);
            if (row.feature == 11033)
                EXPECT_EQ(p->getShownPara().returnScene, SCENE_POINTS);
        }
        r = showRoad(17);
        // Kept to show that the OK button of an unknown feature closes the notice and leaves the
        // very same scene object in place.
        const Component* before = screen.current();
        r->showGNOpenMsg(11999, 0);
        screen.tick(noticeEntranceTicks());
        tapSprite(r->m_pGNOpenMsg, GNOpenMsg::kOkElement, r->m_pGNOpenMsg->getX(), r->m_pGNOpenMsg->getY());
        screen.tick();
        EXPECT_FALSE(r->hasPopComponent(r->m_pGNOpenMsg));
        EXPECT_EQ(screen.current(), before) << "another id does nothing";
        // 11018 keeps its close button hidden; 11019 shows it.
        r->showGNOpenMsg(11019, 0);
        screen.tick(noticeEntranceTicks());
        // Set right before the close tap, so that guideStepRan reports on what this tap caused.
        markStoryKeys();
        tapSprite(r->m_pGNOpenMsg, GNOpenMsg::kCloseElement, r->m_pGNOpenMsg->getX(), r->m_pGNOpenMsg->getY());
        EXPECT_FALSE(r->hasPopComponent(r->m_pGNOpenMsg));
        EXPECT_TRUE(guideStepRan());
    }
    {
        SCOPED_TRACE("passLvlGuide");
        r = road();
        // Level 12 matches two of the three settings, at and df, while hp asks for 31. The notice
        // is then "11023,1", which comes from at, the first of the two. Level 13 matches none of
        // them.
        data()->m_stConfData.commConf["equippool_openlvl_at"] = "12";
        data()->m_stConfData.commConf["equippool_openlvl_hp"] = "31";
        data()->m_stConfData.commConf["equippool_openlvl_df"] = "12";
        data()->m_stProfile.avatarLvl = 12;
        data()->m_bLevelUp = true;
        r->m_bFirstFight = false;
        // With false the method only answers and a match leaves the level-up flag standing. With
        // true it shows the notice and uses the flag up. Without a match the flag is cleared even
        // when the argument is false.
        EXPECT_TRUE(r->passLvlGuide(false));
        EXPECT_TRUE(data()->m_bLevelUp) << "kept";
        EXPECT_TRUE(r->passLvlGuide(true));
        EXPECT_FALSE(data()->m_bLevelUp) << "cleared";
        ASSERT_NE(r->m_pGNOpenMsg, nullptr);
        EXPECT_EQ(noticeShown(r), "11023,1") << "the first of two equal keys";
        r->m_pGNOpenMsg->hide();
        data()->m_stProfile.avatarLvl = 13;
        data()->m_bLevelUp = true;
        EXPECT_FALSE(r->passLvlGuide(false));
        EXPECT_FALSE(data()->m_bLevelUp) << "no match clears the flag";
        // The level-up flag is already cleared here, so the answers come from map, progress and
        // first fight alone. Map 6 at progress 4 answers true on a first fight and false
        // otherwise; one step further, at progress 5, it is false even on a first fight.
        const struct {
            int map, progress;
            bool first, answer;
        } rows[] = {{6, 4, true, true},   {5, 7, true, true},  {3, 3, true, true},
                    {6, 4, false, false}, {6, 5, true, false}, {17, 4, true, false}};
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "map " << row.map << " progress " << row.progress);
            // These fields are overwritten without loading the map, so the road no longer matches
            // its contents until showRoad(17) at the end of the block.
            r->m_nMapId = row.map;
            r->m_nProgress = row.progress;
            r->m_bFirstFight = row.first;
            EXPECT_EQ(r->passLvlGuide(false), row.answer);
        }
        r->m_bFirstFight = false;
        r = showRoad(17);
    }
    {
        SCOPED_TRACE("enterAwardGuide");
        auto& rec = data()->m_stProfile.pveStat.maps[1];
        // The chests are emptied because the guide fills in its configured awards only when there
        // are none.
        rec.chests.clear();
        rec.passedCount = 7;
        r = showRoad(1, SCENE_WORLD_MAP);
        r->m_pStoryPlay->m_nStep = StoryPlay::STORY_STEP_IDLE;
        // Both keys start at 0 with the story idle, so the 5 and 8 read later can only have been
        // set by the guide.
        r->m_pStoryPlay->m_nTrigKey1 = r->m_pStoryPlay->m_nTrigKey2 = 0;
        r->m_nMapAwardStatus = AWARD_STATUS_CHOOSE;
        r->enterAwardGuide();
        const auto& guide = data()->m_stConfData.pveMapGuideAwards.at(1);
        ASSERT_EQ(data()->m_stProfile.pveStat.maps[1].chests.size(), guide.size());
        for (size_t i = 0; i < guide.size(); ++i) {
            EXPECT_TRUE(sameAward(data()->m_stProfile.pveStat.maps[1].chests[i].award, guide[i]));
            EXPECT_FALSE(data()->m_stProfile.pveStat.maps[1].chests[i].taken);
        }
        EXPECT_TRUE(r->hasPopComponent(r->m_pMapAwardPanel));
        EXPECT_EQ(r->m_pMapAwardPanel->m_nMapId, 1);
        EXPECT_FALSE(r->m_pMapAwardPanel->m_pGetButton->isVisible()) << "shown in card choosing";
        // The story trigger is put off to the next action update: the panel is already open while
        // the keys are still 0, and one tick later they are 5 and 8.
        EXPECT_EQ(r->m_pStoryPlay->m_nTrigKey1, 0) << "not before the next action update";
        screen.tick();
        EXPECT_EQ(r->m_pStoryPlay->m_nTrigKey1, 5);
        EXPECT_EQ(r->m_pStoryPlay->m_nTrigKey2, 8);
        // Cut down to one chest, so a second filling would show as a longer list.
        data()->m_stProfile.pveStat.maps[1].chests.resize(1);
        r->m_pMapAwardPanel->hide();
        r->enterAwardGuide();
        EXPECT_EQ(data()->m_stProfile.pveStat.maps[1].chests.size(), 1u) << "a filled chest is kept";
        r->m_pMapAwardPanel->hide();
        r->m_pStoryPlay->m_nStep = StoryPlay::STORY_STEP_IDLE;
    }
    {
        SCOPED_TRACE("getFightBg, pass sound, beauty request, stamina panel");
        r = showRoad(17);
        // An unknown map and an unknown stage on a known map both give -1, as does a stage with no
        // backgrounds.
        EXPECT_EQ(r->getFightBg(999, 1), -1);
        EXPECT_EQ(r->getFightBg(17, 999), -1);
        ORVL::TPveMapCF map;
        root()->m_pConfigManager->getPveMapCF(17, map);
        // The loop keeps the last stage with exactly three backgrounds and the first with none. 0
        // means not found; the draw below is skipped in that case, while a missing empty stage
        // ends the test.
        int withThree = 0, without = 0;
        for (const auto& lvl : map.levels) {
            if (lvl.fightBgIds.size() == 3)
                withThree = lvl.id;
            if (lvl.fightBgIds.empty() && without == 0)
                without = lvl.id;
        }
        ASSERT_NE(without, 0);
        EXPECT_EQ(r->getFightBg(17, without), -1);
        if (withThree != 0) {
            // The expected background is worked out by seeding with the current time and taking
            // the first draw, so getFightBg has to start from the same seed. A draw of 7 would
            // give 7 % 3 = 1, the second id. This holds only while the clock reads the same for
            // both.
            gameSeedRand(static_cast<uint32_t>(appGetCurTime()));
            const int32_t draw = gameRand();
            for (const auto& lvl : map.levels)
                if (lvl.id == withThree)
                    EXPECT_EQ(r->getFightBg(17, withThree), lvl.fightBgIds[static_cast<size_t>(draw) % 3]);
        }
        const size_t sent = requestsOf(CMD_QUERY_MY_BEAUTY).size();
        r->onRequestBeauty();
        ASSERT_TRUE(pumpUntilAnswered(CMD_QUERY_MY_BEAUTY, sent + 1));
        EXPECT_EQ(recordOf<ORVL::TQueryBeautyInfoAllParamIn>(requestsOf(CMD_QUERY_MY_BEAUTY).back()).uid,
                  std::to_string(data()->m_stLoginParam.uid));
        screen.tick(3);
        r->showAddVitPanel();
        CAddItemPanel* vit = r->m_pAddVitPanel;
        ASSERT_NE(vit, nullptr);
        EXPECT_EQ(vit->m_nType, NOTENOUGH_VIT);
        EXPECT_TRUE(r->hasPopComponent(vit));
        vit->hide();
        EXPECT_FALSE(r->hasPopComponent(vit));
        r->showAddVitPanel();
        // The panel is made once and shown again, so the pointer taken before the hide is still
        // the one in use.
        EXPECT_EQ(r->m_pAddVitPanel, vit) << "one panel";
        EXPECT_TRUE(r->hasPopComponent(vit));
        vit->hide();
    }
}

} // namespace roadtest
