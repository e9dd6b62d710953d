// OwnPetItem: one general of the own generals scene: its figure (a tap opens
// the general information pop-up), star grade, type, class-up number, name,
// level and fight power, the in-team and own-hero marks, and two buttons:
// dismiss, which opens the scene's dismissal panel, and inherit, which opens the
// inheritance scene once the general's level allows it. A general standing in a
// team offers neither. Works on its own copy of studio scene 254. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "CGeneralInfoPanel.h"
#include "PlayerState.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CABase;
class CSprite;
class ImageText;
class OwnPetScene;
class SceneBase;
class StringItem;

class OwnPetItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 254;
    static constexpr int kDismissTag = 2;
    static constexpr int kInheritTag = 8;
    // Where the dismiss button moves to when the inherit button shows beside it.
    static constexpr int kDismissBesideInheritX = 130;

    explicit OwnPetItem(SceneBase* owner);
    ~OwnPetItem() override;

    void bindData(int petId);
    // Whether the general stands in the battle team or on a substitute slot.
    bool getStatus();
    void showGeneralInfoPanel(int petId, const ORVL::TGeneralInfo& info, CGeneralInfoPanel::GeneralInfoPanelType type,
                              std::map<std::string, std::string>& values, int button);

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pOwner;
    OwnPetScene* m_pOwnerScene; // null when the owner is another scene
    int32_t m_nPetId = 0;
    CAction* m_pFigure = nullptr;
    CABase* m_pStarSprite = nullptr;
    CABase* m_pTypeSprite = nullptr;
    CABase* m_pCoverSprite = nullptr;
    CABase* m_pHeroMark = nullptr;
    CABase* m_pTeamMark = nullptr;
    CABase* m_pDismissButton = nullptr;
    CABase* m_pInheritButton = nullptr;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pLevelLabel = nullptr;
    StringItem* m_pPowerKeyLabel = nullptr;
    StringItem* m_pPowerLabel = nullptr;
    CSprite* m_pDecor = nullptr;
    ImageText* m_pPlusText = nullptr;
    CGeneralInfoPanel* m_pInfoPanel = nullptr;

private:
    // Draws the scene sprite above the other sprites of its layer.
    void spriteToFront(CABase* sprite);
};

} // namespace tessel
