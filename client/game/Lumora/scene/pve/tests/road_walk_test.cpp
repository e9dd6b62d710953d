// The stage road's walk on "play", after the login road, in one client: the
// road of map 17 drags and flings, its world map button lands on the world map
// and comes back, stage 4 opens the fight entry panel (its screenshot kept)
// whose grades switch, a cleared map's star box shows its awards, and the back
// key leaves each pop-up, then for the home. Screenshots are kept under
// screenshots/road/. Then stage 4 fought through the panel in the real battle
// on play's answer and the road after it (its screenshot beside the others),
// box 1 of map 17 (which the fight's stars reach) and box 2 of map 16 claimed,
// every command of the walk answered by play; then pop-ups cleared by a switch away that react to nothing, and the
// road made and destroyed with every pop-up it makes on first use.
#include "road_screen.h"

#include "CAddItemPanel.h"
#include "CCommAwardPanel.h"
#include "CFightAwardPanels.h"
#include "CPveFightLvl.h"
#include "CXFightScene.h"
#include "FighttingResultPanel.h"
#include "List.h"
#include "StandinScenarioWriter.h"
#include "CPersonInfoPanel.h"
#include "CPveSelHelp.h"
#include "NotificationCenter.h"
#include "PreTurntabPanle.h"
#include "PveStoryPanle.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "StarAwardPanel.h"
#include "StringItem.h"
#include "UserProfileBar.h"
#include "WorldMapScene.h"

