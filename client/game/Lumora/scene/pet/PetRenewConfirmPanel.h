// PetRenewConfirmPanel: the question asked before a rebuild, from studio scene
// 21 of the cultivation scene's project: "少侠确认要洗髓吗？" with the check box
// "本次登录不再提示". It keeps its own copy of the player model's
// ask-before-rebuild flag: the check box (tag 5) toggles the copy, confirm
// (tag 1) stores it and rebuilds through the scene, cancel and close (tags 4
// and 6) only close. Modal on the scene's pop-ups under the mask, centred.
// Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class CSprite;
class PetOptScene;
class StringItem;

class PetRenewConfirmPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 21;
    static constexpr int kTagConfirm = 1;
    static constexpr int kTagCancel = 4;
    static constexpr int kTagCheckBox = 5;
    static constexpr int kTagClose = 6;
    static constexpr int kKeyFont = 16;

    explicit PetRenewConfirmPanel(PetOptScene* scene);
    ~PetRenewConfirmPanel() override;

    // Copies the flag from the player model and sets the check box from it.
    void loadPanelInfo();
    // Fills the panel and stands once on top of the scene's pop-ups, centred.
    void show();
    void hide() override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    PetOptScene* m_pScene;
    bool m_bPetRenewFirst = true;
    StringItem* m_pQuestionText = nullptr;
    StringItem* m_pKeyText = nullptr;
    CSprite* m_pCheckBox = nullptr;

private:
    void showCheck();
};

} // namespace tessel
