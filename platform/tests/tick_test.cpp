// The frame tick, the input queue, the view geometry and the shell's life-cycle
// sequences, against a recording instance, the drawing recorder and a test
// clock that advances when slept on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventFace.h"
#include "app_device.h"
#include "app_gl.h"
#include "app_lifecycle.h"
#include "app_os.h"
#include "app_render.h"
#include "app_thread.h"
#include "draw_recorder.h"

namespace {

uint64_t g_now = 0;
std::vector<int> g_sleeps;
std::vector<int> g_exits;

uint64_t fakeNow() {
    return g_now;
}
void fakeSleep(int ms) {
    g_sleeps.push_back(ms);
    g_now += (uint64_t)ms;
}
void fakeExit(int status) {
    g_exits.push_back(status);
}

// What the platform did to the instance, in order; outlives the instance,
// which the platform deletes.
struct AppLog {
    std::vector<std::string> calls;
    std::vector<float> dts;
    int draws = 0;
    int freshClears = 0;
    std::vector<double> accelerometer; // x, y, z, time of each reading
};

class FakeApp : public EventFace {
public:
    explicit FakeApp(AppLog& log) : m_log(log) {}
    ~FakeApp() override { m_log.calls.push_back("destroyed"); }

    void onInit() override { m_log.calls.push_back("onInit"); }
    void onPause() override { m_log.calls.push_back("onPause"); }
    void onResume() override { m_log.calls.push_back("onResume"); }
    void start() override { m_log.calls.push_back("start"); }
    void exit() override { m_log.calls.push_back("exit"); }
    void doAppStatus(int code, void*, void*) override { m_log.calls.push_back("status " + std::to_string(code)); }

    bool isVisible() override { return visible; }
    void setX(int v) override { x = v; }
    void setY(int v) override { y = v; }
    void setPosition(int px, int py) override {
        m_log.calls.push_back("setPosition " + std::to_string(px) + "," + std::to_string(py));
        x = px;
        y = py;
    }
    int getX() override { return x; }
    int getY() override { return y; }
    void setWidth(int v) override { w = v; }
    void setHeight(int v) override {
        m_log.calls.push_back("setHeight " + std::to_string(v));
        h = v;
    }
    void setSize(int pw, int ph) override {
        w = pw;
        h = ph;
    }
    int getWidth() override { return w; }
    int getHeight() override { return h; }
    void handle(float seconds) override {
        m_log.dts.push_back(seconds);
        g_now += (uint64_t)workMs;
    }
    void draw() override { ++m_log.draws; }
    bool keyPressed(int code) override { return note("press", code, 0); }
    bool keyReleased(int code) override { return note("release", code, 0); }
    bool touchEventDown(int px, int py) override { return note("down", px, py); }
    bool touchEventMoved(int px, int py) override { return note("move", px, py); }
    bool touchEventUp(int px, int py) override { return note("up", px, py); }
    void setFPS(int v) override { fps = v; }
    int getFPS() override { return fps; }
    int getFreshSX() override { return 0; }
    int getFreshSY() override { return 0; }
    int getFreshEX() override { return 0; }
    int getFreshEY() override { return 0; }
    void clearFreshRect() override { ++m_log.freshClears; }
    void addToFreshRect(int px, int py, int pw, int ph) override {
        m_log.calls.push_back("fresh " + std::to_string(px) + "," + std::to_string(py) + "," + std::to_string(pw) +
                              "," + std::to_string(ph));
    }
    float getCocosFPSSpeed() override { return speed; }
    int onAccelerometer(double ax, double ay, double az, double t) override {
        m_log.accelerometer.insert(m_log.accelerometer.end(), {ax, ay, az, t});
        return 0;
    }

