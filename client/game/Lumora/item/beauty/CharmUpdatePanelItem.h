// CharmUpdatePanelItem: one head of the charm level pop-up (studio scene 502).
// A tap leads to the meet screen when the beauty can be pursued there now
// (known in state 1), does nothing for one already pursued, and otherwise tells
// how she is met: "该红颜还未结识" when the meet screen does not list her, else
// the campaign map that brings her or how she is obtained. Main thread only.
#pragma once

#include "ConfBeauties.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CommonPopPanel;
class SceneBase;

class CharmUpdatePanelItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 502;
    static constexpr int kHeadBase = 0;
    // The heads: action (beauty id - 1000) of this project sprite.
    static constexpr int kHeadSprite = 493;

    CharmUpdatePanelItem(CProject* project, SceneBase* owner);
    ~CharmUpdatePanelItem() override;

    // A full copy of the row, then init().
    void setData(const ORVL::TBeautyCF& beauty);
    // The head at element (0, 0), clickable, reporting to this row.
    void init();
    void setPanel(CommonPopPanel* panel) { m_pPanel = panel; }
    // The head's tap.
    void doAction();

    bool itemAction(Component* source, Component* item) override;

    SceneBase* m_pOwner; // not owned
    ORVL::TBeautyCF m_stBeautyCf;
    CommonPopPanel* m_pPanel = nullptr; // not owned
    CAction* m_pHead = nullptr;
};

} // namespace tessel
