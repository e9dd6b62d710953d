// The application root, registered with the platform as the real game's root
// is: screen switching, the order of a tick's work, deferred deletion, the
// velocity-tracker feed, the life-cycle entries and the GL context loss. Time
// comes from a test clock; drawing goes to the recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCActions.h"
#include "SystemManager.h"
#include "VelocityTracker.h"
#include "app_gl.h"
#include "app_os.h"
#include "app_render.h"
#include "draw_recorder.h"
#include "fake_clock.h"

using namespace tessel;

namespace {

using lumora_test::FakeClock;

std::vector<std::string> g_log;

// A screen or panel that logs what reaches it; `alive` outlives it.
class Screen : public Component {
public:
    Screen(std::string name, int w = 0, int h = 0, bool* alive = nullptr) : m_name(std::move(name)), m_alive(alive) {
        setSize(w, h);
        if (m_alive) {
            *m_alive = true;
        }
    }
    ~Screen() override {
        g_log.push_back(m_name + ".deleted");
        if (m_alive) {
            *m_alive = false;
        }
    }
    void handle(float dt) override {
        g_log.push_back(m_name + ".handle");
        Component::handle(dt);
    }
    void showNotify() override {
        g_log.push_back(m_name + ".show(visible=" + std::to_string(isVisible()) + ")");
        Component::showNotify();
    }
    void hideNotify() override {
        g_log.push_back(m_name + ".hide");
        Component::hideNotify();
    }
    void onPause() override { g_log.push_back(m_name + ".onPause"); }
    void onResume() override { g_log.push_back(m_name + ".onResume"); }
    void onContextDestroy() override { g_log.push_back(m_name + ".onContextDestroy"); }
    int onAccelerometer(double x, double, double, double) override { return static_cast<int>(x) + 1; }
    void tick(float) { g_log.push_back(m_name + ".timer"); }

    std::string m_name;
    bool* m_alive;
};

// An action that logs each step it gets.
class Probe : public CCActionInterval {
public:
    void update(float) override { g_log.push_back("action"); }
};

// Deleted through the root's queue; logs its deletion.
class Doomed : public XAPPobject {
public:
    explicit Doomed(std::string name) : m_name(std::move(name)) {}
    ~Doomed() override { g_log.push_back(m_name + ".deleted"); }
    std::string m_name;
};

class RootTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
        g_log.clear();
        setViewWidth(800);
        setViewHeight(480);
        root = new SystemManager();
        appInit(root); // the platform owns it from here and deletes it in TearDown
    }
    void TearDown() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
    }

    FakeClock testClock{1000000};
    SystemManager* root = nullptr;
};

} // namespace

TEST_F(RootTest, TheRegisteredRootIsTheSystemInstanceAndTakesTheViewSize) {
    EXPECT_EQ(SystemManager::getSystemInstance(), root);
    EXPECT_EQ(SystemManager::getRoot(), nullptr);
    EXPECT_EQ(root->getWidth(), 800);
    EXPECT_EQ(root->getHeight(), 480);
    EXPECT_EQ(root->getLogicalHeight(), 480);

    // A size change re-applies the view size (the shell sets 530 on a tall screen).
    setViewHeight(530);
    root->onInit();
    EXPECT_EQ(root->getHeight(), 530);
    EXPECT_EQ(root->getPhysicalHeight(), 530);
    EXPECT_EQ(root->getFreshEY(), 530);
}

