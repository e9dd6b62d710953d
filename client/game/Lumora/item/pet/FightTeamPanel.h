// FightTeamPanel: the column of team positions beside the formation scene. One
// row per position in fight order (the generals, the open empty positions, the
// first closed one), then a row standing for the substitute team. Focusing a row
// marks it, scrolls it into view and makes the formation show that position;
// the order button (own team only) opens the fight order pop-up. refresh
// rebuilds every row from the team the scene shows. Main thread only.
#pragma once

#include "StudioWindow.h"

namespace tessel {

class CSprite;
class List;
class PetMainScene;

class FightTeamPanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 77;
    static constexpr int kMaxRows = 5;           // positions 0 to 4
    static constexpr int kOrderButtonSpace = 50; // what the list gives up to the order button

    explicit FightTeamPanel(PetMainScene* scene);
    ~FightTeamPanel() override;

    // Rebuilds the rows, then focuses position focusIndex.
    void refresh(int focusIndex);
    void focusPet(int index);
    // Scrolls so that row index is wholly visible.
    void autoSetViewPort(int index);
    void clearResource();
    bool itemAction(Component* source, Component* item) override;

    PetMainScene* m_pOwnerScene; // not owned
    List* m_pList = nullptr;
    CSprite* m_pOrderButton = nullptr;
    int32_t m_nListHeight = 0; // the list area's full height
};

} // namespace tessel
