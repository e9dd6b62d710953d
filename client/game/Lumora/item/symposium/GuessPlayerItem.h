// GuessPlayerItem (studio scene 358, own copy): a player card of the top-4 and
// champion bets: the player's name, avatar, "战力" and score, with the selection
// mark. Top4GuessItem and TopGuessItem are the two panels' kinds of it, alike
// in all but class, so that each panel takes taps from its own cards only.
// Main thread only.
#pragma once

#include "GuessPanelBase.h"
#include "PlayerState.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class GuessPlayerItem : public GuessCard {
public:
    static constexpr int kStudioScene = 358;
    static constexpr int kNameBase = 0;
    static constexpr int kPowerBase = 1;
    static constexpr int kScoreBase = 2;
    // Layout 1 base 1 holds the avatar.
    static constexpr int kAvatarLayer = 1;
    static constexpr int kAvatarBase = 1;
    static constexpr int kAvatarKind = 2;
    static constexpr int kSelectedFrame = 0;
    static constexpr int kUnselectedFrame = 1;

    ~GuessPlayerItem() override;

    // A copy of the player and the card's texts and avatar; not selected.
    void bindData(const ORVL::TWulinPlayer& player);
    // True when a's score is greater than b's.
    static bool sortScore(const ORVL::TWulinPlayer& a, const ORVL::TWulinPlayer& b);

    ORVL::TWulinPlayer m_stPlayer;
    StringItem* m_pName = nullptr;
    StringItem* m_pPower = nullptr;
    StringItem* m_pScore = nullptr;
    CAction* m_pAvatar = nullptr;

protected:
    explicit GuessPlayerItem(SceneBase* scene);

private:
    void dropParts();
};

class Top4GuessItem : public GuessPlayerItem {
public:
    explicit Top4GuessItem(SceneBase* scene) : GuessPlayerItem(scene) {}
    ~Top4GuessItem() override;
};

class TopGuessItem : public GuessPlayerItem {
public:
    explicit TopGuessItem(SceneBase* scene) : GuessPlayerItem(scene) {}
    ~TopGuessItem() override;
};

} // namespace tessel
