// FakeSdkBridge: the SDK bridge tests install in place of the default. It
// answers a chosen platform id and, when the game opens the SDK login, one
// scripted answer: "SDK_LOGIN_SUCCESS" with a user, "SDK_LOGIN_FAILED" with a
// failure record or without a payload, "SDK_OPEN_LOGIN", or nothing; and, when
// the game orders a charge, "SDK_CHARGE_NOTIFY" with a chosen code and detail,
// or nothing. The answer
// is posted through the main-thread task queue, so it reaches the observers at
// the start of a later tick, never inside the call that asked. Every call is
// recorded by name. Installs itself on construction and steps back on
// destruction. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CSDKUserInfo.h"
#include "SdkBridge.h"

namespace tessel {

class FakeSdkBridge : public SdkBridge {
public:
    explicit FakeSdkBridge(int platformId);
    ~FakeSdkBridge() override;

    // The answer every later login gets, until another is chosen.
    void answerSuccess(const CSDKUserInfo& user);
    void answerFailure(const TSdkNotify& failure);
    void answerFailureWithoutPayload();
    void answerOpenLogin();
    void answerNothing();
    // What every later charge gets: "SDK_CHARGE_NOTIFY" {"", code, detail}, or nothing.
    void answerCharge(int32_t code, int32_t detail);
    void answerChargeNothing();

    // Every call, in order: the operation's name, with its argument where one
    // matters ("doAppStatus 2", "handleOpenURL <url>", "loginCallback 1 a b").
    const std::vector<std::string>& calls() const { return m_vCalls; }
    int count(const std::string& call) const;

    int getSdkPlatformID() override;
    void showLogin() override;
    void doLogout() override;
    void showChargeWin() override;
    // Recorded as "doCharge first|second|third|gold|fifth".
    void doCharge(const char* first, const char* second, const char* third, int gold, const char* fifth) override;
    void initSdk() override;
    void changeAccount() override;
    void showFloatSprite() override;
    void hideFloatSprite() override;
    void showGameCenter() override;
    void quitGame() override;
    void enterBackground() override;
    void becomeActive() override;
    void doAppStatus(int status, void* first, void* second) override;
    bool handleOpenURL(const char* url) override;
    void registerForRemote(void* token) override;
    bool loginCallback(bool ok, const char* first, const char* second) override;

private:
    enum class Answer { Nothing, Success, Failure, FailureWithoutPayload, OpenLogin };

    int m_nPlatformId;
    Answer m_eAnswer = Answer::Nothing;
    CSDKUserInfo m_stUser;
    TSdkNotify m_stFailure;
    bool m_bChargeAnswer = false;
    TSdkNotify m_stCharge;
    std::vector<std::string> m_vCalls;
};

} // namespace tessel
