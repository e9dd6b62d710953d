// PetChnlPointTipPanel: the pop-up of the meridian point screen that tells where
// 修炼丹 come from, from studio scene 487, with a go button copied from object
// 1551 that leads to the world map and the close sprite (3). Modal on its
// scene's pop-ups under the mask, centred. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class CSprite;
class SceneBase;

class PetChnlPointTipPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 487;
    static constexpr int kWhereBase = 0;
    static constexpr int kTitleBase = 2;
    static constexpr int kCloseSprite = 3;
    static constexpr int kGoObject = 1551;
    static constexpr int kGoX = 260;
    static constexpr int kGoY = 121;
    static constexpr int kWhereDown = 23;

    explicit PetChnlPointTipPanel(SceneBase* scene);
    ~PetChnlPointTipPanel() override;

    // Stands once on top of the scene's pop-ups, under the mask, centred.
    void show();
    void hide() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pOwnerScene;
    CSprite* m_pGoButton = nullptr;
};

} // namespace tessel
