/*
 * Lets the player choose a count for one sale row and sends the purchase. show stores the row,
 * works out the limit and resets the slider, then loadPanelInfo fills the labels. The slider
 * callbacks and the step sprites both write m_nBuyCount, and onBuyCntChanged redraws the count and
 * total from it. The row, m_nLimit and m_nBuyCount are the shared state, so show must set them
 * before the other methods read them.
 */
#include "ShopConfirmPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfItems.h"
#include "CountSlider.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "ShopMsg.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace shop_confirm_panel {

const char* const kWrongCount = "输入错误！";
const char* const kNoLimit = "无限制";

// Makes a hidden icon at a layout place, or returns null when the object cannot be copied. Three
// icons share one place, and showCurrency makes one of them visible.
CAction* currencyIcon(ShopConfirmPanel& panel, int object, int place) {
    CAction* icon = copyProjectAction(panel.getProject(), object, 0);
    if (icon == nullptr)
        return nullptr;
    icon->setFocusable(false);
    if (CABase* at = panelLayoutBase(panel, ShopConfirmPanel::kStudioScene, 0, place))
        icon->setPosition(at->getX(), at->getY());
    icon->setVisible(false);
    panel.append(icon);
    panel.addToRecycleList(icon);
    return icon;
}

} // namespace shop_confirm_panel

namespace shopcp = shop_confirm_panel;

ShopConfirmPanel::ShopConfirmPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);

    m_pSlider = makeCountSlider(*this, kStudioScene, kTrackPlace, kBarObject, kThumbObject, this);

    // This order is the index showCurrency uses: 0 ingots, 1 honour, 2 sect honour. Changing one
    // without the other shows the wrong currency.
    const int objects[3] = {kIngotObject, kHonourObject, kSectHonourObject};
    for (int i = 0; i < 3; ++i) {
        m_pBalanceIcons[i] = shopcp::currencyIcon(*this, objects[i], kBalanceIconPlace);
        m_pCostIcons[i] = shopcp::currencyIcon(*this, objects[i], kCostIconPlace);
    }

    addPurchaseCaptions(*this, kStudioScene);
    m_pNameText = panelValueLabel(*this, kStudioScene, kNamePlace, "0", kNameColour, kFactory);
    m_pNameText->setAlign(1);
    m_pNameText->setFocusable(false);
    addToRecycleList(m_pNameText);
    m_pLeftText = addPurchaseValue(*this, kStudioScene, kLeftPlace);
    m_pHeldText = addPurchaseValue(*this, kStudioScene, kHeldPlace);
    m_pCountText = addPurchaseValue(*this, kStudioScene, kCountPlace);
    m_pBalanceText = addPurchaseValue(*this, kStudioScene, kBalancePlace);
    m_pTotalText = addPurchaseValue(*this, kStudioScene, kTotalPlace);
}

ShopConfirmPanel::~ShopConfirmPanel() {
    // Deletes just the item icon, which is replaced at each showing; the labels and currency icons
    // were handed to the recycle list when made.
    clearResource();
}

CommData* ShopConfirmPanel::commData() const {
    return m_pOwner != nullptr ? m_pOwner->m_pCommData : nullptr;
}

CSprite* ShopConfirmPanel::sprite(int number) {
    // Null when the scene has no such sprite or it is of another class, so callers check the
    // result.
    return dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, number));
}

void ShopConfirmPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool ShopConfirmPanel::execute(int, void*) {
    return false;
}

void ShopConfirmPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
}

// Safe to repeat: the icon is detached, deleted and nulled, and a second call finds nothing to do.
void ShopConfirmPanel::clearResource() {
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
}

bool ShopConfirmPanel::checkOnSale() const {
    CommData* data = commData();
    const int64_t now = data != nullptr ? data->getServerNow() : 0;
    // The end is exclusive: with a start of 100 and an end of 200, second 199 still has the
    // discount and 200 has the full price. Without a player model the time counts as 0.
    return m_stSaleItem.discountStart <= now && now < m_stSaleItem.discountEnd;
}