namespace roadtest {

// Plays through the stage road as a user would, in one running client with its requests answered
// by play, and then checks that a road leaves nothing behind when it is hidden or destroyed. The
// long test is a single story: screenshot, drag, world map, fight panel, award box, battle and
// claims, each starting on the scene the one before it left. Steps that send a command note how
// many were sent before, tap, and pump until one more is answered. The second test switches away
// with pop-ups open, then builds a road on the stack, opens its pop-ups and lets it go out of
// scope.
class RoadWalkTest : public RoadScreenTest {};

TEST_F(RoadWalkTest, TheRoadOfPlay) {
    // Pixels are switched on around the screenshots and off for the long stretches between them.
    // After each switch a couple of ticks run, so that a painted frame exists before shoot().
    screen.setPixels(true);
    ASSERT_NE(enterHome(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    // The road of the player's current map, shown straight from the home with the
    // home to go back to.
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
        // An index of 0 or more means that the button was really added to the road, not merely
        // created.
        EXPECT_GE(r->getComponentIndexOf(r->m_pPrevMapBtn), 0);
        EXPECT_GE(r->getComponentIndexOf(r->m_pNextMapBtn), 0);
        // The next-map button stands below the star-box column, whose last row it would hide.
        EXPECT_GE(r->m_pNextMapBtn->getY(), r->m_pStarAwardPanel->getY() + r->m_pStarAwardPanel->getHeight());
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
        // The exact distance of a drag is checked in the view test; here it is enough that the map
        // moved and then came to rest within its bounds.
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
        // It must be the very same scene object, not a second road for map 17, because the test
        // goes on using r.
        ASSERT_EQ(road(), r) << "the back key returns to the road";
        EXPECT_EQ(r->m_nMapId, 17);
    }
    FightDetailNewPanel* fight = r->m_pFightDetailPanel;
    // Grades count from 1 and the buttons from 0. The result is the grade selected after the tap,
    // or 0 if there is none, so a refused tap returns the grade that was selected before.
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
        // The locked grade is tried while grade 1 is selected, so the answer 1 means the tap
        // changed nothing. Grade 2 and then 1 show that selection works in both directions.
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
        // Requests still out would put their waiting window over the tap.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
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
        // Puts map 17 back on show with the home to return to, which the back key of the next
        // block relies on.
        r = showRoad(17, SCENE_HOME);
    }
    {
        SCOPED_TRACE("back home");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_NE(home(), nullptr);
    }
    {
        SCOPED_TRACE("stage 4 fought in the battle and won");
        r = showRoad(17, SCENE_HOME);
        tapPoint(point(4));
        FightDetailNewPanel* panel = r->m_pFightDetailPanel;
        ASSERT_TRUE(r->hasPopComponent(panel));
        ASSERT_NE(panel->m_pSelectedLvl, nullptr);
        EXPECT_EQ(panel->m_pSelectedLvl->getFightLvl(), 1) << "grade 1 selected";
        EXPECT_TRUE(r->m_bFirstFight);
        // play's own answer to the fight: the team of three beats the stage's monsters.
        const size_t sent = requestsOf(CMD_PK_PVE_LVL_BOSS_STAR).size();
        tapSprite(panel, FightDetailNewPanel::kFightButton, panel->getX(), panel->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_PK_PVE_LVL_BOSS_STAR, sent + 1));
        const auto asked =
            recordOf<ORVL::TPkNewPveLvlBossHighGradeParamIn>(requestsOf(CMD_PK_PVE_LVL_BOSS_STAR).back());
        EXPECT_EQ(asked.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(asked.mapId, 17);
        EXPECT_EQ(asked.stageId, 4);
        EXPECT_EQ(asked.grade, 1);
        screen.tick();
        auto* battle = dynamic_cast<CXFightScene*>(screen.current());
        ASSERT_NE(battle, nullptr) << "the battle is on show";
        // The report plays to its end, the fight dialog tapped away.
        ASSERT_TRUE(screen.tickUntil(
            [&] {
                // The dialog is checked at each poll, since it may come up more than once, and is
                // tapped away so that the battle can go on. The limit of 6000 ends the wait if the
                // battle never does.
                if (battle->isFightDialogShowed())
                    screen.tap(400, 200);
                return battle->isFightOver();
            },
            6000));
        screen.tick(2);
        FighttingResultPanel* result = battle->getResultPanel();
        ASSERT_NE(result, nullptr);
        // The type of the inner panel tells which result is shown; any page other than the PvE
        // award page gives null and stops the test.
        auto* page = dynamic_cast<CFightPveAwardPanel*>(result->getInnerPanel());
        ASSERT_NE(page, nullptr);
        CABase* ok = page->getScene()->GetSprite(1);
        ASSERT_NE(ok, nullptr);
        screen.tap(ok->getX() + 5, ok->getY() + 5);
        screen.tick(3);
        ASSERT_EQ(road(), r) << "the result's OK returns to the road";
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        // The road must have dropped both fight observations by now, whichever result came, or a
        // later battle's post would reach it again.
        EXPECT_FALSE(centre->observerExisted(r, PointsScene::kFightWin));
        EXPECT_FALSE(centre->observerExisted(r, PointsScene::kFightLoss));
        // Star i is lit (frame 0) while the stage's stars reach i + 1: every star the stage offers here.
        const auto played = standin::playFightReply(17, 4);
        ASSERT_EQ(point(4)->placedStars(), played.result.stage.stars);
        for (int i = 0; i < point(4)->placedStars(); ++i)
            EXPECT_EQ(point(4)->m_pStars[i]->GetSubIndex(), 0) << "star " << i << " of the reply lit";
        EXPECT_STREQ(r->m_pStarAwardPanel->m_pStarText->getString(), "7/19") << "the map's stars with the fight's";
        // The view travels to the next stage over many frames, so its current stage is read once
        // it is idle.
        ASSERT_TRUE(screen.tickUntil([&] { return v->m_nState == PveMap::STATE_IDLE; }, 600));
        EXPECT_EQ(v->m_nCurLvlId, 5) << "the view moved to stage 5";
        EXPECT_TRUE(point(6)->m_pShadow->isVisible()) << "stage 6 the silhouette";
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("play-road-after-fight", "road");
        ASSERT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    // A box claimed through its star row and the award panel's button, answered by play.
    auto claimBox = [&](int32_t mapId, int index) {
        r = showRoad(mapId, SCENE_HOME);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        // The row is looked up anew at each use, so no pointer is held across the claim, whose
        // answer may refresh the list.
        auto boxRow = [&]() -> StarAwardItem* {
            for (StarAwardItem* row : r->m_pStarAwardPanel->m_vItems)
                if (row->m_nBoxIndex == index)
                    return row;
            return nullptr;
        };
        ASSERT_NE(boxRow(), nullptr);
        // Checked first, so that the taken state seen at the end must come from this claim.
        ASSERT_EQ(boxRow()->getIntValue(0), STAR_BOX_CLAIMABLE) << "the stars reach the box, not yet taken";
        tapComponent(boxRow(), r->m_pStarAwardPanel->getX(), r->m_pStarAwardPanel->getY());
        screen.tick();
        ASSERT_TRUE(r->hasPopComponent(r->m_pCommAwardPanel));
        const size_t sent = requestsOf(CMD_PVE_STAR_AWARD).size();
        CCommAwardPanel* panel = r->m_pCommAwardPanel;
        tapSprite(panel, 1, panel->getX(), panel->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_PVE_STAR_AWARD, sent + 1));
        screen.tick(2);
        const auto asked = recordOf<ORVL::TGetPveLvoBoxParamIn>(requestsOf(CMD_PVE_STAR_AWARD).back());
        EXPECT_EQ(asked.mapId, mapId);
        EXPECT_EQ(asked.boxNo, index);
        EXPECT_NE(road(), nullptr) << "still on the road, not logged out";
        EXPECT_TRUE(toastText().empty()) << toastText();
        ASSERT_NE(boxRow(), nullptr);
        EXPECT_EQ(boxRow()->getIntValue(0), STAR_BOX_TAKEN) << "the row is taken";
        EXPECT_TRUE(r->hasPopComponent(panel)) << "the award list shows what came";
        // The same panel now only displays the awards: its command is back to -1 and its list is
        // filled.
        EXPECT_EQ(panel->m_nCmd, -1);
        EXPECT_FALSE(panel->m_pList->getList().empty());
        // The pop-up is still open after a claim and would otherwise stay over the road.
        panel->hide();
    };
    {
        SCOPED_TRACE("box 1 of map 17, which the fight's stars reach, claimed");
        // Must follow the battle above: its stars bring the map to the 7 that make this box
        // claimable.
        ASSERT_NO_FATAL_FAILURE(claimBox(17, 1));
    }
    {
        SCOPED_TRACE("box 2 of map 16 claimed through its star row");
        ASSERT_NO_FATAL_FAILURE(claimBox(16, 2));
    }
    // The call returns text rather than a count, so a failure prints what was left unanswered.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

TEST_F(RoadWalkTest, MadeAndDestroyedWithEveryPopup) {
    ASSERT_NE(enterHome(), nullptr);
    CProject* project = screen.mainProject();
    ASSERT_NE(project, nullptr);
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    // Counts the registrations under the one name, whoever holds them. Names are compared by
    // content, not by pointer.
    auto observers = [&] {
        size_t n = 0;
        for (NotificationObserver* o : centre->m_vObservers)
            n += std::string(o->m_pName) == PointsScene::kSetPetTeam ? 1 : 0;
        return n;
    };
    // The count before any road is shown is the baseline, so registrations held elsewhere do not
    // disturb the checks.
    const size_t before = observers();
    {
        SCOPED_TRACE("the master pop-up, the fight order panel at 0 and the chapter story cleared by a switch");
        PointsScene* r = showRoad(17, SCENE_HOME);
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        // Opening a stage is what makes the road observe the fight order, so the post below needs
        // this tap first.
        tapPoint(point(2));
        centre->postNotification(PointsScene::kSetPetTeam);
        ASSERT_TRUE(r->hasPopComponent(r->m_pSetPetTeamPanel));
        ASSERT_EQ(r->m_pSetPetTeamPanel->getIntValue(0), 0);
        r->m_pFightDetailPanel->hide();
        // This pop-up lives on the stack while the road lists it, so it has to be out of the
        // road's pop-ups before the block ends. The switch to the home does that.
        CPveSelHelp help(r);
        help.setIntValue(0, 2);
        help.show();
        r->m_pMapStory->show();
        ASSERT_TRUE(r->hasPopComponent(&help));
        ASSERT_TRUE(r->hasPopComponent(r->m_pMapStory));
        markStoryKeys();
        const int32_t master = data()->m_stProfile.masterId;
        // The pop-up offers master 2. If the player already had that one, an unchanged master id
        // would prove nothing.
        ASSERT_NE(master, 2);
        const size_t asked = requestsOf(CMD_SET_MASTER_ID).size();
        screen.showScene(SCENE_HOME, nullptr, false);
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        ASSERT_TRUE(SceneManager::getInstance()->isLive(SCENE_POINTS)) << "the road is kept, only hidden";
        // Being cleared by a switch must not count as a choice or a close by the user: no master
        // is sent or stored, no fight panel returns and no story starts.
        EXPECT_EQ(r->getPopComponentsCount(), 0);
        EXPECT_EQ(requestsOf(CMD_SET_MASTER_ID).size(), asked) << "no 116";
        EXPECT_EQ(data()->m_stProfile.masterId, master);
        EXPECT_FALSE(r->hasPopComponent(r->m_pFightDetailPanel)) << "no fight panel";
        EXPECT_FALSE(centre->observerExisted(r, PointsScene::kSetPetTeam));
        // The keys were marked before the switch, so finding -7 still in them means that no story
        // trigger has written there.
        EXPECT_EQ(r->m_pStoryPlay->m_nTrigKey1, -7) << "no story";
        EXPECT_EQ(r->m_pStoryPlay->m_nTrigKey2, -7);
        EXPECT_EQ(r->m_pStoryPlay->m_nStep, StoryPlay::STORY_STEP_IDLE);
    }
    {
        // Within this block the name hides the road() helper. The scene is a local, so the closing
        // brace destroys it with its pop-ups still open.
        PointsScene road(project);
        TScenePara para;
        para.arg = 17;
        para.returnScene = SCENE_WORLD_MAP;
        // The map has to be set first, since the point panels and the view used below belong to
        // it.
        road.showMap(&para);
        road.showNotify();
        road.showGNOpenMsg(11023, 1);
        road.showAddVitPanel();
        road.showRankEventPanel();
        road.showPersonInfoPanel(nullptr, nullptr);
        road.showNextSectionOpenTip();
        road.m_pStoryPanel = new PveStoryPanle(&road, 0);
        // This panel is made here with new and not deleted here; it is handed to the road's
        // recycle list before it is shown.
        road.addToRecycleList(road.m_pStoryPanel);
        road.m_pStoryPanel->show(0);
        road.showStartAwardPanel(1, STAR_BOX_CLAIMABLE);
        road.enterAwardGuide();
        road.showTaskItem(5);
        // Index 3 is stage 4, counting from 0. The click must come before moveToTop, because the
        // road swallows clicks during that move and would then not register its observer.
        road.itemAction(road.m_vPointPanels.at(3), nullptr);
        road.m_pPveMap->showStoryPic(4, 157, 115);
        // No tick follows within the block, so the road is destroyed with this move under way.
        road.m_pPveMap->moveToTop();
        EXPECT_EQ(observers(), before + 1) << "the tapped stage made the road observe the fight order";
        road.hideNotify();
    }
    // One registration more inside the block and the old count after it: the road took away just
    // what it had added.
    EXPECT_EQ(observers(), before) << "the road's observation went with it";
    // A post after the road is gone reaches nothing (ASan would report it).
    centre->postNotification(PointsScene::kSetPetTeam);
    screen.tick(2);
}

} // namespace roadtest
