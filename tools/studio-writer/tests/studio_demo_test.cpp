// End to end on the generated demo project: the writer writes Lumora.dtx from
// the demo manifest, the engine loads it, and a StudioWindow shows its screen
// (scene 0: a background, a two-look button and a two-look lamp). Touches go
// through the window as the platform delivers them; drawing goes to the
// recorder, so the real render is the EGL test's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "CAction.h"
#include "CProject.h"
#include "CResFile.h"
#include "CScene.h"
#include "CSprite.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "app_render.h"
#include "demo_project_fixture.h"
#include "draw_recorder.h"

using namespace tessel;

namespace {

// Receives the clicks of the window it listens to.
struct ClickListener : Component {
    Component* source = nullptr;
    Component* item = nullptr;
    int clicks = 0;
    bool itemAction(Component* s, Component* i) override {
        source = s;
        item = i;
        ++clicks;
        return true;
    }
};

class DemoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
        setViewWidth(800);
        setViewHeight(480);
        project = new CProject(folder.path(), 0);
    }
    void TearDown() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
    }
    // A window on scene 0 that owns nothing but its use of the project.
    std::unique_ptr<StudioWindow> showScreen() {
        auto w = std::make_unique<StudioWindow>();
        w->setProject(project);
        w->loadMapScene(0);
        w->setActionListener(&listener);
        return w;
    }
    CResFile* image(int id) { return dynamic_cast<CResFile*>(project->GetObject(id, TYPE_RES)); }
    CSprite* button(StudioWindow& w) { return dynamic_cast<CSprite*>(w.getScene()->GetSprite(0)); }

    DemoProjectFolder folder;
    CProject* project = nullptr; // deleted with the last window's use
    ClickListener listener;
};

} // namespace

TEST_F(DemoWindowTest, TheWindowShowsTheScreenWithItsButtonAndLamp) {
    auto w = showScreen();
    ASSERT_NE(w->getScene(), nullptr);
    EXPECT_EQ(w->getWidth(), 800);
    EXPECT_EQ(w->getHeight(), 480);
    CSprite* b = button(*w);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getX(), kButtonX);
    EXPECT_EQ(b->getY(), kButtonY);
    EXPECT_EQ(b->getWidth(), kButtonW);
    CABase* lamp = w->getScene()->GetSprite(1);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->getX(), kLampX);

    EXPECT_EQ(lamp->getY(), kLampY);
    EXPECT_EQ(lamp->GetActionCount(), 2); // off and on
    w->hideNotify();
}

TEST_F(DemoWindowTest, ImagesDecodeOnShowFreeOnHideAndReloadOnceOnShow) {
    auto w = showScreen();
    // Both looks of the button and of the lamp come with the scene; the waiting dialog's do not.
    for (int id : {kScreenImage, kButtonUpImage, kButtonDownImage, kLampOffImage, kLampOnImage}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(image(id)->m_nUsedTime, 1);
        EXPECT_NE(image(id)->m_pTexture, nullptr);
    }
    EXPECT_EQ(image(kWaitPanelImage)->m_nUsedTime, 0);
    EXPECT_EQ(image(kWaitPanelImage)->m_pTexture, nullptr);

    w->hideNotify();
    for (int id : {kScreenImage, kButtonUpImage, kButtonDownImage, kLampOffImage, kLampOnImage}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(image(id)->m_nUsedTime, 0);
        EXPECT_EQ(image(id)->m_pTexture, nullptr);
    }
    w->showNotify();
    w->showNotify();
    for (int id : {kScreenImage, kButtonUpImage, kButtonDownImage, kLampOffImage, kLampOnImage}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(image(id)->m_nUsedTime, 1);
        ASSERT_NE(image(id)->m_pTexture, nullptr);
    }
    EXPECT_EQ(image(kButtonUpImage)->getWidth(), kButtonW);
    w->hideNotify();
    EXPECT_EQ(image(kButtonUpImage)->m_pTexture, nullptr);
}

// Offsets to the right of the button's last column, at its middle row: the
// press searches squares growing by 5 px up to the slop of 20 px.
TEST_F(DemoWindowTest, ATapBesideTheButtonPressesItWithinTheSlopOnly) {
    auto w = showScreen();
    CSprite* b = button(*w);
    ASSERT_NE(b, nullptr);
    const int right = kButtonX + kButtonW - 1, middle = kButtonY + kButtonH / 2;

    EXPECT_TRUE(w->touchEventDown(right + 15, middle));
    EXPECT_EQ(w->getSelectSprite(), b);
    EXPECT_TRUE(b->haveTouchFocus());
    EXPECT_EQ(b->GetSubIndex(), 1); // the pressed look
    EXPECT_EQ(listener.clicks, 0);
    EXPECT_TRUE(w->touchEventUp(right + 15, middle));
    EXPECT_EQ(b->GetSubIndex(), 0);
    EXPECT_EQ(listener.clicks, 1);
    EXPECT_EQ(listener.source, b);
    EXPECT_EQ(listener.item, w.get());

    EXPECT_FALSE(w->touchEventDown(right + 25, middle));
    EXPECT_EQ(w->getSelectSprite(), nullptr);
    EXPECT_EQ(b->GetSubIndex(), 0);
    EXPECT_FALSE(w->touchEventUp(right + 25, middle));
    EXPECT_EQ(listener.clicks, 1);
    w->hideNotify();
}