TEST_F(RootTest, ShowCentresTheScreenTakesItsFrameRateAndNotifiesShowThenHide) {
    Screen first("first", 400, 200);
    first.setFPS(30);
    root->clearFreshRect();
    SystemManager::show(&first);
    EXPECT_EQ(SystemManager::getRoot(), &first);
    EXPECT_EQ(first.getX(), 200);
    EXPECT_EQ(first.getY(), 140);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(root->getFPS(), 30);
    // The new screen is told while still hidden, then made visible.
    EXPECT_EQ(g_log, (std::vector<std::string>{"first.show(visible=0)"}));
    // The whole root is redrawn.
    EXPECT_EQ(root->getFreshSX(), 0);
    EXPECT_EQ(root->getFreshSY(), 0);
    EXPECT_EQ(root->getFreshEX(), 800);
    EXPECT_EQ(root->getFreshEY(), 480);

    // Larger than the root: negative, halves truncated toward zero.
    Screen second("second", 1001, 521);
    second.setFPS(24);
    g_log.clear();
    SystemManager::show(&second);
    EXPECT_EQ(second.getX(), -100);
    EXPECT_EQ(second.getY(), -20);
    EXPECT_EQ(root->getComponentsCount(), 1);
    EXPECT_EQ(SystemManager::getRoot(), &second);
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(root->getFPS(), 24);
    EXPECT_EQ(g_log, (std::vector<std::string>{"second.show(visible=0)", "first.hide"}));

    // Showing the current screen again changes nothing and tells nobody.
    g_log.clear();
    second.setFPS(60);
    SystemManager::show(&second);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(root->getFPS(), 24);
}

TEST_F(RootTest, AScreenFrameRateBelowOneIsTakenAsOne) {
    for (int fps : {0, -5}) {
        Screen screen("s" + std::to_string(fps), 800, 480);
        screen.setFPS(fps);
        SystemManager::show(&screen);
        EXPECT_EQ(root->getFPS(), 1) << fps;
        root->remove(&screen);
    }
    // The tick then budgets a whole second per frame.
    appRender();
    EXPECT_EQ(appGetTimePerFrame(), 1000);
}

TEST_F(RootTest, HandleStepsActionsThenTimersThenTheTreeThenTheDeletions) {
    Screen screen("screen", 800, 480);
    SystemManager::show(&screen);
    // The timer is scheduled first; the actions still step before it.
    screen.schedule(schedule_selector(Screen::tick));
    auto* probe = new Probe();
    probe->initWithDuration(10.0f);
    screen.runAction(probe);
    root->handle(0.016f); // a timer's first update only starts its clock
    SystemManager::deleteGC(new Doomed("doomed"));
    g_log.clear();

    root->handle(0.016f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"action", "screen.timer", "screen.handle", "doomed.deleted"}));
    screen.unschedule(schedule_selector(Screen::tick));
}

