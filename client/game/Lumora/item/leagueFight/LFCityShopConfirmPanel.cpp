/*
 * Lets the player settle an amount and turns it into a purchase request. show stores the row,
 * works out the limit and resets the amount, then loadPanelInfo fills in the parts that depend on
 * the product and ends in onBuyCntChanged, which writes the amount and total. The slider callbacks
 * and the plus and minus buttons all change m_nBuyCount and go through onBuyCntChanged too, so
 * amount, total and colour stay in step. onRequestBuy reads the stored row and amount, and notes
 * the city in CommData for the reply.
 */
#include "LFCityShopConfirmPanel.h"

#include <algorithm>
#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CityBattleMsg.h"
#include "CommData.h"
#include "ConfItems.h"
#include "LFCityShopItem.h"
#include "CountSlider.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace lf_city_shop_confirm_panel {

const char* const kWrongAmount = "输入错误！";

// Null when the scene has no sprite with the tag or the component is not a CSprite, so callers
// test the result.
CSprite* sprite(StudioWindow& panel, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(panel, LFCityShopConfirmPanel::kStudioScene, tag));
}

// Makes one yuanbao icon at a place of layout 0. It is put on the recycle list because it lasts as
// long as the panel, unlike the product icon, which is replaced on each load. Null when the
// project yields no such action.
CAction* currencyIcon(StudioWindow& panel, int place) {
    CAction* icon = copyProjectAction(panel.getProject(), LFCityShopConfirmPanel::kYuanBaoSprite, 0);
    if (icon == nullptr)
        return nullptr;
    icon->setFocusable(false);
    if (CABase* at = panelLayoutBase(panel, LFCityShopConfirmPanel::kStudioScene, 0, place))
        icon->setPosition(at->getX(), at->getY());
    panel.append(icon);
    panel.addToRecycleList(icon);
    return icon;
}

// a × b in 64 bits, held within 32.
int32_t clampedProduct(int32_t a, int32_t b) {
    // One factor is widened before multiplying, so the product itself cannot overflow: 50000 ×
    // 50000 is 2500000000 and comes back as 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) * b, INT32_MIN, INT32_MAX));
}

} // namespace lf_city_shop_confirm_panel

namespace lfscp = lf_city_shop_confirm_panel;

LFCityShopConfirmPanel::LFCityShopConfirmPanel(SceneBase* mapScene) : CommonPopPanel(mapScene), m_pMapScene(mapScene) {
    if (mapScene != nullptr)
        setProject(mapScene->getProject());
    loadMapScene(kStudioScene, true);

    // The panel passes itself as the listener, which is how slider movement reaches
    // onProgressChanged and onStartTrackingTouch.
    m_pSlider = makeCountSlider(*this, kStudioScene, kTrackPlace, kBarSprite, kThumbSprite, this);

    m_pIconBounds = panelLayoutBase(*this, kStudioScene, 0, kIconPlace);
    m_pHeldCurrencyIcon = lfscp::currencyIcon(*this, kHeldIconPlace);
    m_pCostCurrencyIcon = lfscp::currencyIcon(*this, kCostIconPlace);

    addPurchaseCaptions(*this, kStudioScene);
    m_pNameLabel = panelValueLabel(*this, kStudioScene, kNamePlace, "", kNameColour, kFactory);
    m_pNameLabel->setAlign(1);
    m_pNameLabel->setFocusable(false);
    addToRecycleList(m_pNameLabel);
    m_pRemainLabel = addPurchaseValue(*this, kStudioScene, kRemainPlace);
    m_pHeldLabel = addPurchaseValue(*this, kStudioScene, kHeldPlace);
    m_pCountLabel = addPurchaseValue(*this, kStudioScene, kCountPlace);
    m_pYuanBaoLabel = addPurchaseValue(*this, kStudioScene, kYuanBaoPlace);
    m_pTotalLabel = addPurchaseValue(*this, kStudioScene, kTotalPlace);
}

LFCityShopConfirmPanel::~LFCityShopConfirmPanel() {
    clearResource();
}

void LFCityShopConfirmPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool LFCityShopConfirmPanel::execute(int, void*) {
    return false;
}

void LFCityShopConfirmPanel::hide() {
    if (m_pMapScene != nullptr && m_pMapScene->getPopComponentsCount() > 0)
        m_pMapScene->removePopComponent(this);
}

// Takes the icon off the panel before deleting it, so the panel holds no pointer to a deleted
// child, and nulls the member so that a repeated call does nothing. Run at the start of each load
// and by the destructor.
void LFCityShopConfirmPanel::clearResource() {
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
}

void LFCityShopConfirmPanel::show(const ORVL::TCityProduceCF& row) {
    if (m_pMapScene == nullptr)
        return;
    // Kept by value, since loadPanelInfo and onRequestBuy use the row long after this call
    // returns.
    m_stProduct = row;
    CommData* data = m_pMapScene->m_pCommData;
    // Worked out before the slider is reset, which takes its bound from it; 0 without a player
    // model.
    m_nMaxCount = data != nullptr ? LFCityShopItem::remainingToday(*data, row) : 0;
    m_nBuyCount = 1;
    for (int tag : {kMinusTag, kPlusTag})
        if (CSprite* s = lfscp::sprite(*this, tag))
            s->setFocusable(true);
    resetCountSlider(*m_pSlider, m_nMaxCount);
    loadPanelInfo();
    showCentredOn(*this, *m_pMapScene);
}

