/*
 * Shows a one-line tip that depends on the battle phase and, when it is hidden, records in the
 * local configuration that it was shown. show picks the phase and text and attaches the tip to its
 * owner; hide detaches it and builds the marker from the phase show stored.
 */
#include "LFTips.h"

#include "CABase.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "LFComm.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

LFTips::LFTips(SceneBase* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    CABase* place = panelLayoutBase(*this, kStudioScene, 0, 0);
    if (place != nullptr)
        place->setFocusable(false);
    m_pTextLabel = newNormalValueString(place, "");
    m_pTextLabel->setPosition(m_pTextLabel->getX(), m_pTextLabel->getY() - 3);
    append(m_pTextLabel);
    addToRecycleList(m_pTextLabel);
    setPosition(kX, kY);
}

void LFTips::show() {
    CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : nullptr;
    // The phase follows the server's clock, not the device's.
    m_nPhase = data != nullptr ? getCurrLFStatus(data->m_stConfData.commConf, timeToStr(data->getServerNow())) : 0;
    if (m_nPhase == LF_TIME_SIGN) {
        m_bShown = true;
        m_pTextLabel->setString("战斗在即，快来签到！");
    } else if (m_nPhase == LF_TIME_LAYOUT) {
        m_bShown = true;
        m_pTextLabel->setString("准备夺城战！");
    } else if (m_nPhase >= LF_TIME_ALLEY && m_nPhase <= LF_TIME_HALL) {
        m_bShown = true;
        m_pTextLabel->setString("夺城战进行中！");
    } else {
        m_bShown = false;
    }
    if (m_pOwner == nullptr)
        return;
    // Removing first keeps a repeated show from adding the tip twice, and takes away an old tip
    // when the phase no longer has one.
    m_pOwner->remove(this);
    if (m_bShown)
        m_pOwner->append(this);
}

void LFTips::hide() {
    if (m_pOwner == nullptr)
        return;
    m_pOwner->remove(this);
    if (!m_bShown)
        return;
    CommData* data = m_pOwner->m_pCommData;
    // timeToStr gives the month 1 to 12.
    const tm now = timeToStr(data->getServerNow());
    // Packs month, day and phase into one number per zone: 12 March in phase 5 gives 31205.
    data->m_mapLocalConfig[kMarkerKey][data->m_nZoneId] = now.tm_mon * 10000 + now.tm_mday * 100 + m_nPhase;
    if (m_pOwner->m_pConfigManager == nullptr || !m_pOwner->m_pConfigManager->saveLocConfig())
        appLog("LFTips: the local configuration is not saved; the battle tip's marker is kept for this run\n");
}

} // namespace tessel
