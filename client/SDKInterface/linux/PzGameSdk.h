// PzGameSdk: the game bridge over the publisher SDK's facade PzSDK. It starts
// the SDK at the first bridge call that reaches it, opens the SDK's login,
// payment centre and floating button, feeds the facade the application's
// statuses and turns what the SDK reports into the game's notifications
// ("SDK_LOGIN_SUCCESS", "SDK_LOGIN_FAILED", "SDK_CHARGE_NOTIFY"), their texts in
// the game's encoding. One object, made on first use and never destroyed.
// Main thread only.
#pragma once

#include <memory>

#include "PzSDK.h"
#include "SdkBridge.h"

namespace tessel {

// The facade's delegate: the payment centre left by its back button posts
// "SDK_CHARGE_NOTIFY" (2001); the login page closed by the player only logs.
class PzGameSdkDelegate : public PayBackDelegate {
public:
    bool answersClosePayView() const override { return true; }
    bool answersCloseLoginView() const override { return true; }
    void ClosePayView() override;
    void closeLoginView() override;
};

class PzGameSdk : public SdkBridge {
public:
    static constexpr int kPlatformId = 103;

    // The one bridge object, made on first use without starting the SDK.
    static PzGameSdk* instance();
    // Installs instance() as the game's bridge.
    static void install();
    // Drops the delegate, so the next call that starts the SDK starts it again (tests).
    static void resetForTesting();

    int getSdkPlatformID() override;
    void showLogin() override;
    void doLogout() override;
    void showGameCenter() override;
    void showChargeWin() override;
    void doCharge(const char* first, const char* second, const char* third, int gold, const char* fifth) override;
    void quitGame() override;
    void showFloatSprite() override;
    void hideFloatSprite() override;
    bool handleOpenURL(const char* url) override;
    void enterBackground() override;
    void becomeActive() override;
    void registerForRemote(void* token) override;
    void doAppStatus(int status, void* first, void* second) override;
    void initSdk() override;
    // changeAccount (nothing) and loginCallback (its first argument) are the
    // base's: they start nothing.

    const std::shared_ptr<PzGameSdkDelegate>& delegate() const { return m_pDelegate; }

protected:
    PzGameSdk() = default;
    // The purchase proper: the server id in GB 18030, the extra information in
    // ASCII; the uin and zone are read but not used.
    void charge(const char* serverId, const std::string& uin, int zone, int gold, const char* extra);

private:
    std::shared_ptr<PzGameSdkDelegate> m_pDelegate; // the facade holds it weakly
};

// The bridge object, its SDK started.
PzGameSdk* getGameSdk();

} // namespace tessel