    int x = 0, y = 0, w = 800, h = 480, fps = 60;
    float speed = 1.0f;
    bool visible = true;
    int workMs = 0; // how long handle() takes on the test clock

private:
    // Touches also note the touch index the platform reports during the dispatch.
    bool note(const char* what, int a, int b) {
        std::string s = std::string(what) + " " + std::to_string(a);
        if (std::string(what) != "press" && std::string(what) != "release") {
            s += "," + std::to_string(b) + " #" + std::to_string(appGetTouchIndex());
        }
        m_log.calls.push_back(s);
        return true;
    }
    AppLog& m_log;
};

class TickTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
        log = AppLog();
        g_now = 1000000;
        g_sleeps.clear();
        g_exits.clear();
        appSetTimeSource(fakeNow, fakeSleep);
        appSetExitFunction(fakeExit);
        setViewWidth(800);
        setViewHeight(480);
    }
    void TearDown() override {
        appResetPlatformForTesting();
        appSetTimeSource(nullptr, nullptr);
        appSetExitFunction(nullptr);
        DrawRecorder::reset();
    }

    // Registers a fresh instance of the given height on a screen of its own size.
    FakeApp* start(int height = 480) {
        FakeApp* app = new FakeApp(log);
        app->h = height;
        appInit(app);
        appOnSizeChanged(800, height);
        log.calls.clear();
        DrawRecorder::clear();
        return app;
    }

    // Runs one tick and answers the calls it made on the instance.
    std::vector<std::string> tick() {
        log.calls.clear();
        appRender();
        return log.calls;
    }

    static std::vector<DrawCall> blackBars() {
        std::vector<DrawCall> out;
        for (const DrawCall& c : DrawRecorder::callsOf("fillRect")) {
            if (c.color == 0xFF000000u) {
                out.push_back(c);
            }
        }
        return out;
    }

    AppLog log;
};

using Calls = std::vector<std::string>;

TEST_F(TickTest, HandleGetsAFixedStepWhateverTimePassed) {
    struct Case {
        int fps;
        float speed;
        float dt;
        int64_t budget;
    };
    const Case cases[] = {{60, 1.0f, 0.016f, 16}, {30, 1.0f, 0.033f, 33}, {60, 2.0f, 0.032f, 16}};
    for (const Case& c : cases) {
        SetUp();
        FakeApp* app = start();
        app->fps = c.fps;
        app->speed = c.speed;
        for (int gap : {0, 5, 100, 1000}) {
            g_now += (uint64_t)gap;
            appRender();
            EXPECT_EQ(appGetTimePerFrame(), c.budget);
        }
        ASSERT_EQ(log.dts.size(), 4u);
        for (float dt : log.dts) {
            EXPECT_FLOAT_EQ(dt, c.dt) << "fps " << c.fps << " speed " << c.speed;
        }
        TearDown();
    }
}

TEST_F(TickTest, DeltaTimeIsTheMeasuredIntervalBetweenTickStarts) {
    start();
    const uint64_t first = g_now;
    appRender();                     // sleeps 12 ms of its budget
    EXPECT_EQ(appGetDeltaTime(), 0); // the first tick has no predecessor
    g_now += 250;
    appRender();
    EXPECT_EQ(appGetDeltaTime(), 262);
    EXPECT_EQ(g_now - first, 262u + 12u);
}

TEST_F(TickTest, ARateBelowOneIsTakenAsOneFramePerSecond) {
    FakeApp* app = start();
    app->fps = 0;
    appRender();
    EXPECT_EQ(appGetTimePerFrame(), 1000);
    ASSERT_EQ(log.dts.size(), 1u);
    EXPECT_FLOAT_EQ(log.dts[0], 1.0f);
}

TEST_F(TickTest, ADownAndAnUpQueuedInOneTickArriveOnTwoTicks) {
    start();
    appOnTouchDown(10, 20, 0);
    appOnTouchUp(11, 21, 0);
    EXPECT_EQ(tick(), (Calls{"down 10,20 #0"}));
    EXPECT_EQ(tick(), (Calls{"up 11,21 #0"}));
    EXPECT_EQ(tick(), Calls{});
}

TEST_F(TickTest, ThreeMovesBetweenTicksQueueOnlyTheFirst) {
    start();
    appRender();
    appOnTouchMove(1, 1, 0);
    appOnTouchMove(2, 2, 0);
    appOnTouchMove(3, 3, 0);
    EXPECT_EQ(tick(), (Calls{"move 1,1 #0"}));
    EXPECT_EQ(tick(), Calls{});
    // Each tick allows one more.
    appOnTouchMove(4, 4, 0);
    EXPECT_EQ(tick(), (Calls{"move 4,4 #0"}));
}

TEST_F(TickTest, AMoveBeforeTheFirstTickIsDropped) {
    start();
    appOnTouchMove(5, 5, 0);
    appOnTouchDown(6, 6, 0);
    EXPECT_EQ(tick(), (Calls{"down 6,6 #0"}));
    EXPECT_EQ(tick(), Calls{});
}

