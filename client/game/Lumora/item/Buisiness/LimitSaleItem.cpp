/*
 * Fills one sale row and answers its taps. bindData stores the sale item first, as the helpers
 * work from that copy, then sets the icon, the prices, the limit, the button frame and the strike
 * line. showLimit compares the limit with the player's purchases and leaves the result in
 * m_bSoldOut, which both the button frame and the buy tap rely on. Buying is passed to the owner
 * page, and a package's icon opens its contents in the row's own BagDetail.
 */
#include "LimitSaleItem.h"

#include <algorithm>
#include <climits>
#include <string>

#include "BagDetail.h"
#include "CABase.h"
#include "CAction.h"
#include "CBuisinessScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfItems.h"
#include "PanelLayout.h"
#include "SaleOrder.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace limit_sale_item {

const char* const kNoLimit = "无限制";
const char* const kSaleOver = "活动已结束";
const char* const kLimitReached = "已达到今日可购买数量上限";
const float kToastSeconds = 2.0f;
const int kFontHeight = 18;
const int32_t kUnlimited = 0;
const int32_t kDailyLimit = 1;
const int32_t kTotalLimit = 2;

StringItem* value(LimitSaleItem& row, int place) {
    StringItem* label = panelValueLabel(row, LimitSaleItem::kStudioScene, place, "", kFactory, kFontHeight);
    label->setFocusable(false);
    row.addToRecycleList(label);
    return label;
}

void key(LimitSaleItem& row, int place, const char* text) {
    StringItem* label = panelKeyLabel(row, LimitSaleItem::kStudioScene, place, text, kFactory, kFontHeight);
    label->setFocusable(false);
    row.addToRecycleList(label);
}

} // namespace limit_sale_item

namespace lsitem = limit_sale_item;

// m_pOwner is null when the scene is not a LimitSaleOwner; a buy tap on a buyable row then does
// nothing.
LimitSaleItem::LimitSaleItem(CProject* project, SceneBase* scene)
    : m_pScene(scene), m_pOwner(dynamic_cast<LimitSaleOwner*>(scene)) {
    setProject(project);
    // A copy of its own: the list holds many rows at a time.
    loadMapScene(kStudioScene, true);

    m_pNameLabel = lsitem::value(*this, kNamePlace);
    lsitem::key(*this, kOldPriceKeyPlace, "原价");
    m_pOldPriceLabel = lsitem::value(*this, kOldPricePlace);
    lsitem::key(*this, kPriceKeyPlace, "现价");
    m_pPriceLabel = lsitem::value(*this, kPricePlace);
    m_pLimitLabel = lsitem::value(*this, kLimitPlace);
    m_pVipHintLabel = lsitem::value(*this, kVipHintPlace);

    m_pLimitSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kLimitSprite));
    if (m_pLimitSprite != nullptr) {
        m_pLimitSprite->setFocusable(false);
        m_pLimitSprite->m_bPressEffect = false;
    }
    m_pBuyButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBuySprite));
    if (m_pBuyButton != nullptr) {
        m_pBuyButton->m_bPressEffect = false;
        m_pBuyButton->registerItemActionCallback(this, itemaction_selector(LimitSaleItem::onClickBuyItemAction));
    }
    m_pStrikeLine = copyProjectAction(project, kStrikeObject, 0);
    if (m_pStrikeLine != nullptr) {
        m_pStrikeLine->setFocusable(false);
        append(m_pStrikeLine);
        addToRecycleList(m_pStrikeLine);
    }
    SceneBase* hub = m_pOwner != nullptr ? m_pOwner->saleHub() : scene;
    m_pBagDetail = new BagDetail(hub);
    addToRecycleList(m_pBagDetail);
}

LimitSaleItem::~LimitSaleItem() {
    // Unlike the labels, the icon is kept off the recycle list, because showIcon replaces it on
    // every bind and deletes the old one itself.
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
    }
}

CommData* LimitSaleItem::commData() const {
    return m_pScene != nullptr ? m_pScene->m_pCommData : panelCommData();
}

void LimitSaleItem::bindData(const ORVL::TSaleItemCF& row) {
    m_stSaleItem = row;
    showIcon();
    m_pNameLabel->setString(row.name.c_str());
    m_pNameLabel->setFrontColor(kNameColour);
    m_pPriceLabel->setString(std::to_string(row.discountPrice).c_str());
    m_pOldPriceLabel->setString(std::to_string(row.price).c_str());
    // Must come before the button block, which picks its frame from the m_bSoldOut that this call
    // sets.
    showLimit();
    if (m_pBuyButton != nullptr) {
        if (CBuisinessScene::checkLimitSaleOpen()) {
            m_pBuyButton->SetSubIndex(m_bSoldOut ? kSoldOutFrame : kBuyFrame);
        } else {
            Toast::show(lsitem::kSaleOver, false, lsitem::kToastSeconds, 0.0f);
            m_pBuyButton->SetSubIndex(kEndedFrame);
        }
    }
    placeStrikeLine();
}

void LimitSaleItem::showIcon() {
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
    m_pIcon = copyProjectAction(getProject(), kItemIconObject, saleIconFrame(commData(), m_stSaleItem));
    if (m_pIcon == nullptr)
        return;
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kIconPlace))
        m_pIcon->initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
    const bool package = isSalePackage(m_stSaleItem);
    m_pIcon->setFocusable(package);
    m_pIcon->Component::m_bClickable = package;
    if (package)
        m_pIcon->registerItemActionCallback(this, itemaction_selector(LimitSaleItem::gotoPicSelItemAction));
    append(m_pIcon);
}

