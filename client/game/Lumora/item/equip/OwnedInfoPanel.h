// OwnedInfoPanel: what the equipment and beauty info pop-ups share. The panel
// loads its studio scene from its owner screen's project, forgets the owner when
// the screen is deleted first, and stands at most once on the owner's pop-ups.
// Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;

class OwnedInfoPanel : public CommonPopPanel {
public:
    ~OwnedInfoPanel() override;

    void hide() override;
    // Whether the panel stands on its owner's pop-ups.
    bool isOpen();

    void handle(float dt) override;
    bool execute(int event, void* data) override;

    // Null once the owner is deleted: the panel then shows nothing and sends nothing.
    SceneBase* m_pScene;

protected:
    // Without an owner the panel loads nothing.
    OwnedInfoPanel(SceneBase* scene, int studioScene);

private:
    static void ownerDeleted(void* watch, SceneBase* scene);
};

} // namespace tessel
