// The platform's half of the contract with the application instance: it keeps
// the one registered EventFace, runs the frame tick (one main-thread task, one
// input event, a fixed-step handle, the scissored draw, pacing, letterbox bars),
// queues touch and key input as 4-int records {type, x, y, index}, and owns the
// logical view size. Everything runs on the main thread; only the input queue
// and the task queue are locked, because producers may live elsewhere.
#include "app_render.h"

#include <chrono>

#include "EventFace.h"
#include "app_gl.h"
#include "app_native.h"
#include "app_os.h"
#include "app_sound.h"
#include "app_thread.h"

namespace {

EventFace* g_instance = nullptr;

uint64_t g_oldTime = 0;
uint64_t g_newTime = 0;
// The 60 fps budget until the first tick reads the instance's rate.
const int64_t kDefaultTimePerFrame = 1000 / 60;
int64_t g_timePerFrame = kDefaultTimePerFrame;

bool g_canAddMoveEvent = false;
int g_touchIndex = 0;
bool g_hasPaused = false;
bool g_requestExit = false;
int g_saveClipParams[4] = {0, 0, 0, 0};
const AppOverlay* g_overlay = nullptr;
int64_t g_handleNs = 0;
int64_t g_drawNs = 0;

int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int g_viewWidth = 0;
int g_viewHeight = 0;
int g_systemScreenWidth = 0;
int g_systemScreenHeight = 0;

// Records are new int[4]; whoever pops one deletes it.
LockList<int*>& eventList() {
    static LockList<int*> list;
    return list;
}

app_taskManager& mainTasks() {
    static app_taskManager tasks;
    return tasks;
}

void clearEvents() {
    int* rec = nullptr;
    while (eventList().pop_front(rec)) {
        delete[] rec;
    }
}

void pushEvent(int type, int x, int y, int index) {
    int* rec = new int[4]{type, x, y, index};
    eventList().push_back(rec);
}

void queueTouch(int type, int x, int y, int index) {
    if (g_instance == nullptr) {
        return;
    }
    if (type == INPUT_TOUCH_MOVE) {
        if (!g_canAddMoveEvent) {
            return;
        }
        g_canAddMoveEvent = false;
    }
    int lx = (int)(((float)x - getGlobalScreenX()) / getWidthZoom() + 0.5f);
    int ly = (int)(((float)y - getGlobalScreenY()) / getHeightZoom() + 0.5f);
    pushEvent(type, lx, ly, index);
}

// Takes at most one record off the queue and hands it to the instance; unknown
// types are consumed all the same.
void dispatchOneEvent(EventFace* app) {
    int* rec = nullptr;
    if (!eventList().pop_front(rec)) {
        return;
    }
    const int type = rec[0];
    const int x = rec[1];
    const int y = rec[2];
    const int index = rec[3];
    delete[] rec;

    // A full-screen layer (the movie player) covers the application's touches.
    if (g_overlay != nullptr && (type == INPUT_TOUCH_DOWN || type == INPUT_TOUCH_MOVE || type == INPUT_TOUCH_UP)) {
        g_touchIndex = index;
        g_overlay->touch(type, x, y);
        return;
    }
    if (g_overlay != nullptr && g_overlay->key != nullptr && (type == INPUT_KEY_PRESS || type == INPUT_KEY_RELEASE) &&
        g_overlay->key(type, x)) {
        return;
    }

    switch (type) {
    case INPUT_TOUCH_DOWN:
        g_touchIndex = index;
        app->touchEventDown(x - app->getX(), y - app->getY());
        break;
    case INPUT_TOUCH_MOVE:
        g_touchIndex = index;
        app->touchEventMoved(x - app->getX(), y - app->getY());
        break;
    case INPUT_TOUCH_UP:
        g_touchIndex = index;
        app->touchEventUp(x - app->getX(), y - app->getY());
        appHideKeyboard();
        break;
    case INPUT_KEY_PRESS:
        app->keyPressed(x);
        break;
    case INPUT_KEY_RELEASE:
        app->keyReleased(x);
        break;
    default:
        break;
    }
}

void drawLetterboxBars(EventFace* app) {
    const uint32_t black = 0xFF000000u;
    const int w = app->getWidth();
    const int h = app->getHeight();
    if (h == 530) {
        fillRect(0, 0, w, 25, black, 0);
        fillRect(0, 505, w, 25, black, 0);
    } else if (h == 580) {
        fillRect(0, 0, w, 50, black, 0);
        fillRect(0, 530, w, 50, black, 0);
    }
}

} // namespace

