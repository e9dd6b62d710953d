// EquipInfoPanel: the pop-up that describes one piece of equipment (studio scene
// 95): picture, name in its quality colour, part, level, attributes and
// description, with the own mark when the general it is shown for lists the
// piece. With buttons on (a worn piece on the own team) it also replaces the
// piece (the change scene), takes it off (request 25, whose reply goes to the
// owner) or strengthens it (the strengthening scene). Each owner screen makes
// one and shows it many times; it stands once on the owner's pop-ups, centred
// under the mask. Main thread only.
#pragma once

#include <cstdint>

#include "OwnedInfoPanel.h"
#include "EquipmentInfo.h"

namespace tessel {

class CABase;
class CAction;
class SceneBase;
class StringItem;

class EquipInfoPanel : public OwnedInfoPanel {
public:
    static constexpr int kStudioScene = 95;
    // Sprites of the scene: close, replace, take off, strengthen.
    static constexpr int kCloseSprite = 0;
    static constexpr int kReplaceSprite = 2;
    static constexpr int kTakeOffSprite = 3;
    static constexpr int kStrengthenSprite = 4;

    explicit EquipInfoPanel(SceneBase* scene);
    ~EquipInfoPanel() override;

    // The piece, the general it is shown for (0: none) and whether the replace,
    // take-off and strengthen buttons show.
    void show(const ORVL::TEquipmentInfo& info, int generalIndex, int canReplace);
    // Takes the picture and the own mark away.
    void clearResource();

    bool itemAction(Component* source, Component* item) override;

    ORVL::TEquipmentInfo m_stInfo;
    int32_t m_nGeneralId = 0;
    bool m_bShowButtons = false;
    CAction* m_pIcon = nullptr;
    CAction* m_pOwnMark = nullptr;
    CABase* m_pIconAnchor = nullptr;
    CAction* m_pFrame = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pTypeKeyText = nullptr;
    StringItem* m_pTypeText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pAttrKeyText = nullptr;
    StringItem* m_pAttrText = nullptr;
    StringItem* m_pDescText = nullptr;

private:
    void loadPanelInfo();
    void takeOff();
};

} // namespace tessel
