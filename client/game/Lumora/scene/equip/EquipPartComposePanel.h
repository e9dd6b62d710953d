// EquipPartComposePanel: the fill-up pop-up of the fragment scene, from studio
// scene 99: buying the missing fragments of a piece with yuanbao and composing it
// at once. It shows the player's yuanbao (both balances), the rule's price and
// "合成缺少" + the piece's name + "碎片" + "x" + the missing count; confirm
// (sprite 3) sends command 29 with the fill-up flag and closes, close (1, 7) only
// closes. The opener checks store space, the rule and the VIP privilege; the
// reply goes to the owning scene. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "EquipmentInfo.h"
#include "SocialGameCommDef.h"

namespace tessel {

class SceneBase;
class StringItem;

class EquipPartComposePanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 99;
    static constexpr int kCloseSprite = 1;
    static constexpr int kConfirmSprite = 3;
    static constexpr int kCancelSprite = 7;
    static constexpr int kRuleFontSize = 18;

    explicit EquipPartComposePanel(SceneBase* scene);
    ~EquipPartComposePanel() override;

    // Fills the panel and stands it once on top of the scene's pop-ups, centred
    // under the mask; nothing without a scene.
    void show(const ORVL::TEquipmentInfo& info, const ORVL::TEquipComposeCF& rule, int ownCount);
    void hide() override;
    void loadPanelInfo();

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    ORVL::TEquipmentInfo m_stInfo;
    ORVL::TEquipComposeCF m_stComposeCF;
    int32_t m_nOwnCount = 0;
    StringItem* m_pRuleText = nullptr;
    StringItem* m_pYuanBaoText = nullptr;
    StringItem* m_pPriceText = nullptr;
    StringItem* m_pPriceKeyText = nullptr;

private:
    void sendCompose();
};

} // namespace tessel
