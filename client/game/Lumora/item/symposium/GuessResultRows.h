// The three rows of the bet results panel, one per bet of the viewed
// tournament: the sect bet (RetGroupGuess, studio scene 363), the top-4 bet
// (RetTop4Guess, scene 364) and the champion bet (RetTopGuess, scene 365), each
// an own copy of its scene. A row shows what was bet and its card(s), a stamp
// while there is nothing to show (missed, no bet yet, or the result awaited),
// the award the server granted and a claim button, which queues the claim
// (145, 146 or 147) with no scene so that the reply reaches the tournament
// scene. Built once from its result value; the panel builds new rows on every
// showing. Main thread only.
#pragma once

#include "GuessResultData.h"
#include "StudioWindow.h"

namespace tessel {

class CSprite;
class CSymposiumScene;
class SceneBase;
class StringItem;

// Elements the sect and the champion row share (scenes 363 and 365).
struct GuessRowLayout {
    static constexpr int kClaimSprite = 0;
    static constexpr int kDecorSprite1 = 1;
    static constexpr int kTitleSprite = 3;
    static constexpr int kDecorSprite2 = 4;
    static constexpr int kStampSprite = 5;
    static constexpr int kSectBase = 0;
    static constexpr int kAwardBase = 1;
    static constexpr int kCardBase = 2;
    // The awaited stamp stands this far below its place.
    static constexpr int kAwaitedDrop = 115;
};

class RetGroupGuess : public StudioWindow, public GuessRowLayout {
public:
    static constexpr int kStudioScene = 363;
    static constexpr int kTitleFrame = 0;

    RetGroupGuess(SceneBase* scene, const TGroupGuessRet& ret);
    ~RetGroupGuess() override;

    void setItemVisible(bool shown);
    // The claim button queues 145 for the viewed tournament.
    bool itemAction(Component* source, Component* item) override;

    CSymposiumScene* m_pScene; // not owned
    StringItem* m_pSectText = nullptr;
    StringItem* m_pAwardText = nullptr;
};

class RetTop4Guess : public StudioWindow {
public:
    static constexpr int kStudioScene = 364;
    static constexpr int kClaimSprite = 0;
    static constexpr int kDecorSprite1 = 2;
    static constexpr int kDecorSprite2 = 3;
    static constexpr int kStampBase = 4;
    static constexpr int kNoBetFrame = 2;
    static constexpr int kAwardBase = 1;
    static constexpr int kFirstCardBase = 2;
    static constexpr int kFirstSectBase = 6;
    // The layout holds four picks; any further pick is not shown.
    static constexpr size_t kShownPicks = 4;
    // The second stamp stands this far below the first.
    static constexpr int kSecondStampDrop = 135;

    RetTop4Guess(SceneBase* scene, const TRetTop4Guess& ret);
    ~RetTop4Guess() override;

    void setItemVisible(bool shown);
    // The claim button queues 146 for the viewed tournament.
    bool itemAction(Component* source, Component* item) override;

    CSymposiumScene* m_pScene; // not owned
    StringItem* m_pAwardText = nullptr;
    CSprite* m_pSecondStamp = nullptr;

private:
    void showPicks(SceneBase* scene, const TRetTop4Guess& ret);
};

class RetTopGuess : public StudioWindow, public GuessRowLayout {
public:
    static constexpr int kStudioScene = 365;
    static constexpr int kTitleFrame = 1;
    static constexpr int kNoPickFrame = 3;

    RetTopGuess(SceneBase* scene, const TRetTopGuess& ret);
    ~RetTopGuess() override;

    void setItemVisible(bool shown);
    // The claim button queues 147 for the viewed tournament.
    bool itemAction(Component* source, Component* item) override;

    CSymposiumScene* m_pScene; // not owned
    StringItem* m_pSectText = nullptr;
    StringItem* m_pAwardText = nullptr;
};

} // namespace tessel
