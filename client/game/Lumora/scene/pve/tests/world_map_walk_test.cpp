// The world map's walk on "play", after the login road, in one client: the
// home's world map button opens chapter 4 (maps 16 to 20 in every status), the
// chapters page by button and by drag, chapter 5 brings the next-chapter tip,
// map 17 opens its stage road, and the back key returns to the world map and
// then the home. Its screenshot is kept under screenshots/worldmap/.
#include "world_map_screen.h"

#include <algorithm>

#include "EnergyBar.h"
#include "PointsScene.h"

namespace worldmaptest {

class WorldMapWalkTest : public WorldMapScreenTest {};

TEST_F(WorldMapWalkTest, FromTheHomeToTheRoadAndBack) {
    screen.setPixels(true);
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    // The first visit's panels (the notices, the offline award) closed by the back key.
    for (int i = 0; i < 4 && h->getPopComponentsCount() > 0; ++i) {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
    }
    ASSERT_EQ(h->getPopComponentsCount(), 0);
    tapSprite(h, 7);
    screen.tick(2);
    WorldMapScene* w = worldMap();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_nCurPage, 4);
    EXPECT_EQ(data()->m_nCurrentMapId, 17);
    EXPECT_EQ(w->m_pChapterTitle->GetSubIndex(), 3);
    ASSERT_FALSE(history().empty());
    EXPECT_EQ(history().back(), SCENE_WORLD_MAP);
    const struct {
        int map;
        enLevelStatus status;
    } maps[] = {{16, LEVEL_STATUS_CLEARED},
                {17, LEVEL_STATUS_IN_PROGRESS},
                {18, LEVEL_STATUS_NEW},
                {19, LEVEL_STATUS_LOCKED},
                {20, LEVEL_STATUS_LOCKED}};
    for (const auto& m : maps) {
        SCOPED_TRACE(m.map);
        ASSERT_NE(entry(w, m.map), nullptr);
        EXPECT_EQ(entry(w, m.map)->m_eStatus, m.status);
    }
    {
        SCOPED_TRACE("the screenshot of chapter 4");
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("play-chapter-4", "worldmap");
        ASSERT_TRUE(shot.ok()) << shot.problem;
        // Each entry's picture is painted, and the parts each status shows.
        for (const auto& m : maps) {
            LevelMapEntry* e = entry(w, m.map);
            const int x = std::max(0, e->getX());
            const int y = std::max(0, e->getY());
            EXPECT_GT(ScreenHarness::paintedIn(shot.rgba, ScreenHarness::kWidth, x, y,
                                               std::min(e->getWidth(), ScreenHarness::kWidth - x),
                                               std::min(e->getHeight(), ScreenHarness::kHeight - y)),
                      0)
                << m.map;
        }
        EXPECT_TRUE(entry(w, 16)->m_pBadgeSprite->isVisible());
        EXPECT_TRUE(entry(w, 17)->m_pProgressBar->isVisible());
        EXPECT_TRUE(entry(w, 18)->m_pMarkSprite->isVisible());
        EXPECT_GE(entry(w, 17)->getComponentIndexOf(entry(w, 17)->m_pFightSprite), 0);
        EXPECT_GE(entry(w, 18)->getComponentIndexOf(entry(w, 18)->m_pFightSprite), 0);
        EXPECT_TRUE(entry(w, 19)->m_pBadgeSprite->isVisible());
        EXPECT_TRUE(entry(w, 16)->m_pStarText->isVisible());
        WorldMapPannel* p = w->getCurrPage();
        EXPECT_TRUE(p->m_pChipsText->isVisible());
        EXPECT_EQ(std::string(p->m_pChipsText->getString()), "碎片2/5") << "chips of maps 16 and 17";
        // The treasure button shows its own face, under no decoration of the scene.
        const int buttonX = p->getX() + p->m_pXunBaoBtn->getX(), buttonY = p->getY() + p->m_pXunBaoBtn->getY();
        EXPECT_TRUE(ScreenHarness::nearRgb(shot.rgbAt(buttonX + 4, buttonY + 4), 0xC89B3C))
            << std::hex << shot.rgbAt(buttonX + 4, buttonY + 4);
    }
    screen.setPixels(false);
    {
        SCOPED_TRACE("paging by button and by drag");
        tapComponent(w->m_pPrevBtn);
        settle();
        EXPECT_EQ(w->m_nCurPage, 3);
        ASSERT_NE(entry(w, 11), nullptr);
        EXPECT_EQ(entry(w, 11)->m_eStatus, LEVEL_STATUS_CLEARED);
        dragLeft();
        EXPECT_EQ(w->m_nCurPage, 4);
        dragRight();
        EXPECT_EQ(w->m_nCurPage, 3);
        tapComponent(w->m_pNextBtn);
        settle();
        EXPECT_EQ(w->m_nCurPage, 4);
    }
    {
        SCOPED_TRACE("chapter 5 brings the tip");
        dragLeft();
        EXPECT_EQ(w->m_nCurPage, 5);
        ASSERT_TRUE(tipOpen(w));
        EXPECT_TRUE(tipFor(w, 4)) << "the conditions of chapter 4's last map";
        const std::string need = joinedText(w->m_pNextSectionTip->m_pStarNeedLine);
        EXPECT_NE(need.find("需累计获得"), std::string::npos) << need;
        closeTip(w);
        settle();
        EXPECT_EQ(w->m_nCurPage, 4);
        EXPECT_FALSE(tipOpen(w));
    }
    {
        SCOPED_TRACE("map 17 opens its road");
        tapComponent(entry(w, 17));
        ASSERT_TRUE(pumpUntilAnswered(CMD_ENTER_PVE_MAP));
        screen.tick(2);
        auto* road = screen.currentScene<PointsScene>(SCENE_POINTS);
        ASSERT_NE(road, nullptr);
        EXPECT_EQ(road->m_nMapId, 17);
    }
    {
        SCOPED_TRACE("the back key: the world map, then the home");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(worldMap(), w);
        EXPECT_EQ(w->m_nCurPage, 4);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_EQ(home(), h);
    }
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace worldmaptest
