// SystemManager: the application root, the one object the platform drives
// through its EventFace. It has one child, the current screen, switched with
// show(). Each tick handle(dt) advances the shared scheduler (which steps the
// shared action manager first, at the lowest priority, then the timers), then
// the component tree, then deletes what was queued with deleteGC, so a screen
// or panel can close itself from its own click handler and die after the tick.
// It keeps the sizes, folders, orientation and speed factors, and feeds every
// touch point into the velocity tracker that scrolling components read.
// The game derives its root object from it. Main thread only.
#pragma once

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "Component.h"

namespace tessel {

class VelocityTracker;

class SystemManager : public Component {
public:
    // Sizes from the platform's view size; registers the shared action manager for every frame.
    SystemManager();
    // Deletes what is still queued and the velocity tracker.
    ~SystemManager() override;

    // The registered application instance, or null before registration (or when it is no SystemManager).
    static SystemManager* getSystemInstance();
    // The current screen (child 0 of the instance), or null.
    static Component* getRoot();
    // Makes screen the current screen: centred, notified, its frame rate taken.
    static void show(Component* screen);
    // Queues o for deletion at the end of the current or next handle; at most once.
    static void deleteGC(XAPPobject* o);
    // Deletes every queued object, also those queued by these deletions.
    static void gc();

    // Scheduler (actions, then timers), then the tree, then the deferred deletions.
    void handle(float dt) override;
    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    // The tracker goes back to the pool before the release is handled; the root keeps its pointer.
    bool touchEventUp(int x, int y) override;

    // Sizes again from the view size; the platform calls it on every size change.
    void onInit() override;
    // These pass the same call to the current screen.
    void onPause() override;
    void onResume() override;
    void onRestart() override;
    void onStart() override;
    void onGetFocus() override;
    void onLostFocus() override;
    void onContextDestroy() override;
    void onContextCreated() override;
    // Frees the GL copies of rendered texts; they are made again on their next use.
    // Then runs every context-loss handler, in registration order.
    virtual void ContextDestroyed();
    // Libraries above this one (the studio projects' images) register here what
    // a lost GL context must free; a handler registered twice runs once.
    using ContextLostHandler = void (*)();
    static void addContextLostHandler(ContextLostHandler handler);
    void start() override;
    void pause() override;
    // Frees the velocity tracker, hides the root and queues the current screen for deletion.
    void exit() override;
    // Hides the root.
    virtual void finish();
    // A frame-rate meter hook; the tick never calls it.
    virtual void handleFPS();
    virtual void drawFPS();
    virtual void setOrientation(int orientation);
    virtual void setFullScreen(bool fullScreen);
    virtual int getOrientation();
    virtual int getPhysicalWidth();
    virtual int getPhysicalHeight();
    virtual int getLogicalWidth();
    virtual int getLogicalHeight();
    virtual void setPhysicalWidth(int w);
    virtual void setPhysicalHeight(int h);
    virtual void setLogicalWidth(int w);
    virtual void setLogicalHeight(int h);
    virtual const std::string& getResPath();
    virtual const std::string& getSoundResPath();
    virtual void setResPath(const std::string& path);
    virtual void setSoundResPath(const std::string& path);
    virtual const std::string& getVideoPath();
    virtual void setVideoPath(const std::string& path);
    // The current screen's answer; 0 without a screen.
    int onAccelerometer(double x, double y, double z, double t) override;
    void appHandleLaunchOptions(bool flag, const std::string& text, const std::vector<char>& data) override;
    void handleOpenUrl(const char* url) override;
    void registerForRemote(void* token) override;
    void doAppStatus(int code, void* first, void* second) override;
    void loginCallback(bool ok, const std::string& first, const std::string& second) override;
    void chargeCallback(bool ok) override;
    virtual void setCallFuncNormal(std::string name, float delay);
    void setTesselFPSSpeed(float speed) override;
    float getTesselFPSSpeed() override;
    // The platform multiplies every tick's dt by it.
    void setCocosFPSSpeed(float speed) override;
    float getCocosFPSSpeed() override;

    // Obtains a tracker when the root has none and adds the point with the current time.
    void beginTrack(int x, int y);

    int32_t m_nPhysicalWidth;
    std::string m_sResPath;
    std::string m_sSoundResPath;
    std::string m_sVideoPath;
    int32_t m_nPhysicalHeight;
    int32_t m_nLogicalWidth, m_nLogicalHeight;
    int32_t m_nOrientation;
    bool m_bFullScreen;
    std::list<XAPPobject*> m_listDeleteGC; // queue order
    VelocityTracker* m_pVelocityTracker;   // null until the first touch
    // Set by the game's root object at creation.
    int32_t m_nClientVersion;
    int32_t m_nRoomParamA;
    int32_t m_nSdkPlatformId;
    int32_t m_nDefaultPlatformId;
    // Sent with m_nDefaultPlatformId in a server order's second extra; empty in this game.
    std::string m_sDefaultPlatformText;
    // The integer and the text held after the SDK platform id.
    std::pair<int32_t, std::string> getDefaultPlatform() const {
        return {m_nDefaultPlatformId, m_sDefaultPlatformText};
    }
    float m_fTesselFPSSpeed;
    float m_fCocosFPSSpeed;

private:
    void queueForDeletion(XAPPobject* o);
    void collect();
    void freeVelocityTracker();
};

} // namespace tessel
