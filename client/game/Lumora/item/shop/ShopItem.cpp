/*
 * Draws one sale row as a shop cell with price, discount, icon, limit, badges and countdown. The
 * constructor makes the lasting parts, and setData refills them for a row, so a list can reuse the
 * cell. setData first calls clearResource, which stops the timer and drops the old icon, then
 * copies the row that the helper methods read. A running countdown refreshes itself through a
 * scheduled callback, and a tap on a package icon opens the cell's BagDetail.
 */
#include "ShopItem.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "BagDetail.h"
#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfItems.h"
#include "NoticeMsg.h"
#include "PanelLayout.h"
#include "SaleOrder.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace shop_item {

const char* const kNoLimit = "无限制";
const char* const kStopped = "停止销售";
const char* const kCountDownPrefix = "限时购买";
const int kValueFontHeight = 18;
const int kCountDownFontHeight = 16;
// Where the price line's icons and text stand, off discount; a discount lowers them.
const int kPriceIconX = 68;
// Heights without a discount; placePriceLine adds kDiscountDrop to them, which leaves room for the
// struck-out normal price.
const int kPriceIconY = 178;
const int kThirdIconY = 175;
const int kPriceTextX = 98;
const int kPriceTextY = 181;
const int kBadgeX = 12, kBadgeY = 32;
const int kCornerX = 78, kCornerY = 62;
const int kStrikeX = 98, kStrikeY = 175;
const int kVipNoteY = 340;
const int kVipNoteHeight = 18;

// Starts empty and takes no focus. The label goes to the recycle list, so the destructor does not
// delete it by hand.
StringItem* valueText(ShopItem& cell, int place, uint32_t colour, int fontHeight) {
    StringItem* text = panelValueLabel(cell, ShopItem::kStudioScene, place, "", colour, fontHeight);
    text->setFocusable(false);
    cell.addToRecycleList(text);
    return text;
}

// Null when the object cannot be copied, which is why setData checks the badges and corner before
// use.
CAction* animation(ShopItem& cell, int object, int x, int y) {
    CAction* a = copyProjectAction(cell.getProject(), object, 0);
    if (a == nullptr)
        return nullptr;
    a->setFocusable(false);
    a->setPosition(x, y);
    cell.append(a);
    cell.addToRecycleList(a);
    return a;
}

} // namespace shop_item

namespace shopitem = shop_item;

ShopItem::ShopItem(CProject* project, SceneBase* owner) : m_pOwner(owner) {
    setProject(project);
    // A copy of its own: a list holds many cells at a time.
    loadMapScene(kStudioScene, true);

    m_pNameText = shopitem::valueText(*this, kNamePlace, kNameColour, shopitem::kValueFontHeight);
    m_pNameText->setAlign(1);
    m_pPriceText = shopitem::valueText(*this, kPricePlace, 0, shopitem::kValueFontHeight);
    m_pDescText = shopitem::valueText(*this, kDescPlace, 0, shopitem::kValueFontHeight);
    m_pLimitText = shopitem::valueText(*this, kLimitPlace, 0, shopitem::kValueFontHeight);
    m_pLimitText->setAlign(1);
    m_pCountDownText = panelKeyLabel(*this, kStudioScene, kCountDownPlace, "", 0, shopitem::kCountDownFontHeight);
    m_pCountDownText->setFocusable(false);
    m_pCountDownText->setAlign(1);
    addToRecycleList(m_pCountDownText);
    m_pNormalPriceText = shopitem::valueText(*this, kNormalPricePlace, 0, shopitem::kValueFontHeight);

    // Built by hand instead of from a layout element: it spans the cell's width at a fixed height,
    // so the scene must be loaded before getWidth is read.
    m_pVipNoteText = new StringItem("", shopitem::kValueFontHeight);
    m_pVipNoteText->setFrontColor(kVipNoteColour);
    m_pVipNoteText->setAlign(1);
    m_pVipNoteText->setFocusable(false);
    m_pVipNoteText->initBound(0, shopitem::kVipNoteY, getWidth(), shopitem::kVipNoteHeight);
    append(m_pVipNoteText);
    addToRecycleList(m_pVipNoteText);

    m_pBadge1 = shopitem::animation(*this, kBadgeObject1, shopitem::kBadgeX, shopitem::kBadgeY);
    m_pBadge2 = shopitem::animation(*this, kBadgeObject2, shopitem::kBadgeX, shopitem::kBadgeY);
    m_pCorner = shopitem::animation(*this, kCornerObject, shopitem::kCornerX, shopitem::kCornerY);
    m_pStrikeLine = copyProjectSprite(project, kStrikeObject);
    if (m_pStrikeLine != nullptr) {
        m_pStrikeLine->setFocusable(false);
        m_pStrikeLine->setPosition(shopitem::kStrikeX, shopitem::kStrikeY);
        append(m_pStrikeLine);
        addToRecycleList(m_pStrikeLine);
    }
    // Each cell has its own detail panel, made once and kept when the cell takes another row.
    m_pBagDetail = new BagDetail(owner);
    addToRecycleList(m_pBagDetail);
}

