// The home's notice dots, the first-charge and event buttons' visibility, and
// the once-per-login chain of pop-ups: the scrolling notices, the offline
// compensation and the tournament tip.
#include "CNewHomeScene.h"

#include "AddVitScene.h"
#include "BookScene.h"
#include "CAction.h"
#include "CCollectionWin.h"
#include "CHomeMorePanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommonGoToTipPanel.h"
#include "ConfigManager.h"
#include "CSymposiumScene.h"
#include "CourtyardScene.h"
#include "DatingQueenScene.h"
#include "CBuisinessScene.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PvpScene.h"
#include "RandomBeauty.h"
#include "ChatRoomPanel.h"
#include "TextUtil.h"
#include "CFirstInChargeScene.h"

namespace tessel {

namespace {
const int kPrivateMsgSprite = 1850;
const opoint kPrivateMsgPos(-13, 417);
// The sect with this id is passed over when checkGroupSectNeedTip looks for new sects and
// learnable books.
const int kSkippedSect = 100;
const int kDayTaskList = 1;
const int kCostItemEvent = 9;
// Fixed text: showSymposiumTipPanel shows it whatever scene index it is given.
const char kSymposiumTip[] = "恭喜少侠成功参加本届比武大会，快前往查看吧！";

// Accepts null, since a dot or sprite may be missing. The condition is worked out before the call,
// so a check with side effects runs even when there is nothing to show.
void setShown(Component* c, bool shown) {
    if (c != nullptr)
        c->setVisible(shown);
}
} // namespace

// Sets the dots from the data at hand. The names cross here: the collection dot follows
// checkWonderfulActiveNeedTip, while checkCollectionNeedTip drives the dot of the more button.
void CNewHomeScene::updateIconTipStateWhenShow() {
    setShown(m_pMysteryShopTip, checkMysteryShopNeedTip() == 1);
    setShown(m_pCollectionTip, checkWonderfulActiveNeedTip() == 1);
    setShown(m_pDayTaskTip, checkDayTaskNeedTip() == 1);
    setShown(m_pChuangDangTip, checkChuangDangNeedTip() == 1);
    updateChuangDangLook();
    setShown(m_pBeautyTip, checkLoverNeedTip() == 1);
    setShown(m_pBagTip, checkBagNeedTip() == 1);
    setShown(m_pGroupBookTip, checkGroupSectNeedTip() == 1);
    setShown(m_pGeneralTip, m_pCommData->checkPetFlag(true, 0));
    setShown(m_pShopTip, m_pCommData->checkRandomSoul());
    updateJiangHuLook();
    setShown(m_pMoreTip, checkCollectionNeedTip() == 1);
    setShown(m_pPvpTip, updateIconTipPvpState() == 1);
    if (checkNeedRefresh(*m_pCommData, REFRESH_RANK_ACTIVE, 0))
        m_pCommData->onResquestRankActive();
}

// Before the first charge the button shows without a dot. Afterwards it stays as long as a gift is
// unclaimed, and the dot appears once that gift's day has come. When the last gift is taken the
// button goes, which frees sprite 22 to appear.
void CNewHomeScene::updateShowOrHideIcon() {
    // Hidden first, because the code below can turn the dot on but not off.
    setShown(m_pFirstChargeTip, false);
    CABase* firstCharge = sceneSprite(14);
    const ORVL::TLoginDataOut& login = m_pCommData->m_stLoginData;
    bool firstChargeShown = true;
    if (login.firstChargeTime != 0) {
        firstChargeShown = false;
        // Gifts by ascending day: the first one not yet taken decides.
        for (const auto& gift : login.firstChargeGifts) {
            if (gift.second.claimed != 0)
                continue;
            firstChargeShown = true;
            // Day 1 falls on the charge itself and day 2 lies 86400 seconds later: firstChargeTime
            // + 2 * 86400 - 86400.
            const int32_t dayStart = login.firstChargeTime + gift.first * 86400 - 86400;
            if (CFirstInChargeScene::dayDistance(m_pCommData->getServerNow(), dayStart) >= 0)
                setShown(m_pFirstChargeTip, true);
            // Stops even when this gift is not due yet, so later days cannot light the dot.
            break;
        }
    }
    setShown(firstCharge, firstChargeShown);
    if (m_pCollectionWin != nullptr) {
        m_pCollectionWin->showOrHideCollectionIcon("1seventask", CCollectionSevenTask::checkIconShow());
        m_pCollectionWin->showOrHideCollectionIcon("4wonderactive", CCollectionWonderActive::checkWonderActiveOpen());
    }
    setShown(sceneSprite(22), !firstChargeShown && CBuisinessScene::checkChainActiveOpen(kCostItemEvent));
}

// More than a query: the first look in a zone stores the shop's refresh time in the local
// configuration and saves it, and a due refresh sets m_bMysteryShopRefreshed.
int32_t CNewHomeScene::checkMysteryShopNeedTip() {
    if (!m_pConfigManager->checkOpen(ORVLDef::SECRET_SHOP_OPEN_LV, false))
        return 0;
    const int32_t refresh = m_pCommData->m_stProfile.mysteryShopRefreshTime;
    auto& byZone = m_pCommData->m_mapLocalConfig["mysteryshop"];
    int32_t seen = refresh;
    auto it = byZone.find(m_pCommData->m_nZoneId);
    if (it == byZone.end()) {
        byZone[m_pCommData->m_nZoneId] = refresh;
        m_pConfigManager->saveLocConfig();
    } else {
        seen = it->second;
    }
    const int32_t interval = TextUtil::strToInt(m_pConfigManager->getCommConf(ORVLDef::MYSTIC_SHOP_REFRESH_INTERVAL));
    // Widened to 64 bits before the subtraction, so the difference cannot overflow 32 bits. With
    // seen at 1000 and an interval of 3600 the dot is due from 4600 on, not at 4599.
    if (static_cast<int64_t>(m_pCommData->getServerNow()) - seen >= interval) {
        m_pCommData->m_bMysteryShopRefreshed = true;
        return 1;
    }
    return 0;
}

int32_t CNewHomeScene::checkWonderfulActiveNeedTip() {
    return CCollectionSevenTask::checkSevenDayTaskTip() || CCollectionLoginAward::checkLoginGiftNeedTip() ||
                   CCollectionCard::checkSuperCardNeedTip() || CCollectionWonderActive::checkWonderActiveNeedTip()
               ? 1
               : 0;
}

// Once tasks are open, a waiting gift or a missing task list lights the dot. Otherwise a single
// claimedScoreAwards entry equal to 1 keeps it off, and an empty map leaves it on.
int32_t CNewHomeScene::checkDayTaskNeedTip() {
    if (!m_pConfigManager->checkOpen(ORVLDef::TASK_OPEN_LVL, false))
        return 0;
    if (m_pCommData->checkTaskCenterHasGift(0))
        return 1;
    auto list = m_pCommData->m_mapTaskLists.find(kDayTaskList);
    if (list == m_pCommData->m_mapTaskLists.end())
        return 1;
    for (const auto& entry : list->second.claimedScoreAwards) {
        if (entry.second == 1)
            return 0;
    }
    return 1;
}

// Combines the four checks that ChuangDangItem::refreshFlag makes tab by tab. A check added to one
// belongs in the other too, or the home's dot and the tabs' dots disagree.
int32_t CNewHomeScene::checkChuangDangNeedTip() {
    return m_pCommData->checkFriendPlayAward() || AddVitScene::checkAddVitNeedTip() ||
                   DatingQueenScene::checkDatingQueenNeedTip() || RandomBeauty::checkRandomBeautyNeedTip()
               ? 1
               : 0;
}

// Static, so it reaches the data through panelCommData and answers 0 when there is none.
int32_t CNewHomeScene::checkLoverNeedTip() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    return data->checkNewBeauty() || data->checkMeetBeauty() || CourtyardScene::isCanOverBeauty() ? 1 : 0;
}

