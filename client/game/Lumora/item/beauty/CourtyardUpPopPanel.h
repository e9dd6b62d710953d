// CourtyardUpPopPanel: the courtyard's notice of its level-up awards, on studio
// scene 175, titled "庭院升级奖励". Its buttons (sprites 1 and 2) close it; an
// owner that makes itself the panel's action listener hears them instead. The
// courtyard makes one and never shows it itself. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class CourtyardUpPopPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 175;
    static constexpr int kTitleElement = 1;
    static constexpr int kTakeSprite = 1;
    static constexpr int kCloseSprite = 2;

    explicit CourtyardUpPopPanel(SceneBase* owner);
    ~CourtyardUpPopPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int, void*) override { return false; }
    void hide() override;

    SceneBase* m_pOwner;
    StringItem* m_pTitle = nullptr;
};

} // namespace tessel
