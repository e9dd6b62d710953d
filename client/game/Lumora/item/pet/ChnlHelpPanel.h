// ChnlHelpPanel: the pop-up that explains the six secondary battle stats, from
// studio scene 382 of its scene's project: six key and explanation rows and
// the close sprite (tag 1). Modal: it stands on its scene's pop-ups under the
// scene's mask, centred, and the back key closes it. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;

class ChnlHelpPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 382;
    static constexpr int kCloseTag = 1;
    explicit ChnlHelpPanel(SceneBase* scene);
    ~ChnlHelpPanel() override;

    // Stands once on the scene's pop-ups, on top, centred (also when larger
    // than the scene); nothing without a scene.
    virtual void show();
    void hide() override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pOwnerScene;
};

} // namespace tessel
