/*
 * Leads the guide through strengthening a piece: the first step selects the highest level count,
 * the second sends the upgrade with that count, and the last leaves the scene. The steps must come
 * in that order, as upgradeEquip sends whatever m_nUpgradeCount holds. A successful reply starts
 * an effect, and the story continues in NotifyActionEnd when it finishes; a failed one goes to
 * upgradeEquipError, which repeats the upgrade.
 */
#include "EquipUpgradeGuide.h"

#include <algorithm>

#include "CAction.h"
#include "CommData.h"
#include "CommandTable.h"
#include "PanelLayout.h"
#include "EquipCommInfo.h"
#include "EquipmentMsg.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int32_t kStrongStepCount = 14;
const int32_t kStrongStepUpgrade = 16;
const int32_t kStrongStepBack = 18;
const char kStrongSuccessText[] = "强化成功";
const float kStrongToastSeconds = 2.0f;
const int32_t kStrongFormationArg = 1;
const int32_t kStrongFormationArg2 = 1;
const int32_t kStrongFormationMode = 100;
} // namespace

EquipUpgradeGuide::EquipUpgradeGuide(CProject* project) : TutorialScene<EquipToStrongScene>(project) {}

EquipUpgradeGuide::~EquipUpgradeGuide() = default;

GuideStoryPlay* EquipUpgradeGuide::newGuideStory() {
    return new EquipmentGuideStoryPlay(this, SCENE_EQUIP_UPGRADE_GUIDE);
}

void EquipUpgradeGuide::showNotify() {
    EquipToStrongScene::showNotify();
    restartGuideStory();
}

void EquipUpgradeGuide::hideNotify() {
    EquipToStrongScene::hideNotify();
}

void EquipUpgradeGuide::notifyPopComponentRemoved(Component* c) {
    EquipToStrongScene::notifyPopComponentRemoved(c);
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        doStory();
}

void EquipUpgradeGuide::guideNotify(int step) {
    if (step == kStrongStepCount)
        addUpgradeCount(step);
    else if (step == kStrongStepUpgrade)
        upgradeEquip(step);
    else if (step == kStrongStepBack)
        jumpTeamManageBack(step);
}

void EquipUpgradeGuide::addUpgradeCount(int32_t step) {
    m_pCommData->m_stProfile.equipGuideStep = step;
    // A negative maximum counts as 0; a maximum of 7 selects 7. The slider's value and its drawn
    // progress are set from the same number, so that the panel agrees with what will be sent.
    m_nUpgradeCount = std::max(m_nMaxUpgradeCount, 0);
    m_pSlider->m_fValue = static_cast<float>(m_nUpgradeCount);
    m_pSlider->doSlideProgress(static_cast<float>(m_nUpgradeCount));
    refreshPanelData();
    // This step sends nothing, so no reply would move the guide on; it has to continue here.
    doStory();
}

void EquipUpgradeGuide::upgradeEquip(int32_t step) {
    CommData& data = *m_pCommData;
    data.m_stProfile.equipGuideStep = step;
    data.m_nPendingEquipSlot = m_stEquipInfo.teamPos;
    data.m_stPendingEquip.equipId = m_stEquipInfo.equipId;
    data.m_stPendingEquip.level = m_stEquipInfo.level;
    data.m_nPendingEquipLevelStep = m_nUpgradeCount;
    ORVL::TUpgradeEquipmentParamIn in;
    in.teamSlot = static_cast<int16_t>(m_nTeamPos);
    in.levels = m_nUpgradeCount;
    in.equipId = m_stEquipInfo.equipId;
    in.level = m_stEquipInfo.level;
    if (!tutorial::sendGuided(*this, CMD_EQUIP_UPGRADE, in))
        upgradeEquipError();
}

void EquipUpgradeGuide::jumpTeamManageBack(int32_t step) {
    m_pCommData->m_stProfile.equipGuideStep = step;
    TScenePara para;
    para.arg = kStrongFormationArg;
    para.arg2 = kStrongFormationArg2;
    para.mode = kStrongFormationMode;
    SceneManager::getInstance()->showScene(SCENE_PET_MAIN, &para, false);
}

void EquipUpgradeGuide::upgradeEquipError() {
    tutorial::retryOrGiveUp(m_nRetryCount, [this] {
        upgradeEquip(m_pGuideStory != nullptr ? m_pGuideStory->m_nGuideId : m_pCommData->m_stProfile.equipGuideStep);
    });
}

void EquipUpgradeGuide::playSuccessEffect() {
    clearEffect();
    m_pEffect = copyProjectAction(getProject(), kEffect, 0);
    if (m_pEffect == nullptr) {
        appLog("EquipUpgradeGuide: studio object %d has no action 0; the guide goes on without the effect\n", kEffect);
        // No animation will end, so the story continues from here; the input lock is not yet taken
        // on this path.
        doStory();
        return;
    }
    // The icon's position is relative to its panel: a panel at 100, 50 with an icon at 12, 8 puts
    // the effect at 112, 58. Without an icon the panel's own position is used.
    int x = m_pEquipCommInfo->getX();
    int y = m_pEquipCommInfo->getY();
    if (m_pEquipCommInfo->m_pIcon != nullptr) {
        x += m_pEquipCommInfo->m_pIcon->getX();
        y += m_pEquipCommInfo->m_pIcon->getY();
    }
    m_pEffect->setPosition(x, y);
    m_pEffect->setFocusable(false);
    m_pEffect->m_nPlayTimes = 1;
    m_pEffect->m_nPlayedTimes = 0;
    // The listener must be this scene, as the end of the animation reaches NotifyActionEnd through
    // it; otherwise the guide would keep waiting.
    m_pEffect->setActionChangeListener(this);
    m_pEffect->StartAnim(false);
    append(m_pEffect);
    ++m_nInputLockCount;
}

bool EquipUpgradeGuide::execute(int event, void* payload) {
    if (tutorial::isExitDialog(event, payload)) {
        SceneManager::getInstance()->logout();
        return true;
    }
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    if (reply->cmd == CMD_EQUIP_UPGRADE && reply->code == 0) {
        Toast::show(kStrongSuccessText, false, kStrongToastSeconds, 0.0f);
        // An entry already stored under kLocalMark is kept by emplace, so repeated successes
        // change nothing.
        m_pCommData->m_mapLocalConfig[kLocalKey].emplace(kLocalMark, kLocalValue);
        playSuccessEffect();
    } else if (reply->cmd == CMD_EQUIP_UPGRADE || reply->cmd == CMD_TRANSFER_FAILED) {
        upgradeEquipError();
    }
    return true;
}

void EquipUpgradeGuide::NotifyActionEnd(Component* c) {
    // Compared before the base handler runs, as that handler may drop m_pEffect and the test would
    // then miss the effect's own end.
    const bool effect = c != nullptr && c == m_pEffect;
    EquipToStrongScene::NotifyActionEnd(c);
    if (effect)
        doStory();
}

} // namespace tessel
