// GroupGuessPanel (studio scene 355, shared): the tournament's sect bet, which
// sect will have the most players among the last 32. Its cards (GroupGuessItem,
// scene 356) are the sects of the configuration's sect table that the bets
// offer, in table order; one is chosen, and confirming sends 142 with the
// stake. Made once by the tournament scene and shown anew each time. Main
// thread only.
#pragma once

#include "ConfSects.h"
#include "GuessPanelBase.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class GroupGuessItem : public GuessCard {
public:
    static constexpr int kStudioScene = 356;
    static constexpr int kEmblemBase = 0;
    static constexpr int kNameBase = 1;
    // Emblems: action (sect id mod 100) of this project sprite.
    static constexpr int kEmblemObject = 1083;
    static constexpr int kSelectedFrame = 0;
    static constexpr int kUnselectedFrame = 2;

    explicit GroupGuessItem(SceneBase* scene);
    ~GroupGuessItem() override;

    // A copy of the row, its emblem and its name; not selected.
    void bindData(const ORVL::TSectsCF& sect);

    ORVL::TSectsCF m_stSect;
    CAction* m_pEmblem = nullptr;
    StringItem* m_pName = nullptr;

private:
    void dropParts();
};

class GroupGuessPanel : public GuessPanelBase {
public:
    static constexpr int kStudioScene = 355;
    static constexpr int kConfirmTag = 4;

    explicit GroupGuessPanel(SceneBase* scene);
    ~GroupGuessPanel() override;

    // The first selected sect, else the toast "请选择一个门派".
    void onRequestDone() override;

    SceneBase* m_pScene; // not owned

protected:
    void loadCards() override;
    GuessCard* ownCard(Component* c) const override;
};

} // namespace tessel
