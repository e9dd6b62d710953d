// LFCityShopItem: one product of the city shop on its own copy of studio scene
// 562: the item's icon and name, the former price beside the badge of object
// 1597, the price, what is left to buy today, and either the buy button (a city
// the player's league holds) or "占领" + city + "可购" in red. Its buy button asks
// the city map screen to open the purchase panel for the row. Main thread only.
#pragma once

#include <cstdint>

#include "ConfLeague.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CommData;
class Component;
class LFMapScene;
class SceneBase;
class StringItem;

class LFCityShopItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 562;
    static constexpr int kIconPlace = 0;
    static constexpr int kDailyPlace = 1;
    static constexpr int kNamePlace = 2;
    static constexpr int kValuePlace = 3;
    static constexpr int kPricePlace = 4;
    static constexpr int kBuyTag = 1;
    static constexpr int kValueIconSprite = 1597;
    static constexpr int kItemIconSprite = 532;
    static constexpr uint32_t kNameColour = 0xFFFF9933u;
    static constexpr uint32_t kLockColour = 0xFFFF0000u;

    LFCityShopItem(SceneBase* mapScene, const ORVL::TCityProduceCF& row);
    ~LFCityShopItem() override;

    void refreshInfo();
    void clearResource();
    bool itemAction(Component* source, Component* data) override;

    // The row's daily limit less today's purchases of it, from 0 to INT32_MAX.
    static int32_t remainingToday(const CommData& data, const ORVL::TCityProduceCF& row);

    LFMapScene* m_pMapScene;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pValueLabel = nullptr;
    StringItem* m_pPriceLabel = nullptr;
    StringItem* m_pDailyLabel = nullptr;
    StringItem* m_pLockLabel = nullptr;
    CAction* m_pIcon = nullptr;
    Component* m_pIconBounds = nullptr;
    CAction* m_pValueIcon = nullptr;
    ORVL::TCityProduceCF m_stProduct;
};

} // namespace tessel
