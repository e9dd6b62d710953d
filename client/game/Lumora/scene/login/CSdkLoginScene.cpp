/*
 * Runs an SDK login as a chain of callbacks. A button, or the first construction, registers the
 * observers, starts the wait and calls the SDK; a success notification stores the account and
 * sends the game login. The accepted reply reaches execute(), which either leaves the next step to
 * the version dialog or sets m_bEnterPending, and handle() then changes the screen. The scheduler
 * and the notification centre both hold this scene as a target, so it must leave both before it is
 * destroyed.
 */
#include "CSdkLoginScene.h"

#include <string>

#include "CSDKUserInfo.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "LocalRecords.h"
#include "LoginAccount.h"
#include "LoginMsg.h"
#include "NotificationCenter.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SdkBridge.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_gl.h"
#include "app_os.h"

namespace tessel {

// Outlives the scene object, so a scene built later knows that the login has already been opened.
bool g_bHasShowLogin = false;

namespace {

const char kFailureCodeText[] = "少侠，登陆失败，错误码:";

} // namespace

CSdkLoginScene::CSdkLoginScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // A copy of its own: the buttons' callbacks point at this scene only.
    loadMapScene(kStudioScene, true);
    initRollMsgBar();
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    CScene* scene = getScene();
    if (XAPPNode* login = scene != nullptr ? scene->GetSprite(0) : nullptr)
        login->registerItemActionCallback(this, itemaction_selector(CSdkLoginScene::gotoLoginAccountItemAction));
    if (XAPPNode* change = scene != nullptr ? scene->GetSprite(1) : nullptr)
        change->registerItemActionCallback(this, itemaction_selector(CSdkLoginScene::gotoChangeAccountItemAction));
    initBtnShow();
    m_nBackMode = BACK_MODE_QUIT;
    if (!g_bHasShowLogin) {
        // Set before the call, because the callee clears it again for kPlatformNoWait; in the
        // reverse order that clearing would be lost.
        g_bHasShowLogin = true;
        gotoLoginAccountItemAction(nullptr, nullptr);
    }
    m_pVersionText = newVersionLabel(*this);
}

CSdkLoginScene::~CSdkLoginScene() {
    // A timer or notification firing after destruction would call into a dead object. All
    // observers go at once, since an earlier step may have removed some of them already.
    m_pScheduler->unscheduleAllForTarget(this);
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

// Platform 1015 shows both buttons, 1021 shows neither, and any other id shows the login button
// alone.
void CSdkLoginScene::initBtnShow() {
    CScene* scene = getScene();
    const int platform = m_pCommData->getPlatformID();
    if (CABase* change = scene != nullptr ? scene->GetSprite(1) : nullptr)
        change->setVisible(platform == kPlatformChangeAccount);
    if (CABase* login = scene != nullptr ? scene->GetSprite(0) : nullptr)
        login->setVisible(platform != kPlatformNoWait);
}

void CSdkLoginScene::observeSdk() {
    // Adding an observer that is already there changes nothing.
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, notification_selector(CSdkLoginScene::sdkLoginSuccess), kSdkLoginSuccess, nullptr);
    centre->addObserver(this, notification_selector(CSdkLoginScene::sdkLoginFailed), kSdkLoginFailed, nullptr);
    centre->addObserver(this, notification_selector(CSdkLoginScene::sdkOpenLogin), kSdkOpenLogin, nullptr);
}

void CSdkLoginScene::forgetSdk() {
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, kSdkLoginSuccess);
    centre->removeObserver(this, kSdkLoginFailed);
    centre->removeObserver(this, kSdkOpenLogin);
}

// Drops both timeouts, whichever is running. A login timer left from second 0 would otherwise fire
// at second 20 and close a change-account wait begun at second 8 after only 12 s.
void CSdkLoginScene::stopWaiting() {
    m_pScheduler->unscheduleAllForTarget(this);
    hideWaitingDialog();
}

bool CSdkLoginScene::gotoLoginAccountItemAction(XAPPNode*, XAPPNode*) {
    // Observers and the wait are set up before the SDK is called, so an answer that comes at once
    // still finds them.
    observeSdk();
    if (m_pCommData->getPlatformID() == kPlatformNoWait) {
        // With no login button on this platform, clearing the flag lets the next scene built open
        // the login by itself.
        g_bHasShowLogin = false;
    } else {
        showWaitingDialog("");
        // Repeat 0: the scheduler counts the repeats after the first call, so it runs once.
        m_pScheduler->scheduleSelector(schedule_selector(CSdkLoginScene::doLoginWaitTimeOut), this, kWaitSeconds, 0,
                                       0.0f, false);
    }
    sdkDoLoginJNI();
    return true;
}

bool CSdkLoginScene::gotoChangeAccountItemAction(XAPPNode*, XAPPNode*) {
    observeSdk();
    showWaitingDialog("");
    m_pScheduler->scheduleSelector(schedule_selector(CSdkLoginScene::doChangeAccountWaitTimeOut), this, kWaitSeconds, 0,
                                   0.0f, false);
    sdkChangeAccountJNI();
    return true;
}

