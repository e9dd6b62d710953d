// GetMLTipsPanel: how to raise charm, on studio scene 544: the boxing hall and
// the robbery, each with a link that opens it or, while it is closed, says at
// which agency level it opens. The meet pop-up shows it when the charm level is
// too low for a pursue. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;

class GetMLTipsPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 544;
    static constexpr int kCloseSprite = 3;
    static constexpr int kBoxingSprite = 4;
    static constexpr int kRobberySprite = 5;
    // The boxing hall's tab of the adventure tabs.
    static constexpr int kBoxingTab = 6;

    explicit GetMLTipsPanel(SceneBase* owner);
    ~GetMLTipsPanel() override;

    // Stands on top of the owner's pop-ups, masked and centred; nothing without an owner.
    void show();
    void hide() override;
    bool itemAction(Component* source, Component* item) override;

    SceneBase* m_pOwner;
};

} // namespace tessel
