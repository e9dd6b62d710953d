// The stage road's replies on the real client: dialog values and the guide's
// confirm, each command's reply with code 0, the failure rules, the fight
// start on reply 254 and the map award's sound forms. Replies come from the
// stand-in through the request queue, so the protocol client has stored them
// before the road reads them.
#include "loop_screen.h"

#include "CAddItemPanel.h"
#include "CCommAwardPanel.h"
#include "CXFightScene.h"
#include "FightTesting.h"
#include "CommonUtils.h"
#include "GNOpenMsg.h"
#include "List.h"
#include "PveStoryPanle.h"
#include "StageTaskPanels.h"
#include "SceneRegistry.h"

namespace roadtest {

// Each value goes the way a player would take it: showOkDialog stores it on the road, the tap on
// the button fires it, and the switch that follows is read back. The later blocks cover values
// that keep the road, run the guide step or log out.
TEST_F(RoadLoopTest, DialogValuesAndTheGuideConfirm) {
    // The formation keeps its placeholder in this process: its own tests check the real scene.
    SceneRegistry::registerScene(SCENE_PET_MAIN, {});
    // So do the equipment pool, the beauty hall, the team management tutorial, the
    // league list and the achievements, whose parameters rows read.
    SceneRegistry::registerScene(SCENE_EQUIP_POOL, {});
    SceneRegistry::registerScene(SCENE_LEAGUE_LIST, {});
    SceneRegistry::registerScene(SCENE_ACHIEVEMENT, {});
    SceneRegistry::registerScene(SCENE_BEAUTY, {});
    SceneRegistry::registerScene(SCENE_TEAM_MANAGE_GUIDE, {});
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    struct Row {
        int value;
        Switch expected;
    };
    const Row rows[] = {
        {11018, {SCENE_HOME, 0, 0, 0, true}}, // real scenes: their index and history only
        {11019, {SCENE_TEAM_MANAGE_GUIDE, 0, 0, 2, false}},
        {11022, {SCENE_CHUANG_DANG, 0, 6, 0, true}},
        {11023, {SCENE_EQUIP_POOL, 0, 0, 0, true}},
        {11024, {SCENE_PET_MAIN, 0, 0, 0, true}},
        {11027, {20069, 1, 1, 0, false}},
        {11029, {SCENE_PET_MAIN, 2, 4, 101, true}},
        {11041, {20083, 0, 0, 0, true}},
        {11042, {SCENE_BEAUTY, 32, 0, 0, true}},
    };
    // The road is shown again for each row, because the tap before may have left it, and r is
    // taken anew from that show.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        r = showRoad(17);
        // Planted for all rows, though it is row 11029 that carries them on: team position 2 and
        // part 4 come out as that switch's 2 and 4.
        r->m_stFailGuide.m_nTeamPos = 2;
        r->m_stFailGuide.m_nPart = 4;
        r->showOkDialog("?", row.value, 0);
        tapOkButton(1);
        const Switch s = shownSwitch();
        EXPECT_EQ(s.index, row.expected.index);
        if (row.expected.index != SCENE_HOME && row.expected.index != SCENE_CHUANG_DANG) {
            EXPECT_EQ(s.arg, row.expected.arg);
            EXPECT_EQ(s.arg2, row.expected.arg2);
            EXPECT_EQ(s.mode, row.expected.mode);
        }
        EXPECT_EQ(s.pushed, row.expected.pushed);
    }
    {
        SCOPED_TRACE("the home's three values keep their parameters");
        // All three values end on the home scene. The tick lets the switch take place before
        // home() is asked.
        for (int value : {11018, 11020, 11031}) {
            r = showRoad(17);
            r->showOkDialog("?", value, 0);
            tapOkButton(1);
            screen.tick();
            ASSERT_NE(home(), nullptr) << value;
        }
    }
    for (int value : {11028, 11001, 11077}) {
        SCOPED_TRACE(value);
        r = showRoad(17);
        r->showOkDialog("?", value, 0);
        if (value == 11028) {
            // The equipment-full value is the base's: its first button opens the store.
            r->execute(EVENT_DIALOG_BUTTON, nullptr);
            // The button event goes in twice, first with no notify and then with one carrying the
            // value; in both cases the road must stay the current scene. The pop-ups opened on the
            // way are removed so they don't cover the next value's dialog.
            TDialogNotify notify;
            notify.value = value;
            r->execute(EVENT_DIALOG_BUTTON, &notify);
            r->removeAllPopComponent();
        } else {
            tapOkButton(1);
        }
        EXPECT_EQ(road(), r) << "the road stays";
    }
    {
        SCOPED_TRACE("12009 runs the guide step");
        r = showRoad(17);
        r->showOkDialog("?", DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        // Marked once the dialog is up and before the tap, so that the guide step seen afterwards
        // is the one the button started.
        markStoryKeys();
        tapOkButton(2);
        EXPECT_TRUE(guideStepRan());
    }
    {
        SCOPED_TRACE("11005 logs out");
        r = showRoad(17);
        r->showOkDialog("?", DLG_EXIT_APP, DLG_EXIT_APP);
        tapOkButton(1);
        screen.tick();
        EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(SCENE_LOGIN));
    }
}

