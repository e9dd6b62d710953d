// TeamPetInfoPanel: one page of the second-team tab, for one general of the
// shown battle team: its figure, its name (for another player's own hero, that
// player's name) and up to four of its fates; the own hero is alone by design
// and shows one fixed line. Works on its own copy of studio scene 87 and reads
// the formation's team view in the game data. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"

namespace tessel {

class CABase;
class CAction;
class StringItem;

class TeamPetInfoPanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 87;
    static constexpr int kFateLines = 4;

    TeamPetInfoPanel(CProject* project, int index);
    ~TeamPetInfoPanel() override;

    // Fills the page from the battle team's general at m_nIndex; empty past the list.
    void refresh();
    void clearResource();
    bool itemAction(Component* source, Component* item) override;

    int32_t m_nIndex;
    CAction* m_pPetAni = nullptr;
    CABase* m_pFigureBase = nullptr;
    StringItem* m_pNameLabel = nullptr;
    std::vector<StringItem*> m_vFateNames;
    std::vector<StringItem*> m_vFateTexts;
};

} // namespace tessel
