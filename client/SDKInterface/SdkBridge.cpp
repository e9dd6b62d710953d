/*
 * Sends each free bridge function to the bridge installed at that moment, or to a default that
 * does nothing. The pointer is looked up anew on every call, so an install takes effect from the
 * next call on. A few functions do more than forward: null texts become empty ones for a charge or
 * a login callback, and an application state can also pause or resume the sound.
 */
#include "SdkBridge.h"

#include "app_sound.h"

namespace tessel {

const char kSdkOpenLogin[] = "SDK_OPEN_LOGIN";
const char kSdkLoginSuccess[] = "SDK_LOGIN_SUCCESS";
const char kSdkLoginFailed[] = "SDK_LOGIN_FAILED";
const char kSdkChargeNotify[] = "SDK_CHARGE_NOTIFY";

namespace {

// Null means that the default bridge serves.
SdkBridge* g_installed = nullptr;

SdkBridge& defaultBridge() {
    static SdkBridge bridge;
    return bridge;
}

} // namespace

// Removes the pointer only if it leads here, so destroying a bridge that was already replaced
// leaves its successor installed.
SdkBridge::~SdkBridge() {
    if (g_installed == this)
        g_installed = nullptr;
}

SdkBridge* SdkBridge::get() {
    return g_installed != nullptr ? g_installed : &defaultBridge();
}

void SdkBridge::install(SdkBridge* bridge) {
    g_installed = bridge;
}

int getSdkPlatformID() {
    return SdkBridge::get()->getSdkPlatformID();
}

void sdkDoLoginJNI() {
    SdkBridge::get()->showLogin();
}

void sdkDoChargeJNI(const char* first, const char* second, const char* third, int gold, const char* fifth) {
    // The empty text is a literal, so the pointer stays valid throughout the call.
    auto text = [](const char* value) { return value != nullptr ? value : ""; };
    SdkBridge::get()->doCharge(text(first), text(second), text(third), gold, text(fifth));
}

void sdkDoLoginOutJNI() {
    SdkBridge::get()->doLogout();
}

void showChargeWin() {
    SdkBridge::get()->showChargeWin();
}

void sdkChangeAccountJNI() {
    SdkBridge::get()->changeAccount();
}

void sdkShowSpriteJNI() {
    SdkBridge::get()->showFloatSprite();
}

void sdkHideSpriteJNI() {
    SdkBridge::get()->hideFloatSprite();
}

void showGameCenter() {
    SdkBridge::get()->showGameCenter();
}

void sdkQuitAppJNI() {
    SdkBridge::get()->quitGame();
}

void enterBackground() {
    SdkBridge::get()->enterBackground();
}

void becomeActive() {
    SdkBridge::get()->becomeActive();
}

void doSdkStatus(int status, void* first, void* second) {
    SdkBridge::get()->doAppStatus(status, first, second);
    // Whatever bridge runs, the game's sound follows the application's state.
    if (status == 2) {
        soundPause();
    } else if (status == 1) {
        soundResume();
    }
}

bool sdkHandleOpenURL(const char* url) {
    return SdkBridge::get()->handleOpenURL(url);
}

void doRegisterForRemote(void* token) {
    SdkBridge::get()->registerForRemote(token);
}

bool doLoginCallback(bool ok, const char* first, const char* second) {
    return SdkBridge::get()->loginCallback(ok, first != nullptr ? first : "", second != nullptr ? second : "");
}

} // namespace tessel