void appInit(EventFace* instance) {
    initAudioEnv();
    if (instance == nullptr) {
        return;
    }
    setViewWidth(instance->getWidth());
    setViewHeight(instance->getHeight());
    g_instance = instance;
    instance->onInit();
}

void appStart() {
    if (g_instance != nullptr) {
        g_instance->start();
    }
}

bool appRender() {
    const uint64_t now = appGetCurTime();
    g_oldTime = g_oldTime == 0 ? now : g_newTime;
    g_newTime = now;

    EventFace* app = g_instance;
    if (app == nullptr) {
        appGlLoadIdentity();
        return true;
    }

    // A rate below 1 would divide by zero; it is taken as 1 frame per second.
    const int fps = app->getFPS();
    g_timePerFrame = 1000 / (fps < 1 ? 1 : fps);

    mainTasks().execute();
    dispatchOneEvent(app);

    // A fixed step per tick, not the measured time.
    const float dt = app->getCocosFPSSpeed() * (float)g_timePerFrame / 1000.0f;
    const int64_t handleStart = steadyNs();
    app->handle(dt);
    g_handleNs = steadyNs() - handleStart;
    g_drawNs = 0;

    if (g_requestExit) {
        g_requestExit = false;
        appKill();
        return false;
    }

    g_canAddMoveEvent = true;

    bool drew = false;
    if (!g_hasPaused) {
        appGlLoadIdentity();
        const int x = app->getX();
        const int y = app->getY();
        const int w = app->getWidth();
        const int h = app->getHeight();
        if (w >= 1 && h >= 1 && app->isVisible()) {
            const int64_t drawStart = steadyNs();
            appBeginScissor(x, y, w, h, g_saveClipParams);
            app->draw();
            appEndScissor(g_saveClipParams);
            g_drawNs = steadyNs() - drawStart;
            drew = true;
        }
        app->clearFreshRect();
    }

    // Sleep away the budget but leave 4 ms, so the tick returns before the frame ends.
    const int64_t freeMs = (int64_t)(g_newTime + (uint64_t)g_timePerFrame) - (int64_t)appGetCurTime();
    if (freeMs >= 5) {
        appSleep((int)(freeMs - 4));
    }

    drawLetterboxBars(app);
    if (g_overlay != nullptr && g_overlay->tick(g_hasPaused)) {
        drew = true;
    }
    return drew;
}

void appGetLastTickWork(int64_t* handleNs, int64_t* drawNs) {
    if (handleNs != nullptr) {
        *handleNs = g_handleNs;
    }
    if (drawNs != nullptr) {
        *drawNs = g_drawNs;
    }
}

void appSetOverlay(const AppOverlay* overlay) {
    g_overlay = overlay;
}

void appPause() {
    g_hasPaused = true;
    soundPause();
    if (g_instance != nullptr) {
        g_instance->onPause();
    }
}

void appResume() {
    g_hasPaused = false;
    soundResume();
    if (g_instance != nullptr) {
        g_instance->onResume();
    }
}

void appExit() {
    g_requestExit = true;
}

void appKill() {
    appFinish();
    appProcessExit(0);
}

void appFinish() {
    clearEvents();
    EventFace* app = g_instance;
    if (app != nullptr) {
        app->exit();
    }
    soundStop();
    releaseAudioEnv();
    g_instance = nullptr;
    delete app;
}

