/*
 * Offers a refresh paid for with a token and chooses between spending one and buying one. The
 * constructor lays out the fixed texts and the icon; loadPanelInfo then fills in the count held
 * and the price, and shows the one button sprite that fits. A refresh tap comes back from the base
 * class to onRequestJuZhen, which decides from the current data which command to queue.
 */
#include "RefreshConfirmPanel2.h"

#include <map>
#include <string>

#include "ArenaMsg.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfItems.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {
const char* const kTokenTitle = "免费刷新已用完！可使用劫镖令刷新";
const char* const kTokenName = "劫镖令";
const char* const kTokenUse = "刷新劫镖对手";
const char* const kTokenHeldKey = "持有数";
const char* const kTokenCostKey = "使用消耗";
const char* const kTokenCost = "1";
} // namespace

RefreshConfirmPanel2::RefreshConfirmPanel2(SceneBase* owner) : JieBiaoRefreshPanel(owner, kStudioScene, true) {
    // Makes a label in the key or value style, hands it to the recycle list for deletion and
    // returns it, so only the two labels that change later need a member.
    auto label = [this](bool key, int base, const char* text, bool centred) {
        CABase* area = panelLayoutBase(*this, kStudioScene, 0, base);
        StringItem* l = key ? newNormalKeyString(area, text) : newNormalValueString(area, text);
        if (centred)
            l->setAlign(1);
        l->setFocusable(false);
        append(l);
        addToRecycleList(l);
        return l;
    };
    label(true, kTitleBase, kTokenTitle, true);
    m_pIcon = copyProjectAction(getProject(), kIconObject, kIconAction);
    // Without the icon the panel still works; only the picture is left out.
    if (m_pIcon != nullptr) {
        if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kIconBase))
            m_pIcon->setBound(*area);
        m_pIcon->setFocusable(false);
        append(m_pIcon);
        addToRecycleList(m_pIcon);
    }
    label(true, kNameBase, kTokenName, true);
    label(false, kUseBase, kTokenUse, true);
    label(true, kHeldKeyBase, kTokenHeldKey, false);
    m_pHeldText = label(false, kHeldBase, "0", false);
    label(true, kCostKeyBase, kTokenCostKey, false);
    label(false, kCostBase, kTokenCost, true);
    m_pPriceText = label(false, kPriceBase, "", false);
}

void RefreshConfirmPanel2::loadPanelInfo() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    const int32_t held = data->getItemCount(kTokenItem);
    m_pHeldText->setString(std::to_string(held).c_str());
    CABase* heldSprite = panelSceneSprite(*this, kStudioScene, kHeldSprite);
    CABase* buySprite = panelSceneSprite(*this, kStudioScene, kBuySprite);
    // The two sprites exclude each other: with 3 tokens the held button shows and the price is
    // blank, with 0 the buy button shows beside the price.
    if (heldSprite != nullptr)
        heldSprite->setVisible(held >= 1);
    if (buySprite != nullptr)
        buySprite->setVisible(held < 1);
    if (held >= 1) {
        m_pPriceText->setString("");
    } else {
        ORVL::TItemInfoCF token;
        // If the item's configuration can't be found the price reads 0.
        const int32_t price = data->getItemInbfoCF(kTokenItem, token) == 1 ? token.yuanBaoPrice : 0;
        m_pPriceText->setString(std::to_string(price).c_str());
    }
}

int32_t RefreshConfirmPanel2::tokenSaleId(const CommData& data) {
    std::map<int32_t, ORVL::TSaleItemCF> sales;
    data.getSaleCf(sales);
    // The map is walked in ascending key order, so when several rows sell the token the lowest key
    // wins. The id returned is the row's own saleId, not the map key.
    for (const auto& [id, row] : sales)
        if (row.itemId == kTokenItem)
            return row.saleId;
    return 0;
}

void RefreshConfirmPanel2::onRequestJuZhen() {
    // A static method has no owner scene to ask, so the data comes from the shared panel accessor
    // and not through m_pScene as in loadPanelInfo.
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const int32_t saleId = tokenSaleId(*data);
    if (saleId < 1) {
        appLog("RefreshConfirmPanel2: no sale row sells item %d; the board is not refreshed\n", kTokenItem);
        return;
    }
    // The count is read again here, so the command follows the tokens held at the tap and not the
    // button that was showing.
    if (data->getItemCount(kTokenItem) >= 1) {
        ORVL::TQueryPlayerMatrixParamIn in;
        queueHostRequest(CMD_JU_ZHEN_REFRESHED, in, true);
    } else {
        ORVL::TUseRefreshMatrixItemParamIn in;
        in.saleId = saleId;
        in.count = 1;
        queueHostRequest(CMD_REFRESH_JU_ZHEN, in, true);
    }
}

JieBiaoRefreshPanel::Tap RefreshConfirmPanel2::tapOf(int spriteType) const {
    // Both token buttons mean the same tap; which command is sent is settled in onRequestJuZhen.
    switch (spriteType) {
    case kHeldSprite:
    case kBuySprite:
        return Tap::Refresh;
    case kCloseSprite:
        return Tap::Close;
    default:
        return Tap::None;
    }
}

} // namespace tessel
