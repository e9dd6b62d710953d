// OffLineTeamPanel: the formation's second-team tab. One row of the six
// second-team slots (OffTeamItem) and, below it, one page per general of the
// shown battle team (TeamPetInfoPanel), turned by the panel's two arrow sprites.
// The formation makes it once and shows it as its own child while the tab is
// on; every show rebuilds slots and pages from the team view in the game data
// and keeps the page the player was on. Main thread only.
#pragma once

#include <vector>

#include "StudioWindow.h"

namespace tessel {

class OffTeamItem;
class Page;
class SceneBase;
class ScrollList;

class OffLineTeamPanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 86;
    static constexpr int kSlotCount = 6;
    static constexpr int kNextTag = 0, kPreviousTag = 1;

    explicit OffLineTeamPanel(SceneBase* owner);
    ~OffLineTeamPanel() override;

    // Appends the panel to its owner (once) and refreshes it; nothing without an owner.
    void show();
    void hide();
    void refresh();
    void clearResource();
    void pageMoveEnd(Page* page);
    bool itemAction(Component* source, Component* item) override;

    SceneBase* m_pScene;
    ScrollList* m_pSlotList = nullptr;
    Page* m_pTeamPage = nullptr;
    std::vector<OffTeamItem*> m_vSlots;
};

} // namespace tessel
