// BookSkillPanel: the pop-up that shows one secret book at one level (studio
// scene 97): icon, name in its skill grade's colour, level, grade frame and the
// level's effect. With its buttons on (a book worn on the own team) it also
// replaces the book (the book change scene), takes it off (request 31, whose
// reply goes to the scene on show) or upgrades it (the book upgrade scene).
// Each owner screen makes one and shows it many times; it stands once on the
// owner's pop-ups, centred under the mask. Main thread only.
#pragma once

#include <cstdint>

#include "BookSkillView.h"
#include "CommonPopPanel.h"
#include "GeneralMsg.h"

namespace tessel {

class CABase;
class SceneBase;
class StringItem;

class BookSkillPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 97;
    // Sprites of the scene: close, replace, take off, upgrade.
    static constexpr int kCloseSprite = 1;
    static constexpr int kReplaceSprite = 2;
    static constexpr int kTakeOffSprite = 3;
    static constexpr int kUpgradeSprite = 4;
    static constexpr int kGradeFrame = 11;

    // The formation makes it with its buttons on; the award panels with the default.
    explicit BookSkillPanel(SceneBase* scene, bool showButtons = false);
    ~BookSkillPanel() override;

    // The book at its level, the general that wears it and its 1-based slot (0:
    // none) and whether the replace, take-off and upgrade buttons show.
    void show(const ORVL::TEscotericaLvl& book, int generalId, int slot, bool showButtons);
    void hide() override;
    // Whether the panel stands on its owner's pop-ups.
    bool isOpen();
    // Takes the icon away.
    void clearResource();

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* data) override;

    SceneBase* m_pScene;
    ORVL::TEscotericaLvl m_stBook;
    int32_t m_nGeneralId = 0;
    int32_t m_nSlot = 0;
    bool m_bShowButtons = false;
    BookSkillView m_stView;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelKeyText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pEffectText = nullptr;

private:
    void loadPanelInfo();
    void takeOff();
    static void ownerDeleted(void* watch, SceneBase* scene);
    struct OwnerWatch {
        BookSkillPanel* panel;
    } m_stOwnerWatch{this};
};

} // namespace tessel
