/*
 * Shows the VIP banner with the player's level, the yuanBao missing for the next one and the gift
 * items that come with it. The constructor loads the scene and makes the texts, list and tip mark
 * once; showBanner() refreshes them from the current CommData each time, and hideBanner() merely
 * turns the window invisible. The sprites are borrowed from the scene, while the texts, list and
 * tip mark are given up in the destructor.
 */
#include "CVipActiveBannerWin.h"

#include <algorithm>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CVipFirstInBannerWin.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfShop.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "ScrollList.h"
#include "StringItem.h"

namespace tessel {

namespace vip_active_banner {

// Null when the element is missing or is not a CSprite, which is why showBanner() tests each
// sprite. The callers keep the pointer without owning it.
CSprite* keptSprite(StudioWindow& window, int type) {
    auto* sprite = dynamic_cast<CSprite*>(panelSceneSprite(window, CVipActiveBannerWin::kStudioScene, type));
    if (sprite != nullptr)
        sprite->setFocusable(false);
    return sprite;
}

// The yuanBao the next level still needs, from server numbers: in 64 bits, kept in 32.
int32_t stillNeeded(int32_t need, int32_t charged) {
    // With 5000 needed and 1200 charged this gives 3800. A need of 0 against INT32_MIN charged
    // would give 2147483648, which the clamp brings down to 2147483647.
    const int64_t left = static_cast<int64_t>(need) - static_cast<int64_t>(charged);
    return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

} // namespace vip_active_banner

CVipActiveBannerWin::CVipActiveBannerWin(CProject* project, ChargeWin* chargeWin, VIPScene* scene)
    : CVipBannerBaseWin(project, chargeWin, scene) {
    namespace k = vip_active_banner;
    // The scene is loaded first, since the places and sprites below are all looked up in it.
    loadMapScene(kStudioScene);
    m_pNeedText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNeedPlace), "");
    m_pNeedText->setFrontColor(kTextColour);
    m_pNeedText->setAlign(1);
    append(m_pNeedText);
    m_pNextVipText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNextVipPlace), "");
    m_pNextVipText->setFrontColor(kTextColour);
    append(m_pNextVipText);
    m_pItemList = makeItemList(kStudioScene, kListPlace);
    m_pLevelSprite = k::keptSprite(*this, kLevelSprite);
    m_pNextLevelSprite = k::keptSprite(*this, kNextLevelSprite);
    m_pStateSprite = k::keptSprite(*this, kStateSprite);
    m_pTipMark = makeButtonAndTipMark(kStudioScene);
}

CVipActiveBannerWin::~CVipActiveBannerWin() {
    deleteItemList(m_pItemList);
    // The constructor always makes both texts, so they need no null check; going through their
    // addresses lets the loop null the members too.
    for (StringItem** text : {&m_pNeedText, &m_pNextVipText}) {
        remove(*text);
        delete *text;
        *text = nullptr;
    }
    deleteTipMark(m_pTipMark);
}

void CVipActiveBannerWin::showBanner() {
    setVisible(true);
    // Emptied before the data check, so a banner shown without model data has no items left from
    // the last time.
    clearItemList(m_pItemList);
    const CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const ORVL::TVipDb& vip = data->m_stProfile.vip;
    const int32_t level = vip.vipLvl;
    if (m_pLevelSprite != nullptr)
        m_pLevelSprite->SetSubIndex(level);
    createVipItemList(level);
    // At level 3 with a row for level 4, the texts read the missing amount and "VIP4", and the
    // state sprite shows kStateNext. Without that row both texts are blanked, so nothing stays
    // from an earlier show, and the state is kStateTop.
    ORVL::TVipPrivilegeCF next;
    // A level past the top has no next row; the level itself then stays on sprite 2.
    const bool hasNext = level < INT32_MAX && data->getVIPCF(level + 1, next) != 0;
    if (hasNext) {
        m_pNeedText->setString(
            std::to_string(vip_active_banner::stillNeeded(next.chargeNeeded, vip.chargeTotal)).c_str());
        m_pNextVipText->setString(("VIP" + std::to_string(level + 1)).c_str());
    } else {
        m_pNeedText->setString("");
        m_pNextVipText->setString("");
    }
    if (m_pStateSprite != nullptr)
        m_pStateSprite->SetSubIndex(hasNext ? kStateNext : kStateTop);
    if (m_pNextLevelSprite != nullptr)
        m_pNextLevelSprite->SetSubIndex(hasNext ? level + 1 : level);
    // Asked again on each show, so the mark follows the current state of the tip.
    if (m_pTipMark != nullptr)
        m_pTipMark->setVisible(CVipFirstInBannerWin::checkVipTip());
}

void CVipActiveBannerWin::hideBanner() {
    setVisible(false);
}

void CVipActiveBannerWin::createVipItemList(int32_t level) {
    // Cleared here as well, so a direct call with a new level replaces the items instead of adding
    // to them.
    clearItemList(m_pItemList);
    const CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const auto& lists = data->m_stConfData.vipItemLists;
    // Takes the next level's list, or the current level's when there is none; the bound check
    // keeps level + 1 from overflowing. If neither exists the list stays empty.
    auto found = level < INT32_MAX ? lists.find(level + 1) : lists.end();
    if (found == lists.end())
        found = lists.find(level);
    if (found != lists.end())
        fillItemList(m_pItemList, found->second);
}

} // namespace tessel
