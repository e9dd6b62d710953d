/*
 * Links the platform's calls to the screen tree. The static functions look up the registered root
 * and then work on its members. Two pieces of state outlive a single call: the deletion queue,
 * filled through queueForDeletion and emptied by collect, and the velocity tracker, obtained at
 * the first touch point and kept until exit or destruction. Ticks and touches run through the
 * Component base, while pause, focus and context calls go straight to child 0, which show installs
 * and exit removes.
 */
#include "SystemManager.h"

#include <algorithm>
#include <climits>

#include "CCActionManager.h"
#include "VelocityTracker.h"
#include "XAPPAssert.h"
#include "app_gl.h"
#include "app_os.h"
#include "app_render.h"

namespace tessel {

namespace {

// The root whose queue is being emptied. The platform forgets the instance
// before deleting it, so deletions run by the destructor still find the queue.
SystemManager* g_collecting = nullptr;

// Held in a function so that a handler registered during static initialisation finds it.
std::vector<SystemManager::ContextLostHandler>& contextLostHandlers() {
    static std::vector<SystemManager::ContextLostHandler> handlers;
    return handlers;
}

} // namespace

SystemManager::SystemManager()
    : m_nPhysicalWidth(getViewWidth()), m_nPhysicalHeight(getViewHeight()), m_nLogicalWidth(getViewWidth()),
      m_nLogicalHeight(getViewHeight()), m_nOrientation(0), m_bFullScreen(false), m_pVelocityTracker(nullptr),
      m_nClientVersion(0), m_nRoomParamA(0), m_nSdkPlatformId(0), m_nDefaultPlatformId(0), m_fTesselFPSSpeed(1.0f),
      m_fCocosFPSSpeed(1.0f) {
    setWidth(getViewWidth());
    setHeight(getViewHeight());
    addToFreshRect(0, 0, getWidth(), getHeight());
    // Actions step before any timer. The manager outlives every root, and a
    // second registration keeps the first.
    m_pScheduler->scheduleUpdateForTarget(m_pActionManager, INT_MIN, false);
}

// Queued objects go first, while the list and the tracker still exist, because their destructors
// may call deleteGC again.
SystemManager::~SystemManager() {
    collect();
    freeVelocityTracker();
}

// ---- instance and screen ----

SystemManager* SystemManager::getSystemInstance() {
    // The cast gives null both for a missing instance and for one of another type, so callers need
    // a single test.
    return dynamic_cast<SystemManager*>(getAppInstance());
}

Component* SystemManager::getRoot() {
    SystemManager* root = getSystemInstance();
    return root ? root->getComponent(0) : nullptr;
}

void SystemManager::show(Component* screen) {
    SystemManager* root = getSystemInstance();
    if (!root) {
        appLog("SystemManager::show: no application root is registered");
        return;
    }
    if (!XAPP_CHECK(screen != nullptr, "screen != NULL")) {
        return;
    }
    // Read before setComponent replaces child 0, because the old screen is still needed for
    // hideNotify below. Nothing here queues it for deletion; a caller that is done with it has to
    // do that.
    Component* old = root->getComponent(0);
    if (old == screen) {
        return;
    }
    if (old) {
        old->setVisible(false);
    }
    screen->setVisible(false);
    // Centres by halving the spare space: a 960 x 640 screen in a 1280 x 720 root lands at (160,
    // 40). A screen larger than the root gets a negative position and overhangs on both sides.
    screen->setPosition((root->getWidth() - screen->getWidth()) / 2, (root->getHeight() - screen->getHeight()) / 2);
    root->setComponent(screen, 0);
    root->addToFreshRect(0, 0, root->getWidth(), root->getHeight());
    // The tick divides by the rate, and a screen's rate may come from a project file.
    root->setFPS(std::max(1, screen->getFPS()));
    // The screen is notified while it is still hidden, so what it sets up in showNotify is in
    // place before it becomes visible.
    screen->showNotify();
    screen->setVisible(true);
    if (old) {
        old->hideNotify();
    }
    appRequestClearDisplay(true);
}

void SystemManager::deleteGC(XAPPobject* o) {
    SystemManager* root = getSystemInstance();
    if (!root) {
        root = g_collecting;
    }
    if (!root) {
        // The object stays alive and remains the caller's to delete.
        appLog("SystemManager::deleteGC: no application root; the object is not deleted");
        return;
    }
    root->queueForDeletion(o);
}

// Deletes at once instead of at the end of the tick, so it must not be called from a method of an
// object that is in the queue.
void SystemManager::gc() {
    SystemManager* root = getSystemInstance();
    if (root) {
        root->collect();
    }
}

void SystemManager::queueForDeletion(XAPPobject* o) {
    // The list must hold an object once, since collect deletes each entry. Null is ignored.
    if (o && std::find(m_listDeleteGC.begin(), m_listDeleteGC.end(), o) == m_listDeleteGC.end()) {
        m_listDeleteGC.push_back(o);
    }
}

// May be entered again when a destructor calls gc(). The inner call then empties the same list,
// and the outer loop finds nothing left and ends.
void SystemManager::collect() {
    SystemManager* outer = g_collecting;
    g_collecting = this;
    // Deleting may queue more; those are appended and deleted in this same loop.
    while (!m_listDeleteGC.empty()) {
        // Taken off the list before the delete, so a nested collect cannot reach the same object a
        // second time.
        XAPPobject* o = m_listDeleteGC.front();
        m_listDeleteGC.pop_front();
        delete o;
    }
    // Puts back the previous value instead of null, so an outer collect keeps its own root after a
    // nested one returns.
    g_collecting = outer;
}

// ---- the frame ----

void SystemManager::handle(float dt) {
    // An object queued by an action or timer here still takes part in the tree pass below and is
    // deleted at the end of this same tick.
    m_pScheduler->update(dt);
    Component::handle(dt);
    // Deletion waits until no handler of this tick is inside a queued object.
    collect();
}

// ---- touch ----

bool SystemManager::touchEventDown(int x, int y) {
    // A new gesture: the last one's points, however recent, are not part of its velocity.
    if (m_pVelocityTracker != nullptr)
        m_pVelocityTracker->m_pPastTime[0] = 0;
    // The point is recorded before the components see the touch, so a component reading the
    // tracker in its handler finds this point included.
    beginTrack(x, y);
    return Component::touchEventDown(x, y);
}

bool SystemManager::touchEventMoved(int x, int y) {
    beginTrack(x, y);
    return Component::touchEventMoved(x, y);
}

bool SystemManager::touchEventUp(int x, int y) {
    beginTrack(x, y);
    // The tracker exists here because beginTrack has just obtained one if needed. Recycling
    // changes the pool pointer and leaves the samples alone, so the velocity can still be computed
    // during the release.
    m_pVelocityTracker->recycle();
    // A scroll panel reads the root's tracker while it handles the release.
    return Component::touchEventUp(x, y);
}

void SystemManager::beginTrack(int x, int y) {
    if (!m_pVelocityTracker) {
        m_pVelocityTracker = VelocityTracker::obtain();
    }
    m_pVelocityTracker->addPoint(static_cast<float>(x), static_cast<float>(y), static_cast<long long>(appGetCurTime()));
}

void SystemManager::freeVelocityTracker() {
    // Its destructor takes it out of the pool when it is the pool.
    delete m_pVelocityTracker;
    // With the pointer null, the next touch point obtains a new tracker, and a second call here
    // deletes nothing.
    m_pVelocityTracker = nullptr;
}

// ---- life cycle ----

void SystemManager::onInit() {
    // Overwrites sizes given earlier through the physical and logical setters.
    m_nPhysicalWidth = m_nLogicalWidth = getViewWidth();
    m_nPhysicalHeight = m_nLogicalHeight = getViewHeight();
    setWidth(getViewWidth());
    setHeight(getViewHeight());
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void SystemManager::onPause() {
    // Child 0 is null before the first show and again after exit, so this and the other forwarding
    // calls test for a screen first.
    if (Component* screen = getComponent(0)) {
        screen->onPause();
    }
}

void SystemManager::onResume() {
    if (Component* screen = getComponent(0)) {
        screen->onResume();
    }
}

void SystemManager::onRestart() {}

void SystemManager::onStart() {}

void SystemManager::onGetFocus() {
    if (Component* screen = getComponent(0)) {
        screen->onGetFocus();
    }
}

void SystemManager::onLostFocus() {
    if (Component* screen = getComponent(0)) {
        screen->onLostFocus();
    }
}

void SystemManager::onContextDestroy() {
    // Runs before the screen hears of the loss, so the rendered texts have already dropped their
    // texture ids when its handler runs.
    ContextDestroyed();
    if (Component* screen = getComponent(0)) {
        screen->onContextDestroy();
    }
}

void SystemManager::onContextCreated() {
    if (Component* screen = getComponent(0)) {
        screen->onContextCreated();
    }
}

void SystemManager::ContextDestroyed() {
    for (GLTextTexture* text : GLTextTexture::m_gTextTextureList) {
        if (text && text->m_nTextureId != 0) {
            deleteTextureId(static_cast<unsigned int>(text->m_nTextureId));
            // An id of 0 means there is no GL copy. Clearing it keeps a second context loss from
            // deleting the same id again; the text object itself stays in the list.
            text->m_nTextureId = 0;
        }
    }
    // Walks the vector itself, so a handler must not register a new handler while it runs:
    // push_back could move the storage under the loop.
    for (ContextLostHandler handler : contextLostHandlers()) {
        handler();
    }
}

void SystemManager::addContextLostHandler(ContextLostHandler handler) {
    std::vector<ContextLostHandler>& handlers = contextLostHandlers();
    if (handler && std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) {
        handlers.push_back(handler);
    }
}

void SystemManager::start() {}

void SystemManager::pause() {}

void SystemManager::exit() {
    freeVelocityTracker();
    setVisible(false);
    Component* screen = getComponent(0);
    if (screen) {
        // Detached first, so the tree no longer reaches the screen while it waits in the queue. It
        // is deleted by the next collect, at the end of a tick, through gc() or in the destructor.
        // A second exit finds no child and queues nothing.
        remove(screen);
        queueForDeletion(screen);
    }
}

// Unlike exit, this keeps the screen and the velocity tracker.
void SystemManager::finish() {
    setVisible(false);
}

void SystemManager::handleFPS() {}

void SystemManager::drawFPS() {}

int SystemManager::onAccelerometer(double x, double y, double z, double t) {
    Component* screen = getComponent(0);
    return screen ? screen->onAccelerometer(x, y, z, t) : 0;
}

// These platform callbacks do nothing at this level; a derived root overrides the ones it needs.
void SystemManager::appHandleLaunchOptions(bool, const std::string&, const std::vector<char>&) {}
void SystemManager::handleOpenUrl(const char*) {}
void SystemManager::registerForRemote(void*) {}
void SystemManager::doAppStatus(int, void*, void*) {}
void SystemManager::loginCallback(bool, const std::string&, const std::string&) {}
void SystemManager::chargeCallback(bool) {}
void SystemManager::setCallFuncNormal(std::string, float) {}

// ---- sizes, folders and speeds ----

void SystemManager::setOrientation(int orientation) {
    m_nOrientation = orientation;
}
void SystemManager::setFullScreen(bool fullScreen) {
    m_bFullScreen = fullScreen;
}
int SystemManager::getOrientation() {
    return m_nOrientation;
}
int SystemManager::getPhysicalWidth() {
    return m_nPhysicalWidth;
}
int SystemManager::getPhysicalHeight() {
    return m_nPhysicalHeight;
}
int SystemManager::getLogicalWidth() {
    return m_nLogicalWidth;
}
int SystemManager::getLogicalHeight() {
    return m_nLogicalHeight;
}
// The size setters only store the number. They neither resize the root component nor request a
// repaint.
void SystemManager::setPhysicalWidth(int w) {
    m_nPhysicalWidth = w;
}
void SystemManager::setPhysicalHeight(int h) {
    m_nPhysicalHeight = h;
}
void SystemManager::setLogicalWidth(int w) {
    m_nLogicalWidth = w;
}
void SystemManager::setLogicalHeight(int h) {
    m_nLogicalHeight = h;
}
// The path getters return a reference to the member, so a caller that needs the old value after a
// later set call must copy it.
const std::string& SystemManager::getResPath() {
    return m_sResPath;
}
const std::string& SystemManager::getSoundResPath() {
    return m_sSoundResPath;
}
void SystemManager::setResPath(const std::string& path) {
    m_sResPath = path;
}
void SystemManager::setSoundResPath(const std::string& path) {
    m_sSoundResPath = path;
}
const std::string& SystemManager::getVideoPath() {
    return m_sVideoPath;
}
void SystemManager::setVideoPath(const std::string& path) {
    m_sVideoPath = path;
}
// The factors are only stored here; handle passes dt on exactly as it receives it.
void SystemManager::setTesselFPSSpeed(float speed) {
    m_fTesselFPSSpeed = speed;
}
float SystemManager::getTesselFPSSpeed() {
    return m_fTesselFPSSpeed;
}
void SystemManager::setCocosFPSSpeed(float speed) {
    m_fCocosFPSSpeed = speed;
}
float SystemManager::getCocosFPSSpeed() {
    return m_fCocosFPSSpeed;
}

} // namespace tessel
