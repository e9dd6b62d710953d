// GotoBeautyPanel: the small pop-up of the role level-up tab that offers to go
// where flower-red is earned, from studio scene 108 of its scene's project: two
// texts, the go sprite (1) that opens the beauty screen pushed on the history,
// and the close sprite (3). It stands on its scene's pop-ups under the scene's
// mask, centred; the back key closes it. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class XAPPNode;

class GotoBeautyPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 108;
    static constexpr int kGoSprite = 1;
    static constexpr int kCloseSprite = 3;

    explicit GotoBeautyPanel(SceneBase* scene);
    ~GotoBeautyPanel() override;

    // Nothing without a scene.
    void show();
    void hide() override;
    bool closeItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoItemAction(XAPPNode* source, XAPPNode* item);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
};

} // namespace tessel
