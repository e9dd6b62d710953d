// PzSDK: the publisher SDK's one entry point. The game bridge starts it, opens
// its login, settings and payment pages through it, shows its floating button
// and feeds it the application's life-cycle events. Its start fills the values
// the SDK's services read (PzSDKValues: app key, secret, channel); every screen
// event is recorded as a usage action. Pages come from the page factory by
// class name and are shown on the SDK's window. Main thread only, except the
// background-time poller, which runs on a thread of its own and touches only
// the held task id; what it decides runs on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "NetManager.h"
#include "PzConfig.h"

class PzFloatView;
class PzScreenRecorder;
class SdkView;
class SdkViewController;

// Told when the payment centre or the login page closes. Both operations are
// optional: a delegate answers only those it says it answers.
class PayBackDelegate {
public:
    virtual ~PayBackDelegate() = default;
    virtual bool answersClosePayView() const { return false; }
    virtual bool answersCloseLoginView() const { return false; }
    virtual void ClosePayView() {}
    virtual void closeLoginView() {}
};

class PzSDK {
public:
    static constexpr const char* kVersion = "1.1.0";
    // Seconds of remaining background time under which a background stay ends
    // the statistics session.
    static constexpr double kSessionEndRemaining = 570.0;
    static constexpr int kPollSeconds = 5;

    // ---- class operations ----
    static PzSDK& shareInstance();
    // Starts from the "Config" list: its key, secret and the list itself.
    static void initSdk();
    static void initWithAppKey(const std::string& appKey, const std::string& appSecret, const PzConfig& config);
    static void initWithAppKey(const std::string& appKey, const std::string& appSecret, const PzConfig& config,
                               const std::shared_ptr<SdkViewController>& rootViewController);
    static void initTalkingInfo(const std::string& appKey);
    static void showLoginView(SdkCompletion block);
    static void showLoginView(SdkCompletion block, bool autoLogin);
    static void showAutoLoginView(SdkCompletion block);
    static void showLoginViewInController(const std::shared_ptr<SdkViewController>& controller, SdkCompletion block);
    static void showSettingView(std::function<void()> block);
    static void showFloatView();
    static void hideFloatView();
    static void willAnimateRotationToInterfaceOrientation(int orientation);
    static void showChargeViewWithServerId(const std::string& serverId, const std::string& extraInfo,
                                           SdkCompletion block);
    // serverId, extraInfo and desc are UTF-8.
    static void showChargeViewWithServerId(const std::string& serverId, const std::string& extraInfo, float price,
                                           const std::string& desc, SdkCompletion block);
    static std::shared_ptr<SdkViewController> getRootController();

    // ---- properties ----
    PzConfig config;
    std::string appKey;
    std::string appSecret;
    std::shared_ptr<SdkViewController> rootViewController;
    std::weak_ptr<PayBackDelegate> delegate;
    PzFloatView* floatView = nullptr; // the floating button while shown; the window owns it
    int orientation = 0;              // for a floating button made later

    // ---- instance operations ----
    std::string channel() const { return config.channel; }
    // 2: the delegate's ClosePayView, 1: its closeLoginView, each if it answers.
    void close(int which);
    void HovSDKTalkingStart();
    void HovSDKTalkingEnd();
    void HovSDKTalkingReport(const std::string& actionId);
    void gameOncreate(void* application);
    void gameOnpause(void* application);
    void gameOnresume(void* application);
    void gameOndestroy(void* application);
    void saveDeviceToken(const std::string& token);
    void startRecord();
    void stopRecord();
    // Copies the recorded file into the album when it accepts it; a failed save
    // only logs its description.
    void recordingFinished(const std::string& path);
    void mergedidFinish(const std::string& path, const std::string& error);
    void recordingFaild(const std::string& error);
    PzScreenRecorder* recorder() const { return m_pRecorder.get(); }

    // The payment centre's page of the last opening, or null.
    std::shared_ptr<SdkViewController> chargeCenter() const { return m_pChargeCenter; }
    // The background task held now (0 for none) and whether the session was
    // ended during this background stay.
    int heldBackgroundTask() const;
    bool talkingSended() const { return m_bTalkingSended; }
    // The poller's decision, run on the main thread.
    void markTalkingSended() { m_bTalkingSended = true; }
    // Pollers still running (tests wait for 0).
    static int backgroundPollersRunning();

    // A fresh instance: no start, no pages, no delegate (between tests). Every
    // poller still running stops at its next wake.
    static void resetForTesting();

    ~PzSDK();

private:
    PzSDK();
    static bool requireLogin();
    static void presentAccountPopup(const std::shared_ptr<SdkViewController>& page);
    static void pollBackgroundTime(int taskId);

    bool m_bTalkingSended = false;
    std::shared_ptr<SdkViewController> m_pChargeCenter;
    std::unique_ptr<PzScreenRecorder> m_pRecorder;
};
