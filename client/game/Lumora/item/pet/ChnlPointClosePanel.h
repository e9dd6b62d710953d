// ChnlPointClosePanel: the opening panel of a meridian point not yet opened,
// under the point list of the point screen, from studio scene 386: what the
// point can become and, on the next point to open, what opening costs with the
// open button (layout 1 sprite 0); on a later point the button and the cost hide
// and sprites 4 and 5 say the earlier points come first. It only displays: the
// button reports to the point screen, its action listener. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class ChnlPointClosePanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 386;
    static constexpr int kCanGenBase = 0;
    static constexpr int kCostKeyBase = 1;
    static constexpr int kCostBase = 2;
    static constexpr int kOpenButton = 0;
    static constexpr int kCanOpenSprite = 3;
    static constexpr int kLaterSprites[2] = {4, 5};
    static constexpr int kPillObject = 533;
    static constexpr int kPillAction = 30;
    static constexpr int kPillGap = 5;

    explicit ChnlPointClosePanel(SceneBase* scene);
    ~ChnlPointClosePanel() override;

    // Fills the panel for the point and stands on the scene; nothing without a scene.
    void show(int petId, int index);
    void hide();
    void loadPanelInfo();

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    int32_t m_nPetId = 0;
    int32_t m_nIndex = 0;
    StringItem* m_pCanGenText = nullptr;
    StringItem* m_pCostLabel = nullptr;
    StringItem* m_pCostText = nullptr;
    CAction* m_pPillIcon = nullptr;
};

} // namespace tessel