void LFCityShopConfirmPanel::loadPanelInfo() {
    clearResource();
    CommData* data = m_pMapScene != nullptr ? m_pMapScene->m_pCommData : nullptr;
    ORVL::TItemInfoCF item;
    // When the item is not in the table, the icon falls back to action kMissingIconTag.
    const bool known = data != nullptr && data->getItemInbfoCF(m_stProduct.itemId, item) == 1;
    m_pIcon =
        copyProjectAction(getProject(), kItemIconSprite, known ? TextUtil::strToInt(item.iconId) : kMissingIconTag);
    if (m_pIcon != nullptr) {
        m_pIcon->setFocusable(false);
        // The icon is fitted to the bounds of its place, not just moved there, so its size follows
        // the layout.
        if (m_pIconBounds != nullptr)
            m_pIcon->initBound(m_pIconBounds->getX(), m_pIconBounds->getY(), m_pIconBounds->getWidth(),
                               m_pIconBounds->getHeight());
        append(m_pIcon);
    }
    m_pNameLabel->setString(item.name.c_str());
    m_pHeldLabel->setString(std::to_string(data != nullptr ? data->getItemCount(item.itemId) : 0).c_str());
    m_pRemainLabel->setString(std::to_string(m_nMaxCount).c_str());
    m_pYuanBaoLabel->setString(std::to_string(data != nullptr ? data->getYuanBao(1) : 0).c_str());
    // Comes last to fill in the amount and total labels, which this method does not write itself.
    onBuyCntChanged();
}

void LFCityShopConfirmPanel::onBuyCntChanged() {
    // Price and amount are the server's and the player's: the product may pass 32 bits.
    const int32_t total = lfscp::clampedProduct(m_stProduct.price, m_nBuyCount);
    m_pCountLabel->setString(std::to_string(m_nBuyCount).c_str());
    m_pTotalLabel->setString(std::to_string(total).c_str());
    CommData* data = m_pMapScene != nullptr ? m_pMapScene->m_pCommData : nullptr;
    const int32_t held = data != nullptr ? data->getYuanBao(1) : 0;
    // Strictly more than the balance turns the total red. At price 30 and amount 4 the total is
    // 120: white with 120 yuanbao held, red with 119. Both colours are set explicitly, so a red
    // total turns white again when the amount drops.
    m_pTotalLabel->setFrontColor(total > held ? kShortColour : kEnoughColour);
}

void LFCityShopConfirmPanel::onRequestBuy() {
    if (m_pMapScene == nullptr)
        return;
    // An amount of 0 or less sends nothing and shows the notice on the map screen, which stays
    // visible once the buy button's handler has hidden this panel.
    if (m_nBuyCount <= 0) {
        m_pMapScene->showOkDialog(lfscp::kWrongAmount, DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        return;
    }
    CommData* data = m_pMapScene->m_pCommData;
    if (data == nullptr) {
        appLog("LFCityShopConfirmPanel: no player model; the purchase is not sent\n");
        return;
    }
    // The request carries the league and city as well as the product, since a product is sold per
    // city.
    ORVL::TBuyCityProduceParamIn in;
    in.leagueId = std::to_string(data->m_stProfile.leagueSelf.leagueId);
    in.cityId = m_stProduct.cityId;
    in.productId = m_stProduct.itemId;
    in.count = m_nBuyCount;
    // The reply files the purchase under the pending city; a request that does not go
    // out leaves the selection as it was.
    const int32_t before = data->m_nCityBattleCityId;
    data->m_nCityBattleCityId = m_stProduct.cityId;
    if (!queueRequestOn(data, m_pMapScene->m_pProtocolTransfer, nullptr, kBuyCommand, in, true))
        data->m_nCityBattleCityId = before;
}

void LFCityShopConfirmPanel::onProgressChanged(Slider&, float value) {
    m_nBuyCount = sliderCount(value);
    onBuyCntChanged();
}

void LFCityShopConfirmPanel::onStartTrackingTouch(Slider&, float value) {
    m_nBuyCount = sliderCount(value);
    onBuyCntChanged();
}

// Nothing is left to do on release: the earlier callbacks have already taken over the amount.
void LFCityShopConfirmPanel::onStopTrackingTouch(Slider&) {}

bool LFCityShopConfirmPanel::itemAction(Component* source, Component* data) {
    if (Component::itemAction(source, data))
        return true;
    auto* clicked = dynamic_cast<CSprite*>(source);
    // Only sprites of this panel count; a click reported for another component is left to others.
    if (clicked == nullptr || data != this)
        return false;
    switch (clicked->m_nType) {
    case kCloseTag:
        if (m_pMapScene != nullptr)
            m_pMapScene->playClickSound();
        hide();
        return true;
    case kBuyTag:
        if (m_pMapScene != nullptr)
            m_pMapScene->playClickSound();
        // The request is built before the panel closes, and the panel closes whether or not one
        // went out.
        onRequestBuy();
        hide();
        return true;
    case kPlusTag:
    case kMinusTag:
        // Slider and labels are updated only when stepCount reports true. The slider is set from
        // the new amount so that a later drag starts from it.
        if (stepCount(m_nBuyCount, m_nMaxCount, clicked->m_nType == kPlusTag)) {
            setSliderCount(*m_pSlider, m_nBuyCount);
            onBuyCntChanged();
        }
        return true;
    default:
        // Other sprites of the panel have no action, but their clicks still count as handled.
        return true;
    }
}

} // namespace tessel