TEST_F(TickTest, DownsAndUpsAreNeverRefusedAndKeepTheirOrderAndIndex) {
    start();
    appRender();
    appOnTouchDown(1, 1, 0);
    appOnTouchMove(2, 2, 0);
    appOnTouchDown(3, 3, 1);
    appOnTouchMove(4, 4, 1); // refused: a move is already waiting
    appOnTouchUp(5, 5, 1);
    appOnTouchUp(6, 6, 0);
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        for (const std::string& c : tick()) {
            seen.push_back(c);
        }
    }
    EXPECT_EQ(seen, (Calls{"down 1,1 #0", "move 2,2 #0", "down 3,3 #1", "up 5,5 #1", "up 6,6 #0"}));
}

TEST_F(TickTest, KeysCarryTheirCodeAndOtherTypesAreConsumedAndIgnored) {
    start();
    appOnKeyEvent(INPUT_KEY_PRESS, APP_KEY_BACK);
    appOnKeyEvent(4, 99);
    appOnKeyEvent(10, 99);
    appOnKeyEvent(13, 99);
    appOnKeyEvent(0, 99);
    appOnKeyEvent(INPUT_KEY_RELEASE, APP_KEY_BACK);
    EXPECT_EQ(tick(), (Calls{"press 4"}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tick(), Calls{}) << "unknown record " << i;
    }
    EXPECT_EQ(tick(), (Calls{"release 4"}));
}

TEST_F(TickTest, TouchesAreRelativeToTheInstancePositionAtDispatch) {
    FakeApp* app = start();
    appOnTouchDown(100, 50, 2);
    app->x = 30;
    app->y = 10;
    EXPECT_EQ(tick(), (Calls{"down 70,40 #2"}));
    EXPECT_EQ(appGetTouchIndex(), 2); // the last one dispatched
}

TEST_F(TickTest, ScreenPixelsBecomeLogicalUnitsRoundedToNearest) {
    FakeApp* app = start();
    appOnSizeChanged(960, 576);
    ASSERT_FLOAT_EQ(getWidthZoom(), 1.2f);
    ASSERT_FLOAT_EQ(getHeightZoom(), 1.2f);
    app->x = app->y = 0;
    appOnTouchDown(600, 300, 0);
    appOnTouchDown(601, 301, 0); // 500.8, 250.8 rounds up
    EXPECT_EQ(tick(), (Calls{"down 500,250 #0"}));
    EXPECT_EQ(tick(), (Calls{"down 501,251 #0"}));
}

TEST_F(TickTest, ACentredViewportOffsetIsTakenOffTouches) {
    start();
    zoomKeepRadio = true;
    appOnSizeChanged(1000, 480); // zoom 1, viewport 800 wide from x 100
    EXPECT_EQ(getGlobalScreenX(), 100.0f);
    appOnTouchDown(150, 10, 0);
    EXPECT_EQ(tick(), (Calls{"down 50,10 #0"}));
}

TEST_F(TickTest, PacingSleepsAwayTheBudgetLessFourMilliseconds) {
    struct Case {
        int workMs;
        int sleptMs; // 0: no sleep
    };
    // A 16 ms budget: 10 ms left sleeps 6, 5 left sleeps 1, 4 left or an overrun does not sleep.
    const Case cases[] = {{0, 12}, {6, 6}, {11, 1}, {12, 0}, {16, 0}, {40, 0}};
    for (const Case& c : cases) {
        SetUp();
        FakeApp* app = start();
        app->workMs = c.workMs;
        appRender();
        if (c.sleptMs == 0) {
            EXPECT_TRUE(g_sleeps.empty()) << "work " << c.workMs;
        } else {
            EXPECT_EQ(g_sleeps, std::vector<int>{c.sleptMs}) << "work " << c.workMs;
        }
        TearDown();
    }
}