TEST_F(RootTest, TheTickStepsActionsAndDrawsWhereTheyLeftTheComponent) {
    Screen screen("screen", 800, 480);
    screen.setFPS(4); // 250 ms per tick, exact in float
    Component box;
    box.initBound(50, 60, 20, 20);
    box.setBackColor(0xFFFF8000u);
    screen.append(&box);
    SystemManager::show(&screen);
    box.runAction(CCMoveBy::create(1.0f, opoint(100, 0)));
    box.runAction(CCFadeTo::create(1.0f, 0.5f));

    std::vector<int> drawnAt;
    float lastAlpha = 0.0f;
    for (int i = 0; i < 7; ++i) {
        DrawRecorder::clear();
        appRender();
        for (const DrawCall& c : DrawRecorder::callsOf("fillRect")) {
            if (c.color == 0xFFFF8000u) {
                drawnAt.push_back(c.cursorX);
                lastAlpha = c.alpha;
            }
        }
    }
    // The first tick starts the clocks; then 25 px per tick until the end point.
    EXPECT_EQ(drawnAt, (std::vector<int>{50, 75, 100, 125, 150, 150, 150}));
    EXPECT_EQ(box.getX(), 150);
    EXPECT_FLOAT_EQ(box.getAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(lastAlpha, 0.5f);
}

TEST_F(RootTest, APanelClosingItselfInItsOwnClickHandlerLivesUntilTheEndOfTheTick) {
    // The panel holds a button; a click on the button reaches the panel's itemAction,
    // which takes the panel out of the screen and queues it, then keeps using itself.
    class Panel : public Screen {
    public:
        using Screen::Screen;
        bool itemAction(Component*, Component*) override {
            getActionListener()->remove(this);
            SystemManager::deleteGC(this);
            SystemManager::deleteGC(this); // queued once, deleted once
            g_log.push_back(m_name + ".clicked " + std::to_string(getComponentsCount()));
            return true;
        }
    };
    Screen screen("screen", 800, 480);
    bool panelAlive = false;
    auto* panel = new Panel("panel", 200, 100, &panelAlive);
    Component button;
    button.setSize(50, 20);
    button.m_bClickable = true;
    button.setActionListener(panel);
    panel->setPosition(100, 100);
    panel->append(&button);
    panel->setActionListener(&screen);
    screen.append(panel);
    SystemManager::show(&screen);

    // Through the platform: the tick dispatches one event and then handles.
    appOnTouchDown(110, 110, 0);
    appRender();
    appOnTouchUp(110, 110, 0);
    g_log.clear();
    appRender();
    EXPECT_FALSE(panelAlive);
    EXPECT_EQ(screen.getComponentsCount(), 0);
    // Clicked and still whole, then the tree's handle, then the deletion.
    EXPECT_EQ(g_log, (std::vector<std::string>{"panel.clicked 1", "screen.handle", "panel.deleted"}));
}

TEST_F(RootTest, ObjectsQueuedWhileTheQueueIsEmptiedGoInTheSameCall) {
    class Owner : public Doomed {
    public:
        Owner() : Doomed("owner") {}
        ~Owner() override { SystemManager::deleteGC(new Doomed("owned")); }
    };
    SystemManager::deleteGC(new Owner());
    SystemManager::deleteGC(new Doomed("later"));
    SystemManager::deleteGC(nullptr);
    SystemManager::gc();
    EXPECT_EQ(g_log, (std::vector<std::string>{"owner.deleted", "later.deleted", "owned.deleted"}));
}

TEST_F(RootTest, ExitHidesTheRootAndTheScreenIsDeletedByTheNextCollection) {
    bool alive = false;
    auto* screen = new Screen("screen", 800, 480, &alive);
    SystemManager::show(screen);
    root->touchEventDown(10, 10);
    root->touchEventUp(10, 10);
    ASSERT_NE(root->m_pVelocityTracker, nullptr);
    ASSERT_EQ(VelocityTracker::mPool, root->m_pVelocityTracker);

    root->exit();
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(root->getComponentsCount(), 0);
    EXPECT_EQ(root->m_pVelocityTracker, nullptr);
    EXPECT_EQ(VelocityTracker::mPool, nullptr);
    EXPECT_TRUE(alive);
    SystemManager::gc();
    EXPECT_FALSE(alive);
}

TEST_F(RootTest, TheRootDeletesWhatIsStillQueuedWhenThePlatformDeletesIt) {
    bool alive = false;
    SystemManager::show(new Screen("screen", 800, 480, &alive));
    // appFinish: exit(), then the instance is forgotten and deleted.
    appFinish();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SystemManager::getSystemInstance(), nullptr);
}

