// EventFace: the platform's view of the application instance. The platform
// (app_render.h) holds the registered instance as an EventFace pointer and calls
// these operations from the frame tick and the shell. Component implements the
// geometry, handle, draw, input, frame-rate and dirty-rectangle entries;
// SystemManager implements the life-cycle and speed entries.
#pragma once

#include <string>
#include <vector>

class EventFace {
public:
    virtual ~EventFace() {}

    virtual void onInit() {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onRestart() {}
    virtual void onStart() {}
    virtual void onGetFocus() {}
    virtual void onLostFocus() {}
    virtual void onContextDestroy() {}
    virtual void onContextCreated() {}
    virtual void start() {}
    virtual void pause() {}
    virtual void exit() {}

    virtual bool isVisible() = 0;
    virtual void setX(int x) = 0;
    virtual void setY(int y) = 0;
    virtual void setPosition(int x, int y) = 0;
    virtual int getX() = 0;
    virtual int getY() = 0;
    virtual void setWidth(int w) = 0;
    virtual void setHeight(int h) = 0;
    virtual void setSize(int w, int h) = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual void handle(float seconds) = 0;
    virtual void draw() = 0;
    // Input entries answer whether the event was consumed; the tick ignores the answer.
    virtual bool keyPressed(int code) = 0;
    virtual bool keyReleased(int code) = 0;
    virtual bool touchEventDown(int x, int y) = 0;
    virtual bool touchEventMoved(int x, int y) = 0;
    virtual bool touchEventUp(int x, int y) = 0;
    virtual int onAccelerometer(double, double, double, double) { return 0; }
    virtual void setFPS(int fps) = 0;
    virtual int getFPS() = 0;
    virtual int getFreshSX() = 0;
    virtual int getFreshSY() = 0;
    virtual int getFreshEX() = 0;
    virtual int getFreshEY() = 0;
    virtual void clearFreshRect() = 0;
    virtual void addToFreshRect(int x, int y, int w, int h) = 0;
    virtual void setTesselFPSSpeed(float) {}
    virtual float getTesselFPSSpeed() { return 1.0f; }
    virtual void setCocosFPSSpeed(float) {}
    virtual float getCocosFPSSpeed() { return 1.0f; }
    virtual void appHandleLaunchOptions(bool, const std::string&, const std::vector<char>&) {}
    virtual void didReceiveMemoryWarning() {}
    virtual void handleOpenUrl(const char*) {}
    virtual void registerForRemote(void*) {}
    virtual void doAppStatus(int, void*, void*) {}
    virtual void loginCallback(bool, const std::string&, const std::string&) {}
    virtual void chargeCallback(bool) {}
};
