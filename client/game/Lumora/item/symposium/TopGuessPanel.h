// TopGuessPanel (studio scene 357, own copy, title frame 1): the tournament's
// champion bet. Its cards (TopGuessItem) are the players of the last four's
// matches in match order, the first player before the second; one is chosen,
// and confirming sends 144 with its id. Without candidates it asks the scene
// for them and rebuilds its cards on every "matchplayers" until it is hidden.
// Made once by the tournament scene and shown anew each time. Main thread only.
#pragma once

#include "GuessPanelBase.h"

namespace tessel {

class CSymposiumScene;

class TopGuessPanel : public GuessPanelBase {
public:
    static constexpr int kStudioScene = 357;
    static constexpr int kConfirmTag = 3;
    static constexpr int kTitleSprite = 2;

    TopGuessPanel(CSymposiumScene* scene, int titleFrame);
    ~TopGuessPanel() override;

    // The first selected player: 144; else the toast "请选择一个竞赛者".
    void onRequestDone() override;
    // The "matchplayers" observer: the cards anew, or the toast "找不到4强选手".
    void getTopPlayer(void* notice);

    CSymposiumScene* m_pScene; // not owned

protected:
    void loadCards() override;
    GuessCard* ownCard(Component* c) const override;

private:
    // The last four's players as cards; false when there are none.
    bool insertPlayers();
};

} // namespace tessel