// Ends only the wait. The observers stay, so a success that comes later still logs in.
void CSdkLoginScene::doLoginWaitTimeOut(float) {
    stopWaiting();
}

void CSdkLoginScene::doChangeAccountWaitTimeOut(float) {
    stopWaiting();
}

void CSdkLoginScene::sdkLoginSuccess(void* payload) {
    stopWaiting();
    if (payload == nullptr)
        return;
    // Stored by value in the common data, so the request is built from that copy and not from the
    // notification's payload.
    m_pCommData->m_stSdkUser = *static_cast<CSDKUserInfo*>(payload);
    sendLoginRequest(&m_pCommData->m_stSdkUser);
}

void CSdkLoginScene::sdkLoginFailed(void* payload) {
    stopWaiting();
    // Later SDK notifications are ignored until a button registers the observers again.
    forgetSdk();
    if (payload == nullptr) {
        Toast::show(kLoginFailedText, false, 2.0f, 0.0f);
        return;
    }
    const auto* failure = static_cast<TSdkNotify*>(payload);
    if (failure->result != kFailureSilent)
        Toast::show(kFailureCodeText + std::to_string(failure->errorCode), false, 2.0f, 0.0f);
}

// The SDK's own login is opening, so the waiting dialog gives way to it. The success and failure
// observers remain to receive the outcome.
void CSdkLoginScene::sdkOpenLogin(void*) {
    stopWaiting();
    NotificationCenter::sharedNotificationCenter()->removeObserver(this, kSdkOpenLogin);
}

void CSdkLoginScene::sendLoginRequest(CSDKUserInfo* user) {
    ORVL::TPlatformLoginParamIn in;
    in.sdkUserId = user->getsID();
    in.platformId = m_pCommData->getPlatformID();
    in.sdkToken = user->getsToken();
    // One field carries either value: the user name for platform 5011, the secret token for the
    // others.
    in.sdkExtra = in.platformId == kPlatformUserName ? user->getsUserName() : user->getSecretToken();
    SceneHost* host = SceneManager::getHost();
    // A missing host also gives an empty address and so returns below, which is why host can be
    // used unchecked when the request is queued.
    const std::string url = host != nullptr ? host->getPlatformURL() : std::string();
    // An empty address would send the SDK identity to the game gate instead.
    if (url.empty()) {
        appLog("login: no platform gate is set; the SDK login is not sent");
        Toast::show(kLoginFailedText, false, 2.0f, 0.0f);
        return;
    }
    queueLoginRequest(*this, CMD_SDK_LOGIN, in, &url, host->getPlatformPort());
}

bool CSdkLoginScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    // Both events are cast and read below, so a null payload is turned away first.
    if ((event == EVENT_NET_REPLY || event == EVENT_DIALOG_BUTTON) && payload == nullptr)
        return false;
    if (event == EVENT_NET_REPLY) {
        if (!loginReplyAccepted(*this, *static_cast<TTransNotify*>(payload), CMD_SDK_LOGIN))
            return true;
        saveUser();
        // If the version check returns true, entering is left to the dialog's buttons handled
        // below.
        if (!checkVersionUpdate())
            m_bEnterPending = true;
    } else if (event == EVENT_DIALOG_BUTTON) {
        const int value = static_cast<TDialogNotify*>(payload)->value;
        // Declining the update still leads on to the same screen as a login without one.
        if (value == DLG_UPDATE_CANCEL) {
            forgetSdk();
            SceneManager::getInstance()->showScene(SCENE_LOGIN_SELECT, nullptr, true);
        } else if (value == DLG_UPDATE_OK) {
            openDownloadAndExit(*this);
        }
    }
    return true;
}

bool CSdkLoginScene::checkVersionUpdate() {
    return showVersionDialog(*this);
}

void CSdkLoginScene::saveUser() {
    saveRememberedAccount(); // unchanged by this scene
}

// The screen changes here, in the frame step, and not while the reply is being handled. Clearing
// the flag first makes the change happen once.
void CSdkLoginScene::handle(float dt) {
    SceneBase::handle(dt);
    if (!m_bEnterPending)
        return;
    m_bEnterPending = false;
    hideWaitingDialog();
    SceneManager::getInstance()->showScene(SCENE_LOGIN_SELECT, nullptr, true);
}

void CSdkLoginScene::showNotify() {
    SceneBase::showNotify();
    // Drops an entry left pending from before, so showing this screen again does not leave it at
    // once.
    m_bEnterPending = false;
}

void CSdkLoginScene::showMap(const TScenePara*) {}

void CSdkLoginScene::paint() {
    // Painted first, so that the window's content lies on top of the background.
    fillRect(0, 0, getWidth(), getHeight(), kLoginBackColour, 0);
    StudioWindow::paint();
}

} // namespace tessel
