/*
 * Turns window events into ordered calls on the app_render entry points, which pass them to the
 * one registered instance.
 */
#include "app_lifecycle.h"

#include "EventFace.h"
#include "app_render.h"

int appChooseLogicalHeight(int windowWidth, int windowHeight) {
    // Cross-multiplying keeps the ratio test exact in integers: 1200x800 gives 2400 on both sides,
    // while 1201x800 falls through to 480.
    if (windowWidth * 2 == windowHeight * 3) {
        return 530;
    }
    if (windowWidth * 3 == windowHeight * 4) {
        return 580;
    }
    return 480;
}

void appShellStart(EventFace* instance, int windowWidth, int windowHeight, int backingWidth, int backingHeight) {
    appShellStartInstance(instance, windowWidth, windowHeight);
    appShellStartDisplay(backingWidth, backingHeight);
}

void appShellStartInstance(EventFace* instance, int windowWidth, int windowHeight) {
    if (instance != nullptr) {
        // Must precede appInit, which copies the instance's height into the view height.
        instance->setHeight(appChooseLogicalHeight(windowWidth, windowHeight));
    }
    appInit(instance);
    appStart();
}

void appShellStartDisplay(int backingWidth, int backingHeight) {
    // With both sizes at least 1, this runs the instance's onInit again, after the call in
    // appInit.
    appOnSizeChanged(backingWidth, backingHeight);
    doAppStatus(APP_STATUS_LAUNCHED, nullptr, nullptr);
}

void appShellMinimise() {
    appPause();
    doAppStatus(APP_STATUS_RESIGN_ACTIVE, nullptr, nullptr);
    appPause();
    doAppStatus(APP_STATUS_BACKGROUND, nullptr, nullptr);
}

void appShellRestore() {
    appResume();
    doAppStatus(APP_STATUS_FOREGROUND, nullptr, nullptr);
    appResume();
    doAppStatus(APP_STATUS_ACTIVE, nullptr, nullptr);
}

void appShellClose() {
    // Sent first because appFinish clears the registered instance, after which doAppStatus does
    // nothing.
    doAppStatus(APP_STATUS_TERMINATE, nullptr, nullptr);
    appFinish();
}
