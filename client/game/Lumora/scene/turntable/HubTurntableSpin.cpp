// The hub turntables' replies, the marker's run and landing, the prize cells'
// detail pop-ups and the winners' message list.
#include "HubTurntableScene.h"

#include <string>
#include <vector>

#include "AwardDetail.h"
#include "CABase.h"
#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfActivities.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SocialMsg.h"
#include "StringItem.h"
#include "Toast.h"
#include "TurntableWorldMsgs.h"
#include "app_os.h"

namespace tessel {

namespace hubturntablespin {

const double kSlowStep = 0.025;
const double kStopAfter = 0.25;

void showErr(SceneBase& page, int code) {
    page.showErrorDialog(code);
}

} // namespace hubturntablespin

using namespace hubturntablespin;

bool HubTurntableScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    // The cast below relies on this test, as the payload's type depends on the event.
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto& notify = *static_cast<TTransNotify*>(payload);
    onReply(notify.cmd, notify.code);
    return false;
}

void HubTurntableScene::onReply(int cmd, int code) {
    // Replies to other requests stop here, before the code is looked at, so their errors open no
    // dialog from this page.
    if (cmd != CMD_LOAD_WORLD_MSG && cmd != CMD_REFRESH_CHARGE_INFO && cmd != m_stLayout.drawCommand)
        return;
    if (code != 0) {
        showErr(*this, code);
        return;
    }
    if (cmd == CMD_LOAD_WORLD_MSG) {
        reSetMsg();
        updataMsg();
    } else if (cmd == CMD_REFRESH_CHARGE_INFO) {
        loadInfo();
    } else {
        onDrawReply();
    }
}

void HubTurntableScene::onDrawReply() {
    const std::vector<ORVL::TAwardCF>& awards =
        m_stLayout.charge ? m_pCommData->m_vChargeTurntableAwards : m_pCommData->m_vTurntableGiftAwards;
    // Several draws skip the marker: the awards are listed at once and the wheel is reloaded,
    // while a single draw leaves the reload to afterResult.
    if (m_nDrawTimes != 1) {
        m_pAwardPanel->clearAndDestroyItems();
        m_pAwardPanel->setTitleAndCmd("", "本次共抽取了 " + std::to_string(awards.size()) + " 次", -1, std::nullopt,
                                      true);
        m_pAwardPanel->appendAwards(awards);
        m_pAwardPanel->show();
        loadInfo();
        loadMsgCallBack(0.0f);
        return;
    }
    if (awards.empty())
        return;
    const ORVL::TAwardCF& won = awards.front();
    m_nTargetSlot = -1;
    for (size_t i = 0; i < m_vGifts.size(); ++i) {
        // Both id and count must match, so the same item can stand on several slots in different
        // amounts; among equal slots the first one wins.
        if (m_vGifts[i].awardId == won.id && m_vGifts[i].count == won.count) {
            m_nTargetSlot = static_cast<int32_t>(std::min<size_t>(i, INT32_MAX));
            *m_pWonGift = m_vGifts[i];
            break;
        }
    }
    if (m_nTargetSlot < 0)
        appLog("turntable: the award %d x %d is on no slot of the wheel\n", won.id, won.count);
    runTable();
}

void HubTurntableScene::runTable() {
    // An index of -1 (no match) or of 8 and above ends here, before the lock is taken, so there is
    // nothing to release.
    if (m_nTargetSlot < 0 || m_nTargetSlot >= kSlotCount) {
        Toast::show("DesPos error", false, 2.0f, 0.0f);
        return;
    }
    m_fStepInterval = 0.0f;
    m_nFastSteps = 0;
    // moveFlagCallback gives this back when the marker stops, so a started run has to reach that
    // stop.
    if (m_pHubScene != nullptr)
        ++m_pHubScene->m_nInputLockCount;
    schedule(schedule_selector(HubTurntableScene::moveFlagCallback));
}