TEST_F(DemoWindowTest, ATouchInterceptingChildShieldsTheScene) {
    auto w = showScreen();
    CSprite* b = button(*w);
    ASSERT_NE(b, nullptr);
    Component panel;
    panel.initBound(kButtonX - 10, kButtonY - 10, kButtonW + 20, kButtonH + 20);
    w->append(&panel);
    ASSERT_TRUE(panel.getTouchIntercept());

    EXPECT_TRUE(w->touchEventDown(kButtonX + 10, kButtonY + 10));
    EXPECT_EQ(w->getSelectSprite(), nullptr);
    EXPECT_FALSE(b->haveTouchFocus());
    w->touchEventUp(kButtonX + 10, kButtonY + 10);
    EXPECT_EQ(listener.clicks, 0);

    // The lamp, outside the child, still takes touches.
    EXPECT_TRUE(w->touchEventDown(kLampX + 10, kLampY + 10));
    EXPECT_TRUE(w->touchEventUp(kLampX + 10, kLampY + 10));
    EXPECT_EQ(listener.clicks, 1);
    EXPECT_EQ(listener.source, w->getScene()->GetSprite(1));
    w->remove(&panel);
    w->hideNotify();
}

TEST_F(DemoWindowTest, TwoWindowsKeepTheSharedProjectUntilTheSecondIsDeleted) {
    auto inList = [this] {
        return std::find(CProject::m_gProjectList.begin(), CProject::m_gProjectList.end(), project) !=
               CProject::m_gProjectList.end();
    };
    auto first = showScreen();
    auto second = showScreen();
    EXPECT_EQ(project->getUsedCount(), 2);
    EXPECT_EQ(image(kButtonUpImage)->m_nUsedTime, 2);

    first->hideNotify();
    first.reset();
    ASSERT_TRUE(inList());
    EXPECT_EQ(project->getUsedCount(), 1);
    // The second window still shows and answers with the shared images.
    EXPECT_EQ(image(kButtonUpImage)->m_nUsedTime, 1);
    EXPECT_NE(image(kButtonUpImage)->m_pTexture, nullptr);
    const int right = kButtonX + kButtonW - 1, middle = kButtonY + kButtonH / 2;
    EXPECT_TRUE(second->touchEventDown(right, middle));
    EXPECT_TRUE(second->touchEventUp(right, middle));
    EXPECT_EQ(listener.item, second.get());

    second->hideNotify();
    second.reset();
    EXPECT_FALSE(inList());
    project = nullptr;
}

// A lost GL context reaches the project images through the application root.
TEST_F(DemoWindowTest, ContextLossAtTheRootFreesTheShownImages) {
    auto* root = new SystemManager();
    appInit(root); // the platform deletes it in TearDown
    auto w = showScreen();
    ASSERT_NE(image(kButtonUpImage)->m_pTexture, nullptr);

    root->onContextDestroy();
    for (int id : {kScreenImage, kButtonUpImage, kButtonDownImage, kLampOffImage, kLampOnImage}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(image(id)->m_nUsedTime, 0);
        EXPECT_EQ(image(id)->m_pTexture, nullptr);
    }
    // The screen takes them again the next time it is shown.
    w->hideNotify();
    w->showNotify();
    EXPECT_EQ(image(kButtonUpImage)->m_nUsedTime, 1);
    EXPECT_NE(image(kButtonUpImage)->m_pTexture, nullptr);
    w->hideNotify();
}