TEST_F(TickTest, LetterboxBarsOnlyAtHeights530And580) {
    struct Case {
        int height;
        std::vector<std::vector<int>> bars; // {x, y, w, h, width}
    };
    const Case cases[] = {
        {530, {{0, 0, 800, 25, 0}, {0, 505, 800, 25, 0}}},
        {580, {{0, 0, 800, 50, 0}, {0, 530, 800, 50, 0}}},
        {480, {}},
        {600, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        start(c.height);
        appRender();
        std::vector<std::vector<int>> got;
        for (const DrawCall& bar : blackBars()) {
            got.push_back(bar.args);
        }
        EXPECT_EQ(got, c.bars) << "height " << c.height;
        TearDown();
    }
}

TEST_F(TickTest, BarsAreDrawnOutsideTheInstanceScissorAsTheTickLastDrawing) {
    start(530);
    appRender();
    const std::vector<DrawCall>& calls = DrawRecorder::calls();
    ASSERT_GE(calls.size(), 2u);
    const DrawCall& last = calls.back();
    EXPECT_EQ(last.op, "fillRect");
    EXPECT_EQ(last.args[1], 505);
    EXPECT_EQ(calls[calls.size() - 3].op, "appEndScissor");
    EXPECT_EQ(last.scissor[3], 530); // the whole viewport, not a narrowed box
}

TEST_F(TickTest, DrawIsScissoredToTheInstanceAreaThenTheDirtyRectangleCleared) {
    FakeApp* app = start();
    app->x = 10;
    app->y = 20;
    EXPECT_TRUE(appRender());
    EXPECT_EQ(log.draws, 1);
    EXPECT_EQ(log.freshClears, 1);
    const std::vector<DrawCall> begins = DrawRecorder::callsOf("appBeginScissor");
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].args, (std::vector<int>{10, 20, 800, 480, 10, 0, 790, 460}));
    EXPECT_EQ(DrawRecorder::callsOf("appGlLoadIdentity").size(), 1u);
    // The box is back to the whole viewport afterwards.
    EXPECT_EQ(globalScissorBox[0], 0);
    EXPECT_EQ(globalScissorBox[2], 800);
}

TEST_F(TickTest, AnInvisibleOrEmptyInstanceIsNotDrawnButItsDirtyRectangleIsCleared) {
    FakeApp* app = start();
    app->visible = false;
    EXPECT_FALSE(appRender());
    app->visible = true;
    app->w = 0;
    EXPECT_FALSE(appRender());
    EXPECT_EQ(log.draws, 0);
    EXPECT_EQ(log.freshClears, 2);
    EXPECT_TRUE(DrawRecorder::callsOf("appBeginScissor").empty());
}

TEST_F(TickTest, PausedTicksHandleAndDispatchButOnlyDrawTheBars) {
    start(580);
    appPause();
    appOnTouchDown(1, 2, 0);
    EXPECT_FALSE(appRender());
    EXPECT_EQ(log.draws, 0);
    EXPECT_EQ(log.freshClears, 0);
    EXPECT_EQ(log.dts.size(), 1u);
    EXPECT_EQ(log.calls, (Calls{"onPause", "down 1,2 #0"}));
    EXPECT_EQ(blackBars().size(), 2u);
    EXPECT_TRUE(DrawRecorder::callsOf("appGlLoadIdentity").empty());

    appResume();
    EXPECT_TRUE(appRender());
    EXPECT_EQ(log.draws, 1);
}

TEST_F(TickTest, WithoutAnInstanceATickOnlyLoadsTheIdentityAndInputIsDropped) {
    appOnTouchDown(1, 1, 0);
    appOnKeyEvent(INPUT_KEY_PRESS, APP_KEY_MENU);
    EXPECT_TRUE(appRender());
    ASSERT_EQ(DrawRecorder::calls().size(), 1u);
    EXPECT_EQ(DrawRecorder::calls()[0].op, "appGlLoadIdentity");
    EXPECT_TRUE(g_sleeps.empty());

    start();
    EXPECT_EQ(tick(), Calls{});
}

