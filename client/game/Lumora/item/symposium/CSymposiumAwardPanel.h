// CSymposiumAwardPanel (studio scene 389, shared): the pop-up of the placing
// awards over the tournament scene: one column per row of the configuration's
// placing awards, side by side on a horizontal list, the player's own placing
// in the viewed tournament carrying a claim button, scrolled into view while
// it can be claimed. A claim queues request 148 without a scene; the scene
// hears the reply, passes it here first (a failure is toasted) and on success
// hides the panel and shows what the claim gave. The scene makes the panel
// once; every show rebuilds the columns from the configuration and the
// player's tournament record. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class Component;
class CSymposiumAwardItem;
class CSymposiumScene;
class ScrollList;

class CSymposiumAwardPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 389;
    static constexpr int kListBase = 1;
    static constexpr int kCloseSprite = 1;

    explicit CSymposiumAwardPanel(CSymposiumScene* scene);
    ~CSymposiumAwardPanel() override;

    void handle(float dt) override;
    // A click the base does not take on the close sprite closes the panel.
    bool itemAction(Component* source, Component* item) override;
    // A failed reply to 148 toasts the server's text; always false, so the scene goes on.
    bool execute(int event, void* payload) override;
    void hide() override;

    // Nothing without a scene; else the columns anew, then on top of the
    // scene's pop-ups, once, centred.
    void show();
    void loadPanelInfo();
    // Queues 148 for the viewed tournament when the column can be claimed.
    void requestGetAward(CSymposiumAwardItem* column);
    // Deletes every column, empties the list and scrolls it back to the start.
    void clear();

    CSymposiumScene* m_pScene; // not owned
    ScrollList* m_pList = nullptr;
    // The player's placing in the viewed tournament, 0 for none; -1 until the first load.
    int32_t m_nMyRank = -1;

private:
    // The player's placing and whether its award is claimed, by the viewed tournament.
    void viewedPlacing(int32_t& rank, bool& claimed) const;
    void scrollToClaimable();
};

} // namespace tessel
