/*
 * Scripts one login answer and one charge answer, logs each operation as a string, and delivers
 * the answers as notifications from queued tasks. The script methods only set state; showLogin and
 * doCharge read it when called and hand a copy to a new task. A test therefore has to choose the
 * answer before the game asks, and a choice holds for repeated requests until it is replaced. The
 * other operations leave nothing but their log entry.
 */
#include "FakeSdkBridge.h"

#include <algorithm>

#include "NotificationCenter.h"
#include "app_render.h"
#include "app_thread.h"

namespace tessel {

namespace {

// One scripted answer, posted when the main thread runs the task. The payload
// lives in the task, so the observers see it only during the post.
class PostAnswer : public app_task {
public:
    // Copies the record out of the caller's object, so the bridge can be given another answer, or
    // be destroyed, while the task still waits in the queue.
    PostAnswer(const char* name, const CSDKUserInfo* user, const TSdkNotify* failure) : m_pName(name) {
        if (user != nullptr) {
            m_bHasUser = true;
            m_stUser = *user;
        }
        if (failure != nullptr) {
            m_bHasFailure = true;
            m_stFailure = *failure;
        }
    }
    void run() override {
        // A user wins over a failure record; with neither, observers get a null payload. The
        // pointer aims into this task, so an observer that needs the data later must copy it.
        void* payload =
            m_bHasUser ? static_cast<void*>(&m_stUser) : (m_bHasFailure ? static_cast<void*>(&m_stFailure) : nullptr);
        NotificationCenter::sharedNotificationCenter()->postNotification(m_pName, payload);
    }

private:
    // Held as a bare pointer, so the name must outlive the task; the callers here pass the
    // notification name constants.
    const char* m_pName;
    bool m_bHasUser = false;
    bool m_bHasFailure = false;
    CSDKUserInfo m_stUser;
    TSdkNotify m_stFailure;
};

} // namespace

FakeSdkBridge::FakeSdkBridge(int platformId) : m_nPlatformId(platformId) {
    SdkBridge::install(this);
}

FakeSdkBridge::~FakeSdkBridge() {
    // Another bridge may have been installed since; clearing the slot only when it still holds
    // this one leaves the newer bridge in place.
    if (SdkBridge::get() == this)
        SdkBridge::install(nullptr);
}

void FakeSdkBridge::answerSuccess(const CSDKUserInfo& user) {
    m_eAnswer = Answer::Success;
    m_stUser = user;
}

void FakeSdkBridge::answerFailure(const TSdkNotify& failure) {
    m_eAnswer = Answer::Failure;
    m_stFailure = failure;
}

void FakeSdkBridge::answerFailureWithoutPayload() {
    m_eAnswer = Answer::FailureWithoutPayload;
}

void FakeSdkBridge::answerOpenLogin() {
    m_eAnswer = Answer::OpenLogin;
}

void FakeSdkBridge::answerNothing() {
    m_eAnswer = Answer::Nothing;
}

void FakeSdkBridge::answerCharge(int32_t code, int32_t detail) {
    m_bChargeAnswer = true;
    // Starts from a fresh record, so nothing from an earlier charge answer carries over into the
    // fields not set here.
    m_stCharge = TSdkNotify();
    m_stCharge.result = code;
    m_stCharge.errorCode = detail;
}

void FakeSdkBridge::answerChargeNothing() {
    m_bChargeAnswer = false;
}

// Matches the whole entry: after doAppStatus(2, ...), count("doAppStatus 2") is 1 but
// count("doAppStatus") is 0.
int FakeSdkBridge::count(const std::string& call) const {
    return static_cast<int>(std::count(m_vCalls.begin(), m_vCalls.end(), call));
}

int FakeSdkBridge::getSdkPlatformID() {
    // Even this plain query is logged, so it takes a place in the order of calls().
    m_vCalls.push_back("getSdkPlatformID");
    return m_nPlatformId;
}

void FakeSdkBridge::showLogin() {
    m_vCalls.push_back("showLogin");
    switch (m_eAnswer) {
    case Answer::Success:
        appPostMainTask(new PostAnswer(kSdkLoginSuccess, &m_stUser, nullptr));
        break;
    case Answer::Failure:
        appPostMainTask(new PostAnswer(kSdkLoginFailed, nullptr, &m_stFailure));
        break;
    case Answer::FailureWithoutPayload:
        appPostMainTask(new PostAnswer(kSdkLoginFailed, nullptr, nullptr));
        break;
    case Answer::OpenLogin:
        appPostMainTask(new PostAnswer(kSdkOpenLogin, nullptr, nullptr));
        break;
    case Answer::Nothing:
        break;
    }
}

void FakeSdkBridge::doLogout() {
    m_vCalls.push_back("doLogout");
}

void FakeSdkBridge::showChargeWin() {
    m_vCalls.push_back("showChargeWin");
}

void FakeSdkBridge::doCharge(const char* first, const char* second, const char* third, int gold, const char* fifth) {
    // The strings must not be null, as they are appended directly. Arguments ("", "1", "zoneid=1",
    // 60, "") give "doCharge |1|zoneid=1|60|".
    m_vCalls.push_back(std::string("doCharge ") + first + "|" + second + "|" + third + "|" + std::to_string(gold) +
                       "|" + fifth);
    if (m_bChargeAnswer)
        appPostMainTask(new PostAnswer(kSdkChargeNotify, nullptr, &m_stCharge));
}

void FakeSdkBridge::initSdk() {
    m_vCalls.push_back("initSdk");
}

void FakeSdkBridge::changeAccount() {
    m_vCalls.push_back("changeAccount");
}

void FakeSdkBridge::showFloatSprite() {
    m_vCalls.push_back("showFloatSprite");
}

void FakeSdkBridge::hideFloatSprite() {
    m_vCalls.push_back("hideFloatSprite");
}

void FakeSdkBridge::showGameCenter() {
    m_vCalls.push_back("showGameCenter");
}

void FakeSdkBridge::quitGame() {
    m_vCalls.push_back("quitGame");
}

void FakeSdkBridge::enterBackground() {
    m_vCalls.push_back("enterBackground");
}

void FakeSdkBridge::becomeActive() {
    m_vCalls.push_back("becomeActive");
}

void FakeSdkBridge::doAppStatus(int status, void*, void*) {
    m_vCalls.push_back("doAppStatus " + std::to_string(status));
}

bool FakeSdkBridge::handleOpenURL(const char* url) {
    // A null url is logged as "(null)", since building a string from a null pointer is undefined.
    m_vCalls.push_back(std::string("handleOpenURL ") + (url != nullptr ? url : "(null)"));
    return false;
}

void FakeSdkBridge::registerForRemote(void*) {
    m_vCalls.push_back("registerForRemote");
}

bool FakeSdkBridge::loginCallback(bool ok, const char* first, const char* second) {
    m_vCalls.push_back(std::string("loginCallback ") + (ok ? "1 " : "0 ") + first + " " + second);
    // Hands the caller's own flag back as the result, whatever the two strings hold.
    return ok;
}

} // namespace tessel
