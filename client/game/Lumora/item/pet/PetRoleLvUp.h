// PetRoleLvUp: the role level-up tab of the cultivation screen, on which the
// player raises the class of the own hero. From studio scene 107 it shows the
// current and the next class side by side (name, figure of object 498, four
// aptitudes in the class's quality colour) and the flower-red owned against the
// price; its button (tag 2) sends request 86 when the price is met and map 1 is
// passed, and records the look the ceremony starts from in the scene. The help
// sprite (tag 6) opens GotoBeautyPanel. The scene handles the reply. Main thread
// only.
#pragma once

#include <cstdint>

#include "PetOptCompareTab.h"

namespace tessel {

class CAction;
class GotoBeautyPanel;
class SceneBase;
class StringItem;

class PetRoleLvUp : public PetOptCompareTab {
public:
    static constexpr int kStudioScene = 107;
    static constexpr int kLevelUpTag = 2;
    static constexpr int kHelpTag = 6;
    static constexpr int kCommand = 86;

    explicit PetRoleLvUp(SceneBase* scene);
    ~PetRoleLvUp() override;

    void loadPanelInfo() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    bool m_bCanUpgrade = false;
    StringItem* m_pCostText = nullptr;
    GotoBeautyPanel* m_pGotoBeautyPanel = nullptr;

private:
    void levelUp();
};

} // namespace tessel