// Evaluated anew at each call, so the total can change price when the discount starts or ends
// while the panel is open.
int32_t ShopConfirmPanel::unitPrice() const {
    return checkOnSale() ? m_stSaleItem.discountPrice : m_stSaleItem.price;
}

int64_t ShopConfirmPanel::balance() const {
    CommData* data = commData();
    if (data == nullptr)
        return 0;
    // Each currency has its own source in the player model. An unknown type has balance 0, so any
    // positive total appears in the shortage colour.
    switch (m_stSaleItem.currencyType) {
    case 1:
        return data->getYuanBao(1);
    case 2:
        return data->m_stProfile.rankBattle.honourBalance;
    case 3:
        return data->m_stProfile.rank.honor;
    default:
        return 0;
    }
}

int32_t ShopConfirmPanel::bought() const {
    CommData* data = commData();
    if (data == nullptr)
        return 0;
    const auto it = data->m_mapBuyStatus.find(m_stSaleItem.saleId);
    // A row without an entry in the buy status map counts as not bought yet.
    return it != data->m_mapBuyStatus.end() ? it->second.boughtCount : 0;
}

int32_t ShopConfirmPanel::largestCount() const {
    // Zero stands for no limit here, not for nothing left, and gives the fixed maximum of 20. With
    // a limit of 5 and 2 bought the result is 3; it drops to 0 or below once the limit is used up.
    if (m_nLimit == 0)
        return kUnlimitedMax;
    // Both are the server's: the difference is taken in 64 bits.
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(m_nLimit) - bought(), INT32_MIN, INT32_MAX));
}

void ShopConfirmPanel::showCurrency() {
    // Ingots for shop type 1, sect honour for 3, honour for the rest.
    const int shown = m_stSaleItem.currencyType == 1 ? 0 : m_stSaleItem.currencyType == 3 ? 2 : 1;
    for (int i = 0; i < 3; ++i) {
        if (m_pBalanceIcons[i] != nullptr)
            m_pBalanceIcons[i]->setVisible(i == shown);
        if (m_pCostIcons[i] != nullptr)
            m_pCostIcons[i]->setVisible(i == shown);
    }
}

void ShopConfirmPanel::show(const ORVL::TSaleItemCF& row) {
    if (m_pOwner == nullptr)
        return;
    // Stored first: the currency, limit, price and purchase lookups below all read this copy, not
    // the argument.
    m_stSaleItem = row;
    showCurrency();
    CommData* data = commData();
    m_nLimit = row.buyLimit;
    // A VIP-limited row ignores its own buyLimit and takes the count for the player's VIP level.
    if (row.limitByVip == 1)
        m_nLimit = data != nullptr ? data->getVipItemSaleCount(row.saleId, data->m_stProfile.vip.vipLvl) : 0;
    m_nBuyCount = 1;
    const int32_t most = largestCount();
    // With a limit of 3 and 3 already bought, most is 0 and both step sprites stop taking touches.
    // They are set again at each showing, because the panel is reused for other rows.
    const bool counting = m_nLimit == 0 || most >= 1;
    for (int number : {kMoreSprite, kLessSprite}) {
        if (CSprite* s = sprite(number)) {
            s->setFocusable(counting);
            s->m_bClickable = counting;
        }
    }
    // The slider needs the new maximum before the labels are filled and the panel appears.
    resetCountSlider(*m_pSlider, most);
    loadPanelInfo();
    showCentredOn(*this, *m_pOwner);
}