// Each block first plants a state that differs from the one expected, then sends the reply with
// answer() and reads the road. Stories have to be added with addStory where they should start, and
// reset afterwards, or the next block would read the old keys.
TEST_F(RoadLoopTest, RepliesWithCodeZero) {
    // The beauty hall's tutorial keeps its placeholder in this process: a row reads
    // the switch to it; the tutorial's own tests check the real scene.
    SceneRegistry::registerScene(SCENE_BEAUTY_HOUSE_GUIDE, {});
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    ORVL::TPveMapDb& map17 = data()->m_stProfile.pveStat.maps[17];
    {
        SCOPED_TRACE("7 enter map");
        // Both marks are switched on by hand, since their falling is what the reply has to bring
        // about.
        r->m_bNeedStarTip = true;
        r->m_pNextMapNewMark->setVisible(true);
        markStarRows();
        ORVL::TEnterPveMapParamIn in;
        in.mapId = 17;
        ORVL::TEnterPveMapParamOut out;
        // The reply returns the record the client already holds, so nothing checked below can come
        // from a change in progress.
        out.map = map17;
        data()->m_nCurrentMapId = 17;
        markStoryKeys();
        ASSERT_TRUE(answer(CMD_ENTER_PVE_MAP, in, out));
        EXPECT_TRUE(guideStepRan());
        EXPECT_FALSE(r->m_pNextMapNewMark->isVisible());
        EXPECT_FALSE(r->m_bNeedStarTip) << "every zero code turns the star tip off";
        EXPECT_TRUE(starRowsRebuilt());
        EXPECT_FALSE(r->m_pStarAwardPanel->m_bNeedTip);
    }
    {
        SCOPED_TRACE("9 stage award");
        // In the cases here the story's first key is the stored code plus one and its second is 8:
        // code 4 asks for (5, 8) and code 6, further down, for (7, 8). A code of -1 stands for no
        // story.
        r->m_nStoryCode = 4;
        addStory(5, 8, {Line()});
        ORVL::TPveLvlAwardParamOut out;
        out.result.mapId = 17;
        out.result.passedCount = map17.passedCount;
        ORVL::TPveMapAward chest;
        chest.award.type = 1;
        chest.award.id = 60;
        out.result.chests = {chest, chest};
        // Read before the reply replaces the record. A count of 0 is shown as progress 1, hence
        // the max below.
        const int progress = map17.passedCount;
        ORVL::TPveLvlAwardParamIn in;
        in.mapId = 17;
        ASSERT_TRUE(answer(CMD_PVE_LVL_AWARD, in, out));
        EXPECT_EQ(data()->m_stProfile.pveStat.maps[17].chests.size(), 2u);
        EXPECT_EQ(r->m_nProgress, std::max(progress, 1));
        EXPECT_EQ(r->m_nMapAwardStatus, AWARD_STATUS_SHOW);
        EXPECT_TRUE(awardPanelShows(r, 17, AWARD_STATUS_SHOW));
        EXPECT_EQ(toastText(), "恢复了5点体力！");
        EXPECT_EQ(storyKeys(), std::make_pair(5, 8));
        resetStory();
        // An empty chest in the reply keeps the record's.
        out.result.chests.clear();
        r->m_nStoryCode = -1;
        ASSERT_TRUE(answer(CMD_PVE_LVL_AWARD, in, out));
        EXPECT_EQ(data()->m_stProfile.pveStat.maps[17].chests.size(), 2u);
        EXPECT_FALSE(storyRuns());
    }
    {
        SCOPED_TRACE("10 map award: the claimed award is named, not the first");
        // Entries 0 and 2 hold different items, so the toast's name tells whether the index 2 set
        // below was used or the first award was simply taken.
        ORVL::TPveMapAwardParamOut out;
        out.chests.resize(3);
        out.chests[0].award.type = 1;
        out.chests[0].award.id = CampaignBuilder::kShovel;
        out.chests[2].award.type = 1;
        out.chests[2].award.id = CampaignBuilder::kAwardItem;
        out.chests[2].taken = true;
        r->m_nMapAwardIndex = 2;
        r->m_nStoryCode = 6;
        addStory(7, 8, {Line()});
        // The lock count is compared with its earlier value because other holders may exist. The
        // reply adds one lock, it is still held at 900 ms with no story asked, and by 1100 ms the
        // story has been asked and the lock given back.
        const int lock = r->m_nInputLockCount;
        ORVL::TPveMapAwardParamIn in;
        in.mapId = 17;
        ASSERT_TRUE(answer(CMD_PVE_MAP_AWARD, in, out));
        EXPECT_EQ(data()->m_stProfile.pveStat.maps[17].chests.size(), 3u);
        EXPECT_EQ(toastText(), "获得" + root()->m_pConfigManager->getCommItemName(1, CampaignBuilder::kAwardItem));
        EXPECT_EQ(r->m_nInputLockCount, lock + 1);
        EXPECT_FALSE(storyRuns());
        passTime(900);
        EXPECT_EQ(r->m_nInputLockCount, lock + 1) << "the story waits a second";
        EXPECT_EQ(storyKeys(), std::make_pair(0, 0));
        passTime(200);
        EXPECT_EQ(storyKeys(), std::make_pair(7, 8)) << "asked, though map 17 refuses it";
        EXPECT_EQ(r->m_nInputLockCount, lock);
        resetStory();
        r->m_nStoryCode = -1;
    }
    {
        SCOPED_TRACE("10 sound forms: an emptied chest and an index past it");
        // Index 0 against no chests and index 5 against two both lie outside the list, so no award
        // can be named, yet the rest of the reply's work must still be done.
        for (int index : {0, 5}) {
            ORVL::TPveMapAwardParamOut out;
            if (index == 5)
                out.chests.resize(2);
            // Clears the toast of the block before; otherwise its text would still be there and an
            // empty text could not be expected.
            Toast::hide();
            r->m_nMapAwardIndex = index;
            // A value no refresh leaves: the row's beauty is found again.
            r->m_pNewBeautyItem->m_nBeautyId = -1;
            ORVL::TPveMapAwardParamIn in;
            ASSERT_TRUE(answer(CMD_PVE_MAP_AWARD, in, out));
            EXPECT_EQ(toastText(), "") << index;
            EXPECT_NE(r->m_pNewBeautyItem->m_nBeautyId, -1) << "refresh still runs";
            EXPECT_TRUE(awardPanelShows(r, 17, AWARD_STATUS_SHOW));
        }
    }
    {
        SCOPED_TRACE("17 team order saved");
        r->removeAllPopComponent();
        // The tap stores stage 2 as the point to come back to and starts the observation of
        // kSetPetTeam. Posting that notification ends the observation, so when it is found again
        // after the reply, it was the reopened fight panel that set it.
        tapPoint(point(2));
        NotificationCenter::sharedNotificationCenter()->postNotification(PointsScene::kSetPetTeam);
        EXPECT_FALSE(observes(PointsScene::kSetPetTeam));
        r->removeAllPopComponent();
        // The reply carries the team as it stands, so the model keeps it.
        ORVL::TModifyGeneralTeamParamOut out;
        // The ids are kept in slot order and compared as a list, so a reply that reordered the
        // team would fail as well as one that lost a member. The at() throws if a slot names a
        // general the player does not own.
        std::vector<int32_t> team;
        for (const ORVL::TTeamGeneralDb& slot : data()->m_stLoginData.team) {
            team.push_back(slot.generalId);
            out.generals.push_back(data()->m_stLoginData.generals.at(slot.generalId));
        }
        ASSERT_FALSE(team.empty());
        ASSERT_TRUE(answer(CMD_SYNC_TEAM, ORVL::TPveLvlAwardParamIn(), out));
        std::vector<int32_t> kept;
        for (const ORVL::TTeamGeneralDb& slot : data()->m_stLoginData.team)
            kept.push_back(slot.generalId);
        EXPECT_EQ(kept, team);
        EXPECT_EQ(fightPanelStage(), 2);
        // A stage counts as a replay when it is not the one the progress stands at, so the
        // expected flag is worked out from the road's current progress and not written down as a
        // fixed value.
        EXPECT_EQ(r->m_pFightDetailPanel->m_bReplay, 2 != r->m_nProgress);
        EXPECT_TRUE(observes(PointsScene::kSetPetTeam));
        r->removeAllPopComponent();
        NotificationCenter::sharedNotificationCenter()->removeObserver(r, PointsScene::kSetPetTeam);
        // With no point stored, nothing reopens.
        const int32_t key = 0;
        // Puts key 0 with no object in place of the stored point, which is how the panel is made
        // to forget the stage; fightPanelStage() then gives 0.
        r->m_pSetPetTeamPanel->setObjectValue(&key, nullptr);
        ASSERT_TRUE(answer(CMD_SYNC_TEAM, ORVL::TPveLvlAwardParamIn(), out));
        EXPECT_EQ(fightPanelStage(), 0);
    }
    {
        SCOPED_TRACE("40 beauty placed, then the top of map 1");
        r = showRoad(1);
        resetStory();
        // Guide step 0, tag 3 at 0 and 3 passed stages are set together. For this same state the
        // guide step table asks for (2, 3) with picture 4, so picture 2 and story (1, 2) below
        // show that the beauty reply takes a path of its own.
        data()->m_stProfile.pveLvlGuideStep = 0;
        data()->m_stProfile.pveStat.maps[1].aux3 = 0;
        data()->m_stProfile.pveStat.maps[1].passedCount = 3;
        addStory(1, 2, {Line()});
        ASSERT_TRUE(answer(CMD_BEAUTY_CHANGE, ORVL::TSetBeautyParamIn(), tessel::TBareReply<ORVL::TDataNotify>()));
        EXPECT_EQ(data()->m_stLoginData.beauties[1001].beauty.state, 3);
        EXPECT_EQ(r->m_pPveMap->m_nStoryPicType, 2);
        // The view may be at the top already: its end then comes at once.
        ASSERT_TRUE(screen.tickUntil([&] { return !observes(PointsScene::kMoveTop); }));
        ASSERT_NE(r->m_pStoryPanel, nullptr);
        EXPECT_EQ(r->m_pStoryPanel->getIntValue(0), 0) << "story pop-up 0";
        EXPECT_EQ(storyKeys(), std::make_pair(1, 2));
        resetStory();
    }
    r = showRoad(17);
    {
        SCOPED_TRACE("59, 64 and 72");
        ASSERT_TRUE(answer(CMD_FRIEND_PROC_REQUEST, ORVL::TPveLvlAwardParamIn(), ORVL::TFriendGetListParamOut()));
        EXPECT_EQ(toastText(), "好友申请已成功发出");
        // The panel is removed before the empty list is sent, so its absence afterwards means it
        // was not opened. Two default players are then enough to open it.
        r->removeAllPopComponent();
        ASSERT_TRUE(answer(CMD_RANDOM_GET_LIST, ORVL::TPveLvlAwardParamIn(),
                           tessel::TBareReply<std::vector<ORVL::THotDataInfo>>()));
        EXPECT_FALSE(r->hasPopComponent(r->m_pAddFriendPanel)) << "no players, no panel";
        tessel::TBareReply<std::vector<ORVL::THotDataInfo>> players;
        players.value.resize(2);
        ASSERT_TRUE(answer(CMD_RANDOM_GET_LIST, ORVL::TPveLvlAwardParamIn(), players));
        EXPECT_TRUE(r->hasPopComponent(r->m_pAddFriendPanel));
        r->removeAllPopComponent();
        r->m_pNewBeautyItem->m_nBeautyId = -1;
        tessel::TBareReply<std::map<int32_t, ORVL::TBeautyInfo>> beauties;
        beauties.value = data()->m_stLoginData.beauties;
        ASSERT_TRUE(answer(CMD_QUERY_MY_BEAUTY, ORVL::TQueryBeautyInfoAllParamIn(), beauties));
        EXPECT_NE(r->m_pNewBeautyItem->m_nBeautyId, -1) << "the row refreshed";
    }
    {
        SCOPED_TRACE("78 guide id saved");
        // On map 3 the world map gets 5 while beauty 1042 is missing or in state 1, and 0 once she
        // is in state 3. Map 1 leads to the beauty house guide instead, and map 2, tested after
        // the loop, stays on the road with a notice.
        struct Row {
            int map;
            bool beauty1042;
            int state;
            Switch expected;
        };
        const Row rows[] = {
            {3, false, 0, {SCENE_WORLD_MAP, 5, 0, 0, false}},
            {3, true, 1, {SCENE_WORLD_MAP, 5, 0, 0, false}},
            {3, true, 3, {SCENE_WORLD_MAP, 0, 0, 0, false}},
            {1, false, 0, {SCENE_BEAUTY_HOUSE_GUIDE, 0, 0, 0, false}},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.map);
            r = showRoad(row.map);
            // Erased for each row, so a row without the beauty does not inherit her from the row
            // before.
            data()->m_stLoginData.beauties.erase(1042);
            if (row.beauty1042) {
                data()->m_stLoginData.beauties[1042].beauty.beautyId = 1042;
                data()->m_stLoginData.beauties[1042].beauty.state = static_cast<int16_t>(row.state);
            }
            // The last started story is set one short of the expected code: on map 3 the reply
            // moves it from 209 to 210.
            data()->m_stLastTrigStory = {2, 209};
            // For map 1 the stored story code and the open award panel are both leftovers the
            // reply has to clear: the code goes back to -1 and the panel is hidden.
            r->m_nStoryCode = 8;
            r->m_pMapAwardPanel->show(row.map, AWARD_STATUS_SHOW);
            ASSERT_TRUE(answer(CMD_SET_GUIDE_ID_WITH_TYPE, ORVL::TSetGuideIdWithTypeParamIn(),
                               tessel::TBareReply<ORVL::TDataNotify>()));
            // The saved step is the id of the map just guided. The guide step reads it as the last
            // guide map, which is what keeps the story at a map's end from being asked a second
            // time.
            EXPECT_EQ(data()->m_stProfile.pveLvlGuideStep, row.map);
            if (row.map == 3) {
                EXPECT_EQ(data()->m_stLastTrigStory.code, 210);
            } else {
                EXPECT_EQ(r->m_nStoryCode, -1);
                EXPECT_FALSE(r->hasPopComponent(r->m_pMapAwardPanel)) << "hidden";
            }
            EXPECT_EQ(shownSwitch(), row.expected);
            r->m_pMapAwardPanel->hide();
        }
        r = showRoad(2);
        ASSERT_TRUE(answer(CMD_SET_GUIDE_ID_WITH_TYPE, ORVL::TSetGuideIdWithTypeParamIn(),
                           tessel::TBareReply<ORVL::TDataNotify>()));
        ASSERT_NE(r->m_pGNOpenMsg, nullptr);
        // 11042 is the same value that leads to SCENE_BEAUTY in the dialog table above, here
        // carried by the notice and not followed until the player acts on it.
        EXPECT_EQ(noticeShown(r), "11042,2");
        r->m_pGNOpenMsg->hide();
    }
    r = showRoad(17);
    {
        SCOPED_TRACE("90 map award refresh");
        data()->m_vPveMapAwards.clear();
        tessel::TBareReply<std::vector<ORVL::TPveMapAward>> out;
        out.value.resize(4);
        // Set to the other status first, so that AWARD_STATUS_CHOOSE can be seen to come from the
        // refresh reply.
        r->m_nMapAwardStatus = AWARD_STATUS_SHOW;
        ASSERT_TRUE(answer(CMD_PVE_MAP_AWARD_REFRESH, ORVL::TPveLvlAwardParamIn(), out));
        EXPECT_EQ(data()->m_stProfile.pveStat.maps[17].chests.size(), 4u);
        EXPECT_EQ(r->m_nMapAwardStatus, AWARD_STATUS_CHOOSE);
        EXPECT_TRUE(awardPanelShows(r, 17, AWARD_STATUS_CHOOSE));
        r->m_pMapAwardPanel->hide();
    }
    {
        SCOPED_TRACE("91, 92 and 116 start their stories");
        // The story goes by command and map together: the same CMD_ADD_ITEM asks for (3, 502) on
        // map 6 and (3, 103) on map 5.
        struct Row {
            int map;
            uint32_t cmd;
            std::pair<int, int> story;
        };
        const Row rows[] = {
            {6, CMD_ADD_ITEM, {3, 502}},
            {5, CMD_ADD_ITEM, {3, 103}},
            {9, CMD_ADD_PRESTIGE, {1, 130}},
            {1, CMD_SET_MASTER_ID, {3, 2}},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.cmd);
            r = showRoad(row.map);
            resetStory();
            // Step 0 stops an earlier block's saved guide map from holding a story back, and the
            // gift flag is lowered so that finding it raised later proves the prestige reply did
            // it.
            data()->m_stProfile.pveLvlGuideStep = 0;
            data()->m_stProfile.sendGift.prestigeGiftSent = false;
            addStory(row.story.first, row.story.second, {Line()});
            if (row.cmd == CMD_ADD_ITEM)
                ASSERT_TRUE(answer(row.cmd, ORVL::TAddItemByClientParamIn(), ORVL::TAddItemByClientParamOut()));
            else if (row.cmd == CMD_ADD_PRESTIGE)
                ASSERT_TRUE(
                    answer(row.cmd, ORVL::TAddSectsPrestigeParamIn(), tessel::TBareReply<ORVL::TPrestigeInfo>()));
            else
                ASSERT_TRUE(answer(row.cmd, ORVL::TSetMasterIdParamIn(), tessel::TBareReply<ORVL::TDataNotify>()));
            EXPECT_EQ(storyKeys(), row.story);
            if (row.cmd == CMD_ADD_PRESTIGE) {
                EXPECT_EQ(toastText(), "蒲团破裂，露出书卷 武当派声望+200");
                EXPECT_TRUE(data()->m_stProfile.sendGift.prestigeGiftSent);
            }
            resetStory();
        }
    }
    {
        SCOPED_TRACE("207 star box");
        struct Row {
            int map, box, value;
        };
        // Value 1 is expected for box 1 of map 2 and 0 for the other two: box 2 shows that the map
        // alone is not enough, and map 17 that the box alone is not enough.
        for (const Row& row : {Row{2, 1, 1}, Row{2, 2, 0}, Row{17, 1, 0}}) {
            SCOPED_TRACE(row.map * 10 + row.box);
            r = showRoad(row.map);
            resetStory();
            data()->m_stProfile.pveLvlGuideStep = 0;
            addStory(3, 107, {Line()});
            ORVL::TGetPveLvoBoxParamOut out;
            out.box.mapId = row.map;
            out.box.boxNo = row.box;
            ORVL::TAwardCF award;
            award.type = 1;
            award.id = CampaignBuilder::kShovel;
            award.count = 2;
            out.awards = {award};
            // Leaves command 207 on the panel, as if it were still offering the box. The reply
            // must put -1 in its place, since the panel now shows awards already received.
            r->m_pCommAwardPanel->setTitleAndCmd("x", "", 207, std::nullopt, false);
            markStarRows();
            ORVL::TGetPveLvoBoxParamIn in;
            in.mapId = row.map;
            in.boxNo = row.box;
            ASSERT_TRUE(answer(CMD_PVE_STAR_AWARD, in, out));
            CCommAwardPanel* panel = r->m_pCommAwardPanel;
            EXPECT_TRUE(r->hasPopComponent(panel));
            EXPECT_EQ(panel->m_nCmd, -1);
            EXPECT_EQ(panel->m_pList->getList().size(), 1u) << "one row of the reply's awards";
            // The value is how the panel remembers what closing it should do: with 1, hide() asks
            // for story (3, 107); with 0 it asks for none. The story is therefore checked after
            // the hide.
            EXPECT_EQ(panel->getIntValue(0), row.value);
            EXPECT_TRUE(starRowsRebuilt());
            EXPECT_EQ(r->m_pStarAwardPanel->m_nMapId, row.map);
            panel->hide();
            EXPECT_EQ(storyRuns(), row.value == 1) << "closing box 1 of map 2 starts (3, 107)";
            if (row.value == 1)
                EXPECT_EQ(storyKeys(), std::make_pair(3, 107));
            resetStory();
        }
    }
    {
        SCOPED_TRACE("88 with the stamina panel made: the pop-up's hook answers it");
        r = showRoad(17);
        // Showing the panel makes the object, and removing the pop-ups takes it off the screen
        // without undoing that. The reply is thus answered with the panel made but not on show.
        r->showAddVitPanel();
        r->removeAllPopComponent();
        TTransNotify notify;
        notify.cmd = CMD_RESUME_VIT;
        notify.code = 77;
        EXPECT_TRUE(r->execute(EVENT_NET_REPLY, &notify));
        ASSERT_NE(r->m_pOkDialog, nullptr) << "the refusal's text on the road";
        EXPECT_NE(screen.joinedTexts(r->m_pOkDialog).find("77"), std::string::npos);
        r->removePopComponent(r->m_pOkDialog);
    }
}

