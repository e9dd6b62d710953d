// Top4GuessPanel (studio scene 357, own copy, title frame 0): the tournament's
// top-4 bet, which four players reach the last four. Its cards (Top4GuessItem)
// are the players of the last 32's matches, highest score first; up to four
// are chosen, and confirming with four sends 143 with their ids in list order.
// Without candidates it asks the scene for them and rebuilds its cards on
// every "matchplayers" until it is hidden. Made once by the tournament scene
// and shown anew each time. Main thread only.
#pragma once

#include <cstdint>

#include "GuessPanelBase.h"

namespace tessel {

class CSymposiumScene;

class Top4GuessPanel : public GuessPanelBase {
public:
    static constexpr int kStudioScene = 357;
    static constexpr int kConfirmTag = 3;
    static constexpr int kTitleSprite = 2;
    static constexpr int kMostPicks = 4;

    Top4GuessPanel(CSymposiumScene* scene, int titleFrame);
    ~Top4GuessPanel() override;

    // Four selected: 143; else the toast "需要选择4位参赛者".
    void onRequestDone() override;
    // The "matchplayers" observer: the cards anew, or the toast "未找到32强选手".
    void getTop32Player(void* notice);

    CSymposiumScene* m_pScene; // not owned

protected:
    void loadCards() override;
    GuessCard* ownCard(Component* c) const override;
    // Toggles the card while fewer than four are selected; with four, only a deselection.
    void cardTapped(GuessCard* card) override;

private:
    // The last 32's players, sorted, as cards; false when there are none.
    bool insertPlayers();
};

} // namespace tessel