TEST_F(RootTest, EveryTouchFeedsTheTrackerThatIsRecycledOnRelease) {
    // Reads the root's tracker while the release is handled, as a scroll panel does.
    class Reader : public Screen {
    public:
        using Screen::Screen;
        bool touchEventUp(int x, int y) override {
            VelocityTracker* v = SystemManager::getSystemInstance()->m_pVelocityTracker;
            v->computeCurrentVelocity(1000);
            velocity = v->m_fYVelocity;
            return Screen::touchEventUp(x, y);
        }
        float velocity = 0.0f;
    };
    Reader screen("screen", 800, 480);
    SystemManager::show(&screen);
    EXPECT_EQ(root->m_pVelocityTracker, nullptr);

    root->touchEventDown(100, 400);
    FakeClock::advance(20);
    root->touchEventMoved(100, 380);
    FakeClock::advance(20);
    root->touchEventMoved(100, 350);
    FakeClock::advance(20);
    root->touchEventUp(100, 300);
    // Four points, the newest left out: -1000 and -1250 px/s averaged.
    EXPECT_FLOAT_EQ(screen.velocity, -1125.0f);
    VelocityTracker* tracker = root->m_pVelocityTracker;
    EXPECT_EQ(VelocityTracker::mPool, tracker);

    // The next gesture, after a pause, keeps the tracker but not the stale points.
    FakeClock::advance(1000);
    root->touchEventDown(10, 10);
    EXPECT_EQ(root->m_pVelocityTracker, tracker);
    EXPECT_EQ(tracker->m_pPastTime[0], static_cast<int64_t>(FakeClock::now()));
    EXPECT_EQ(tracker->m_pPastTime[1], 0);
    root->touchEventUp(10, 10);

    // A swipe up and, 10 ms after its release, a slow drag down: the drag's
    // velocity is its own, not pulled upward by the swipe's recent points.
    root->touchEventDown(100, 400);
    FakeClock::advance(20);
    root->touchEventMoved(100, 300);
    FakeClock::advance(20);
    root->touchEventUp(100, 200);
    EXPECT_LT(screen.velocity, 0.0f);
    FakeClock::advance(10);
    root->touchEventDown(100, 200);
    FakeClock::advance(20);
    root->touchEventMoved(100, 202);
    FakeClock::advance(20);
    root->touchEventMoved(100, 204);
    FakeClock::advance(20);
    root->touchEventUp(100, 206);
    EXPECT_FLOAT_EQ(screen.velocity, 100.0f);
}

TEST_F(RootTest, LifeCycleCallsPassToTheCurrentScreen) {
    // No screen: nothing to pass to, nothing breaks.
    appPause();
    appResume();
    EXPECT_EQ(root->onAccelerometer(1, 0, 0, 0), 0);
    EXPECT_TRUE(g_log.empty());

    Screen screen("screen", 800, 480);
    SystemManager::show(&screen);
    g_log.clear();
    appPause();
    appResume();
    EXPECT_EQ(g_log, (std::vector<std::string>{"screen.onPause", "screen.onResume"}));
    EXPECT_EQ(root->onAccelerometer(4, 0, 0, 0), 5);
}

TEST_F(RootTest, ContextLossFreesTheRenderedTextsThenTellsTheScreen) {
    GLTextTexture a, b, empty;
    a.m_nTextureId = 7;
    b.m_nTextureId = 9;
    GLTextTexture::m_gTextTextureList = {&a, nullptr, &empty, &b};
    Screen screen("screen", 800, 480);
    SystemManager::show(&screen);
    g_log.clear();

    root->onContextDestroy();
    std::vector<int> deleted;
    for (const DrawCall& c : DrawRecorder::callsOf("deleteTextureId")) {
        deleted.push_back(c.texture);
    }
    EXPECT_EQ(deleted, (std::vector<int>{7, 9}));
    EXPECT_EQ(a.m_nTextureId, 0);
    EXPECT_EQ(b.m_nTextureId, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"screen.onContextDestroy"}));
    GLTextTexture::m_gTextTextureList.clear();
}

namespace {
std::vector<std::string>* g_handlerLog = nullptr;
// Handlers stay registered for the process, so they log only while a test listens.
void firstHandler() {
    if (g_handlerLog) {
        g_handlerLog->push_back("first");
    }
}
void secondHandler() {
    if (g_handlerLog) {
        g_handlerLog->push_back("second");
    }
}
} // namespace

TEST_F(RootTest, ContextLossRunsEachRegisteredHandlerOnceInOrder) {
    std::vector<std::string> log;
    g_handlerLog = &log;
    SystemManager::addContextLostHandler(&firstHandler);
    SystemManager::addContextLostHandler(&secondHandler);
    SystemManager::addContextLostHandler(&firstHandler);
    SystemManager::addContextLostHandler(nullptr);
    root->onContextDestroy();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    root->ContextDestroyed();
    EXPECT_EQ(log.size(), 4u);
    g_handlerLog = nullptr;
}
