// The stage road's entry and buttons on "play": the calling scenes' stories,
// the star tip and the guide step, the map buttons' looks, and the click
// dispatch over every kind of element, read from the recorded switches,
// requests, toasts and least panels.
#include "road_screen.h"

#include "CAddItemPanel.h"
#include "CCommAwardPanel.h"
#include "CPersonInfoPanel.h"
#include "CSprite.h"
#include "GNOpenMsg.h"
#include "NotificationCenter.h"
#include "PonyRollPopPanel.h"
#include "PreTurntabPanle.h"
#include "StageTaskPanels.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "UserProfileBar.h"

namespace roadtest {

class PointsSceneTest : public RoadScreenTest {};

// Each row calls showMap on the road already shown, so the result depends on the row's caller and
// map and not on a scene switch. The two later blocks then cover the star tip and a call with null
// parameters.
TEST_F(PointsSceneTest, EntryByCallingSceneAndAgainWithoutParameters) {
    ASSERT_NE(enterHome(), nullptr);
    // key1 and key2 are the story pair the road's player should be asked for. Home on map 1 asks
    // (2, 7) and on map 2 asks (2, 107), so the same caller's story moves by 100 with the map. The
    // last row's -7, -7 is the planted mark left untouched, meaning no story.
    const struct {
        int caller;
        int map;
        int key1, key2;
        bool storyPic;
    } rows[] = {
        {SCENE_HOME, 2, 2, 107, false},
        {SCENE_HOME, 1, 2, 7, false},
        {SCENE_PET_MAIN, 17, 1, 202, false},
        {SCENE_SOUL, 17, 3, 5, true},
        {SCENE_ELITE_PVE, 17, 1, 205, false},
        {SCENE_CHUANG_DANG, 17, 1, 6, false},
        {SCENE_TEAM_MANAGE_GUIDE, 17, 3, 5, false},
        {SCENE_EQUIP_SELECT_GUIDE, 17, 3, 2, false},
        {SCENE_BOOK_SKILL_GUIDE, 17, -7, -7, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "caller " << row.caller << " map " << row.map);
        if (road() == nullptr)
            ASSERT_NE(showRoad(row.map, SCENE_WORLD_MAP), nullptr);
        // Overwrites the pair left by the row before; without it a row that asks for no story
        // would still show the previous row's keys.
        markStoryKeys();
        PointsScene* before = road();
        TScenePara para;
        para.arg = row.map;
        para.returnScene = row.caller;
        before->showMap(&para);
        EXPECT_EQ(before->m_nMapId, row.map);
        EXPECT_EQ(data()->m_nStageScreenMapId, row.map);
        EXPECT_EQ(before->m_pStoryPlay->m_nTrigKey1, row.key1);
        EXPECT_EQ(before->m_pStoryPlay->m_nTrigKey2, row.key2);
        if (row.storyPic) {
            EXPECT_EQ(before->m_pPveMap->m_nStoryPicType, 4);
            ASSERT_NE(before->m_pPveMap->m_pStoryPic, nullptr);
            EXPECT_EQ(before->m_pPveMap->m_pStoryPic->getX(), 127);
        }
    }
    {
        SCOPED_TRACE("another caller with arg2 1");
        // The earlier rows' story requests answered first: a reply turns the star tip off.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        markStoryKeys();
        PointsScene* r = showRoad(17, SCENE_WORLD_MAP, 1);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->m_bNeedStarTip);
        EXPECT_TRUE(r->m_pStarAwardPanel->m_bNeedTip) << "set at the show";
        EXPECT_FALSE(r->passLvlGuide(false));
        // Marked again after the show, so guideStepRan reports on the null-parameter call below
        // and not on the entry above.
        markStoryKeys();
        r->showMap(nullptr);
        EXPECT_TRUE(guideStepRan());
    }
    {
        SCOPED_TRACE("again without parameters");
        PointsScene* r = road();
        // A copy of the pointers, not of the points: comparing it after the second showMap tells
        // reused objects from rebuilt ones.
        const std::vector<PointPanel*> points = r->m_vPointPanels;
        // The model's map id is set to 3 and the name text emptied, so that the checks below can
        // tell the two apart: the scene must stay on its own map 17, and the name must be written
        // again by this very call.
        data()->m_nStageScreenMapId = 3;
        r->m_pMapNameText->setString("");
        r->showMap(nullptr);
        EXPECT_EQ(r->m_nMapId, 17);
        EXPECT_EQ(r->m_vPointPanels, points) << "the same point objects";
        ORVL::TPveMapCF map;
        ASSERT_NE(root()->m_pConfigManager->getPveMapCF(17, map), -1);
        EXPECT_EQ(std::string(r->m_pMapNameText->getString()), map.name);
    }
}