// The table covers what the road does with a non-zero code: which text and values the dialog gets,
// whether the notify is marked handled, what execute returns and which story still starts. Special
// codes and transfer failures follow in blocks of their own.
TEST_F(RoadLoopTest, FailureRules) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    // Looked up through road() at each call, because the dialog belongs to the road on show and is
    // replaced or cleared between rows.
    auto dialogOf = [&]() -> StudioDialog* { return road()->m_pOkDialog; };
    // Shows a dialog of its own and taps it away, which leaves the road with no dialog at all. The
    // check for a null dialog after code 135 depends on this.
    auto closeDialog = [&] {
        road()->showOkDialog("", DLG_NOTICE, 0);
        tapOkButton(1);
    };
    // The expected texts come from the client's own error table, so a reworded message does not
    // break the rows.
    std::string text146, text77;
    getErrMsg(146, text146);
    getErrMsg(77, text77);
    // value is what the road stores for the dialog and button the number on the button itself;
    // value 0 skips the dialog checks. result is execute's return as 1 or 0, and handled is the
    // flag left on the notify, which the rows show to be independent of it.
    struct Row {
        const char* name;
        uint32_t cmd;
        int code;
        std::function<void()> arrange;
        std::string text;
        int value;
        int button;
        bool handled;
        int result;
        std::pair<int, int> story; // {0, 0}: none
    };
    // Two families appear. The network text comes with value 11005, the one that logs out in the
    // dialog test; the code's own text comes with 11001 and a button of 12009, which runs the
    // guide step. Code 146 stands apart with 11028.
    const Row rows[] = {
        {"40", CMD_BEAUTY_CHANGE, 5, [] {}, "网络异常，请重新登录！", 11005, 11005, false, 1, {0, 0}},
        {"207", CMD_PVE_STAR_AWARD, 5, [] {}, "网络异常，请重新登录！", 11005, 11005, true, 1, {0, 0}},
        {"story code 4",
         CMD_PVE_LVL_AWARD,
         5,
         [&] {
             // A refused stage award still lets its story run: code 4 asks for (5, 8), just as the
             // reply with code 0 does.
             road()->m_nStoryCode = 4;
             data()->m_stProfile.pveStat.maps[1].chests.clear();
         },
         "",
         0,
         0,
         false,
         1,
         {5, 8}},
        {"92 flag set, code 146",
         CMD_ADD_PRESTIGE,
         146,
         [&] { data()->m_stProfile.sendGift.prestigeGiftSent = true; },
         text146,
         11028,
         SCENE_POINTS,
         false,
         0,
         {1, 0}},
        {"92 flag set, other code",
         CMD_ADD_PRESTIGE,
         77,
         [&] { data()->m_stProfile.sendGift.prestigeGiftSent = true; },
         text77,
         11001,
         12009,
         false,
         0,
         {1, 0}},
        // A progress whose story code (progress + 100) would pass INT32_MAX has no story.
        {"92 flag set, progress INT32_MAX",
         CMD_ADD_PRESTIGE,
         77,
         [&] {
             data()->m_stProfile.sendGift.prestigeGiftSent = true;
             // Set here and not before the loop, because showing the road works the progress out
             // again from the record.
             road()->m_nProgress = INT32_MAX;
         },
         text77,
         11001,
         12009,
         false,
         0,
         {0, 0}},
        {"92 flag not set",
         CMD_ADD_PRESTIGE,
         77,
         [&] { data()->m_stProfile.sendGift.prestigeGiftSent = false; },
         "网络异常，请重新登录！",
         11005,
         12009,
         false,
         1,
         {0, 0}},
        {"116",
         CMD_SET_MASTER_ID,
         77,
         [&] { data()->m_stProfile.masterId = 2; },
         "网络异常，请重新登录！",
         11005,
         11005,
         true,
         1,
         {0, 0}},
        {"78", CMD_SET_GUIDE_ID_WITH_TYPE, 77, [] {}, "网络异常，请重新登录！", 11005, 11005, true, 1, {0, 0}},
        {"146", CMD_PVE_LVL_AWARD, 146, [] {}, text146, 11028, SCENE_POINTS, false, 0, {0, 0}},
        {"17", CMD_SYNC_TEAM, 77, [] {}, text77, 11001, 12009, false, 0, {0, 0}},
        {"anything else", CMD_PVE_LVL_AWARD, 77, [] {}, text77, 11001, 12009, false, 0, {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The choice of map hangs on the row's name as well as its command: renaming the "story
        // code 4" row would silently move it to map 17. The name is a plain char pointer, so it is
        // compared through std::string by content.
        r = showRoad(row.cmd == CMD_ADD_PRESTIGE || row.name == std::string("story code 4") ? 1 : 17);
        resetStory();
        closeDialog();
        data()->m_stProfile.pveLvlGuideStep = 0;
        data()->m_stProfile.pveStat.maps[1].aux3 = 0;
        r->m_nStoryCode = -1;
        // Must stay after the resets above: run earlier, the story code 4 it sets would be
        // overwritten by -1 and the row would find no story.
        row.arrange();
        // For stories with first key 1 the second is worked out as progress + 100, and the 0 in
        // the row is not used. The INT32_MAX row expects {0, 0}, so neither this sum nor the one
        // in the check below is formed for it.
        if (row.story.first != 0)
            addStory(row.story.first, row.story.first == 1 ? r->m_nProgress + 100 : row.story.second, {Line()});
        // Through the road's execute, so its answer is read; the queue would swallow it.
        server().scenario().clear();
        TTransNotify notify;
        notify.cmd = static_cast<int32_t>(row.cmd);
        notify.code = row.code;
        const int result = r->execute(EVENT_NET_REPLY, &notify) ? 1 : 0;
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(notify.handled, row.handled);
        if (row.value != 0) {
            ASSERT_NE(dialogOf(), nullptr);
            EXPECT_NE(dialogText(dialogOf()).find(row.text), std::string::npos) << dialogText(dialogOf());
            EXPECT_EQ(r->m_nOkDialogValue, row.value);
            // The dialog for 11028 has the store on its first button, so the number to check sits
            // on the second, index 1; other dialogs carry it at index 0.
            EXPECT_EQ(dialogOf()->getIntValue(row.value == 11028 ? 1 : 0), row.button);
        }
        if (row.story.first != 0) {
            const int code = row.story.first == 1 ? r->m_nProgress + 100 : row.story.second;
            EXPECT_EQ(storyKeys(), std::make_pair(row.story.first, code));
        } else {
            EXPECT_EQ(storyKeys(), std::make_pair(0, 0));
        }
        // The row sets the master id to 2 beforehand; a refused choice has to be taken back to 0.
        if (row.cmd == CMD_SET_MASTER_ID)
            EXPECT_EQ(data()->m_stProfile.masterId, 0);
    }
    {
        SCOPED_TRACE("254 with code 135 opens the stamina panel and nothing else");
        r = showRoad(17);
        closeDialog();
        TTransNotify notify;
        notify.cmd = CMD_PK_PVE_LVL_BOSS_STAR;
        notify.code = 135;
        EXPECT_TRUE(r->execute(EVENT_NET_REPLY, &notify));
        ASSERT_NE(r->m_pAddVitPanel, nullptr);
        EXPECT_TRUE(r->hasPopComponent(r->m_pAddVitPanel)) << "shown";
        EXPECT_EQ(dialogOf(), nullptr);
        r->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("a network failure of a queued 78, 92 or 116, and of another");
        for (uint32_t queued : {CMD_SET_GUIDE_ID_WITH_TYPE, CMD_ADD_PRESTIGE, CMD_SET_MASTER_ID, CMD_PVE_LVL_AWARD}) {
            SCOPED_TRACE(queued);
            r = showRoad(17);
            closeDialog();
            data()->m_stProfile.sendGift.prestigeGiftSent = false;
            // A transfer failure comes under its own command, so the request it belongs to can be
            // told just from the attached task. The first three commands get the login dialog and
            // are marked handled, while CMD_PVE_LVL_AWARD gets 11001 with 12009 and is not;
            // execute returns false for all four.
            TTransTaskParam task;
            task.cmd = static_cast<int32_t>(queued);
            TTransNotify notify;
            notify.cmd = CMD_TRANSFER_FAILED;
            notify.code = -1;
            notify.task = &task;
            EXPECT_FALSE(r->execute(EVENT_NET_REPLY, &notify));
            ASSERT_NE(dialogOf(), nullptr);
            const bool guided = queued != CMD_PVE_LVL_AWARD;
            EXPECT_EQ(notify.handled, guided);
            EXPECT_EQ(r->m_nOkDialogValue, guided ? 11005 : 11001);
            EXPECT_EQ(dialogOf()->getIntValue(0), guided ? 11005 : 12009);
        }
    }
    {
        SCOPED_TRACE("through the queue: a refused 207 shows the network text once");
        r = showRoad(17);
        closeDialog();
        // Unlike the table rows, this one takes the whole way through the request queue, with 9 as
        // the reply's code, so the client's general handling of failures gets its turn too.
        ORVL::TGetPveLvoBoxParamIn in;
        in.mapId = 17;
        in.boxNo = 1;
        ASSERT_TRUE(answer(CMD_PVE_STAR_AWARD, in, ORVL::TGetPveLvoBoxParamOut(), 9));
        ASSERT_NE(dialogOf(), nullptr);
        EXPECT_NE(dialogText(dialogOf()).find("网络异常，请重新登录！"), std::string::npos);
    }
}

// Each fight sends a reply made to measure, reads the record and the fight parameters it left
// behind, and then calls back() before the next one. The cases go from a won replay over a lost
// first fight to the cleared flag and the choice of battle report.
TEST_F(RoadLoopTest, FightStartOnReply254) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    screen.setPixels(false);
    ORVL::TPveMapCF map;
    root()->m_pConfigManager->getPveMapCF(17, map);
    const int stages = static_cast<int>(map.levels.size());
    // r is captured by reference, so the reply names the map of whichever road is on show when it
    // is built, including after back() or showRoad() has changed r.
    auto reply = [&](int stage, bool won, int passed, int stars, bool cleared) {
        return fightReply(r->m_nMapId, stage, won, passed, stars, cleared);
    };
    // The request's stage is copied from the reply, which keeps the two from naming different
    // stages.
    auto fight = [&](const ORVL::TPkNewPveLvlBossHighGradeParamOut& out) {
        ORVL::TPkNewPveLvlBossHighGradeParamIn in;
        in.mapId = r->m_nMapId;
        in.stageId = out.result.stageId;
        in.grade = 1;
        return answer(CMD_PK_PVE_LVL_BOSS_STAR, in, out);
    };
    // Back on the road as the battle would come back, the fight observers dropped.
    auto back = [&] {
        NotificationCenter::sharedNotificationCenter()->removeObserver(r, PointsScene::kFightWin);
        NotificationCenter::sharedNotificationCenter()->removeObserver(r, PointsScene::kFightLoss);
        screen.showScene(SCENE_POINTS, nullptr, false);
        screen.tick();
        r = road();
    };
    // The result points into the record's vector and is null when the stage has no entry. It is
    // asked for afresh after each fight, as a reply may replace or grow that vector.
    auto stageRecord = [&](int stage) -> const ORVL::TPveLvlDb* {
        for (const auto& s : data()->m_stProfile.pveStat.maps[r->m_nMapId].stages)
            if (s.stageId == stage)
                return &s;
        return nullptr;
    };
    {
        SCOPED_TRACE("a won replay of a stage with 2 wins and 1 star");
        auto& record = data()->m_stProfile.pveStat.maps[17];
        // Any older entry for stage 2 goes first, so the planted one is the sole match. From 2
        // wins and 1 star, a win with 3 stars must lead to 3 wins and 3 stars.
        record.stages.erase(std::remove_if(record.stages.begin(), record.stages.end(),
                                           [](const ORVL::TPveLvlDb& s) { return s.stageId == 2; }),
                            record.stages.end());
        ORVL::TPveLvlDb s2;
        s2.stageId = 2;
        s2.winCount = 2;
        s2.stars = 1;
        record.stages.push_back(s2);
        ORVL::TPveMapAward kept;
        kept.award.id = 77;
        record.chests = {kept};
        r->m_bFirstFight = false;
        r->setFightCanBeSkiped(true);
        ASSERT_TRUE(fight(reply(2, true, record.passedCount, 3, false)));
        ASSERT_NE(stageRecord(2), nullptr);
        EXPECT_EQ(stageRecord(2)->winCount, 3);
        EXPECT_EQ(stageRecord(2)->stars, 3);
        EXPECT_EQ(data()->m_stProfile.pveStat.maps[17].chests.size(), 1u) << "an empty reply chest keeps the record's";
        EXPECT_TRUE(observes(PointsScene::kFightWin));
        EXPECT_TRUE(observes(PointsScene::kFightLoss));
        EXPECT_FALSE(r->m_bMapCleared);
        ASSERT_FALSE(history().empty());
        EXPECT_EQ(history().back(), SCENE_FIGHT) << "the battle is pushed";
        auto* battle = dynamic_cast<CXFightScene*>(screen.current());
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(battle->getPreSceneIndex(), SCENE_POINTS);
        EXPECT_EQ(r->m_stFightPara.m_nFightType, 0);
        EXPECT_EQ(r->m_stFightPara.m_nSkipType, 0) << "a replay with stars may be skipped";
        EXPECT_EQ(r->m_stFightPara.m_eBattleFrom, 1);
        EXPECT_EQ(r->m_stFightPara.m_nBgIndex, -1) << "stage 2 has no backgrounds";
        back();
        // The same won replay again with nothing but the skip switch turned, which moves the skip
        // type from 0 to 1.
        r->setFightCanBeSkiped(false);
        ASSERT_TRUE(fight(reply(2, true, record.passedCount, 3, false)));
        EXPECT_EQ(r->m_stFightPara.m_nSkipType, 1);
        back();
    }
    {
        SCOPED_TRACE("a lost first fight of a stage without a record, and a new chest");
        auto& record = data()->m_stProfile.pveStat.maps[17];
        // The stage the progress stands at is the one a first fight would be for. Its entry is
        // erased so that the reply has to make it, and a loss makes it with 0 wins and 0 stars
        // even though the reply carries 2.
        const int stage = record.passedCount;
        record.stages.erase(std::remove_if(record.stages.begin(), record.stages.end(),
                                           [&](const ORVL::TPveLvlDb& s) { return s.stageId == stage; }),
                            record.stages.end());
        r->m_bFirstFight = true;
        auto out = reply(stage, false, stage, 2, false);
        // Five entries against the one kept by the block before: a filled chest list replaces the
        // record's, where an empty one left it alone.
        out.result.chests.resize(5);
        ASSERT_TRUE(fight(out));
        ASSERT_NE(stageRecord(stage), nullptr);
        EXPECT_EQ(stageRecord(stage)->winCount, 0);
        EXPECT_EQ(stageRecord(stage)->stars, 0);
        EXPECT_EQ(data()->m_stProfile.pveStat.maps[17].chests.size(), 5u);
        EXPECT_EQ(r->m_stFightPara.m_nSkipType, 1);
        // The background is drawn from the stage's list, so the test accepts any id found there
        // exactly once, or -1 for an empty list. It starts as false, so a stage missing from the
        // configuration fails too.
        bool drawn = false;
        for (const auto& lvl : map.levels)
            if (lvl.id == stage)
                drawn = lvl.fightBgIds.empty() ? r->m_stFightPara.m_nBgIndex == -1
                                               : std::count(lvl.fightBgIds.begin(), lvl.fightBgIds.end(),
                                                            r->m_stFightPara.m_nBgIndex) == 1;
        EXPECT_TRUE(drawn) << "the stage's drawn background";
        back();
    }
    {
        SCOPED_TRACE("a map without a record; the cleared flag");
        r = showRoad(20);
        // Erased after the road is shown, so the record has to be made by the fight's reply and
        // not by the entry.
        data()->m_stProfile.pveStat.maps.erase(20);
        ASSERT_TRUE(fight(reply(1, true, 2, 1, false)));
        ASSERT_EQ(data()->m_stProfile.pveStat.maps.count(20), 1u);
        ASSERT_NE(stageRecord(1), nullptr);
        EXPECT_EQ(stageRecord(1)->winCount, 1);
        back();
        // The cleared flag needs two things at once, and the three replies take them apart: full
        // progress without the mark, the mark with progress one short, and then both, which alone
        // sets it.
        ASSERT_TRUE(fight(reply(stages, true, stages, 1, false)));
        EXPECT_FALSE(r->m_bMapCleared) << "without the map's cleared mark";
        back();
        ASSERT_TRUE(fight(reply(stages - 1, true, stages - 1, 1, true)));
        EXPECT_FALSE(r->m_bMapCleared) << "with progress short of the stage count";
        back();
        ASSERT_TRUE(fight(reply(stages, true, stages, 1, true)));
        EXPECT_TRUE(r->m_bMapCleared);
        back();
    }
    {
        SCOPED_TRACE("map 1: first fights of stages 1 and 2 play the client's reports, replays the server's");
        r = showRoad(1);
        // The client's own reports are built from the player's visual id and name, so both are
        // fixed here to the values passed to the expected reports below.
        data()->m_stProfile.visualId = 10001;
        data()->m_stProfile.roleName = "少侠";
        for (bool first : {true, false}) {
            for (int stage : {1, 2, 3}) {
                SCOPED_TRACE(testing::Message() << "stage " << stage << (first ? " first" : " replay"));
                r->m_bFirstFight = first;
                const ORVL::TPkNewPveLvlBossHighGradeParamOut out = reply(stage, true, 5, 1, false);
                ASSERT_TRUE(fight(out));
                ASSERT_NE(dynamic_cast<CXFightScene*>(screen.current()), nullptr) << "the battle shows";
                // Read it from the top: any replay, and stage 3 even as a first fight, plays the
                // report from the reply; what remains is a first fight of stage 1 or stage 2, each
                // with its own built-in report.
                const ORVL::TPKReport expected = !first || stage == 3 ? out.pkReport
                                                 : stage == 1         ? fighttest::tutorialReport1(10001, "少侠")
                                                                      : fighttest::tutorialReport2(10001, "少侠");
                // Comparing the encoded bytes covers the whole report in one step, nested parts
                // included.
                EXPECT_EQ(taf::jceBytes(data()->m_stPkReport), taf::jceBytes(expected));
                back();
            }
        }
    }
}

} // namespace roadtest