int32_t CNewHomeScene::checkBagNeedTip() {
    return m_pCommData->checkNewEquipment() || m_pCommData->checkNewEquipmentChip() ? 1 : 0;
}

// Stays 0 until map (7, 4) is passed. After that a pending event is enough by itself; without one,
// the sects the player has a prestige entry for are searched until one has something new.
int32_t CNewHomeScene::checkGroupSectNeedTip() {
    if (!m_pCommData->isPassedMap(7, 4))
        return 0;
    if (!m_pCommData->m_stProfile.triggerEvent.pendingEvents.empty())
        return 1;
    for (const auto& sect : m_pCommData->m_stConfData.sects) {
        const int32_t id = sect.id;
        if (id == kSkippedSect || m_pCommData->m_stLoginData.prestiges.count(id) == 0)
            continue;
        if (BookScene::isNewSects(id) || BookScene::hasBookCanLearn(id))
            return 1;
    }
    return 0;
}

int32_t CNewHomeScene::checkCollectionNeedTip() {
    return CHomeMorePanel::checkAchievementNeedTip() == 1 || CHomeMorePanel::checkMailNeedTip() == 1 ||
                   CHomeMorePanel::checkFriendNeedTip() == 1
               ? 1
               : 0;
}

int32_t CNewHomeScene::updateIconTipPvpState() {
    return PvpScene::checkJieBiao() || PvpScene::checkPvpRank() ? 1 : 0;
}

