// GuessDetailPanel (studio scene 359, shared): the pop-up of the player's three
// bets in the viewed tournament, one row each on a horizontal list: the sect,
// the top-4 and the champion bet. The tournament scene makes it on the first
// answer to the bet results query (173), keeps it, and shows it on every later
// answer and after every claim answer; each showing builds the rows anew from
// the bet list held at that moment, so a claim shows as claimed. The rows
// queue the claims themselves. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class Component;
class CSymposiumScene;
class ScrollList;

class GuessDetailPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 359;
    static constexpr int kListBase = 0;
    static constexpr int kCloseSprite = 1;

    explicit GuessDetailPanel(CSymposiumScene* scene);
    ~GuessDetailPanel() override;

    // The rows anew, then on top of the scene's pop-ups under its mask, centred.
    // Nothing without a scene.
    void show();
    void hide() override;
    void loadPanelInfo();
    // Takes every row off the list and deletes it; the scroll stays.
    void clearList();

    void handle(float dt) override;
    // The close sprite hides the panel; every tap is taken.
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    CSymposiumScene* m_pScene; // not owned
    ScrollList* m_pList = nullptr;
    bool m_bIsCurrent = true;
};

} // namespace tessel