// The stage road's scenes as the road reads them: the view base of scene 31, the
// map scenes taller than it with a base per stage, the test map (five stage
// bases 100 high with tops at 1000 to 200) and its short twin (four), the road
// point's bases, the notice's and the story pop-up's elements; and the objects
// whose actions the road picks by map id.
TEST_F(DemoWindowTest, TheStageRoadScenesHoldTheirBasesAndObjects) {
    auto load = [&](int scene) {
        auto w = std::make_unique<StudioWindow>();
        w->setProject(project);
        w->loadMapScene(scene);
        return w;
    };
    auto road = load(31);
    ASSERT_NE(road->getScene(), nullptr);
    for (int b : {0, 1, 2, 3, 9, 11})
        EXPECT_NE(road->getBaseInLayout(0, b), nullptr) << b;
    CABase* view = road->getBaseInLayout(0, 3);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getHeight(), 400);
    for (int e : {0, 1, 4, 5, 6})
        EXPECT_NE(road->getBaseInLayout(1, e), nullptr) << e;
    EXPECT_EQ(road->getBaseInLayout(1, 5)->GetActionCount(), 2);

    for (int scene = 32; scene <= 36; ++scene) {
        SCOPED_TRACE(scene);
        auto map = load(scene);
        ASSERT_NE(map->getScene(), nullptr);
        EXPECT_GT(map->getScene()->getHeight(), view->getHeight());
        for (int b = 0; b < 10; ++b)
            EXPECT_NE(map->getBaseInLayout(0, b), nullptr) << b;
    }
    for (int scene : {37, 38}) {
        SCOPED_TRACE(scene);
        auto map = load(scene);
        ASSERT_NE(map->getScene(), nullptr);
        EXPECT_EQ(map->getScene()->getHeight(), 1200);
        const int count = scene == 37 ? 5 : 4;
        for (int b = 0; b < 5; ++b) {
            CABase* base = map->getBaseInLayout(0, b);
            if (b >= count) {
                EXPECT_EQ(base, nullptr) << b;
                continue;
            }
            ASSERT_NE(base, nullptr) << b;
            EXPECT_EQ(base->getY(), 1000 - 200 * b);
            EXPECT_EQ(base->getHeight(), 100);
        }
    }
    auto point = load(200);
    for (int b = 0; b < 8; ++b)
        EXPECT_NE(point->getBaseInLayout(0, b), nullptr) << b;
    EXPECT_EQ(point->getBaseInLayout(0, 1)->getY(), 10);
    EXPECT_EQ(point->getBaseInLayout(0, 1)->getHeight(), 120);
    auto notice = load(294);
    for (int e = 0; e < 4; ++e)
        EXPECT_NE(notice->getBaseInLayout(1, e), nullptr) << e;
    for (int scene = 552; scene <= 556; ++scene)
        EXPECT_NE(load(scene)->getBaseInLayout(1, 0), nullptr) << scene;

    auto actions = [&](int id) {
        CABase* o = project->GetObject(id, TYPE_SPRITE);
        return o == nullptr ? -1 : o->GetActionCount();
    };
    EXPECT_EQ(actions(475), 26) << "a background for every map id of play";
    EXPECT_EQ(actions(1104), 26) << "a preview action for every map, and a small one of its own";
    CABase* previews = project->GetObject(1104, TYPE_SPRITE);
    EXPECT_GT(previews->GetAction(0)->getWidth(), 0);
    EXPECT_GT(previews->GetAction(0)->getHeight(), 0);
    EXPECT_EQ(previews->GetAction(1)->getWidth(), 0) << "map 2 has no preview";
    for (int id : {423, 424})
        EXPECT_EQ(actions(id), 3) << id;
    for (int id : {1461, 1126})
        EXPECT_EQ(actions(id), 2) << id;
    for (int id : {211, 684, 746, 1475, 1841, 1823, 1834, 1842, 1922, 1923})
        EXPECT_GE(actions(id), 1) << id;
}

