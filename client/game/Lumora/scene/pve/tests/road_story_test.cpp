// The stage road's story triggers and story tasks on the real client: which
// story may start, what the end of each does (read from the requests the
// stand-in decoded, the switches and the road's state), and the guide tasks of
// "taskGuide".
#include "loop_screen.h"

#include "BeautyMsg.h"
#include "CPveSelHelp.h"
#include "CommDataSnapshot.h"
#include "GNOpenMsg.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "PveStoryPanle.h"
#include "SectRankMsg.h"
#include "StageTaskPanels.h"
#include "StoryDialogPanel.h"

#include "SceneRegistry.h"

namespace roadtest {

class RoadStoryTest : public RoadLoopTest {
protected:
    // The road of a map whose record has tag 3 = 0 and progress 3, the last
    // guide map 0 and no story remembered.
    PointsScene* storyRoad(int map) {
        // A reference into the shared profile, so the edits below are already in place when
        // showRoad builds the road. A map with no record yet gets one here.
        ORVL::TPveMapDb& record = data()->m_stProfile.pveStat.maps[map];
        record.aux3 = 0;
        record.passedCount = 3;
        record.boxesTaken.clear();
        record.chests.clear();
        PointsScene* r = showRoad(map);
        // Runs after the road is shown, because a pair recorded while showing it would make a
        // later check of the same pair count as a repeat and be refused.
        resetStory();
        data()->m_stProfile.pveLvlGuideStep = 0;
        // Keeps the road's own progress equal to the record's passedCount, whatever showing the
        // road left in it.
        r->m_nProgress = 3;
        return r;
    }
    // Replaces the whole equipment grid with a single entry that holds at most the item under key
    // 1. Level 0 leaves that entry empty, which the rows use for "no weapon".
    void wearWeapon(int level) {
        data()->m_vEquipGrid.assign(1, {});
        if (level > 0) {
            TEquipmentSort weapon;
            weapon.id = 1;
            weapon.level = level;
            data()->m_vEquipGrid[0][1] = weapon;
        }
    }
    // The last request of cmd the stand-in saw, decoded; false when none came since `before`.
    template <typename T> bool lastRequest(uint32_t cmd, size_t before, T& out) {
        // The count in before has to be taken ahead of the call under test: waiting for before + 1
        // is what tells a new request from those of earlier blocks. On a timeout out stays
        // untouched, and the callers' ASSERT_TRUE stops the test.
        if (!pumpUntilAnswered(cmd, before + 1))
            return false;
        out = recordOf<T>(requestsOf(cmd).back());
        return true;
    }
};

// One table covers the rules of each map, then separate blocks cover what a row cannot express:
// asking twice, the last guide map, a refusal that starts another story, and a book known through
// another sect.
TEST_F(RoadStoryTest, IsStoryTrigRules) {
    ASSERT_NE(enterRoad(17), nullptr);
    const std::string uid = std::to_string(data()->m_stLoginParam.uid);
    struct Row {
        const char* name;
        int map, type, code;
        // Called after storyRoad, so its changes to the map record are not wiped by the reset.
        std::function<void()> arrange;
        bool expected;
    };
    auto none = [] {};
    // Limits are pinned from both sides: (2, 120) passes at weapon level 6 and fails at 7, while
    // (2, 103) passes at 8 and fails at 9. An empty weapon place also refuses (2, 120), so a
    // missing weapon does not count as a low one.
    const Row rows[] = {
        {"map 2 (3, 101)", 2, 3, 101, none, true},
        {"map 2 (2, 120) weapon level 6", 2, 2, 120, [&] { wearWeapon(6); }, true},
        {"map 2 (2, 120) weapon level 7", 2, 2, 120, [&] { wearWeapon(7); }, false},
        {"map 2 (2, 120) no weapon", 2, 2, 120, [&] { wearWeapon(0); }, false},
        {"map 2 (2, 103) weapon level 9", 2, 2, 103, [&] { wearWeapon(9); }, false},
        {"map 2 (2, 103) weapon level 8", 2, 2, 103, [&] { wearWeapon(8); }, true},
        {"map 2 (2, 105) active", 2, 2, 105,
         [&] {
             addStory(2, 105, {Line{6, {ORVL::TAwardCF()}}});
             // The task id of a story is the award id on its first task line, so the default award
             // is given id 41 here. The group for the pair (2, 105) is stored under 92105. With 41
             // at 1 in "taskGuide" the task is active and the story may start.
             data()->m_stConfData.dialogs[data()->m_stConfData.storyGroups[92105].stories[0].dialogId].awards[0].id =
                 41;
             data()->m_mapLocalConfig["taskGuide"] = {{41, 1}};
         },
         true},
        {"map 2 (2, 105) finished", 2, 2, 105,
         [&] {
             // Relies on the story added by the row above, which still carries task 41. The value
             // 0 under a present key means finished, so this row has to stay after that one.
             data()->m_mapLocalConfig["taskGuide"] = {{41, 0}};
         },
         false},
        {"map 2 (2, 107) box 1 open", 2, 2, 107, none, true},
        {"map 2 tag 3 at 3", 2, 3, 101, [&] { data()->m_stProfile.pveStat.maps[2].aux3 = 3; }, false},
        {"map 1 (2, 2) without beauty 1001", 1, 2, 2, [&] { data()->m_stLoginData.beauties.erase(1001); }, true},
        {"map 1 (2, 2) beauty 1001 placed", 1, 2, 2,
         [&] {
             // The row before erased beauty 1001, so this creates a new entry. State 3 is what
             // makes the beauty count as placed and refuses the story.
             data()->m_stLoginData.beauties[1001].beauty.beautyId = 1001;
             data()->m_stLoginData.beauties[1001].beauty.state = 3;
         },
         false},
        {"map 1 (2, 5) general 8 in the team", 1, 2, 5,
         [&] {
             // The general stays in the team for the rest of this test, since storyRoad does not
             // reset the team.
             ORVL::TTeamGeneralDb g;
             g.generalId = 8;
             data()->m_stLoginData.team.push_back(g);
         },
         false},
        {"map 1 (2, 7) box 1 taken", 1, 2, 7, [&] { data()->m_stProfile.pveStat.maps[1].boxesTaken[1] = 0; }, false},
        {"map 1 (2, 7) box 1 open", 1, 2, 7, none, true},
        {"map 1 (5, 8) a claimed award", 1, 5, 8,
         [&] {
             // The claimed award is the second of two, so a check that looked at the first one
             // alone would wrongly let the story start.
             ORVL::TPveMapAward a;
             a.taken = true;
             data()->m_stProfile.pveStat.maps[1].chests = {ORVL::TPveMapAward(), a};
         },
         false},
        {"map 1 (5, 8) none claimed", 1, 5, 8, none, true},
        {"map 3 (2, 205) elite frontier 1", 3, 2, 205, [&] { data()->m_stProfile.heroLvl.currentStage = 1; }, true},
        {"map 3 (2, 205) elite frontier 2", 3, 2, 205, [&] { data()->m_stProfile.heroLvl.currentStage = 2; }, false},
        {"map 6 (2, 502) draw 60007 used", 6, 2, 502,
         [&] { data()->m_stProfile.lotteryActs[60007].guaranteeCount = 1; }, false},
        {"map 6 (2, 502) draw 60007 unused", 6, 2, 502,
         [&] { data()->m_stProfile.lotteryActs[60007].guaranteeCount = 0; }, true},
        {"map 9 (2, 130) book 5 in sect 105's list", 9, 2, 130,
         [&] {
             // The level is left at its default, so for sect 105 it is the book id in the list
             // that refuses the story.
             ORVL::TEscotericaLvl book;
             book.bookId = 5;
             data()->m_stLoginData.prestiges[105].books = {book};
         },
         false},
        {"map 9 (2, 130) nothing known", 9, 2, 130,
         [&] {
             // Removes the list the row above left behind, since storyRoad leaves sect records
             // alone.
             data()->m_stLoginData.prestiges.erase(105);
             data()->m_stProfile.sendGift.teamGiftSent = false;
         },
         true},
        {"map 9 (1, 130) team gift flag set", 9, 1, 130, [&] { data()->m_stProfile.sendGift.teamGiftSent = true; },
         false},
        {"map 9 (2, 130) a list without book 5 reads as empty", 9, 2, 130,
         [&] {
             // Two entries, neither of them book 5: a list that is not empty must not refuse the
             // story by its size. The gift flag set by the row above is cleared as well, because
             // it would otherwise still be set.
             ORVL::TEscotericaLvl book;
             book.bookId = 7;
             data()->m_stLoginData.prestiges[105].books = {book, book};
             data()->m_stProfile.sendGift.teamGiftSent = false;
         },
         true},
        {"map 9 other pair: first fight", 9, 2, 802, none, true},
        {"map 9 other pair past the progress's first fight", 9, 2, 800, none, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PointsScene* r = storyRoad(row.map);
        row.arrange();
        EXPECT_EQ(r->isStoryTrig(row.type, row.code), row.expected);
        // The pair is recorded even when the map's own rule refuses it, so the expectation is the
        // same for true and false rows. A refusal because of the last guide map, checked below,
        // leaves no record.
        EXPECT_EQ(data()->m_stLastTrigStory.type, row.type) << "recorded";
        EXPECT_EQ(data()->m_stLastTrigStory.code, row.code);
    }
    {
        SCOPED_TRACE("the same pair twice; the last guide map");
        // The second identical call fails only because the first recorded the pair. After the
        // reset, a last guide map equal to the shown map, 2, refuses the pair before it is
        // recorded, so the code stays 0.
        PointsScene* r = storyRoad(2);
        EXPECT_TRUE(r->isStoryTrig(3, 101));
        EXPECT_FALSE(r->isStoryTrig(3, 101));
        resetStory();
        data()->m_stProfile.pveLvlGuideStep = 2;
        EXPECT_FALSE(r->isStoryTrig(3, 101));
        EXPECT_EQ(data()->m_stLastTrigStory.code, 0) << "a refused pair is not recorded";
    }
    {
        SCOPED_TRACE("map 2 (2, 107) with box 1 taken starts (3, 107)");
        PointsScene* r = storyRoad(2);
        data()->m_stProfile.pveStat.maps[2].boxesTaken[1] = 0;
        // The refused check starts (3, 107) by itself, so that story must exist beforehand for the
        // player to take up its keys.
        addStory(3, 107, {Line()});
        EXPECT_FALSE(r->isStoryTrig(2, 107));
        EXPECT_EQ(storyKeys(), std::make_pair(3, 107));
        resetStory();
    }
    {
        SCOPED_TRACE("map 9 (2, 130) with book 5 known at level 2");
        PointsScene* r = storyRoad(9);
        // Clears every sect, so no list of sect 105 can be the reason for the refusal below.
        data()->m_stLoginData.prestiges.clear();
        data()->m_stProfile.sendGift.teamGiftSent = false;
        // A sect record holding book 5 at level 2, under another sect than 105.
        ORVL::TEscotericaLvl known;
        known.bookId = 5;
        known.level = 2;
        data()->m_stLoginData.prestiges[3].books = {known};
        // Checks the lookup first: it has to find book 5 through sect 3, or the refusal after it
        // would prove nothing about books known elsewhere.
        ASSERT_EQ(data()->getEscotericaLvl(5, known), 1);
        EXPECT_FALSE(r->isStoryTrig(2, 130));
    }
}

// Each block hands storyEndNotify a finished group made from its two keys and checks the effect
// for that map. No story is played, so what a real one would have left behind, such as an open
// award panel, is set up by hand.
TEST_F(RoadStoryTest, StoryEnds) {
    // The team management tutorial keeps its placeholder in this process: the rows read
    // the parameters it was shown with, and its own tests check the real scene.
    SceneRegistry::registerScene(SCENE_TEAM_MANAGE_GUIDE, {});
    ASSERT_NE(enterRoad(17), nullptr);
    {
        SCOPED_TRACE("the fights of map 1");
        // Each entry is the story's two keys and the stage whose fight panel must open. The stage
        // equals the second key, whatever the first is: (2, 3) and (1, 3) both open stage 3.
        const std::pair<std::pair<int, int>, int> fights[] = {{{3, 1}, 1}, {{2, 4}, 4}, {{2, 6}, 6}, {{3, 2}, 2},
                                                              {{2, 3}, 3}, {{1, 3}, 3}, {{3, 5}, 5}};
        for (const auto& f : fights) {
            SCOPED_TRACE(f.first.first * 1000 + f.first.second);
            PointsScene* r = storyRoad(1);
            // Starts from false so that finding it true afterwards shows that the story's end set
            // it.
            r->m_bFirstFight = false;
            r->removeAllPopComponent();
            r->storyEndNotify(groupOf(f.first.first, f.first.second));
            EXPECT_TRUE(r->m_bFirstFight);
            EXPECT_EQ(fightPanelStage(), f.second);
            r->removeAllPopComponent();
            // The loop shows the road again for every fight, so the road's observer for this
            // notification is dropped to keep one pass from reacting in the next.
            NotificationCenter::sharedNotificationCenter()->removeObserver(r, PointsScene::kSetPetTeam);
        }
    }
    {
        SCOPED_TRACE("map 1 (2, 2): the beauty request");
        PointsScene* r = storyRoad(1);
        const size_t before = requestsOf(CMD_BEAUTY_CHANGE).size();
        // Queued ahead of the call, so the answer is already waiting when the request goes out.
        server().scenario().queueReply(
            CMD_BEAUTY_CHANGE,
            standin::recordReply(CMD_BEAUTY_CHANGE, tessel::TBareReply<ORVL::TDataNotify>(), 5).reply);
        r->storyEndNotify(groupOf(2, 2));
        // The beauty and the team position are kept as pending values on the client, and the
        // request must carry the same two, 1001 and 1.
        EXPECT_EQ(data()->m_nPendingBeautyId, 1001);
        EXPECT_EQ(data()->m_nPendingTeamPos, 1);
        ORVL::TSetBeautyParamIn in;
        ASSERT_TRUE(lastRequest(CMD_BEAUTY_CHANGE, before, in));
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.teamSlot, 1);
        EXPECT_EQ(in.beautyId, 1001);
        r->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("map 1 (2, 5): the team guide");
        PointsScene* r = storyRoad(1);
        r->storyEndNotify(groupOf(2, 5));
        EXPECT_EQ(data()->m_stProfile.upgradeGuideStep, 16);
        EXPECT_EQ(shownSwitch(), (Switch{SCENE_TEAM_MANAGE_GUIDE, 0, 0, 3, true}));
    }
    {
        SCOPED_TRACE("map 1 (4, 8): command 9");
        PointsScene* r = storyRoad(1);
        const size_t before = requestsOf(CMD_PVE_LVL_AWARD).size();
        server().scenario().queueReply(CMD_PVE_LVL_AWARD,
                                       standin::recordReply(CMD_PVE_LVL_AWARD, ORVL::TPveLvlAwardParamOut(), 5).reply);
        r->storyEndNotify(groupOf(4, 8));
        // The road keeps the first key of the pair, 4, and not the 8. The blocks that set it put
        // it back to -1 before they finish.
        EXPECT_EQ(r->m_nStoryCode, 4);
        ORVL::TPveLvlAwardParamIn in;
        ASSERT_TRUE(lastRequest(CMD_PVE_LVL_AWARD, before, in));
        EXPECT_EQ(in.mapId, 1);
        resetStory();
        r->m_nStoryCode = -1;
        r->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("map 1 (5, 8) and (6, 8): the award panel's request, then the first card's");
        PointsScene* r = storyRoad(1);
        // Three default awards give the panel cards to show, with none of them claimed.
        data()->m_stProfile.pveStat.maps[1].chests.resize(3);
        r->m_nMapAwardStatus = AWARD_STATUS_SHOW;
        r->m_pMapAwardPanel->show(1, AWARD_STATUS_SHOW); // as the road's award guide opens it
        r->storyEndNotify(groupOf(5, 8));
        EXPECT_EQ(r->m_nStoryCode, 5);
        EXPECT_EQ(r->m_nMapAwardStatus, AWARD_STATUS_CHOOSE) << "the get button's checks passed, without the map's";
        // Shown again in the choosing state, because the cards the next story's end works on are
        // read from the panel's container.
        r->m_pMapAwardPanel->show(1, AWARD_STATUS_CHOOSE);
        MapAwardItem* first = r->m_pMapAwardPanel->m_pContainer->getAwardItem(0);
        ASSERT_NE(first, nullptr);
        // Gives the card at position 0 the value 2, so that a chestIndex of 2 shows the request is
        // built from the card's value and not from its position.
        first->setIntValue(0, 2);
        const size_t before = requestsOf(CMD_PVE_MAP_AWARD).size();
        server().scenario().queueReply(CMD_PVE_MAP_AWARD,
                                       standin::recordReply(CMD_PVE_MAP_AWARD, ORVL::TPveMapAwardParamOut(), 5).reply);
        r->storyEndNotify(groupOf(6, 8));
        EXPECT_EQ(r->m_nStoryCode, 6);
        ORVL::TPveMapAwardParamIn in;
        ASSERT_TRUE(lastRequest(CMD_PVE_MAP_AWARD, before, in));
        EXPECT_EQ(in.mapId, 1);
        EXPECT_EQ(in.chestIndex, 2);
        EXPECT_EQ(r->m_nMapAwardIndex, 2);
        r->removeAllPopComponent();
        // The sound form: no card, no request.
        data()->m_stProfile.pveStat.maps[1].chests.clear();
        // With the chests cleared the panel has no first card, and the story's end must cope with
        // a null item.
        r->m_pMapAwardPanel->show(1, AWARD_STATUS_CHOOSE);
        ASSERT_EQ(r->m_pMapAwardPanel->m_pContainer->getAwardItem(0), nullptr);
        const size_t sent = requestsOf(CMD_PVE_MAP_AWARD).size();
        r->storyEndNotify(groupOf(6, 8));
        // A few frames give a stray request the time to show up before the count is compared.
        screen.tick(3);
        EXPECT_EQ(r->m_nStoryCode, 6);
        EXPECT_EQ(requestsOf(CMD_PVE_MAP_AWARD).size(), sent);
        EXPECT_TRUE(idle());
        r->removeAllPopComponent();
        r->m_nStoryCode = -1;
    }
    {
        SCOPED_TRACE("map 2 (2, 107): box 1");
        PointsScene* r = storyRoad(2);
        const size_t before = requestsOf(CMD_PVE_STAR_AWARD).size();
        server().scenario().queueReply(
            CMD_PVE_STAR_AWARD, standin::recordReply(CMD_PVE_STAR_AWARD, ORVL::TGetPveLvoBoxParamOut(), 5).reply);
        r->storyEndNotify(groupOf(2, 107));
        ORVL::TGetPveLvoBoxParamIn in;
        ASSERT_TRUE(lastRequest(CMD_PVE_STAR_AWARD, before, in));
        EXPECT_EQ(in.mapId, 2);
        EXPECT_EQ(in.boxNo, 1);
        r->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("map 4 (3, 301): the tutorial animation under the lock");
        PointsScene* r = storyRoad(4);
        // Opens the story pop-up first, so that finding it hidden after the story's end means
        // something.
        r->showStoryAnim(1);
        // Taken after the pop-up is up, so locks already held are part of the baseline. The
        // animation must add exactly one and release it when it ends.
        const int lock = r->m_nInputLockCount;
        r->storyEndNotify(groupOf(3, 301));
        EXPECT_FALSE(r->hasPopComponent(r->m_pStoryPanel)) << "the story pop-up hidden";
        ASSERT_NE(r->m_pGuideAnim, nullptr);
        EXPECT_EQ(r->m_pGuideAnim->getX(), 0);
        EXPECT_EQ(r->m_pGuideAnim->getY(), 0);
        EXPECT_GE(r->getComponentIndexOf(r->m_pGuideAnim), 0);
        EXPECT_EQ(r->m_nInputLockCount, lock + 1);
        ASSERT_TRUE(screen.tickUntil([&] { return r->m_nInputLockCount == lock; }));
        EXPECT_LT(r->getComponentIndexOf(r->m_pGuideAnim), 0) << "removed at its end";
    }
    {
        SCOPED_TRACE("switches");
        struct Row {
            int map, type, code;
            Switch expected;
        };
        const Row rows[] = {
            {2, 2, 103, {SCENE_TEAM_MANAGE_GUIDE, 0, 0, 6, false}},
            {6, 3, 502, {SCENE_WORLD_MAP, 6, 6, 0, false}},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.map * 1000 + row.code);
            PointsScene* r = storyRoad(row.map);
            r->storyEndNotify(groupOf(row.type, row.code));
            EXPECT_EQ(shownSwitch(), row.expected);
        }
        PointsScene* r = storyRoad(9);
        r->storyEndNotify(groupOf(1, 130));
        screen.tick();
        EXPECT_NE(home(), nullptr) << "(1, 130) shows the home";
    }
    {
        SCOPED_TRACE("map 6 (2, 502): command 91 unless draw 60007 was used");
        for (int used : {0, 1}) {
            PointsScene* r = storyRoad(6);
            // Set on both passes, since storyRoad leaves the draw counters alone. A count of 1
            // means the draw was used, and no item is requested.
            data()->m_stProfile.lotteryActs[60007].guaranteeCount = used;
            const size_t before = requestsOf(CMD_ADD_ITEM).size();
            server().scenario().queueReply(
                CMD_ADD_ITEM, standin::recordReply(CMD_ADD_ITEM, ORVL::TAddItemByClientParamOut(), 5).reply);
            r->storyEndNotify(groupOf(2, 502));
            if (used == 0) {
                ORVL::TAddItemByClientParamIn in;
                ASSERT_TRUE(lastRequest(CMD_ADD_ITEM, before, in));
                EXPECT_EQ(in.itemId, 57);
                EXPECT_EQ(in.count, 280);
                EXPECT_EQ(in.extraText, "");
            } else {
                screen.tick(3);
                EXPECT_EQ(requestsOf(CMD_ADD_ITEM).size(), before);
                // The reply queued for this pass was never consumed. Left in place, it would
                // answer a later request of the same command.
                server().scenario().clear();
            }
            r->removeAllPopComponent();
        }
    }
    {
        SCOPED_TRACE("maps from 5 on: 92, 78; and map 2's lowered code first");
        PointsScene* r = storyRoad(9);
        size_t before = requestsOf(CMD_ADD_PRESTIGE).size();
        server().scenario().queueReply(
            CMD_ADD_PRESTIGE,
            standin::recordReply(CMD_ADD_PRESTIGE, tessel::TBareReply<ORVL::TPrestigeInfo>(), 5).reply);
        // The gift must not be marked as sent yet for the prestige request to be expected.
        data()->m_stProfile.sendGift.prestigeGiftSent = false;
        r->storyEndNotify(groupOf(2, 130));
        EXPECT_EQ(data()->m_nPendingPrestigeId, 105);
        ORVL::TAddSectsPrestigeParamIn prestige;
        ASSERT_TRUE(lastRequest(CMD_ADD_PRESTIGE, before, prestige));
        EXPECT_EQ(prestige.sectId, 105);
        EXPECT_EQ(prestige.prestige, 200);
        r->removeAllPopComponent();
        for (int map : {9, 2}) {
            r = storyRoad(map);
            // Written after storyRoad's reset to give the lowering a known start: map 2 turns 111
            // into 110 while map 9 leaves 111 alone. Both send their own map number as the guide
            // id.
            data()->m_stLastTrigStory = {2, 111};
            before = requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size();
            server().scenario().queueReply(
                CMD_SET_GUIDE_ID_WITH_TYPE,
                standin::recordReply(CMD_SET_GUIDE_ID_WITH_TYPE, tessel::TBareReply<ORVL::TDataNotify>(), 5).reply);
            r->storyEndNotify(map == 9 ? groupOf(2, 811) : groupOf(3, 107));
            ORVL::TSetGuideIdWithTypeParamIn guide;
            ASSERT_TRUE(lastRequest(CMD_SET_GUIDE_ID_WITH_TYPE, before, guide)) << map;
            EXPECT_EQ(guide.guideId, map);
            EXPECT_EQ(guide.guideType, 4);
            EXPECT_EQ(data()->m_stLastTrigStory.code, map == 2 ? 110 : 111);
            r->removeAllPopComponent();
        }
    }
    {
        SCOPED_TRACE("a map without a row changes nothing");
        PointsScene* r = storyRoad(5);
        // Taken after storyRoad, whose own edits would otherwise show up as changes.
        const CommDataSnapshot before = CommDataSnapshot::take(*data());
        r->storyEndNotify(groupOf(3, 502));
        r->storyEndNotify(groupOf(2, 7));
        screen.tick(3);
        EXPECT_TRUE(CommDataSnapshot::take(*data()).changedSince(before).empty());
        EXPECT_TRUE(idle());
        EXPECT_EQ(road(), r);
    }
}

