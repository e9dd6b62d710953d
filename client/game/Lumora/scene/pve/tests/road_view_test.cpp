// The road view on a test map: the view 400 high over a map scene 1200 high
// whose five stage bases, 100 high, have their tops at y 1000, 800, 600, 400
// and 200. Offsets, drags, taps, flings, the automatic moves, the story picture
// and a road with more stages than its map scene has bases.
#include "road_screen.h"

#include "CSprite.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "app_render.h"

namespace roadtest {

namespace {

// Drives the stage road's view on two made-up maps and checks it against positions worked out by
// hand. A fixture writes a map's config and player record into the client data, shows the road,
// and then reads the view's fields directly. The first test covers what the finger does: offsets,
// bounds, drags, taps and flings. The second covers the automatic moves, the notifications posted
// at their ends, story pictures, and views that lack points or bases. Both start from progress 2
// at offset -650, and later blocks build on the state the earlier ones leave, so their order
// matters.
const int kTestMap = 90;  // road scene 37: five bases
const int kShortMap = 91; // road scene 38: four bases for five stages

// Counts the posts of the two names the view ends its moves with.
class MoveProbe : public XAPPobject {
public:
    void onTop(void*) { ++top; }
    void onBottom(void*) { ++bottom; }
    int top = 0, bottom = 0;
};

} // namespace

class RoadViewTest : public RoadScreenTest {
protected:
    // A map of five ordinary stages on the given road scene, the player at progress.
    void addTestMap(int mapId, int roadSceneId, int progress) {
        // Config and player record are both keyed by the map id, and both are written before
        // showRoad builds a road from them. Stage ids run from 1 to 5, the same numbers that
        // point() takes. An existing entry under the same id is replaced.
        ORVL::TPveMapCF map;
        map.id = mapId;
        map.roadSceneId = roadSceneId;
        map.name = "试炼之路";
        map.sectionId = 9;
        for (int i = 1; i <= 5; ++i) {
            ORVL::TPveLvlCF lvl;
            lvl.id = i;
            lvl.name = "山贼";
            lvl.monsterIds = {1};
            map.levels.push_back(lvl);
        }
        data()->m_stConfData.pveMaps[mapId] = map;
        ORVL::TPveMapDb record;
        record.passedCount = progress;
        data()->m_stProfile.pveStat.maps[mapId] = record;
    }
    PveMap* view() { return road()->m_pPveMap; }
    // A frame that follows the last one by ms on the test clock.
    void tickAfter(int64_t ms) {
        // The tick itself accounts for one frame, so the clock is moved ahead by the rest. When ms
        // is no longer than a frame nothing is added, and the gap is then one whole frame.
        const int64_t frame = appGetTimePerFrame();
        if (ms > frame)
            screen.advance(static_cast<uint64_t>(ms - frame));
        screen.tick();
    }
};

TEST_F(RoadViewTest, OffsetsDragsTapsAndFlings) {
    ASSERT_NE(enterHome(), nullptr);
    addTestMap(kTestMap, 6, 2);
    ASSERT_NE(showRoad(kTestMap), nullptr);
    PveMap* v = view();
    ASSERT_EQ(v->m_nViewHeight, 400);
    ASSERT_EQ(v->m_nMapHeight, 1200);
    {
        SCOPED_TRACE("progress 2");
        // The offset is what is added to a map y to get a view y. Stage 2's base has its top at
        // 800 and its middle at 850; putting that at the view's middle, 200, gives 200 - 850 =
        // -650.
        EXPECT_EQ(v->m_nOffset, -650);
        // The upper bound centres stage 3, the silhouette one past the progress: 200 - 650 = -450.
        // The player therefore cannot drag on to stages 4 and 5.
        EXPECT_EQ(v->m_nMaxOffset, -450);
        // The lower bound shows the foot of the map: view height 400 less map height 1200.
        EXPECT_EQ(v->m_nMinOffset, -800);
        EXPECT_TRUE(point(1)->isVisible());
        EXPECT_TRUE(point(2)->isVisible());
        PointPanel* silhouette = point(3);
        EXPECT_TRUE(silhouette->isVisible());
        EXPECT_TRUE(silhouette->m_pShadow->isVisible());
        EXPECT_EQ(silhouette->m_pShadow->m_nTintColor, 0xFF222222u);
        EXPECT_FALSE(silhouette->m_pFigure->isVisible());
        EXPECT_FALSE(silhouette->m_pNamePlate->isVisible());
        EXPECT_FALSE(silhouette->m_pNameText->isVisible());
        EXPECT_FALSE(point(4)->isVisible());
        EXPECT_FALSE(point(5)->isVisible());
        CABase* base2 = v->baseOf(point(2));
        ASSERT_NE(base2, nullptr);
        EXPECT_EQ(v->m_pMarker->getX(), base2->getX() - 30);
        // The marker keeps its map y in int value 1, here the base's top 800 plus 145. Its view y
        // follows from the offset: 945 - 650 = 295.
        EXPECT_EQ(v->m_pMarker->getIntValue(1), 945);
        EXPECT_EQ(v->m_pMarker->getY(), 295);
        EXPECT_TRUE(v->m_pMarker->isVisible());
    }
    const int x = v->getX() + v->getWidth() - 20;
    const int y = v->getY() + v->getHeight() / 2;
    {
        SCOPED_TRACE("dragging stops at the bounds");
        // Each event gets a frame of its own, so the view handles press, move and release one
        // after the other.
        auto swipe = [&](int from, int to) {
            screen.touchDown(x, from);
            screen.tick();
            screen.touchMove(x, to);
            screen.tick();
            screen.touchUp(x, to);
            screen.tick();
        };
        for (int i = 0; i < 20; ++i)
            swipe(y - 150, y + 150);
        // Gives a fling left over from the last swipe time to end before the offset is compared
        // with the bound.
        screen.tick(60);
        EXPECT_EQ(v->m_nOffset, -450) << "a finger moving down";
        for (int i = 0; i < 20; ++i)
            swipe(y + 150, y - 150);
        screen.tick(60);
        EXPECT_EQ(v->m_nOffset, -800) << "a finger moving up";
        road()->m_pFightDetailPanel->hide();
    }
    {
        SCOPED_TRACE("one move event at 20 ms a frame");
        const int fps = root()->getFPS();
        root()->setFPS(50);
        screen.tick();
        // The view rests at its lower bound, so a finger moving down has room to move the map and
        // the bound does not cut the step short.
        screen.touchDown(x, y);
        screen.tick();
        screen.touchMove(x, y + 100);
        tickAfter(20);
        // The finger jumped 100 px but the frame moves the map by 16. The two frames that follow
        // carry no move event and must leave the offset alone, so the rest of the distance is not
        // caught up later.
        EXPECT_EQ(v->m_nOffset, -800 + 16);
        tickAfter(20);
        tickAfter(20);
        EXPECT_EQ(v->m_nOffset, -800 + 16) << "nothing more until the next move event";
        screen.touchUp(x, y + 100);
        screen.tick(2);
        root()->setFPS(fps);
    }
    {
        SCOPED_TRACE("taps");
        showRoad(kTestMap);
        v = view();
        PointPanel* p1 = point(1);
        const int px = v->getX() + p1->getX() + 10;
        const int py = v->getY() + p1->getY() + 10;
        const struct {
            int dy;
            int64_t held;
            bool tap;
        } rows[] = {{19, 349, true}, {20, 349, false}, {19, 350, false}};
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << row.dy << " px after " << row.held << " ms");
            road()->m_pFightDetailPanel->hide();
            screen.touchDown(px, py);
            screen.tick();
            screen.touchUp(px, py + row.dy);
            // The hold is measured from the frame that handled the press to the one that handles
            // the release, so the clock must jump before this single tick.
            tickAfter(row.held);
            EXPECT_EQ(road()->hasPopComponent(road()->m_pFightDetailPanel), row.tap);
            road()->m_pFightDetailPanel->hide();
            screen.tick();
        }
    }
    {
        SCOPED_TRACE("flings");
        // A fling starts above a speed of 40. Speed 41 gives a first step of 41 / 2 = 20 in whole
        // numbers and a distance of 41 * 3 = 123.
        v->startFling(40);
        EXPECT_EQ(v->m_nState, PveMap::STATE_IDLE);
        v->startFling(41);
        EXPECT_EQ(v->m_nState, PveMap::STATE_FLING);
        EXPECT_EQ(v->m_nFlingStep, 20);
        EXPECT_EQ(v->m_nFlingRemain, 123);
        v->m_nState = PveMap::STATE_IDLE;
        // The bounds are pushed far out so that they cannot cut the fling short and the steps show
        // its own slowing down. The view keeps these bounds, so a check of real bounds cannot
        // follow here.
        v->m_nMinOffset = -100000;
        v->m_nMaxOffset = 100000;
        v->m_nOffset = 0;
        v->startFling(125);
        std::vector<int> steps;
        int last = v->m_nOffset;
        // The count of 30 ends the loop even if the fling never returns to idle.
        for (int i = 0; i < 30 && v->m_nState == PveMap::STATE_FLING; ++i) {
            screen.tick();
            steps.push_back(v->m_nOffset - last);
            last = v->m_nOffset;
        }
        // Speed 125 gives a distance of 375. The first step is 50 rather than 62, then steps
        // shrink by 5 down to 20: 225 px in six steps, 140 in seven steps of 20, and a last step
        // of the 10 that remain.
        EXPECT_EQ(steps, (std::vector<int>{50, 45, 40, 35, 30, 25, 20, 20, 20, 20, 20, 20, 20, 10}));
        EXPECT_EQ(v->m_nOffset, 375);
    }
}