ShopItem::~ShopItem() {
    clearResource();
}

CommData* ShopItem::commData() const {
    // Unlike the purchase panel, a cell without an owner falls back to the shared panel model;
    // callers still check for null.
    return m_pOwner != nullptr ? m_pOwner->m_pCommData : panelCommData();
}

CSprite* ShopItem::sprite(int number) {
    return dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, number));
}

bool ShopItem::itemAction(Component* source, Component* item) {
    return Component::itemAction(source, item);
}

void ShopItem::clearResource() {
    // The timer is stopped before the cell is refilled or destroyed. Without this, the callback
    // could run on a deleted cell, or go on counting for a row that shows no countdown.
    unschedule(schedule_selector(ShopItem::saleEndCallBack));
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
}

bool ShopItem::checkOnSale() const {
    CommData* data = commData();
    const int64_t now = data != nullptr ? data->getServerNow() : 0;
    // The start is inclusive and the end exclusive, the same rule as in the purchase panel, so
    // cell and panel agree on the price at a given moment.
    return m_stSaleItem.discountStart <= now && now < m_stSaleItem.discountEnd;
}

void ShopItem::placePriceLine(bool onSale) {
    // Icons and price text move by the same amount, which keeps them aligned. The position is set
    // from the constants each time, so refilling a cell does not add up the drops.
    const int drop = onSale ? kDiscountDrop : 0;
    for (int number : {kIngotIconSprite, kHonourIconSprite})
        if (CSprite* icon = sprite(number))
            icon->setPosition(shopitem::kPriceIconX, shopitem::kPriceIconY + drop);
    if (CSprite* third = sprite(kThirdIconSprite)) {
        third->setPosition(shopitem::kPriceIconX, shopitem::kThirdIconY + drop);
        third->setVisible(false);
    }
    m_pPriceText->setPosition(shopitem::kPriceTextX, shopitem::kPriceTextY + drop);
    // Type 1 shows the ingot icon and the other types the honour icon; the third icon stays
    // hidden.
    const bool ingots = m_stSaleItem.currencyType == 1;
    if (CSprite* icon = sprite(kIngotIconSprite))
        icon->setVisible(ingots);
    if (CSprite* icon = sprite(kHonourIconSprite))
        icon->setVisible(!ingots);
}

