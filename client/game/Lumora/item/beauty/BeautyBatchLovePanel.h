// CBeautyBatchLovePanel: the pop-up on which the player gives red flowers to one
// of his beauties: her head, her favour bar, a slider with minus and plus for the
// number of flowers, the favour they bring and their cost (flowers while he holds
// any, else yuanbao, red when he has too few). Give sends the flower request
// (33) for the owning scene, with its waiting indicator; the scene hears the
// reply, refreshes and toasts the gain. The flowers he lacks are bought at the
// item's price; when he cannot pay, the recharge dialog opens instead. Studio
// scene 470. The scene makes the panel on first use and keeps it. Main thread
// only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "Slider.h"

namespace tessel {

class CAction;
class CSprite;
class EnergyBar;
class SceneBase;
class StringItem;
class XAPPNode;

class CBeautyBatchLovePanel : public CommonPopPanel, public Slider::OnSliderChangeListener {
public:
    static constexpr int kStudioScene = 470;
    // Layout elements of layer 0.
    static constexpr int kTipElement = 0;
    static constexpr int kFavourElement = 1;
    static constexpr int kCountElement = 2;
    static constexpr int kGainElement = 3;
    static constexpr int kCostLabelElement = 4;
    static constexpr int kIconElement = 5;
    static constexpr int kCostElement = 6;
    static constexpr int kSliderElement = 7;
    static constexpr int kCountLabelElement = 8;
    static constexpr int kGainLabelElement = 9;
    static constexpr int kHeadElement = 10;
    // Sprites of the scene.
    static constexpr int kCloseSprite = 1;
    static constexpr int kGiveSprite = 3;
    static constexpr int kPlusSprite = 4;
    static constexpr int kMinusSprite = 5;
    // Objects of the project.
    static constexpr int kFavourBackObject = 411;
    static constexpr int kFavourFillObject = 407;
    static constexpr int kSliderBarObject = 415;
    static constexpr int kSliderThumbObject = 422;
    static constexpr int kFlowerIconObject = 533;
    static constexpr int kFlowerIconAction = 4;
    static constexpr int kCurrencyIconObject = 537;
    static constexpr int kHeadObject = 493;
    static constexpr uint32_t kShortColour = 0xFFFF0000u;
    static constexpr uint32_t kEnoughColour = 0xFFFFFFFFu;

    CBeautyBatchLovePanel(CProject* project, SceneBase* scene);
    ~CBeautyBatchLovePanel() override;

    void init();
    // Fills the panel for the beauty and stacks it on the scene, centred; a beauty
    // not owned or not configured leaves it off the scene.
    void show(int beautyId);
    void hide() override;
    // Count, gain and cost texts from m_nGiveCount.
    void refreshPanel();
    void sendFlowerRequest(short beautyId, int count);

    bool closeItemAction(XAPPNode* source, XAPPNode* item);
    bool giveFlowerItemAction(XAPPNode* source, XAPPNode* item);
    // Minus.
    bool onClickForawrdItemAction(XAPPNode* source, XAPPNode* item);
    // Plus.
    bool onClickNextItemAction(XAPPNode* source, XAPPNode* item);

    void onProgressChanged(Slider& slider, float value) override;
    void onStartTrackingTouch(Slider& slider, float value) override;
    void onStopTrackingTouch(Slider& slider) override;

    // The favour one flower gives for the slider's bound: the configured value,
    // taken as 1 below 1 (absent, 0 or negative), so the bound is defined.
    int64_t favourPerFlowerDivisor() const;

    SceneBase* m_pScene;
    EnergyBar* m_pFavorBar = nullptr;
    Slider* m_pSlider = nullptr;
    StringItem* m_pTipText = nullptr;
    StringItem* m_pCountLabel = nullptr;
    StringItem* m_pCountText = nullptr;
    StringItem* m_pGainLabel = nullptr;
    StringItem* m_pGainText = nullptr;
    StringItem* m_pCostLabel = nullptr;
    StringItem* m_pCostText = nullptr;
    CAction* m_pFlowerIcon = nullptr;
    CAction* m_pCurrencyIcon = nullptr;
    int32_t m_nBeautyId = 0;
    int32_t m_nFlowerCount = 0;
    int32_t m_nGiveCount = 1;
    CAction* m_pHead = nullptr; // owned

private:
    // "beauty_giveflower_getlover" as configured, 0 when absent or not a number.
    int64_t favourPerFlower() const;
    StringItem* valueText(int element, const char* text);
    void registerSprite(int id, SEL_ItemActionCallback callback);
    void setGiveCount(int count);

    CSprite* m_pSliderBar = nullptr; // the bar's picture, which the bar does not own
};

} // namespace tessel