void ShopConfirmPanel::loadPanelInfo() {
    // The icon of the previous row goes first; otherwise it would stay under the new one and its
    // pointer would be lost.
    clearResource();
    CommData* data = commData();
    ORVL::TItemInfoCF item;
    const bool known = data != nullptr && data->getItemInbfoCF(m_stSaleItem.itemId, item) == 1;
    m_pIcon =
        copyProjectAction(getProject(), kItemIconObject, TextUtil::strToInt(known ? item.iconId : m_stSaleItem.iconId));
    if (m_pIcon != nullptr) {
        m_pIcon->setFocusable(false);
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kIconPlace))
            m_pIcon->initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
        append(m_pIcon);
    }
    m_pNameText->setString(m_stSaleItem.name.c_str());
    // The counts side by side: one too wide for its box is shortened, never drawn over the next.
    const auto clamped = [](int64_t n) { return static_cast<int>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)); };
    setFittedNumber(m_pHeldText, data != nullptr ? data->getItemCount(m_stSaleItem.itemId) : 0);
    if (m_nLimit == 0)
        setFittedText(m_pLeftText, {shopcp::kNoLimit});
    else
        setFittedNumber(m_pLeftText, clamped(static_cast<int64_t>(m_nLimit) - bought()));
    setFittedNumber(m_pBalanceText, clamped(balance()));
    // Comes last to fill the count and total, which depend on the row and count set by show.
    onBuyCntChanged();
}

void ShopConfirmPanel::onBuyCntChanged() {
    // Price and count multiply in 64 bits: a server price near INT32_MAX times 20 passes 32.
    const int64_t total = static_cast<int64_t>(m_nBuyCount) * unitPrice();
    m_pCountText->setString(std::to_string(m_nBuyCount).c_str());
    m_pTotalText->setString(std::to_string(total).c_str());
    // An exact match is enough: a total of 150 is short at a balance of 149 but not at 150.
    m_pTotalText->setFrontColor(balance() < total ? kShortColour : kEnoughColour);
}

void ShopConfirmPanel::onRequestBuy() {
    if (m_pOwner == nullptr)
        return;
    // A count below 1 is refused with a dialog before anything is stored or sent.
    if (m_nBuyCount <= 0) {
        m_pOwner->showOkDialog(shopcp::kWrongCount, DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        return;
    }
    CommData* data = commData();
    if (data == nullptr) {
        appLog("ShopConfirmPanel: no player model; the purchase is not sent\n");
        return;
    }
    ORVL::TBuySaleItemParamIn in;
    // Just the sale id and the count are sent, not the price shown in the panel.
    in.saleId = m_stSaleItem.saleId;
    in.count = m_nBuyCount;
    // The reply's screen reads the pending row and count; a request that does not go
    // out leaves both as they were.
    const ORVL::TSaleItemCF pendingBefore = data->m_stPendingSaleItem;
    const int32_t countBefore = data->m_nPendingBuyCount;
    // Written before the request is queued, so the pending purchase is in place by the time a
    // reply can be handled.
    data->m_stPendingSaleItem = m_stSaleItem;
    data->m_nPendingBuyCount = m_nBuyCount;
    if (!queueRequestOn(data, m_pOwner->m_pProtocolTransfer, nullptr, kBuyCommand, in, true)) {
        data->m_stPendingSaleItem = pendingBefore;
        data->m_nPendingBuyCount = countBefore;
    }
}

void ShopConfirmPanel::onProgressChanged(Slider&, float value) {
    m_nBuyCount = sliderCount(value);
    onBuyCntChanged();
}

// Touching the track already sets the count, without waiting for a drag.
void ShopConfirmPanel::onStartTrackingTouch(Slider&, float value) {
    m_nBuyCount = sliderCount(value);
    onBuyCntChanged();
}

void ShopConfirmPanel::onStopTrackingTouch(Slider&) {}

bool ShopConfirmPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* touched = dynamic_cast<CSprite*>(source);
    if (touched == nullptr)
        return false;
    switch (touched->m_nType) {
    case kCancelSprite:
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
        return true;
    case kBuySprite:
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        onRequestBuy();
        // The panel closes whatever onRequestBuy did, including when the count was refused or the
        // request did not go out.
        hide();
        return true;
    case kMoreSprite:
    case kLessSprite:
        // The limit is worked out again at each step, so purchases recorded since the panel opened
        // are respected.
        if (stepCount(m_nBuyCount, largestCount(), touched->m_nType == kMoreSprite)) {
            // Keeps the thumb in line with the count; the labels are then redrawn from the same
            // value.
            setSliderCount(*m_pSlider, m_nBuyCount);
            onBuyCntChanged();
        }
        return true;
    default:
        // Touches on the panel's other sprites are consumed with no effect.
        return true;
    }
}

} // namespace tessel