TEST_F(PointsSceneTest, ProgressAndTheMapButtonsLooks) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    auto& maps = data()->m_stProfile.pveStat.maps;
    {
        SCOPED_TRACE("progress 0 and no record");
        // A record with 0 passed stages still gives progress 1 and shows point 1, while a map with
        // no record gives 0. The second half rests on the loaded profile having no record for map
        // 19, since nothing here erases one.
        maps[18].passedCount = 0;
        r = showRoad(18);
        EXPECT_EQ(r->m_nProgress, 1);
        EXPECT_TRUE(point(1)->isVisible());
        r = showRoad(19);
        EXPECT_EQ(r->m_nProgress, 0);
    }
    ORVL::TPveMapCF map;
    ASSERT_NE(root()->m_pConfigManager->getPveMapCF(16, map), -1);
    const int stages = static_cast<int>(map.levels.size());
    // Frame 0 is the usable look of a map button and frame 2 the disabled one; the loop derives
    // the expected focus from that. The new mark is due when the map is finished and the next one
    // stands at 1 or has no record, but no longer at 2.
    const struct {
        const char* name;
        int map;
        int progress;     // -1: as "play" has it
        int nextProgress; // -1: as "play" has it; -2: no record
        bool removeNext;
        int prevFrame, nextFrame;
        bool newMark;
        int32_t roadScene; // 0: as configured; else map 16's row under this map with this road scene
    } rows[] = {
        {"map 1", 1, -1, -1, false, 2, 0, false, 0},
        {"map 17 below its stage count", 17, -1, -1, false, 0, 2, false, 0},
        {"finished, next at 1", 16, stages, 1, false, 0, 0, true, 0},
        {"finished, next without record", 16, stages, -2, false, 0, 0, true, 0},
        {"finished, next at 2", 16, stages, 2, false, 0, 0, false, 0},
        {"next map not configured", 16, stages, 1, true, 0, 2, false, 0},
        {"last of a closed section", 20, stages, 0, false, 0, 2, false, 0},
        // Neither a next map (id + 1) nor a road scene (id + 31) past the int32 ends exists.
        {"map INT32_MIN, road scene INT32_MAX", INT32_MIN, stages, -1, false, 0, 2, false, INT32_MAX},
        {"map INT32_MAX, road scene INT32_MIN", INT32_MAX, stages, -1, false, 0, 2, false, INT32_MIN},
    };
    // Copies by value, put back before each row because rows erase and overwrite entries.
    // Assigning through the reference maps changes the profile's own container, so the reference
    // stays good.
    const auto savedMaps = maps;
    const auto savedConf = data()->m_stConfData.pveMaps;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        maps = savedMaps;
        data()->m_stConfData.pveMaps = savedConf;
        if (row.progress >= 0)
            maps[row.map].passedCount = row.progress;
        // The next map's id is computed just for rows that change its record. The INT32_MAX row
        // has -1 here and removeNext false, so row.map + 1, which would overflow, is not evaluated
        // for it.
        if (row.nextProgress == -2)
            maps.erase(row.map + 1);
        else if (row.nextProgress >= 0)
            maps[row.map + 1].passedCount = row.nextProgress;
        if (row.removeNext)
            data()->m_stConfData.pveMaps.erase(row.map + 1);
        if (row.roadScene != 0) {
            // The copy keeps map 16's stage list, so a progress of stages, counted on map 16, also
            // finishes the two maps at the int32 ends.
            ORVL::TPveMapCF copy = savedConf.at(16);
            copy.id = row.map;
            copy.roadSceneId = row.roadScene;
            data()->m_stConfData.pveMaps[row.map] = copy;
        }
        r = showRoad(row.map);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_nMapId, row.map);
        EXPECT_EQ(r->m_pPrevMapBtn->GetSubIndex(), row.prevFrame);
        EXPECT_EQ(r->m_pPrevMapBtn->isFocusable(), row.prevFrame == 0);
        EXPECT_EQ(r->m_pNextMapBtn->GetSubIndex(), row.nextFrame);
        EXPECT_EQ(r->m_pNextMapBtn->isFocusable(), row.nextFrame == 0);
        EXPECT_EQ(r->m_pNextMapNewMark->isVisible(), row.newMark);
        // Requests are counted after the show, which may send its own. The new mark is hidden in
        // these rows and can't be tapped, so the INT32_MAX row hands it to itemAction directly.
        if (row.map == INT32_MIN || row.map == INT32_MAX) {
            // No map before the first id nor after the last: the road stays where it is.
            const size_t sent = requestsOf(CMD_ENTER_PVE_MAP).size();
            if (row.map == INT32_MIN)
                tapComponent(r->m_pPrevMapBtn);
            else
                r->itemAction(r->m_pNextMapNewMark, nullptr);
            screen.tick(2);
            EXPECT_EQ(requestsOf(CMD_ENTER_PVE_MAP).size(), sent);
            EXPECT_EQ(r->m_nMapId, row.map);
        }
    }
    maps = savedMaps;
    data()->m_stConfData.pveMaps = savedConf;
}

} // namespace roadtest
