// The level turntable's draw: the request, its replies, the granted prize's
// place on the ring, the marker's run and the win effect, and the world
// message lines.
#include "TurntableScene.h"

#include <map>
#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "GiftMsg.h"
#include "NoticeMsg.h"
#include "ProfileDb.h"
#include "ProtocolTransfer.h"
#include "SceneRequest.h"
#include "SocialMsg.h"
#include "StringItem.h"
#include "Toast.h"
#include "TurnTableErrorPanel.h"
#include "TurntableRet.h"
#include "TurntableWorldMsgs.h"
#include "app_os.h"

namespace tessel {

namespace turntablespin {

const int32_t kEquipFull = 119;
// Seconds added to m_fInterval at each slow step; a step waits until m_fElapsed passes twice
// m_fInterval, so the gaps grow by about 0.05 s.
const double kSlowStep = 0.025;
const double kStopAfter = 0.25;
} // namespace turntablespin

void TurntableScene::onRequestLottery() {
    const int32_t next = getNextLvl();
    if (next == 0) {
        Toast::showText("已达到能够抽奖的最大等级，不可抽奖");
        return;
    }
    // The level sent is the shown pool's, so that pool must not lie below next; the toast names
    // next as the level to reach.
    if (m_nPoolLevel < next || !m_bCanDraw) {
        Toast::showText("镖局等级达到" + std::to_string(next) + "级可抽奖");
        return;
    }
    ORVL::TUpLvlLotteryParamIn in;
    in.level = m_nPoolLevel;
    queueSceneRequest(*this, CMD_TURNTABLE, in, true, false);
}

bool TurntableScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto& notify = *static_cast<TTransNotify*>(payload);
    // The error panel is this screen's word on a failed transfer.
    if (notify.cmd == CMD_TRANSFER_FAILED)
        notify.handled = true;
    onReply(notify.cmd, notify.code);
    // False leaves the reply unclaimed, even one that onReply has just acted on.
    return false;
}

void TurntableScene::onReply(int cmd, int code) {
    std::string text;
    switch (cmd) {
    case CMD_LOAD_WORLD_MSG:
        if (code == 0) {
            // Rebuilds the lines first, since updataMsg draws whatever m_vWorldMsgLines holds.
            reSetMsg();
            updataMsg();
        } else {
            showErrorDialog(code);
        }
        break;
    case CMD_TRANSFER_FAILED:
        getErrMsg(code, text);
        m_pErrorPanel->show(text);
        break;
    case CMD_TURNTABLE:
        if (code == turntablespin::kEquipFull) {
            showEquipFullOkDialog("装备库满，请清理装备！", DLG_EQUIP_FULL, SCENE_TURNTABLE);
        } else if (code != 0) {
            getErrMsg(code, text);
            m_pErrorPanel->show(text);
        } else {
            grant();
        }
        break;
    default:
        break;
    }
}

// Looks up the first granted change in the shown pool; its index there doubles as the ring index
// for runTable. No changes means no spin and no toast, while an unmatched prize still goes to
// runTable, which refuses the -1.
void TurntableScene::grant() {
    const std::vector<ORVL::TItemChangeLog>& changes = m_pCommData->m_vTurntableItemChanges;
    if (changes.empty())
        return;
    const ORVL::TItemChangeLog& won = changes.front();
    // A prize that matches no pool entry spins nothing, rather than running to
    // an earlier prize's cell and naming an item the server did not grant.
    m_nTargetIndex = -1;
    for (size_t i = 0; i < m_vPoolItems.size(); ++i) {
        const ORVL::TPacketItemCF& entry = m_vPoolItems[i];
        // Matching on both id and count keeps 5 of an item apart from 10 of the same item.
        if (entry.item.itemId == won.itemId && entry.count == won.changeCount) {
            m_nTargetIndex = static_cast<int32_t>(i);
            m_stWonItem = entry.item;
            m_nWonCount = entry.count;
            // Noted in the model at once, before the marker has stopped.
            m_pCommData->m_stProfile.upLvlLotteryGift.drawsByLevel[m_nPoolLevel] = won.itemId;
            break;
        }
    }
    if (m_nTargetIndex < 0)
        appLog("turntable: the granted item %d x %d is not in pool %d\n", won.itemId, won.changeCount, m_nPoolLevel);
    runTable();
}