// Covers the tasks tied to stories: finding a story's task id, the three states kept in
// "taskGuide", starting and ending a task with the saved configuration, and choosing the master.
TEST_F(RoadStoryTest, StoryTasks) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    {
        SCOPED_TRACE("getTaskId: the first task line decides");
        auto award = [](int id, int count) {
            ORVL::TAwardCF a;
            a.id = id;
            a.count = count;
            return a;
        };
        // Type 6 marks a task line. In 301 the plain line is skipped and the first task line gives
        // 7, not the later 9. In 302 the id is 0, so the count 9 is used instead. In 303 the first
        // task line has no awards, which gives 0 even though the next one holds 7. In 304 the
        // award sits on a type 3 line and is ignored.
        addStory(2, 301, {Line(), Line{6, {award(7, 0)}}, Line{6, {award(9, 0)}}});
        addStory(2, 302, {Line{6, {award(0, 9)}}});
        addStory(2, 303, {Line{6, {}}, Line{6, {award(7, 0)}}});
        addStory(2, 304, {Line(), Line{3, {award(7, 0)}}});
        EXPECT_EQ(r->getTaskId(2, 301), 7);
        EXPECT_EQ(r->getTaskId(2, 302), 9);
        EXPECT_EQ(r->getTaskId(2, 303), 0) << "an empty award list";
        EXPECT_EQ(r->getTaskId(2, 304), 0) << "no task line";
        EXPECT_EQ(r->getTaskId(2, 399), 0) << "no group";
        data()->m_mapLocalConfig["taskGuide"] = {};
        // Status 0 means no entry, 1 an entry of 1 and 2 an entry of 0. Looking up a missing task
        // here with the index operator would insert a 0 and turn "not started" into "finished".
        EXPECT_EQ(r->getTaskStatus(2, 301), 0);
        data()->m_mapLocalConfig["taskGuide"][7] = 1;
        EXPECT_EQ(r->getTaskStatus(2, 301), 1);
        data()->m_mapLocalConfig["taskGuide"][7] = 0;
        EXPECT_EQ(r->getTaskStatus(2, 301), 2);
    }
    {
        SCOPED_TRACE("startNewTask and endFinishTask");
        data()->m_mapLocalConfig["taskGuide"] = {{3, 1}, {4, 0}};
        r->startNewTask(5);
        // Starting task 5 closes the active task 3 by setting it to 0 and leaves the finished task
        // 4 as it was, so one task is active at a time.
        EXPECT_EQ(data()->m_mapLocalConfig["taskGuide"], (std::map<int32_t, int32_t>{{3, 0}, {4, 0}, {5, 1}}));
        EXPECT_EQ(data()->m_stProfile.pveTaskId, 5);
        EXPECT_EQ(r->m_pTaskInfoPanel->m_nTaskId, 5);
        EXPECT_TRUE(r->hasPopComponent(r->m_pTaskInfoPanel));
        EXPECT_EQ(r->m_pTaskInfoPanel->getIntValue(1), 1);
        EXPECT_FALSE(r->m_pStoryPlay->m_pDialogPanel->isVisible()) << "the story dialog hidden";
        // Saved: a fresh load of the local configuration reads it back.
        data()->m_mapLocalConfig.clear();
        // The map in memory was just emptied, so the 1 read for task 5 can only come from what
        // startNewTask saved.
        ASSERT_TRUE(root()->m_pConfigManager->loadLocConfig());
        EXPECT_EQ(data()->m_mapLocalConfig["taskGuide"][5], 1);
        r->m_pTaskInfoPanel->hide();
        // Puts the task item on the road so that endFinishTask has something to remove.
        r->showTaskItem(5);
        ASSERT_GE(r->getComponentIndexOf(r->m_pTaskItem), 0);
        r->endFinishTask(5);
        EXPECT_EQ(data()->m_mapLocalConfig["taskGuide"], (std::map<int32_t, int32_t>{{3, 0}, {4, 0}, {5, 0}}));
        EXPECT_LT(r->getComponentIndexOf(r->m_pTaskItem), 0);
        EXPECT_EQ(data()->m_stProfile.pveTaskId, 0);
        data()->m_mapLocalConfig.clear();
        ASSERT_TRUE(root()->m_pConfigManager->loadLocConfig());
        EXPECT_EQ(data()->m_mapLocalConfig["taskGuide"][5], 0);
    }
    {
        SCOPED_TRACE("sendSelMasterRequest");
        const size_t before = requestsOf(CMD_SET_MASTER_ID).size();
        server().scenario().queueReply(
            CMD_SET_MASTER_ID,
            standin::recordReply(CMD_SET_MASTER_ID, tessel::TBareReply<ORVL::TDataNotify>(), 5).reply);
        r->sendSelMasterRequest(2);
        // The client's own profile must take the chosen master as well as the request.
        EXPECT_EQ(data()->m_stProfile.masterId, 2);
        ORVL::TSetMasterIdParamIn in;
        ASSERT_TRUE(lastRequest(CMD_SET_MASTER_ID, before, in));
        EXPECT_EQ(in.masterId, 2);
        r->removeAllPopComponent();
    }
}

} // namespace roadtest
