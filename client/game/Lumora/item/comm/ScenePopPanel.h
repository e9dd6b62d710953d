// ScenePopPanel: a pop-up panel of one owner scene that fills itself at each
// showing: show() fills it (loadPanelInfo) and stacks it centred on the owner,
// hide() takes it off the owner's pop-ups. Without an owner neither does
// anything. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;

class ScenePopPanel : public CommonPopPanel {
public:
    // Fills the panel and stacks it centred on the owner; nothing without one.
    void show();
    void hide() override;
    virtual void loadPanelInfo() = 0;

    void handle(float dt) override;
    bool execute(int message, void* data) override;

    SceneBase* m_pScene;

protected:
    explicit ScenePopPanel(SceneBase* owner);
};

} // namespace tessel
