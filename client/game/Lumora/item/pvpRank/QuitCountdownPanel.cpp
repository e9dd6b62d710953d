/*
 * Runs a one-second timer that turns a server quit time into label text. show(), hide() and the
 * callback share m_bCounting, which tells whether the timer is scheduled; derived panels supply
 * the label and the wording around the time.
 */
#include "QuitCountdownPanel.h"

#include <algorithm>
#include <cstdio>

#include "CommData.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

QuitCountdownPanel::QuitCountdownPanel(SceneBase* owner, int studioScene, std::initializer_list<int> closeTypes)
    : RankPopPanel(owner, studioScene, false, closeTypes) {}

QuitCountdownPanel::~QuitCountdownPanel() {
    unschedule(schedule_selector(QuitCountdownPanel::exitGroupCallBack));
}

int32_t QuitCountdownPanel::remaining(int64_t quitTime, int64_t serverNow) {
    const int64_t left = quitTime - serverNow;
    return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

std::string QuitCountdownPanel::timeText(int32_t seconds) {
    // For 90061 seconds the day is dropped, leaving 3661, which prints as 01:01:01. The seconds
    // field can use the full value because a day is a whole number of minutes.
    const int32_t inDay = seconds % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", inDay / 3600, inDay % 3600 / 60, seconds % 60);
    return text;
}

void QuitCountdownPanel::show() {
    if (m_pScene == nullptr)
        return;
    // A second show() while counting must not schedule the callback again.
    if (!m_bCounting)
        schedule(schedule_selector(QuitCountdownPanel::exitGroupCallBack), kInterval);
    m_bCounting = true;
    // This runs after the flag is set, because a quit time already past makes the callback clear
    // it.
    exitGroupCallBack(0.0f);
    showCentredOn(*this, *m_pScene);
}

void QuitCountdownPanel::hide() {
    if (m_pScene == nullptr)
        return;
    unschedule(schedule_selector(QuitCountdownPanel::exitGroupCallBack));
    m_bCounting = false;
    ScenePopPanel::hide();
}

void QuitCountdownPanel::exitGroupCallBack(float) {
    if (m_pScene == nullptr || m_pCountdownLabel == nullptr)
        return;
    const CommData& data = *m_pScene->m_pCommData;
    const int64_t now = static_cast<int64_t>(appGetCurTime() / 1000) + data.m_llServerTimeOffset;
    int32_t left = remaining(data.m_stProfile.rank.quitTime, now);
    if (left < 0) {
        unschedule(schedule_selector(QuitCountdownPanel::exitGroupCallBack));
        m_bCounting = false;
        // Negative input would put minus signs into the text, so the label gets 0.
        left = 0;
    }
    m_pCountdownLabel->setString(countdownText(timeText(left)).c_str());
}

} // namespace tessel
