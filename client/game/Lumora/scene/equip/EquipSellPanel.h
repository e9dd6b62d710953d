// EquipSellPanel: the sale pop-up of the equipment store, from studio scene 100:
// the piece's picture, name in its quality colour, level, first attribute and
// the sale price, with the sell button (sprite 4) and two close buttons (1, 5).
// Selling sends command 27 and closes; the reply goes to the owning scene. The
// price is 70 % of the piece's value (base price plus the silver its
// strengthening levels cost), truncated. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "EquipmentInfo.h"

namespace tessel {

class CABase;
class CAction;
class SceneBase;
class StringItem;

class EquipSellPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 100;
    static constexpr int kCloseSprite = 1;
    static constexpr int kSellSprite = 4;
    static constexpr int kCancelSprite = 5;
    static constexpr int kQualityFrame = 10; // layout element (1, 10)
    static constexpr int kIconObject = 531;
    static constexpr int kLevelFrameObject = 587;

    explicit EquipSellPanel(SceneBase* scene);
    ~EquipSellPanel() override;

    // Fills the panel with the piece and stands it once on top of the scene's
    // pop-ups, centred under the mask; nothing without a scene.
    void show(const ORVL::TEquipmentInfo& info);
    void hide() override;
    void loadPanelInfo();
    // 70 % of ConfigManager::calcEquipPrice(basePrice, level, typeFactor), in 64
    // bits, truncated toward zero and clamped to the int32 range.
    static int32_t calcEquipPrice(int basePrice, float level, float typeFactor);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    ORVL::TEquipmentInfo m_stInfo;
    CAction* m_pIcon = nullptr;
    CABase* m_pIconAnchor = nullptr;
    CAction* m_pFrame = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pAttrText = nullptr;
    StringItem* m_pPriceText = nullptr;
    StringItem* m_pPriceKeyText = nullptr;

private:
    void sendSale();
};

} // namespace tessel
