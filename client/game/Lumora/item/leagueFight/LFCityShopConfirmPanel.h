// LFCityShopConfirmPanel: the pop-up of studio scene 192 in which a league member
// chooses how many of one city product to buy, on a slider or with plus and
// minus, from 1 to what is left today, sees the total against the yuanbao held
// (red when it is more) and buys with one request (279) under the waiting
// indicator. The map screen makes it once and shows it for each row; buying
// closes it before the reply comes, which the screens on show refresh from.
// Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "ConfLeague.h"
#include "Slider.h"

namespace tessel {

class CAction;
class Component;
class SceneBase;
class StringItem;

class LFCityShopConfirmPanel : public CommonPopPanel, public Slider::OnSliderChangeListener {
public:
    static constexpr int kStudioScene = 192;
    static constexpr int kIconPlace = 0;
    static constexpr int kRemainPlace = 4;
    static constexpr int kHeldPlace = 3;
    static constexpr int kTrackPlace = 5;
    static constexpr int kCountPlace = 7;
    static constexpr int kCostIconPlace = 9;
    static constexpr int kYuanBaoPlace = 10;
    static constexpr int kTotalPlace = 11;
    static constexpr int kHeldIconPlace = 12;
    static constexpr int kNamePlace = 13;
    static constexpr int kCloseTag = 1;
    static constexpr int kBuyTag = 2;
    static constexpr int kPlusTag = 3;
    static constexpr int kMinusTag = 4;
    static constexpr int kItemIconSprite = 532;
    static constexpr int kMissingIconTag = 6;
    static constexpr int kYuanBaoSprite = 537;
    static constexpr int kBarSprite = 415;
    static constexpr int kThumbSprite = 422;
    static constexpr int kBuyCommand = 279;
    static constexpr uint32_t kNameColour = 0xFFFF9933u;
    static constexpr uint32_t kShortColour = 0xFFFF0000u;
    static constexpr uint32_t kEnoughColour = 0xFFFFFFFFu;

    explicit LFCityShopConfirmPanel(SceneBase* mapScene);
    ~LFCityShopConfirmPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* data) override;
    bool execute(int event, void* data) override;
    void hide() override;
    void onProgressChanged(Slider& slider, float value) override;
    void onStartTrackingTouch(Slider& slider, float value) override;
    void onStopTrackingTouch(Slider& slider) override;

    // Opens the panel for the row: the amount back at 1, bounded by what is left today.
    void show(const ORVL::TCityProduceCF& row);
    void loadPanelInfo();
    void onBuyCntChanged();
    void onRequestBuy();
    void clearResource();

    SceneBase* m_pMapScene;
    Slider* m_pSlider = nullptr;
    ORVL::TCityProduceCF m_stProduct;
    CAction* m_pIcon = nullptr;
    Component* m_pIconBounds = nullptr;
    CAction* m_pHeldCurrencyIcon = nullptr;
    CAction* m_pCostCurrencyIcon = nullptr;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pRemainLabel = nullptr;
    StringItem* m_pHeldLabel = nullptr;
    int32_t m_nBuyCount = 1;
    StringItem* m_pCountLabel = nullptr;
    StringItem* m_pYuanBaoLabel = nullptr;
    StringItem* m_pTotalLabel = nullptr;
    int32_t m_nMaxCount = 0;
};

} // namespace tessel