// The world map's scenes as the world map reads them: the frame's four bases,
// each chapter page's eight entry slots, their name rectangles and the
// treasure-hunt base, with the map treasure sprite; and the objects of the
// entries, whose frames the map ids and statuses pick.
TEST_F(DemoWindowTest, TheWorldMapScenesHoldTheirBasesAndObjects) {
    auto load = [&](int scene) {
        auto w = std::make_unique<StudioWindow>();
        w->setProject(project);
        w->loadMapScene(scene);
        return w;
    };
    auto frame = load(23);
    ASSERT_NE(frame->getScene(), nullptr);
    for (int b = 0; b < 4; ++b)
        EXPECT_NE(frame->getBaseInLayout(0, b), nullptr) << b;
    for (int scene = 24; scene <= 28; ++scene) {
        SCOPED_TRACE(scene);
        auto page = load(scene);
        ASSERT_NE(page->getScene(), nullptr);
        for (int b = 0; b <= 16; ++b)
            EXPECT_NE(page->getBaseInLayout(0, b), nullptr) << b;
        for (int slot = 0; slot < 8; ++slot) {
            // A name rectangle under its slot, inside the page.
            CABase* entry = page->getBaseInLayout(0, slot);
            CABase* name = page->getBaseInLayout(0, 8 + slot);
            EXPECT_GT(name->getY(), entry->getY()) << slot;
            EXPECT_LE(name->getY() + name->getHeight(), 480) << slot;
        }
        CABase* treasure = page->getScene()->GetSprite(0);
        ASSERT_NE(treasure, nullptr);
        EXPECT_EQ(treasure->m_nId, 476);
    }

    auto actions = [&](int id) {
        CABase* o = project->GetObject(id, TYPE_SPRITE);
        return o == nullptr ? -1 : o->GetActionCount();
    };
    for (int id : {431, 1544})
        EXPECT_EQ(actions(id), 5) << "a frame per chapter: " << id;
    EXPECT_EQ(actions(434), 2) << "locked and cleared";
    for (int id = 435; id <= 474; ++id)
        EXPECT_EQ(actions(id), 2) << "plain and new: " << id;
    EXPECT_EQ(actions(432), 41) << "a name for every map id up to 40";
    for (int id : {409, 400})
        EXPECT_EQ(actions(id), 3) << "the bar's three slices: " << id;
    for (int id : {821, 369, 433, 1445, 1561, 476, 1554, 500, 1014})
        EXPECT_GE(actions(id), 1) << id;
    // The completion animation: three frames of five ticks, played once.
    auto* complete = dynamic_cast<CAction*>(project->GetObject(1014, TYPE_SPRITE)->GetAction(0));
    ASSERT_NE(complete, nullptr);
    EXPECT_FLOAT_EQ(complete->GetActionTotalTime(), 15 * (1000 / 30)) << "15 ticks of whole milliseconds";
}

// The road panels' scenes: the fight entry panel's bases and sprites, the star
// award panel and its row with the nine box looks, the task row and the two task
// panels with their close sprites, and the next chapter tip; and the objects the
// panels copy.
TEST_F(DemoWindowTest, TheRoadPanelsScenesHoldTheirBasesAndSprites) {
    auto load = [&](int scene) {
        auto w = std::make_unique<StudioWindow>();
        w->setProject(project);
        w->loadMapScene(scene);
        return w;
    };
    struct Scene {
        int id;
        std::vector<int> bases, sprites;
    } scenes[] = {
        {72,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28},
         {2, 3, 6, 7, 8, 9}},
        {434, {0, 1, 2, 3}, {}},
        {433, {0}, {0, 1}},
        {310, {1, 3, 4}, {}},
        {311, {0, 1, 2, 3, 4, 5}, {0, 2}},
        {312, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 2}},
        {459, {0, 1, 2, 3}, {2, 3, 5}},
    };
    // Holds the project while the windows of the table come and go.
    auto panel = load(72);
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.id);
        auto w = load(s.id);
        ASSERT_NE(w->getScene(), nullptr);
        for (int b : s.bases)
            EXPECT_NE(w->getBaseInLayout(0, b), nullptr) << b;
        for (int tag : s.sprites)
            EXPECT_NE(w->getScene()->GetSprite(tag), nullptr) << tag;
    }
    EXPECT_EQ(panel->getScene()->GetSprite(6)->GetActionCount(), 3) << "a look per grade";
    // The grade widgets' bounds hold the picture at (37, 38).
    for (int b : {26, 27, 28})
        EXPECT_GE(panel->getBaseInLayout(0, b)->getWidth(), 37 + 80) << b;
    EXPECT_EQ(load(433)->getScene()->GetSprite(0)->GetActionCount(), 9) << "three states of three boxes";

    auto actions = [&](int id) {
        CABase* o = project->GetObject(id, TYPE_SPRITE);
        return o == nullptr ? -1 : o->GetActionCount();
    };
    for (int id : {1464, 1463, 1465})
        EXPECT_EQ(actions(id), 5) << "passed, selected, open, selected, locked: " << id;
    EXPECT_EQ(actions(1125), 2);
    for (int id : {1514, 1825, 1120, 1478})
        EXPECT_GE(actions(id), 1) << id;
    // Heads 1 to 4 of the campaign's monsters, their three types, the task pictures.
    EXPECT_GE(actions(489), 5);
    EXPECT_GE(actions(496), 3);
    EXPECT_GE(actions(561), 10);
    EXPECT_GE(actions(566), 10) << "the figures of pictures from 1000";
}

// The road's tutorial animation of map 4: four frames of six ticks, played once.
TEST_F(DemoWindowTest, TheRoadTutorialAnimationHasAKnownLength) {
    CABase* object = project->GetObject(1924, TYPE_SPRITE);
    ASSERT_NE(object, nullptr);
    auto* animation = dynamic_cast<CAction*>(object->GetAction(0));
    ASSERT_NE(animation, nullptr);
    EXPECT_FLOAT_EQ(animation->GetActionTotalTime(), 24 * (1000 / 30)) << "24 ticks of whole milliseconds";
    EXPECT_GT(animation->getWidth(), 0);
}
