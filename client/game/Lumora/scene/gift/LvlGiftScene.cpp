/*
 * Lists the level gifts up to a limit above the player's level and claims them. refresh matches
 * each configured level with the player's record, adds a cell and measures how far the list must
 * scroll; a button tap or the guide story then stores the cell and queues the request. The reply
 * in execute marks that cell in place and shows the awards without a rebuild, so the cells and the
 * offset stay as they were.
 */
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfTasks.h"
#include "GiftMsg.h"
#include "LoginGiftItem.h"
#include "LoginGiftScene.h"
#include "ProfileDb.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "ShellPanels.h"
#include "SocialGameCommDef.h"
#include "app_os.h"

namespace tessel {

namespace lvlgiftscene {
const char* const kVipTooLow = "不满足VIP等级，请提升VIP等级";
const int32_t kClaimable = 2;
} // namespace lvlgiftscene

LvlGiftScene::LvlGiftScene(CProject* project) : GiftSceneBase(project, kStudioScene, kAwardTitle) {}

void LvlGiftScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    if (para != nullptr && para->arg != 0)
        startStory(kStoryClaimKey);
}

void LvlGiftScene::showNotify() {
    SceneBase::showNotify();
    refresh();
}

void LvlGiftScene::refresh() {
    m_pClaimingItem = nullptr;
    clear();
    showTabs(false);
    const int64_t v = m_pGiftList->getWidth();
    // Level 3 gives 25 by the minimum and level 40 gives 45. The sum is 64 bits wide, and the
    // break below relies on the levels coming in ascending order.
    const int64_t limit =
        std::max<int64_t>(kMinLimit, static_cast<int64_t>(m_pCommData->getAvatarLvl()) + kLevelsAbove);
    bool stop = false;
    int64_t count = 0, total = 0, w = 0;
    int index = 0;
    for (const auto& [level, rows] : m_pCommData->m_stConfData.levelRewards) {
        if (level > limit)
            break;
        const int32_t vip = rows.empty() ? 0 : rows.front().vipLevel;
        ORVL::TLevelRewardDb rec;
        rec.level = 0;
        rec.state = 0;
        bool recorded = false;
        for (const ORVL::TLevelRewardDb& r : m_pCommData->m_stProfile.levelRewards)
            if (r.level == level) {
                rec = r;
                recorded = true;
                break;
            }
        // Only a gift without a VIP level can stop the count, so a VIP gift not yet taken is
        // passed over. An absent record counts as not yet given.
        if (vip == 0 && (!recorded || rec.state == lvlgiftscene::kClaimable))
            stop = true;
        if (!stop)
            ++count;
        auto* cell = new LvlGiftItem(this);
        cell->bindData(rows, rec, level);
        cell->setActionListener(this);
        m_pGiftList->insertListItem(cell, index++);
        w = cell->getWidth();
        total += w;
    }
    m_pGiftList->updateView();
    // Brings the first level that is claimable or not yet given near the middle.
    const int64_t d = (v - 2 * w) / 2;
    // With v = 720 and w = 176, d is 184. One counted level gives 176, no more than 184, so the
    // offset is 0. Four of nine give 704 with 880 to the right, so 704 - 184 = 520. Seven of nine
    // leave 352, less than 720, so the end is shown: 1584 - 720 = 864.
    int64_t offset = 0;
    if (count * w > d)
        offset = total - count * w > v ? count * w - d : total - v;
    m_pGiftList->setViewPortX(static_cast<int32_t>(std::clamp<int64_t>(offset, INT32_MIN, INT32_MAX)));
    setNewFlag();
}

void LvlGiftScene::onRequestGetAward(int32_t level) {
    ORVL::TReceiveLevelRewardParamIn in;
    in.level = level;
    queueSceneRequest(*this, CMD_RECEIVE_LVL_AWARD, in, true, true);
}

bool LvlGiftScene::cellAction(const CSprite& tapped, Component* item) {
    auto* cell = dynamic_cast<LvlGiftItem*>(item);
    if (cell == nullptr)
        return false;
    if (tapped.m_nType == LvlGiftItem::kVipButtonTag || tapped.m_nType == LvlGiftItem::kButtonTag) {
        m_pClaimingItem = cell;
        onRequestGetAward(cell->m_nLevel);
    }
    return true;
}

bool LvlGiftScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    int code = 0;
    if (event != EVENT_NET_REPLY || !isGiftReply(payload, CMD_RECEIVE_LVL_AWARD, code))
        return false;
    // Tested before the general check, which would otherwise take this code too and show the plain
    // error dialog in place of the recharge offer.
    if (code == kVipRefused) {
        showRechargeDialog(IRechargePanel::CHARGE_TITLE_1, lvlgiftscene::kVipTooLow, this);
        return false;
    }
    if (code != 0) {
        showErrorDialog(code);
        return false;
    }
    if (m_pClaimingItem != nullptr)
        m_pClaimingItem->setGetAward(true);
    showAwards(m_pCommData->m_vLevelAwards);
    setNewFlag();
    return false;
}

void LvlGiftScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    if (group.triggerType == kStoryClaimKey) {
        const std::vector<Component*>& cells = m_pGiftList->getList();
        if (cells.empty()) {
            appLog("LvlGiftScene: the story's claim finds no gift level; nothing is sent\n");
            return;
        }
        // Reached only once the list is known to have a cell, as front() on an empty vector is
        // undefined.
        m_pClaimingItem = static_cast<LvlGiftItem*>(cells.front());
        onRequestGetAward(kStoryLevel);
    } else if (group.triggerType == kStoryHomeKey) {
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
    }
}

} // namespace tessel
