// The resend countdown of the code pages: the code button is disabled and reads
// "重新获取(N)" from 120 down to 0, one step a second, and at the tick after 0
// (121 s after the start) takes its normal title again and is enabled. A
// restart begins again at 120. It stops when told and when it is destroyed
// (with its page). Runs on the SDK's delayed calls, on the main thread.
#pragma once

#include <cstdint>
#include <string>

class SdkButton;

class SdkResendCountdown {
public:
    static constexpr int kSeconds = 120;

    SdkResendCountdown() = default;
    ~SdkResendCountdown() { stop(); }
    SdkResendCountdown(const SdkResendCountdown&) = delete;
    SdkResendCountdown& operator=(const SdkResendCountdown&) = delete;

    // Starts (or restarts) on the button, which must outlive the countdown's
    // run; normalTitle is what it reads when enabled again.
    void start(SdkButton* button, const std::string& normalTitle);
    void stop();
    bool isRunning() const { return m_nTimer != 0; }
    int time() const { return m_nTime; }

private:
    void updateTime();
    void schedule();

    SdkButton* m_pButton = nullptr;
    std::string m_sNormalTitle;
    int m_nTime = 0;
    int m_nTimer = 0; // the pending delayed call, 0 for none
    uint64_t m_ullStartMs = 0;
    int m_nTicks = 0; // steps scheduled since the start
};
