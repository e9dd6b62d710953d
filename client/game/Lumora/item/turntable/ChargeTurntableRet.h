// ChargeTurntableRet: the charge turntable's result pop-up (studio scene 303):
// the prize's icon, its name with " x" and the amount, and "再充值" the amount
// still to charge "可获1次抽奖机会". Made once on the hub and shown many times,
// modal on the hub's pop-ups; its buttons report to the action listener (the
// turntable screen), which hides it. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace ORVL {
struct TAwardCF;
struct TConsumeActiveGiftCF;
} // namespace ORVL

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class ChargeTurntableRet : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 303;
    static constexpr int kIconElement = 1;
    static constexpr int kNameElement = 2;
    static constexpr int kKeyElement = 3;
    static constexpr int kTailElement = 4;
    static constexpr int kNeedElement = 5;
    static constexpr int kTitleSprite = 2;
    static constexpr int kNameFont = 16;

    explicit ChargeTurntableRet(SceneBase* parent);
    ~ChargeTurntableRet() override;

    // Nothing without a parent; need is the amount still to charge for the next draw.
    void show(const ORVL::TConsumeActiveGiftCF& gift, int need);
    void loadPanelInfo(const ORVL::TAwardCF& award);
    void hide() override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pParentScene;
    int32_t m_nCount = 0;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pNeedText = nullptr;
    CAction* m_pIcon = nullptr;
};

} // namespace tessel
