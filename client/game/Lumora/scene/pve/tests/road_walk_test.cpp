// The stage road's walk on "play", after the login road, in one client: the
// road of map 17 drags and flings, its world map button lands on the world map
// and comes back, stage 4 opens the fight entry panel (its screenshot kept)
// whose grades switch, a cleared map's star box shows its awards, and the back
// key leaves each pop-up, then for the home. Screenshots are kept under
// screenshots/road/. Then the road made and destroyed with every pop-up it
// makes on first use.
#include "road_screen.h"

#include "CAddItemPanel.h"
#include "CCommAwardPanel.h"
#include "CPveFightLvl.h"
#include "List.h"
#include "CPersonInfoPanel.h"
#include "NotificationCenter.h"
#include "PreTurntabPanle.h"
#include "PveStoryPanle.h"
#include "SceneRegistry.h"
#include "StringItem.h"
#include "UserProfileBar.h"
#include "WorldMapScene.h"

namespace roadtest {

class RoadWalkTest : public RoadScreenTest {};

TEST_F(RoadWalkTest, TheRoadOfPlay) {
    ASSERT_NE(enterHome(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    // The home's adventure entry leads here through the world map, not built yet:
    // the road of the player's current map is shown with the home to go back to.
    PointsScene* r = showRoad(17, SCENE_HOME);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_nMapId, 17);
    EXPECT_EQ(r->m_nProgress, 4);
    PveMap* v = r->m_pPveMap;
    {
        SCOPED_TRACE("the screenshot");
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("play-road", "road");
        ASSERT_TRUE(shot.ok()) << shot.problem;
        EXPECT_EQ(r->m_pProfileBar->getX(), 0);
        EXPECT_EQ(r->m_pProfileBar->getY(), 0);
        EXPECT_GT(ScreenHarness::paintedIn(shot.rgba, ScreenHarness::kWidth, 0, 0, 200, 40), 0) << "the profile bar";
        EXPECT_FALSE(std::string(r->m_pMapNameText->getString()).empty());
        EXPECT_GE(r->getComponentIndexOf(r->m_pPrevMapBtn), 0);
        EXPECT_GE(r->getComponentIndexOf(r->m_pNextMapBtn), 0);
        CABase* starBase = r->getBaseInLayout(0, 9);
        ASSERT_NE(starBase, nullptr);
        EXPECT_EQ(r->m_pStarAwardPanel->getX(), starBase->getX() + 670);
        EXPECT_TRUE(point(4)->isVisible());
        EXPECT_GE(point(4)->getComponentIndexOf(point(4)->m_pNamePlate), 0) << "a plate";
        EXPECT_TRUE(point(5)->m_pShadow->isVisible()) << "the silhouette";
        EXPECT_TRUE(v->m_pMarker->isVisible()) << "the marker";
        // The view's area is painted (map picture and points).
        EXPECT_GT(ScreenHarness::paintedIn(shot.rgba, ScreenHarness::kWidth, v->getX(), v->getY(),
                                           std::min(v->getWidth(), ScreenHarness::kWidth - v->getX()),
                                           std::min(v->getHeight(), ScreenHarness::kHeight - v->getY())),
                  0);
    }
    screen.setPixels(false);
    {
        SCOPED_TRACE("drag and fling");
        const int before = v->m_nOffset;
        const int x = v->getX() + v->getWidth() - 10;
        const int y = v->getY() + v->getHeight() / 2;
        screen.touchDown(x, y - 60);
        screen.tick();
        screen.touchMove(x, y + 60);
        screen.tick();
        EXPECT_NE(v->m_nOffset, before) << "the map follows the finger";
        screen.touchUp(x, y + 60);
        screen.tick(40);
        EXPECT_GE(v->m_nOffset, v->m_nMinOffset);
        EXPECT_LE(v->m_nOffset, v->m_nMaxOffset);
    }
    {
        SCOPED_TRACE("the world map and back");
        tapComponent(r->m_pWorldMapBtn);
        screen.tick();
        auto* map = screen.currentScene<WorldMapScene>(SCENE_WORLD_MAP);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(data()->m_nCurrentMapId, 17) << "the road hands its map back";
        EXPECT_EQ(map->m_nCurPage, 4);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(road(), r) << "the back key returns to the road";
        EXPECT_EQ(r->m_nMapId, 17);
    }
    FightDetailNewPanel* fight = r->m_pFightDetailPanel;
    auto tapGrade = [&](int grade) {
        tapComponent(fight->m_pFightLvls[static_cast<size_t>(grade - 1)], fight->getX(), fight->getY());
        screen.tick();
        return fight->m_pSelectedLvl != nullptr ? fight->m_pSelectedLvl->getFightLvl() : 0;
    };
    {
        SCOPED_TRACE("stage 4 and its screenshot");
        tapPoint(point(4));
        EXPECT_TRUE(r->hasPopComponent(fight));
        EXPECT_EQ(fight->m_nLvlId, 4);
        EXPECT_FALSE(fight->m_bReplay);
        ASSERT_NE(fight->m_pSelectedLvl, nullptr);
        EXPECT_EQ(fight->m_pSelectedLvl->getFightLvl(), 1);
        EXPECT_FALSE(labelText(fight->m_pLimitLabel).empty());
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("play-road-fight-panel", "road");
        ASSERT_TRUE(shot.ok()) << shot.problem;
        EXPECT_GT(ScreenHarness::paintedIn(shot.rgba, ScreenHarness::kWidth, fight->getX(), fight->getY(),
                                           std::min(fight->getWidth(), ScreenHarness::kWidth - fight->getX()),
                                           std::min(fight->getHeight(), ScreenHarness::kHeight - fight->getY())),
                  0)
            << "the panel is painted";
        screen.setPixels(false);
        EXPECT_EQ(tapGrade(3), 1) << "grade 3 is locked with one star";
        EXPECT_EQ(tapGrade(2), 2) << "the grades switch";
        EXPECT_EQ(tapGrade(1), 1);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(r->hasPopComponent(fight)) << "the back key closes the panel first";
    }
    {
        SCOPED_TRACE("a cleared map's star box");
        r = showRoad(16, SCENE_HOME);
        ASSERT_NE(r, nullptr);
        StarAwardPanel* stars = r->m_pStarAwardPanel;
        ASSERT_FALSE(stars->m_vItems.empty());
        StarAwardItem* box = stars->m_vItems.front();
        tapComponent(box, stars->getX(), stars->getY());
        screen.tick();
        ASSERT_TRUE(r->hasPopComponent(r->m_pCommAwardPanel));
        EXPECT_FALSE(r->m_pCommAwardPanel->m_pList->getList().empty()) << "the box's awards";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(r->hasPopComponent(r->m_pCommAwardPanel));
        r = showRoad(17, SCENE_HOME);
    }
    {
        SCOPED_TRACE("back home");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_NE(home(), nullptr);
    }
}

TEST_F(RoadWalkTest, MadeAndDestroyedWithEveryPopup) {
    ASSERT_NE(enterHome(), nullptr);
    CProject* project = screen.mainProject();
    ASSERT_NE(project, nullptr);
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    auto observers = [&] {
        size_t n = 0;
        for (NotificationObserver* o : centre->m_vObservers)
            n += std::string(o->m_pName) == PointsScene::kSetPetTeam ? 1 : 0;
        return n;
    };
    const size_t before = observers();
    {
        PointsScene road(project);
        TScenePara para;
        para.arg = 17;
        para.returnScene = SCENE_WORLD_MAP;
        road.showMap(&para);
        road.showNotify();
        road.showGNOpenMsg(11023, 1);
        road.showAddVitPanel();
        road.showRankEventPanel();
        road.showPersonInfoPanel(nullptr, nullptr);
        road.showNextSectionOpenTip();
        road.m_pStoryPanel = new PveStoryPanle(&road, 0);
        road.addToRecycleList(road.m_pStoryPanel);
        road.m_pStoryPanel->show(0);
        road.showStartAwardPanel(1, STAR_BOX_CLAIMABLE);
        road.enterAwardGuide();
        road.showTaskItem(5);
        road.itemAction(road.m_vPointPanels.at(3), nullptr);
        road.m_pPveMap->showStoryPic(4, 157, 115);
        road.m_pPveMap->moveToTop();
        EXPECT_EQ(observers(), before + 1) << "the tapped stage made the road observe the fight order";
        road.hideNotify();
    }
    EXPECT_EQ(observers(), before) << "the road's observation went with it";
    // A post after the road is gone reaches nothing (ASan would report it).
    centre->postNotification(PointsScene::kSetPetTeam);
    screen.tick(2);
}

} // namespace roadtest
