// CourtyardGPopPanel: the missing-silver notice on studio scene 178, made by the
// meet pop-up with the same owner. Its two buttons close it; nothing shows it
// yet (a pursue short of the cost item toasts instead). Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class CourtyardGPopPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 178;
    static constexpr int kOkSprite = 0;
    static constexpr int kCloseSprite = 2;

    explicit CourtyardGPopPanel(SceneBase* owner);
    ~CourtyardGPopPanel() override;

    void hide() override;
    bool itemAction(Component* source, Component* item) override;

    SceneBase* m_pOwner;
    StringItem* m_pText = nullptr;
};

} // namespace tessel