// The dot is made on the first call and reused; if the copy fails, the next call tries again. An
// open chat panel keeps it hidden even with a new message.
void CNewHomeScene::showPrivateMsgTip() {
    if (m_pPrivateMsgTip == nullptr) {
        m_pPrivateMsgTip = copyProjectAction(getProject(), kPrivateMsgSprite, 0);
        if (m_pPrivateMsgTip == nullptr)
            return;
        m_pPrivateMsgTip->setFocusable(false);
        m_pPrivateMsgTip->setPosition(kPrivateMsgPos.x, kPrivateMsgPos.y);
        append(m_pPrivateMsgTip);
    }
    m_pPrivateMsgTip->setVisible(m_pCommData->m_bPrivateMsgNew &&
                                 (m_pChatRoomPanel == nullptr || !m_pChatRoomPanel->isOpen()));
}

// Restores the shown flag from the tournament id stored for this zone. With 5 stored and 5 current
// the tip counts as shown; once the current id is 6 the flag stays false and the tip may appear
// again.
void CNewHomeScene::initSymposiumState() {
    if (m_pCommData->m_bSymposiumShown)
        return;
    const auto& byZone = m_pCommData->m_mapLocalConfig["symposiumTip"];
    auto it = byZone.find(m_pCommData->m_nZoneId);
    if (it != byZone.end() && it->second == CSymposiumScene::getWulinId())
        m_pCommData->m_bSymposiumShown = true;
}

// Returning early for a player who has not joined leaves the flag unset, so a later call can still
// show the tip.
void CNewHomeScene::checkSymposiumTip() {
    if (m_pCommData->m_bSymposiumShown || m_pCommData->m_nWulinJoinState < 1)
        return;
    m_pCommData->m_mapLocalConfig["symposiumTip"][m_pCommData->m_nZoneId] = CSymposiumScene::getWulinId();
    // Set before the panel opens, so another pop-up closing afterwards does not bring the tip up
    // twice.
    m_pCommData->m_bSymposiumShown = true;
    showSymposiumTipPanel(SCENE_SYMPOSIUM);
}

void CNewHomeScene::showSymposiumTipPanel(ESceneIndex index) {
    if (m_pGoToTipPanel == nullptr)
        m_pGoToTipPanel = new CCommonGoToTipPanel(getProject(), this);
    m_pGoToTipPanel->show(kSymposiumTip, index, nullptr);
}

} // namespace tessel
