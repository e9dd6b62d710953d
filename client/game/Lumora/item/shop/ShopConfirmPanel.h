// ShopConfirmPanel: the pop-up of studio scene 192 in which the player picks how
// many of one sale row to buy, on the slider or with one more and one less,
// from 1 to what is left today (20 without a limit), and sees the unit price
// times the count against the balance of the row's currency (red when it is
// more). Buying stores the row and the count in the player model, sends one
// purchase (81) under the waiting indicator and closes; the owning scene takes
// the reply. Each owner makes one and keeps it. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "ConfShop.h"
#include "Slider.h"

namespace tessel {

class CAction;
class CommData;
class Component;
class CSprite;
class SceneBase;
class StringItem;

class ShopConfirmPanel : public CommonPopPanel, public Slider::OnSliderChangeListener {
public:
    static constexpr int kStudioScene = 192;
    // Layer 0 elements.
    static constexpr int kIconPlace = 0;
    static constexpr int kHeldPlace = 3;
    static constexpr int kLeftPlace = 4;
    static constexpr int kTrackPlace = 5;
    static constexpr int kCountPlace = 7;
    static constexpr int kCostIconPlace = 9;
    static constexpr int kBalancePlace = 10;
    static constexpr int kTotalPlace = 11;
    static constexpr int kBalanceIconPlace = 12;
    static constexpr int kNamePlace = 13;
    // Sprites.
    static constexpr int kCancelSprite = 1;
    static constexpr int kBuySprite = 2;
    static constexpr int kMoreSprite = 3;
    static constexpr int kLessSprite = 4;
    // Project objects.
    static constexpr int kItemIconObject = 532;
    static constexpr int kIngotObject = 537;
    static constexpr int kHonourObject = 543;
    static constexpr int kSectHonourObject = 538;
    static constexpr int kBarObject = 415;
    static constexpr int kThumbObject = 422;
    static constexpr int kBuyCommand = 81;
    // Without a daily limit the count goes up to this.
    static constexpr int32_t kUnlimitedMax = 20;
    static constexpr uint32_t kNameColour = 0xFFFF9933u;
    static constexpr uint32_t kShortColour = 0xFFFF0000u;
    static constexpr uint32_t kEnoughColour = 0xFFFFFFFFu;

    explicit ShopConfirmPanel(SceneBase* owner);
    ~ShopConfirmPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* data) override;
    void hide() override;
    void onProgressChanged(Slider& slider, float value) override;
    void onStartTrackingTouch(Slider& slider, float value) override;
    void onStopTrackingTouch(Slider& slider) override;

    // Opens the panel for the row with the count back at 1; nothing without an owner.
    void show(const ORVL::TSaleItemCF& row);
    void loadPanelInfo();
    void onBuyCntChanged();
    void onRequestBuy();
    // discountBegin <= server now < discountEnd.
    bool checkOnSale() const;
    void clearResource();

    // The unit price now, the balance of the row's currency and the purchases of
    // the row counted today.
    int32_t unitPrice() const;
    int64_t balance() const;
    int32_t bought() const;

    SceneBase* m_pOwner;
    ORVL::TSaleItemCF m_stSaleItem;
    Slider* m_pSlider = nullptr;
    CAction* m_pIcon = nullptr;
    int32_t m_nBuyCount = 1;
    int32_t m_nLimit = 0;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLeftText = nullptr;
    StringItem* m_pHeldText = nullptr;
    StringItem* m_pCountText = nullptr;
    StringItem* m_pBalanceText = nullptr;
    StringItem* m_pTotalText = nullptr;
    // Ingot, honour and sect honour icons at the balance and at the cost.
    CAction* m_pBalanceIcons[3] = {nullptr, nullptr, nullptr};
    CAction* m_pCostIcons[3] = {nullptr, nullptr, nullptr};

private:
    CommData* commData() const;
    CSprite* sprite(int number);
    void showCurrency();
    // The largest count the row allows now.
    int32_t largestCount() const;
};

} // namespace tessel