void doAppStatus(int code, void* first, void* second) {
    if (g_instance != nullptr) {
        g_instance->doAppStatus(code, first, second);
    }
}

void appRegisterForRemote(void* token) {
    if (g_instance != nullptr) {
        g_instance->registerForRemote(token);
    }
}

void appOnAccelerometer(double x, double y, double z, double time) {
    if (g_instance != nullptr) {
        g_instance->onAccelerometer(x, y, z, time);
    }
}

void appRequestClearDisplay(bool) {}

EventFace* getAppInstance() {
    return g_instance;
}

void appOnTouchDown(int x, int y, int index) {
    queueTouch(INPUT_TOUCH_DOWN, x, y, index);
}
void appOnTouchMove(int x, int y, int index) {
    queueTouch(INPUT_TOUCH_MOVE, x, y, index);
}
void appOnTouchUp(int x, int y, int index) {
    queueTouch(INPUT_TOUCH_UP, x, y, index);
}

// The code travels in x; the dispatch ignores y and the index for keys.
void appOnKeyEvent(int type, int code) {
    if (g_instance == nullptr) {
        return;
    }
    pushEvent(type, code, 0, 0);
}

int appGetTouchIndex() {
    return g_touchIndex;
}

int64_t appGetTimePerFrame() {
    return g_timePerFrame;
}
int64_t appGetDeltaTime() {
    return (int64_t)(g_newTime - g_oldTime);
}

void setViewWidth(int w) {
    g_viewWidth = w;
}
void setViewHeight(int h) {
    g_viewHeight = h;
}
int getViewWidth() {
    return g_viewWidth;
}
int getViewHeight() {
    return g_viewHeight;
}
int getScreenWidth() {
    return globalScreenWidth;
}
int getScreenHeight() {
    return globalScreenHeight;
}
float getWidthZoom() {
    return zoom_Width;
}
float getHeightZoom() {
    return zoom_Height;
}
float getGlobalScreenX() {
    return (float)globalScreenX;
}
float getGlobalScreenY() {
    return (float)globalScreenY;
}

void appOnSizeChanged(int width, int height) {
    if (width < 1 || height < 1) {
        return;
    }
    g_systemScreenWidth = width;
    g_systemScreenHeight = height;
    initGUIEnv(width, height, 0, 0);

    EventFace* app = g_instance;
    if (app == nullptr) {
        return;
    }
    app->onInit();
    const int x = app->getX();
    const int y = app->getY();
    const int w = app->getWidth();
    const int h = app->getHeight();
    // The extra logical room the screen has beyond the instance's size.
    const int ex = (int)((float)width / getWidthZoom() - (float)w + 0.5f);
    const int ey = (int)((float)height / getHeightZoom() - (float)h + 0.5f);
    app->addToFreshRect(x - ex / 2, y - ey / 2, w, h);
    app->setPosition(0, 0);
    app->addToFreshRect(0, 0, app->getWidth(), app->getHeight());
}

void appPostMainTask(app_task* task) {
    mainTasks().add(task);
}

int appPendingMainTaskCount() {
    return mainTasks().pendingCount();
}

void appResetPlatformForTesting() {
    clearEvents();
    mainTasks().destroy();
    EventFace* app = g_instance;
    g_instance = nullptr;
    delete app;
    g_oldTime = 0;
    g_newTime = 0;
    g_timePerFrame = kDefaultTimePerFrame;
    g_canAddMoveEvent = false;
    g_touchIndex = 0;
    g_hasPaused = false;
    g_requestExit = false;
    g_overlay = nullptr;
    for (int& v : g_saveClipParams) {
        v = 0;
    }
    g_viewWidth = 0;
    g_viewHeight = 0;
    g_systemScreenWidth = 0;
    g_systemScreenHeight = 0;
    zoomEnable = true;
    zoomKeepRadio = false;
    zoom_Width = 1.0f;
    zoom_Height = 1.0f;
    globalScreenX = 0;
    globalScreenY = 0;
    globalScreenWidth = 0;
    globalScreenHeight = 0;
}