void TurntableScene::runTable() {
    // The unsigned cast turns -1 into 4294967295, so one comparison covers both ends of the range
    // 0 to 7.
    if (static_cast<uint32_t>(m_nTargetIndex) >= static_cast<uint32_t>(kCellCount)) {
        Toast::showText("DesPos error");
        return;
    }
    m_fInterval = 0.0f;
    m_nFastSteps = 0;
    // Held until moveFlag stops the marker and gives the lock back.
    ++m_nInputLockCount;
    schedule(schedule_selector(TurntableScene::moveFlag));
}

// The first 25 calls move the marker one cell each. After that a step is due when m_fElapsed
// exceeds twice m_fInterval, and it may stop once the excess over m_fInterval passes 0.25 s. With
// short frames that is the eleventh slow step, where m_fInterval has grown to 0.25, so the
// earliest stop is step 36. From index 0 that step lands on 35 % 8 = 3; another target keeps the
// marker slowing for up to seven more steps.
void TurntableScene::moveFlag(float dt) {
    bool mayStop = false;
    if (m_nFastSteps < kFastSteps) {
        ++m_nFastSteps;
    } else {
        m_fElapsed += dt;
        const float overInterval = m_fElapsed - m_fInterval;
        if (overInterval <= m_fInterval)
            return;
        mayStop = overInterval > turntablespin::kStopAfter;
        m_fInterval = static_cast<float>(static_cast<double>(m_fInterval) + turntablespin::kSlowStep);
        m_fElapsed = 0.0f;
    }
    if (m_pMarker != nullptr) {
        m_pMarker->setVisible(true);
        if (CABase* anchor = m_pCellAnchors[m_nCurIndex])
            m_pMarker->setPosition(anchor->getX(), anchor->getY());
    }
    if (mayStop && m_nCurIndex == m_nTargetIndex) {
        if (m_nInputLockCount >= 1)
            --m_nInputLockCount;
        unschedule(schedule_selector(TurntableScene::moveFlag));
        moveFlagEnd();
    }
    // Runs after a stop too, so the next spin starts one cell past the prize.
    m_nCurIndex = (m_nCurIndex + 1) % kCellCount;
}

void TurntableScene::moveFlagEnd() {
    if (m_pWinEffect == nullptr) {
        // Passes NotifyActionEnd's check, since the argument and m_pWinEffect are both null, so
        // the result still shows.
        NotifyActionEnd(nullptr);
        return;
    }
    if (CABase* anchor = m_pCellAnchors[m_nTargetIndex])
        m_pWinEffect->setPosition(anchor->getX() + kWinDx, anchor->getY() + kWinDy);
    m_pWinEffect->StartAnim(false);
    m_pWinEffect->setVisible(true);
}

void TurntableScene::NotifyActionStart(Component*) {}

void TurntableScene::NotifyActionEnd(Component* c) {
    // Ignores the end of any other component's animation.
    if (c != m_pWinEffect)
        return;
    if (m_pWinEffect != nullptr)
        m_pWinEffect->setVisible(false);
    m_pResultPanel->show(m_stWonItem, m_nWonCount);
    loadMsgCallBack(0.0f);
}

void TurntableScene::loadMsgCallBack(float) {
    turntableworldmsgs::request(m_pCommData, m_pProtocolTransfer, "turntable");
}

void TurntableScene::reSetMsg() {
    m_vWorldMsgLines = turntableworldmsgs::texts(m_pCommData, m_pConfigManager, kMsgKind, kMsgChannel);
}

void TurntableScene::updataMsg() {
    std::string text;
    for (size_t i = 0; i < m_vWorldMsgLines.size() && i < static_cast<size_t>(kMsgLines); ++i)
        text += m_vWorldMsgLines[i] + "\n";
    m_pWorldMsgText->setString(text.c_str());
}

} // namespace tessel