// One call moves the marker by one slot at most. The first 25 calls each move it; after that a
// step needs m_fElapsed above twice m_fStepInterval, which then grows by 0.025. At an interval of
// 0.1 the wait is just over 0.2 s, and the next one just over 0.25 s.
void HubTurntableScene::moveFlagCallback(float dt) {
    bool mayStop = false;
    if (m_nFastSteps < kFastSteps) {
        ++m_nFastSteps;
    } else {
        m_fElapsed += dt;
        const float over = m_fElapsed - m_fStepInterval;
        if (over <= m_fStepInterval)
            return;
        // Taken before the interval grows. With short frames it first turns true at an interval of
        // about 0.25, after some ten slow steps, and holds from then on; the marker keeps stepping
        // until it meets the target, within one more round.
        mayStop = over > kStopAfter;
        m_fStepInterval = static_cast<float>(static_cast<double>(m_fStepInterval) + kSlowStep);
        m_fElapsed = 0.0f;
    }
    if (m_pMarker != nullptr) {
        m_pMarker->setVisible(true);
        if (CABase* anchor = m_vSlotAnchors[static_cast<size_t>(m_nCurSlot)])
            m_pMarker->setPosition(anchor->getX(), anchor->getY());
    }
    if (mayStop && m_nCurSlot == m_nTargetSlot) {
        if (m_pHubScene != nullptr && m_pHubScene->m_nInputLockCount >= 1)
            --m_pHubScene->m_nInputLockCount;
        unschedule(schedule_selector(HubTurntableScene::moveFlagCallback));
        moveFlagEnd();
    }
    // Also runs after a stop, so the next run begins one slot past the prize; slot 7 wraps to 0.
    m_nCurSlot = (m_nCurSlot + 1) % kSlotCount;
}

void HubTurntableScene::moveFlagEnd() {
    // Without an effect the end is reported directly: the null passed equals the null m_pEffect,
    // so it gets past the test in NotifyActionEnd.
    if (m_pEffect == nullptr) {
        NotifyActionEnd(nullptr);
        return;
    }
    if (CABase* anchor = m_vSlotAnchors[static_cast<size_t>(m_nTargetSlot)])
        m_pEffect->setPosition(anchor->getX() + kEffectDx, anchor->getY() + kEffectDy);
    m_pEffect->StartAnim(false);
    m_pEffect->setVisible(true);
}

void HubTurntableScene::NotifyActionStart(Component*) {}

void HubTurntableScene::NotifyActionEnd(Component* c) {
    if (c != m_pEffect)
        return;
    if (m_pEffect != nullptr)
        m_pEffect->setVisible(false);
    // The prize was stored by onDrawReply, and the amount still needed dates from the last
    // loadInfo.
    showResultPanel(*m_pWonGift, m_nNeedForNextDraw);
    loadMsgCallBack(0.0f);
}

bool HubTurntableScene::processSelItem(XAPPNode* source, XAPPNode* target) {
    // A click hands the callback the clicked node first, then its target (this page).
    const ORVL::TAwardCF* award = prizeCellAward(source);
    if (award == nullptr)
        award = prizeCellAward(target);
    if (award != nullptr)
        showDetail(*award);
    return true;
}

void HubTurntableScene::showDetail(const ORVL::TAwardCF& award) {
    openAwardDetail(m_pHubScene != nullptr ? m_pHubScene : this, award,
                    {m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel});
}

// Only asks; the list changes when the reply reaches onReply.
void HubTurntableScene::loadMsgCallBack(float) {
    turntableworldmsgs::request(m_pCommData, m_pProtocolTransfer, "turntable");
}

void HubTurntableScene::reSetMsg() {
    m_vMsgTexts = turntableworldmsgs::texts(m_pCommData, m_pConfigManager, kMsgKind, kMsgChannel);
}

void HubTurntableScene::updataMsg() {
    clearMsgList();
    CABase* widthOf = getBaseInLayout(0, kMsgWidthElement);
    const int width = widthOf != nullptr ? widthOf->getWidth() : m_pMsgList->getWidth();
    int total = 0;
    // The last text is inserted first, each at the list's end, so the first text is the bottom row.
    for (auto it = m_vMsgTexts.rbegin(); it != m_vMsgTexts.rend(); ++it) {
        auto* label = new StringItem();
        label->setFontHeight(kMsgFont);
        label->setSupportRichTxt(true);
        label->setString(it->c_str(), width, true);
        label->setFocusable(false);
        total += label->getHeight();
        m_pMsgList->insertListItem(label, static_cast<int>(m_pMsgList->m_vItems.size()));
    }
    // Scrolls to the bottom, where the first text is: rows of 500 in a list of 200 give 300, and
    // rows that fit give 0.
    m_pMsgList->setViewPortY(total >= m_pMsgList->getHeight() ? total - m_pMsgList->getHeight() : 0);
}

void HubTurntableScene::clearMsgList() {
    // The list is null until buildLabels has run.
    if (m_pMsgList == nullptr)
        return;
    deleteAllListItem(*m_pMsgList);
}

} // namespace tessel
