// PetOptAbilityExt: the attribute bonuses a general gets from outside its own
// cultivation, as a tab of the cultivation screen. In prestige mode: the sect
// of its species, the player's prestige title there and the HP, attack and
// defence bonus of that prestige, with a button to the sect; in beauty mode:
// the beauties held and won and the general's bonus from beauties, with a
// button to the beauties. Built on its own copy of studio scene 106; it sends
// no request and rereads everything on each show. Main thread only.
#pragma once

#include "StudioWindow.h"

namespace tessel {

class SceneBase;
class StringItem;

class PetOptAbilityExt : public StudioWindow {
public:
    static constexpr int kStudioScene = 106;
    static constexpr int kSectButton = 2;
    static constexpr int kBeautyButton = 3;
    PetOptAbilityExt(SceneBase* scene, bool beautyMode);
    ~PetOptAbilityExt() override;

    // Reads the general's bonuses and stands on the scene; nothing without a scene.
    void show(int petId);
    void hide();
    void loadPanelInfo();
    void loadPrestigeInfo();
    void loadBeautyAddInfo();

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pOwnerScene;
    int32_t m_nPetId = 0;
    bool m_bBeautyMode;
    StringItem* m_pSectText = nullptr;
    StringItem* m_pFriendlyText = nullptr;
    StringItem* m_pHpText = nullptr;
    StringItem* m_pAttackText = nullptr;
    StringItem* m_pExtDefText = nullptr;
    StringItem* m_pIntDefText = nullptr;
    bool m_bPrestigeOpen = false;
};

} // namespace tessel
