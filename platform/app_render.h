// The platform's entry points and frame tick: registering the one application
// instance, the tick (task, input, handle, draw, pacing, letterbox bars), the
// queued input events and the view geometry. Main thread only, except the input
// queue, which is a locked list.
#pragma once

#include <cstdint>

class EventFace;

// Status codes the shell sends through doAppStatus, in the shell's order.
enum EAppStatus {
    APP_STATUS_LAUNCHED = 0,
    APP_STATUS_ACTIVE = 1,
    APP_STATUS_BACKGROUND = 2,
    APP_STATUS_TERMINATE = 3,
    APP_STATUS_OPEN_URL = 4,
    APP_STATUS_REMOTE_TOKEN = 5,
    APP_STATUS_FOREGROUND = 6,
    APP_STATUS_RESIGN_ACTIVE = 7,
    APP_STATUS_ORIENTATION = 8,
};

// Input event record: {type, x, y, touch index}; for keys x holds the key code.
enum EInputEventType {
    INPUT_TOUCH_DOWN = 1,
    INPUT_TOUCH_MOVE = 2,
    INPUT_TOUCH_UP = 3,
    INPUT_KEY_PRESS = 11,
    INPUT_KEY_RELEASE = 12,
};

// Key codes the components understand.
enum EAppKeyCode {
    APP_KEY_BACK = 4,
    APP_KEY_UP = 19,
    APP_KEY_DOWN = 20,
    APP_KEY_LEFT = 21,
    APP_KEY_RIGHT = 22,
    APP_KEY_SELECT = 23,
    APP_KEY_MENU = 82,
};

// Life cycle.
void appInit(EventFace* instance);  // audio set-up; registers the instance, view size from it, onInit()
void appStart();                    // start() on the registered instance
bool appRender();                   // one frame tick; true when it drew and the frame should be presented
void appPause();
void appResume();
void appExit();    // the next tick ends the process after its handle step
void appKill();    // appFinish(), then the process exit (replaceable, see app_os.h)
void appFinish();  // drops queued input, exit() on the instance, stops sound, deletes the instance
void doAppStatus(int code, void* first, void* second);
void appRegisterForRemote(void* token);
void appOnAccelerometer(double x, double y, double z, double time);
void appRequestClearDisplay(bool clear);
EventFace* getAppInstance();

// Input, in screen pixels; queued for the tick, which dispatches one per tick.
void appOnTouchDown(int x, int y, int index);
void appOnTouchMove(int x, int y, int index);
void appOnTouchUp(int x, int y, int index);
// Key events: type 11 (press) or 12 (release) with the key code in x. The record
// is queued as given; the dispatch consumes and ignores any other type.
void appOnKeyEvent(int type, int code);
int appGetTouchIndex();

// Timing, in milliseconds.
int64_t appGetTimePerFrame();
int64_t appGetDeltaTime();
// Real time (the steady clock, never the replaceable one) the last tick spent in
// the instance's handle and in its draw, in nanoseconds; for benchmarks.
void appGetLastTickWork(int64_t* handleNs, int64_t* drawNs);

// View geometry: logical size, scaled screen size, zoom and screen offset.
void setViewWidth(int w);
void setViewHeight(int h);
int getViewWidth();
int getViewHeight();
int getScreenWidth();
int getScreenHeight();
float getWidthZoom();
float getHeightZoom();
float getGlobalScreenX();
float getGlobalScreenY();
void appOnSizeChanged(int width, int height);

// A full-screen layer above the application (the movie player). While one is
// set, the tick gives it the touches it dispatches instead of the instance, and
// calls tick() after the frame, letterbox bars included, so it draws on top;
// tick() answers whether it drew. key, when set, sees each key event first and
// answers whether it took it (the application then does not see it). The layer
// may remove itself from any call.
struct AppOverlay {
    void (*touch)(int type, int x, int y);  // logical coordinates of the whole view
    bool (*tick)(bool paused);
    bool (*key)(int type, int code) = nullptr;  // type 11 press, 12 release
};
void appSetOverlay(const AppOverlay* overlay);  // null removes it

// Adds a task for the main thread; the tick runs at most one per frame. Safe
// from any thread. The queue owns the task.
class app_task;
void appPostMainTask(app_task* task);
// Tasks posted and not yet run (tests wait for a reply to be posted).
int appPendingMainTaskCount();

// Returns the platform to its start state (no instance, empty queues, default
// geometry, first-tick timing); a registered instance is deleted, as appFinish
// would. For tests only.
void appResetPlatformForTesting();
