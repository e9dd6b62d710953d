// CSdkLoginScene: the login under a publisher SDK (scene 20001 when the SDK
// platform id is set), built on studio scene 2: the login button (sprite 0) and
// the change-account button (sprite 1, platform 1015 only). The account comes
// from the SDK bridge's notifications; the scene logs in to the game with it by
// command 301 at the platform gate, checks the client version and moves on to
// the enter-game screen (20002). While the SDK is asked, a waiting dialog covers
// the screen for at most 20 s. The SDK login opens by itself the first time
// the scene is built in a run. Main thread only.
#pragma once

#include "SceneBase.h"

namespace tessel {

class CSDKUserInfo;
class StringItem;
class XAPPNode;

// Set once the SDK login was opened without a tap in this run.
extern bool g_bHasShowLogin;

class CSdkLoginScene : public SceneBase {
public:
    static const int kStudioScene = 2;
    static constexpr float kWaitSeconds = 20.0f;
    // Platform ids (CommData::getPlatformID) with their own rules.
    static const int kPlatformChangeAccount = 1015; // shows the change-account button
    static const int kPlatformNoWait = 1021;        // no login button, no waiting dialog
    static const int kPlatformUserName = 5011;      // sends the SDK user name at tag 4
    static const int kFailureSilent = 1005;         // a failure kind that closes the wait silently

    explicit CSdkLoginScene(CProject* project);
    // Stops the scene's timers and drops its observers.
    ~CSdkLoginScene() override;

    void initBtnShow();
    bool gotoLoginAccountItemAction(XAPPNode* node, XAPPNode* target);
    bool gotoChangeAccountItemAction(XAPPNode* node, XAPPNode* target);
    void sdkLoginSuccess(void* payload);
    void sdkLoginFailed(void* payload);
    void sdkOpenLogin(void* payload);
    void doLoginWaitTimeOut(float dt);
    void doChangeAccountWaitTimeOut(float dt);
    void sendLoginRequest(CSDKUserInfo* user);
    bool execute(int event, void* payload) override;
    bool checkVersionUpdate();
    void saveUser();
    void handle(float dt) override;
    void showNotify() override;
    void showMap(const TScenePara* para) override;
    void paint() override;

    bool m_bEnterPending = false;
    StringItem* m_pVersionText = nullptr; // recycled

private:
    void observeSdk();
    void forgetSdk();
    void stopWaiting();
};

} // namespace tessel
