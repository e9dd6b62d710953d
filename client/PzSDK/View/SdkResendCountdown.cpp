#include "SdkResendCountdown.h"

#include <cstdio>

#include "SdkAnimation.h"
#include "SdkButton.h"
#include "app_os.h"

void SdkResendCountdown::start(SdkButton* button, const std::string& normalTitle) {
    stop();
    m_pButton = button;
    m_sNormalTitle = normalTitle;
    m_nTime = kSeconds;
    m_ullStartMs = appGetCurTime();
    m_nTicks = 0;
    m_pButton->setEnabled(false);
    schedule();
    // Fired at once: the button reads the full count before the first second.
    updateTime();
}

void SdkResendCountdown::stop() {
    if (m_nTimer != 0)
        sdkCancelDelayed(m_nTimer);
    m_nTimer = 0;
}

// Each step is due a whole number of seconds after the start, so steps that
// fire a frame late do not add up.
void SdkResendCountdown::schedule() {
    ++m_nTicks;
    const int64_t due = static_cast<int64_t>(m_ullStartMs) + 1000LL * m_nTicks;
    const int64_t left = due - static_cast<int64_t>(appGetCurTime());
    m_nTimer = sdkAfter(left > 0 ? static_cast<float>(left) / 1000.0f : 0.0f, [this] {
        m_nTimer = 0;
        schedule();
        updateTime();
    });
}

void SdkResendCountdown::updateTime() {
    if (m_nTime < 0) {
        stop();
        m_pButton->setTitle(m_sNormalTitle, kSdkStateNormal);
        m_pButton->setEnabled(true);
    } else {
        char title[48];
        std::snprintf(title, sizeof title, u8"重新获取(%d)", m_nTime);
        m_pButton->setTitle(title, kSdkStateDisabled);
    }
    --m_nTime;
}