void ShopItem::showDiscount(bool onSale) {
    const bool ingots = m_stSaleItem.currencyType == 1;
    if (CSprite* mark = sprite(kIngotDiscountSprite))
        mark->setVisible(onSale && ingots);
    if (CSprite* mark = sprite(kHonourDiscountSprite))
        mark->setVisible(onSale && !ingots);
    if (CSprite* mark = sprite(kUnusedMarkSprite))
        mark->setVisible(false);
    // On discount this label shows the normal price under the strike line, while the main price
    // label takes the discounted one. Off discount both the label and the line are hidden.
    m_pNormalPriceText->setString(onSale ? std::to_string(m_stSaleItem.price).c_str() : "");
    m_pNormalPriceText->setVisible(onSale);
    if (m_pStrikeLine != nullptr)
        m_pStrikeLine->setVisible(onSale);
}

void ShopItem::showIcon() {
    // Assigns without freeing an earlier icon, so clearResource has to run first, as setData does.
    m_pIcon = copyProjectAction(getProject(), kItemIconObject, saleIconFrame(commData(), m_stSaleItem));
    if (m_pIcon == nullptr)
        return;
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kIconPlace))
        m_pIcon->initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
    // Only a package icon takes taps and gets the callback that opens its contents.
    const bool package = isSalePackage(m_stSaleItem);
    m_pIcon->setFocusable(package);
    m_pIcon->Component::m_bClickable = package;
    if (package)
        m_pIcon->registerItemActionCallback(this, itemaction_selector(ShopItem::gotoPicSelItemAction));
    append(m_pIcon);
}

void ShopItem::setData(const ORVL::TSaleItemCF& row) {
    // Must come first: it frees the old icon before showIcon overwrites the pointer and stops the
    // previous row's countdown.
    clearResource();
    m_stSaleItem = row;
    CommData* data = commData();
    // Tested once and passed on, so the position, marks and price of one fill cannot disagree when
    // the discount ends midway.
    const bool onSale = checkOnSale();
    placePriceLine(onSale);
    showDiscount(onSale);
    showIcon();

    m_pNameText->setString(row.name.c_str());
    m_pNameText->setFrontColor(kNameColour);
    m_pPriceText->setString(std::to_string(onSale ? row.discountPrice : row.price).c_str());
    m_pDescText->setString(row.description.c_str());

    const int32_t vipLevel = data != nullptr ? data->m_stProfile.vip.vipLvl : 0;
    m_nLimit = row.buyLimit;
    // For a VIP-limited row the count of the player's level replaces the row's own limit; without
    // a player model it is 0.
    if (row.limitByVip == 1)
        m_nLimit = data != nullptr ? data->getVipItemSaleCount(row.saleId, vipLevel) : 0;
    int64_t bought = 0;
    if (data != nullptr) {
        // No entry in the buy status map leaves bought at 0.
        const auto it = data->m_mapBuyStatus.find(row.saleId);
        if (it != data->m_mapBuyStatus.end())
            bought = it->second.boughtCount;
    }
    // Limits and counts are the server's: the difference is taken in 64 bits.
    const int32_t remaining =
        static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(m_nLimit) - bought, 0, INT32_MAX));
    // The text follows limitType, not the size of the limit: 0 shows the unlimited wording, 1 and
    // 2 show what remains and other types show nothing. With a limit of 5, 2 bought shows 3, and 7
    // bought shows 0 because the difference is clamped.
    if (row.limitType == 0)
        m_pLimitText->setString(shopitem::kNoLimit);
    else if (row.limitType == 1 || row.limitType == 2)
        m_pLimitText->setString(std::to_string(remaining).c_str());
    else
        m_pLimitText->setString("");

    int count = 0;
    int level = 0;
    // The next-level search runs only for a VIP-limited row that is used up. If the player's level
    // allows 1 and level 3 is the first to allow more, with 3, the note names Vip3 and 2 more.
    const bool vipNote = row.limitByVip == 1 && remaining == 0 && getNextVipCanBuyNum(count, level);
    if (vipNote) {
        const std::string note = "Vip" + std::to_string(level) + " 可再购" + std::to_string(count) + "个";
        m_pVipNoteText->setString(note.c_str());
    }
    // The buy sprite gives way to the note and returns when a later row needs none.
    if (CSprite* buy = sprite(kBuySprite))
        buy->setVisible(!vipNote);

    if (m_pBadge1 != nullptr)
        m_pBadge1->setVisible(row.badgeType == 1);
    if (m_pBadge2 != nullptr)
        m_pBadge2->setVisible(row.badgeType == 2);
    // Starts the timer that clearResource stopped, if the row has a countdown.
    setSaleCntDown();
    if (m_pCorner != nullptr) {
        // Appended again so it draws above the new icon.
        remove(m_pCorner);
        append(m_pCorner);
        m_pCorner->setVisible(row.showEffect != 0);
    }
    if (CSprite* back = sprite(kCountDownBackSprite))
        back->setVisible(row.showCountdown != 0);
    m_pCountDownText->setVisible(row.showCountdown != 0);
    // The frame is display only: press effect, both clickable flags and focus are off, and
    // labelFrame picks its picture.
    if (CSprite* frame = sprite(kFrameSprite)) {
        frame->m_bPressEffect = false;
        frame->m_bClickable = false;
        frame->Component::m_bClickable = false;
        frame->setFocusable(false);
        frame->SetSubIndex(row.labelFrame);
    }
}