TEST_F(TickTest, OneMainThreadTaskRunsPerTick) {
    struct CountTask : app_task {
        explicit CountTask(std::vector<int>& ran, int id) : ran(ran), id(id) {}
        void run() override { ran.push_back(id); }
        std::vector<int>& ran;
        int id;
    };
    std::vector<int> ran;
    start();
    appPostMainTask(new CountTask(ran, 1));
    appPostMainTask(new CountTask(ran, 2));
    appRender();
    EXPECT_EQ(ran, std::vector<int>{1});
    appRender();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(TickTest, AnExitRequestEndsTheProcessAfterHandleOfTheNextTick) {
    start();
    appOnTouchDown(1, 1, 0);
    appOnTouchDown(2, 2, 0); // still queued at the exit: freed, not dispatched
    appExit();
    EXPECT_TRUE(g_exits.empty());
    EXPECT_FALSE(appRender());
    EXPECT_EQ(log.dts.size(), 1u);
    EXPECT_EQ(log.draws, 0);
    EXPECT_EQ(log.calls, (Calls{"down 1,1 #0", "exit", "destroyed"}));
    EXPECT_EQ(g_exits, std::vector<int>{0});
    EXPECT_EQ(getAppInstance(), nullptr);
    EXPECT_TRUE(g_sleeps.empty());
}

TEST_F(TickTest, FinishDropsQueuedInputAndDeletesTheInstance) {
    start();
    appOnTouchDown(1, 1, 0);
    appFinish();
    EXPECT_EQ(log.calls, (Calls{"exit", "destroyed"}));
    EXPECT_EQ(getAppInstance(), nullptr);
    log.calls.clear();
    appOnTouchDown(1, 1, 0);
    appPause();
    appResume();
    doAppStatus(1, nullptr, nullptr);
    EXPECT_TRUE(appRender());
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(TickTest, InitTakesTheViewSizeFromTheInstance) {
    FakeApp* app = new FakeApp(log);
    app->h = 530;
    appInit(app);
    EXPECT_EQ(getViewWidth(), 800);
    EXPECT_EQ(getViewHeight(), 530);
    EXPECT_EQ(getAppInstance(), app);
    EXPECT_EQ(log.calls, (Calls{"onInit"}));
}

TEST_F(TickTest, ASizeChangeRefitsAndMarksTheOldAndNewAreasDirty) {
    FakeApp* app = start();
    zoomKeepRadio = true;
    app->x = 0;
    app->y = 0;
    log.calls.clear();
    appOnSizeChanged(1000, 480);
    // Zoom 1: 200 logical units to spare horizontally, half of them on each side.
    EXPECT_EQ(log.calls, (Calls{"onInit", "fresh -100,0,800,480", "setPosition 0,0", "fresh 0,0,800,480"}));
    EXPECT_EQ(getScreenWidth(), 800);
    EXPECT_EQ(getScreenHeight(), 480);

    log.calls.clear();
    appOnSizeChanged(0, 480);
    appOnSizeChanged(1000, -1);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(TickTest, AZeroLogicalSizeAtSetUpEndsTheProcess) {
    setViewHeight(0);
    appOnSizeChanged(800, 480);
    EXPECT_EQ(g_exits, std::vector<int>{0});
}

// The shell's sequences, in the order a phone's delegate sends them.
TEST_F(TickTest, ShellLifeCycleSendsStatusCodesInOrder) {
    FakeApp* app = new FakeApp(log);
    appShellStart(app, 960, 640, 960, 640);
    EXPECT_EQ(log.calls, (Calls{"setHeight 530", "onInit", "start", "onInit", "fresh 0,0,800,530", "setPosition 0,0",
                                "fresh 0,0,800,530", "status 0"}));
    EXPECT_EQ(getViewHeight(), 530);

    log.calls.clear();
    appShellMinimise();
    EXPECT_EQ(log.calls, (Calls{"onPause", "status 7", "onPause", "status 2"}));
    EXPECT_FALSE(appRender());

    log.calls.clear();
    appShellRestore();
    EXPECT_EQ(log.calls, (Calls{"onResume", "status 6", "onResume", "status 1"}));
    EXPECT_TRUE(appRender());

    log.calls.clear();
    appShellClose();
    EXPECT_EQ(log.calls, (Calls{"status 3", "exit", "destroyed"}));
    EXPECT_EQ(getAppInstance(), nullptr);
}

TEST(ShellLogicalHeight, ChosenFromTheWindowShape) {
    struct Case {
        int w, h, logical;
    };
    const Case cases[] = {{960, 640, 530}, {480, 320, 530},  {1024, 768, 580}, {2048, 1536, 580},
                          {800, 480, 480}, {1136, 640, 480}, {1920, 1080, 480}};
    for (const Case& c : cases) {
        EXPECT_EQ(appChooseLogicalHeight(c.w, c.h), c.logical) << c.w << "x" << c.h;
    }
}

// Readings from a motion source, in g, reach the application scaled by 10.
TEST_F(TickTest, AccelerometerReadingsReachTheInstanceScaledByTen) {
    NSAccelerometer::onReading(0.5, 0.5, 0.5, 1.0); // no instance yet: nobody to tell
    start();
    NSAccelerometer::onReading(0.1, -0.25, 0.98, 12.5);
    ASSERT_EQ(log.accelerometer.size(), 4u);
    EXPECT_DOUBLE_EQ(log.accelerometer[0], 1.0);
    EXPECT_DOUBLE_EQ(log.accelerometer[1], -2.5);
    EXPECT_DOUBLE_EQ(log.accelerometer[2], 9.8);
    EXPECT_DOUBLE_EQ(log.accelerometer[3], 12.5);
}

} // namespace