void LimitSaleItem::showLimit() {
    CommData* data = commData();
    const int32_t vipLevel = data != nullptr ? data->m_stProfile.vip.vipLvl : 0;
    int64_t limit = m_stSaleItem.buyLimit;
    // A limit by VIP replaces the row's own buyLimit with the count for the player's level.
    // Without player data it is 0, which makes a row with a daily or total limit sold out.
    if (m_stSaleItem.limitByVip == 1)
        limit = data != nullptr ? data->getVipItemSaleCount(m_stSaleItem.saleId, vipLevel) : 0;
    int64_t bought = 0;
    if (data != nullptr) {
        const auto it = data->m_mapBuyStatus.find(m_stSaleItem.saleId);
        if (it != data->m_mapBuyStatus.end())
            bought = it->second.boughtCount;
    }
    // The server's counts: the difference in 64 bits, shown within the int32 range.
    const int64_t left = std::clamp<int64_t>(limit - bought, 0, INT32_MAX);
    // With a limit of 5 and 2 bought this reads 3/5. With 7 bought the difference of -2 is clamped
    // and it reads 0/5.
    const std::string counted = std::to_string(left) + "/" + std::to_string(limit);
    const int32_t type = m_stSaleItem.limitType;
    // Only daily and total limits can sell out. An unlimited row, or one of an unknown type, is
    // never marked sold out, however small left is.
    m_bSoldOut = (type == lsitem::kDailyLimit || type == lsitem::kTotalLimit) && left < 1;
    if (type == lsitem::kDailyLimit || type == lsitem::kTotalLimit)
        m_pLimitLabel->setString(counted.c_str());
    else if (type == lsitem::kUnlimited)
        m_pLimitLabel->setString(lsitem::kNoLimit);
    else
        m_pLimitLabel->setString("");
    if (m_pLimitSprite != nullptr)
        m_pLimitSprite->SetSubIndex(type == lsitem::kTotalLimit ? 1 : 0);

    int count = 0;
    int level = 0;
    // The hint needs a used-up VIP limit and a higher level that allows more. getNextVipCanBuyNum
    // comes last so that it is asked only when the rest holds, and count and level are used only
    // after it returns true.
    const bool hint = m_stSaleItem.limitByVip == 1 && (type == lsitem::kDailyLimit || type == lsitem::kTotalLimit) &&
                      left == 0 && getNextVipCanBuyNum(count, level);
    // For example, count 3 and level 4 give "Vip4 可再购3个".
    const std::string text = hint ? "Vip" + std::to_string(level) + " 可再购" + std::to_string(count) + "个" : "";
    m_pVipHintLabel->setString(text.c_str());
}

// The first bound met wins, so the tests must run from high to low. The bounds lie one above a
// power of ten: 100 still takes 0.64 and 101 takes 1.0. A price of 0 or less gives 0, which
// placeStrikeLine turns into a hidden line.
float LimitSaleItem::strikeScale(int32_t price) {
    if (price >= 10001)
        return 1.56f;
    if (price >= 1001)
        return 1.23f;
    if (price >= 101)
        return 1.0f;
    if (price >= 11)
        return 0.64f;
    if (price >= 1)
        return 0.28f;
    return 0.0f;
}

void LimitSaleItem::placeStrikeLine() {
    if (m_pStrikeLine == nullptr)
        return;
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kOldPricePlace))
        m_pStrikeLine->setPosition(place->getX(), place->getY() + kStrikeDrop);
    const float scale = strikeScale(m_stSaleItem.price);
    m_pStrikeLine->setScaleY(scale);
    m_pStrikeLine->setVisible(scale > 0.0f);
}

bool LimitSaleItem::getNextVipCanBuyNum(int& count, int& vipLevel) {
    CommData* data = commData();
    return data != nullptr && nextVipSaleCount(*data, m_stSaleItem.saleId, count, vipLevel);
}

bool LimitSaleItem::onClickBuyItemAction(XAPPNode*, XAPPNode*) {
    // The sale is asked about again on each tap, since it may have closed after the row was bound.
    // m_bSoldOut is not: it holds the answer of the last bindData, so the row must be bound again
    // after a purchase for it to change.
    if (!CBuisinessScene::checkLimitSaleOpen())
        Toast::show(lsitem::kSaleOver, false, lsitem::kToastSeconds, 0.0f);
    else if (m_bSoldOut)
        Toast::show(lsitem::kLimitReached, false, lsitem::kToastSeconds, 0.0f);
    else if (m_pOwner != nullptr)
        m_pOwner->showShopConfirmPanel(m_stSaleItem);
    return true;
}

bool LimitSaleItem::gotoPicSelItemAction(XAPPNode*, XAPPNode*) {
    CommData* data = commData();
    if (data == nullptr)
        return true;
    // A package's itemId is the key of its packet. When no packet is found, the tap is logged and
    // nothing opens.
    const auto it = data->m_stConfData.packetInfos.find(m_stSaleItem.itemId);
    if (it != data->m_stConfData.packetInfos.end())
        m_pBagDetail->show(it->second, 1);
    else
        appLog("LimitSaleItem: no packet %d for sale %d\n", m_stSaleItem.itemId, m_stSaleItem.saleId);
    return true;
}

} // namespace tessel
