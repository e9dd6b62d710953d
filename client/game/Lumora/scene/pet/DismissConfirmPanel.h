// DismissConfirmPanel: the own generals scene's last question before a general
// of four stars or more is dismissed. It reminds the player that a general of
// the configured level can pass its growth on by inheritance instead, and on OK
// sends the dismissal of the kind the dismissal panel chose (command 15 or 213);
// cancel and the close sprite only close. Made once by the scene and refilled on
// every show; the replies go to the scene. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "PetDismissPanel.h"

namespace tessel {

class SceneBase;
class StringItem;
class XAPPNode;

class DismissConfirmPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 504;
    static constexpr int kCloseTag = 1;

    explicit DismissConfirmPanel(SceneBase* owner);
    ~DismissConfirmPanel() override;

    // Nothing without an owner or for a general id below 1; else fills the text
    // and stacks the panel centred on the owner's pop-ups under the mask.
    void show(int petId, eDismissType type);
    void loadPanelInfo();
    // Queue command 15 or 213 for the general; false when nothing could be queued.
    bool onRequestDismiss();
    bool onRequestDismissEx();
    bool okItemAction(XAPPNode* source, XAPPNode* item);
    bool cancleItemAction(XAPPNode* source, XAPPNode* item);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void hide() override;

    SceneBase* m_pScene;
    StringItem* m_pTextLabel = nullptr;
    int32_t m_nPetId = 0;
    Component* m_pOkButton = nullptr;
    Component* m_pCancelButton = nullptr;
    eDismissType m_eDismissType = DISMISS_TYPE_NORMAL;
};

} // namespace tessel
