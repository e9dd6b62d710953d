// CourtyardChargePopPanel: the courtyard's notice that a feature is not open yet,
// on studio scene 177 ("该功能尚未开放，敬请期待"), with a link to the VIP screen
// (sprite 1) and a close button (sprite 2). The courtyard makes one and never
// shows it itself. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class CourtyardChargePopPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 177;
    static constexpr int kTextElement = 0;
    static constexpr int kVipSprite = 1;
    static constexpr int kCloseSprite = 2;
    // The VIP screen's first argument the link passes.
    static constexpr int kVipArg = 1;

    explicit CourtyardChargePopPanel(SceneBase* owner);
    ~CourtyardChargePopPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int, void*) override { return false; }
    void hide() override;

    SceneBase* m_pOwner;
    StringItem* m_pText = nullptr;
};

} // namespace tessel
