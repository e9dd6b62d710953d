// The cards of the bet results rows and what the rows share. A sect card
// (RetGroupGuessItem, studio scene 366, an own copy) shows the guessed sect's
// emblem; a player card (RetTopGuessItem, scene 367, an own copy) shows a
// picked player's portrait and name. Each carries a hit mark drawn above the
// picture, hidden while the current tournament has not yet come to the phase
// that decides the bet. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "StudioWindow.h"
#include "SymposiumClock.h"

namespace ORVL {
struct TWulinPlayer;
} // namespace ORVL

namespace tessel {

class CABase;
class CAction;
class CSprite;
class CSymposiumScene;
class SceneBase;
class StringItem;

namespace guess_results {

// Frames of the claim button (scene sprite 0 of every row).
constexpr int kClaimNothing = 2;
constexpr int kClaimTaken = 3;
// Frames of the stamps.
constexpr int kStampMissed = 0;
constexpr int kStampAwaited = 1;
// Frames of the hit marks.
constexpr int kMarkHit = 0;
constexpr int kMarkMissed = 1;

// The scene as the tournament's; null for any other.
CSymposiumScene* tournamentOf(SceneBase* scene);
// Whether the viewed tournament is the current one and its phase is before from.
bool beforePhase(const CSymposiumScene* scene, CURRSYMPOSIUMSTATE from);
// Shows a frame of a sprite, its pressed look off; nothing without the sprite.
void showFrame(CABase* sprite, int frame);
// The claim button shows frame and takes no taps.
void disableClaim(CABase* button, int frame);
void setShown(CABase* element, bool shown);
// A value text on layout 0 base of the window's scene, appended and owned by it.
StringItem* addValue(StudioWindow& window, int sceneId, int base, const std::string& text, bool centred);
// Places a card at layout 0 base of the row's scene, appended and owned by the row.
void placeCard(StudioWindow& row, int sceneId, int base, StudioWindow* card);

} // namespace guess_results

// The guessed sect's card: its emblem is action (sect id mod 100) of project
// sprite 1083. No sect (an id below 101): no emblem and no mark.
class RetGroupGuessItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 366;
    static constexpr int kEmblemBase = 1;
    static constexpr int kMarkSprite = 1;
    static constexpr int kEmblemObject = 1083;

    RetGroupGuessItem(SceneBase* scene, int sectId, bool won);
    ~RetGroupGuessItem() override;

    CSymposiumScene* m_pScene; // not owned
    CAction* m_pEmblem = nullptr;
    CSprite* m_pMark = nullptr;
};

// A picked player's card; a player without a uid leaves the card as the
// studio scene draws it. The mark shows from phase showFrom on.
class RetTopGuessItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 367;
    static constexpr int kNameBase = 0;
    static constexpr int kAvatarBase = 1;
    static constexpr int kMarkSprite = 1;
    // The portrait kind of the general's picture.
    static constexpr int kAvatarKind = 2;

    RetTopGuessItem(SceneBase* scene, const ORVL::TWulinPlayer& player, bool hit, CURRSYMPOSIUMSTATE showFrom);
    ~RetTopGuessItem() override;

    CSymposiumScene* m_pScene; // not owned
    CAction* m_pAvatar = nullptr;
    StringItem* m_pName = nullptr;
    CSprite* m_pMark = nullptr;
};

} // namespace tessel