// From one day up, days, hours and minutes are shown and seconds dropped: 90061 gives 01天01:01.
// Below that the form is hours, minutes and seconds: 3661 gives 01:01:01. Zero or less gives the
// stopped text without the prefix.
std::string ShopItem::countDownText(int64_t left) {
    if (left <= 0)
        return shopitem::kStopped;
    char text[64];
    if (left >= 86400) {
        const int64_t rest = left % 86400;
        std::snprintf(text, sizeof(text), "%02lld天%02lld:%02lld", static_cast<long long>(left / 86400),
                      static_cast<long long>(rest / 3600), static_cast<long long>(rest % 3600 / 60));
    } else {
        std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                      static_cast<long long>(left % 3600 / 60), static_cast<long long>(left % 60));
    }
    return std::string(shopitem::kCountDownPrefix) + text;
}

void ShopItem::setSaleCntDown() {
    if (m_stSaleItem.showCountdown == 0) {
        m_pCountDownText->setVisible(false);
        return;
    }
    m_pCountDownText->setVisible(true);
    schedule(schedule_selector(ShopItem::saleEndCallBack), 1.0f);
    // Called at once because the first timer tick comes a second later, and until then the label
    // would show its old text.
    saleEndCallBack(0.0f);
}

// Runs at each tick, not just at the end. It takes the remaining time from the server clock
// instead of counting down, so a late tick causes no drift. After the end it keeps showing the
// stopped text until clearResource removes the timer.
void ShopItem::saleEndCallBack(float) {
    CommData* data = commData();
    const int64_t now = data != nullptr ? data->getServerNow() : 0;
    m_pCountDownText->setString(countDownText(static_cast<int64_t>(m_stSaleItem.endTime) - now).c_str());
}

bool ShopItem::getNextVipCanBuyNum(int& count, int& level) {
    CommData* data = commData();
    // The outputs are set only when this returns true; without a player model it returns false.
    return data != nullptr && nextVipSaleCount(*data, m_stSaleItem.saleId, count, level);
}

bool ShopItem::gotoPicSelItemAction(XAPPNode*, XAPPNode*) {
    CommData* data = commData();
    if (data == nullptr)
        return true;
    const auto& packets = data->m_stConfData.packetInfos;
    // Packets are keyed by item id, not by sale id. A missing one is logged and no panel opens.
    const auto it = packets.find(m_stSaleItem.itemId);
    if (it != packets.end())
        m_pBagDetail->show(it->second, 1);
    else
        appLog("ShopItem: no packet %d for sale %d\n", m_stSaleItem.itemId, m_stSaleItem.saleId);
    // The tap counts as handled whether or not a packet was found.
    return true;
}

} // namespace tessel
