#include "SdkResendCountdown.h"

#include <cstdio>

#include "SdkAnimation.h"
#include "SdkButton.h"

void SdkResendCountdown::start(SdkButton* button, const std::string& normalTitle) {
    stop();
    m_pButton = button;
    m_sNormalTitle = normalTitle;
    m_nTime = kSeconds;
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

void SdkResendCountdown::schedule() {
    m_nTimer = sdkAfter(1.0f, [this] {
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
