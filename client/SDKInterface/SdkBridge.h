// SdkBridge: the game's one way to the publisher SDK. The game calls the free
// bridge functions below; each forwards to the one installed bridge object.
// The SDK answers asynchronously by posting "SDK_OPEN_LOGIN",
// "SDK_LOGIN_SUCCESS" (a CSDKUserInfo) or "SDK_LOGIN_FAILED" (a TSdkNotify, or
// nothing) through the notification centre on the main thread; observers copy
// the payload during the post.
//
// The default bridge answers platform id 0 (the game's own-account login) and
// does nothing else; it serves a program that installs no bridge. The game's
// program installs the publisher SDK's (PzGameSdk, linux/PzGameSdk.h) before the
// root starts, and tests install a fake (testing/FakeSdkBridge.h). Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace tessel {

// Payload of "SDK_LOGIN_FAILED" (and of the charge notice): a text, the kind of
// outcome and the code observers show after their "错误码:" text.
struct TSdkNotify {
    std::string message;
    int32_t result = 0;
    int32_t errorCode = 0;
};

extern const char kSdkOpenLogin[];    // "SDK_OPEN_LOGIN"
extern const char kSdkLoginSuccess[]; // "SDK_LOGIN_SUCCESS"
extern const char kSdkLoginFailed[];  // "SDK_LOGIN_FAILED"
extern const char kSdkChargeNotify[]; // "SDK_CHARGE_NOTIFY"

class SdkBridge {
public:
    virtual ~SdkBridge();

    // The publisher SDK's platform id, read once by XAPP(); 0 selects the own-account login.
    virtual int getSdkPlatformID() { return 0; }
    virtual void showLogin() {}
    virtual void doLogout() {}
    virtual void showChargeWin() {}
    // The five arguments of sdkDoChargeJNI, unchanged: the bridge picks which
    // texts name the server and the extra information.
    virtual void doCharge(const char* first, const char* second, const char* third, int gold, const char* fifth) {
        (void)first;
        (void)second;
        (void)third;
        (void)gold;
        (void)fifth;
    }
    // Starts the publisher SDK; a bridge without one has nothing to start.
    virtual void initSdk() {}
    virtual void changeAccount() {}
    virtual void showFloatSprite() {}
    virtual void hideFloatSprite() {}
    virtual void showGameCenter() {}
    virtual void quitGame() {}
    virtual void enterBackground() {}
    virtual void becomeActive() {}
    // An application status code (EAppStatus) with the platform's two values.
    virtual void doAppStatus(int status, void* first, void* second) {
        (void)status;
        (void)first;
        (void)second;
    }
    virtual bool handleOpenURL(const char* url) {
        (void)url;
        return false;
    }
    virtual void registerForRemote(void* token) { (void)token; }
    virtual bool loginCallback(bool ok, const char* first, const char* second) {
        (void)first;
        (void)second;
        return ok;
    }

    // The installed bridge, or the default one.
    static SdkBridge* get();
    // Not owned; null puts the default back. The bridge must outlive its installation.
    static void install(SdkBridge* bridge);
};

// The bridge functions.
int getSdkPlatformID();
void sdkDoLoginJNI();
// A purchase of gold: null texts arrive as empty ones.
void sdkDoChargeJNI(const char* first, const char* second, const char* third, int gold, const char* fifth);
void sdkDoLoginOutJNI();
void showChargeWin();
void sdkChangeAccountJNI();
void sdkShowSpriteJNI();
void sdkHideSpriteJNI();
void showGameCenter();
void sdkQuitAppJNI();
void enterBackground();
void becomeActive();
// Forwards the status, then pauses all sound for 2 (background) and resumes it for 1 (active).
void doSdkStatus(int status, void* first, void* second);
bool sdkHandleOpenURL(const char* url);
void doRegisterForRemote(void* token);
bool doLoginCallback(bool ok, const char* first, const char* second);

} // namespace tessel