TEST_F(RoadViewTest, AutomaticMovesStoryPicturesAndMissingBases) {
    ASSERT_NE(enterHome(), nullptr);
    addTestMap(kTestMap, 6, 2);
    ASSERT_NE(showRoad(kTestMap), nullptr);
    PveMap* v = view();
    {
        SCOPED_TRACE("to the progress stage");
        // The progress is raised on the scene alone; the player record written by addTestMap still
        // says 2.
        road()->m_nProgress = 3;
        v->startMoveto(0);
        EXPECT_EQ(v->m_nOffset, -640) << "the first step at once";
        std::vector<int> offsets;
        for (int i = 0; i < 40 && v->m_nState == PveMap::STATE_TO_PROGRESS; ++i) {
            screen.tick();
            offsets.push_back(v->m_nOffset);
        }
        // From -650 to -450 is 200 px at 10 a step. The call made the first step, which leaves 19
        // for the ticks.
        ASSERT_EQ(offsets.size(), 19u);
        EXPECT_EQ(offsets.front(), -630);
        EXPECT_EQ(offsets.back(), -450);
        PointPanel* p3 = point(3);
        // On arrival the silhouette gives way to the real figure, whose tint then runs to white,
        // while stage 4 becomes the new silhouette.
        EXPECT_FALSE(p3->m_pShadow->isVisible());
        EXPECT_TRUE(p3->m_pFigure->isVisible());
        EXPECT_NE(p3->m_nTintColor, 0xFFFFFFFFu) << "tinted from black";
        EXPECT_EQ(v->m_pMarker->getIntValue(1), 600 + 145);
        EXPECT_TRUE(point(4)->m_pShadow->isVisible());
        // Actions move by a fixed step a tick: one second of frames.
        screen.tick(static_cast<int>(1000 / appGetTimePerFrame()) + 2);
        EXPECT_EQ(p3->m_nTintColor, 0xFFFFFFFFu) << "white after 1 s";
        v->startMoveto(0);
        EXPECT_EQ(v->m_nState, PveMap::STATE_IDLE) << "the same progress does nothing";
        EXPECT_EQ(v->m_nOffset, -450);
    }
    MoveProbe probe;
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    // The names run opposite to the methods: moveToTop ends with a post of MOVEMAP2BOTTOM, and
    // moveToBottom with one of MOVEMAP2TOP.
    centre->addObserver(&probe, notification_selector(MoveProbe::onTop), "MOVEMAP2TOP", nullptr);
    centre->addObserver(&probe, notification_selector(MoveProbe::onBottom), "MOVEMAP2BOTTOM", nullptr);
    {
        SCOPED_TRACE("to the top");
        road()->m_nProgress = 2;
        showRoad(kTestMap);
        v = view();
        ASSERT_EQ(v->m_nOffset, -650);
        v->moveToTop();
        EXPECT_EQ(v->m_nOffset, -640);
        const int key = road()->keyPressed(SceneBase::kKeyBack) ? 1 : 0;
        EXPECT_EQ(key, 1) << "keys are swallowed";
        EXPECT_TRUE(road()->itemAction(point(1), nullptr)) << "clicks are swallowed";
        EXPECT_FALSE(road()->hasPopComponent(road()->m_pFightDetailPanel));
        screen.touchDown(v->getX() + 10, v->getY() + 100);
        screen.tick();
        screen.touchMove(v->getX() + 10, v->getY() + 300);
        screen.tick();
        screen.touchUp(v->getX() + 10, v->getY() + 300);
        screen.tick();
        // The three ticks of the touch above already moved the map, so they count. From -640 to 0
        // is 64 steps of 10, and a touch that disturbed the move would change that number.
        int ticks = 3;
        while (v->m_nState == PveMap::STATE_TO_END && ticks < 100) {
            screen.tick();
            ++ticks;
        }
        EXPECT_EQ(v->m_nOffset, 0) << "past the maximum";
        EXPECT_EQ(ticks, 64) << "10 a frame, touches doing nothing";
        EXPECT_EQ(probe.bottom, 1);
        EXPECT_EQ(probe.top, 0);
        // The road observes the top name (its own observer comes with the fight loop).
        centre->addObserver(road(), notification_selector(PointsScene::showSetTeamPanel), "MOVEMAP2TOP", nullptr);
        v->moveToBottom();
        while (v->m_nState == PveMap::STATE_TO_END)
            screen.tick();
        EXPECT_EQ(v->m_nOffset, -800);
        EXPECT_EQ(probe.top, 1) << "the road observes the top name";
        EXPECT_EQ(probe.bottom, 1);
        centre->removeObserver(road(), "MOVEMAP2TOP");
    }
    // The probe is a local of this test, so the shared centre must let go of it before it is
    // destroyed.
    centre->removeAllObservers(&probe);
    {
        SCOPED_TRACE("story pictures");
        v->showStoryPic(4, 157, 115);
        ASSERT_NE(v->m_pStoryPic, nullptr);
        // The picture stands 30 left of the given x, 157 - 30 = 127. Its map y is kept in int
        // value 0, and the offset is added for the y in the view.
        EXPECT_EQ(v->m_pStoryPic->getX(), 127);
        EXPECT_EQ(v->m_pStoryPic->getIntValue(0), 115);
        EXPECT_EQ(v->m_pStoryPic->getY(), 115 + v->m_nOffset);
        EXPECT_FLOAT_EQ(v->m_pStoryPic->getScaleX(), 0.8f);
        CABase* source = panelProjectSprite(road()->getProject(), 1842);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(v->m_pStoryPic->GetActionCount(), source->GetActionCount()) << "a copy of sprite 1842";
        // A second call with the type already on show is ignored. Had it been taken, x would be
        // 270.
        v->showStoryPic(4, 300, 300);
        EXPECT_EQ(v->m_pStoryPic->getX(), 127) << "the same type does not move";
        v->hideStoryPic();
        EXPECT_EQ(v->m_pStoryPic, nullptr);
        EXPECT_EQ(v->m_nStoryPicType, -1);
    }
    {
        SCOPED_TRACE("next and empty");
        // The last stage has no successor, so it is returned itself.
        EXPECT_EQ(v->getNextEnemy(5), point(5));
        // A view given no map scene has no points. Lookups must give null or 0, and the moves must
        // return without leaving idle.
        PveMap empty(road(), road()->getProject(), nullptr);
        EXPECT_EQ(empty.getEnemy(1), nullptr);
        EXPECT_EQ(empty.getNextEnemy(1), nullptr);
        EXPECT_EQ(empty.getYPosByUnit(nullptr), 0);
        empty.startMoveto(3);
        empty.nextLevels();
        empty.showNextLvlShadow();
        EXPECT_EQ(empty.m_nState, PveMap::STATE_IDLE);
    }
    {
        SCOPED_TRACE("four bases for five stages");
        addTestMap(kShortMap, 7, 5);
        // Both streams are captured, so the check does not depend on which of them the message
        // goes to.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        showRoad(kShortMap);
        const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        EXPECT_FALSE(point(5)->isVisible());
        EXPECT_EQ(view()->getYPosByUnit(point(5)), 0);
        EXPECT_TRUE(point(4)->isVisible());
        size_t lines = 0;
        for (size_t at = log.find("has no base"); at != std::string::npos; at = log.find("has no base", at + 1))
            ++lines;
        // The missing base is reported once, however many lookups the road makes while it is
        // shown. Bases are numbered from 0 in the message, so stage 5 is base 4.
        EXPECT_EQ(lines, 1u) << log;
        EXPECT_NE(log.find("map scene 38 has no base 4"), std::string::npos) << log;
    }
}

} // namespace roadtest
