/*
 * Shows one product row and works out whether it can be bought. The constructor creates the fixed
 * labels and the badge once and ends in refreshInfo, which replaces the item icon, rewrites the
 * texts and switches between buy button and lock text by comparing the city's owner with the
 * player's league. A click on the buy button passes the stored row to the map screen.
 * remainingToday is static, so the purchase panel takes its upper bound from the same calculation
 * as the cell's label.
 */
#include "LFCityShopItem.h"

#include <algorithm>
#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfItems.h"
#include "LFMapScene.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

namespace lf_city_shop_item {

CSprite* buyButton(StudioWindow& cell) {
    return dynamic_cast<CSprite*>(panelSceneSprite(cell, LFCityShopItem::kStudioScene, LFCityShopItem::kBuyTag));
}

} // namespace lf_city_shop_item

// Looks up today's purchases by city and then by item, where a missing entry at either level
// counts as 0 bought. A limit of 10 with 4 bought leaves 6; with 12 bought the difference is -2
// and the result 0. find is used because the model is const and must not gain entries.
int32_t LFCityShopItem::remainingToday(const CommData& data, const ORVL::TCityProduceCF& row) {
    int64_t bought = 0;
    const auto city = data.m_stProfile.cityProductBuys.find(row.cityId);
    if (city != data.m_stProfile.cityProductBuys.end()) {
        const auto item = city->second.find(row.itemId);
        if (item != city->second.end())
            bought = item->second;
    }
    // Limits and counts are the server's: the difference may pass 32 bits either way.
    const int64_t left = static_cast<int64_t>(row.dailyLimit) - bought;
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

LFCityShopItem::LFCityShopItem(SceneBase* mapScene, const ORVL::TCityProduceCF& row)
    : m_pMapScene(dynamic_cast<LFMapScene*>(mapScene)), m_stProduct(row) {
    if (mapScene != nullptr)
        setProject(mapScene->getProject());
    loadMapScene(kStudioScene, true);

    m_pNameLabel = panelValueLabel(*this, kStudioScene, kNamePlace, "", kNameColour, kFactory);
    addToRecycleList(m_pNameLabel);
    m_pValueLabel = panelValueLabel(*this, kStudioScene, kValuePlace, "", 0, kFactory);
    addToRecycleList(m_pValueLabel);
    CABase* valuePlace = panelLayoutBase(*this, kStudioScene, 0, kValuePlace);
    m_pValueIcon = copyProjectAction(getProject(), kValueIconSprite, 0);
    if (m_pValueIcon != nullptr) {
        m_pValueIcon->setFocusable(false);
        // The badge sits at an offset from the former price: a place at (100, 40) puts it at (80,
        // 48).
        if (valuePlace != nullptr)
            m_pValueIcon->setPosition(valuePlace->getX() - 20, valuePlace->getY() + 8);
        append(m_pValueIcon);
    }
    if (valuePlace != nullptr)
        valuePlace->setScaleY(1.5f);

    m_pPriceLabel = panelValueLabel(*this, kStudioScene, kPricePlace, "", 0, kFactory);
    addToRecycleList(m_pPriceLabel);

    m_pDailyLabel = panelValueLabel(*this, kStudioScene, kDailyPlace, "", 0, 16);
    m_pDailyLabel->setAlign(1);
    // Widened by 30 on both sides so the text has more room around the same centre: x 100 and
    // width 80 become x 70 and width 140, with the middle at 140 in both cases.
    if (CABase* daily = panelLayoutBase(*this, kStudioScene, 0, kDailyPlace)) {
        m_pDailyLabel->setPosition(daily->getX() - 30, m_pDailyLabel->getY());
        m_pDailyLabel->setSize(daily->getWidth() + 60, m_pDailyLabel->getHeight());
    }
    addToRecycleList(m_pDailyLabel);

    // Only the place is kept here; refreshInfo makes a new icon each time and fits it to these
    // bounds.
    m_pIconBounds = panelLayoutBase(*this, kStudioScene, 0, kIconPlace);

    CABase* lockPlace = panelLayoutBase(*this, kStudioScene, 1, kBuyTag);
    m_pLockLabel = newNormalValueString(lockPlace, "");
    m_pLockLabel->setFrontColor(kLockColour);
    m_pLockLabel->setAlign(1);
    // Spans the whole width of the cell at the height of the buy button's place, as the lock text
    // is longer than a button. Without that place it has zero height at the top.
    m_pLockLabel->initBound(0, lockPlace != nullptr ? lockPlace->getY() : 0, getWidth(),
                            lockPlace != nullptr ? lockPlace->getHeight() : 0);
    append(m_pLockLabel);
    addToRecycleList(m_pLockLabel);

    // Must stay last: it writes to the labels and uses the icon bounds set up above.
    refreshInfo();
}

LFCityShopItem::~LFCityShopItem() {
    clearResource();
    // The badge is not on the recycle list, so like the item icon it is removed and deleted by
    // hand.
    if (m_pValueIcon != nullptr) {
        remove(m_pValueIcon);
        delete m_pValueIcon;
        m_pValueIcon = nullptr;
    }
}

void LFCityShopItem::clearResource() {
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
}

void LFCityShopItem::refreshInfo() {
    // The previous icon goes first, since m_pIcon is overwritten below and the old one could no
    // longer be freed.
    clearResource();
    CommData* data = m_pMapScene != nullptr ? m_pMapScene->m_pCommData : panelCommData();
    ORVL::TItemInfoCF item;
    if (data != nullptr)
        data->getItemInbfoCF(m_stProduct.itemId, item);
    // An item missing from the table has no icon number: action 0.
    m_pIcon = copyProjectAction(getProject(), kItemIconSprite, TextUtil::strToInt(item.iconId));
    if (m_pIcon != nullptr) {
        m_pIcon->setFocusable(false);
        if (m_pIconBounds != nullptr)
            m_pIcon->initBound(m_pIconBounds->getX(), m_pIconBounds->getY(), m_pIconBounds->getWidth(),
                               m_pIconBounds->getHeight());
        append(m_pIcon);
    }

    m_pNameLabel->setString(item.name.c_str());
    m_pValueLabel->setString(std::to_string(m_stProduct.formerPrice).c_str());
    m_pPriceLabel->setString(std::to_string(m_stProduct.price).c_str());
    const int32_t left = data != nullptr ? remainingToday(*data, m_stProduct) : 0;
    m_pDailyLabel->setString(("今日可购：" + std::to_string(left)).c_str());

    // Taking the badge off and appending it again moves it behind the new item icon in the child
    // order, so the order is the same after each refresh.
    if (m_pValueIcon != nullptr) {
        remove(m_pValueIcon);
        append(m_pValueIcon);
    }

    ORVL::TCityInfo city;
    const bool listed = data != nullptr && data->getCityInfo(m_stProduct.cityId, city) == 1;
    // listed is tested first, which also guards the use of data: it is false when there is no
    // player model. A city the model does not list therefore counts as not held.
    const bool held = listed && city.ownerLeagueId == std::to_string(data->m_stProfile.leagueSelf.leagueId);
    // Button and lock text are set from the same flag, so only one of the two is visible.
    if (CSprite* buy = lf_city_shop_item::buyButton(*this))
        buy->setVisible(held);
    m_pLockLabel->setVisible(!held);
    const std::string lock = held ? std::string() : "占领" + city.mapLabel + "可购";
    m_pLockLabel->setString(lock.c_str());
}

bool LFCityShopItem::itemAction(Component* source, Component* data) {
    if (StudioWindow::itemAction(source, data))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (data != this || sprite == nullptr)
        return false;
    // The whole row is handed over, so the purchase panel needs nothing more from this cell, which
    // a shop reload may delete.
    if (sprite->m_nType == kBuyTag && m_pMapScene != nullptr)
        m_pMapScene->showCityShopConfirmPanel(m_stProduct);
    return true;
}

} // namespace tessel
