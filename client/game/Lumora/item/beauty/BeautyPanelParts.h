// Small pieces the beauty hall's panels share: the pursued count and the
// copy of a studio scene sprite that draws over the window's children. Main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "XAPPNode.h"

namespace ORVL {
struct TAwardCF;
}

namespace tessel {

class CAction;
class CommData;
class Component;
class CSprite;
class StringItem;
class StudioWindow;

// Beauties in state 2 or 3 of the player's beauty map: the pursued count that
// the count awards and the summary bar read.
int32_t pursuedBeautyCount(const CommData& data);

// The window's scene draws under its children: a copy of its sprite of layer 1
// at the same place, appended last and not focusable, draws on top of what the
// window holds, and the scene's own is hidden. The caller owns the copy; null,
// with the look-up's log line, when the scene lacks the sprite.
CSprite* raiseSceneSprite(StudioWindow& window, int sceneId, int spriteId);

// What an award cell of the hall's award pop-ups draws, in drawing order: the
// award's icon at layout element (0, iconElement), tappable through `onTap` of
// `cell`; the scene's sprite frameSprite raised over it; the count "x" + the
// count at element (0, countElement) in the font height given; and, for a
// fragment or a general, action 0 or 1 of object 1449 at the icon's place.
// Every part made is appended to `cell` and to `owned`; a part the project
// lacks is left out (null).
struct AwardCellParts {
    CAction* icon = nullptr;
    StringItem* count = nullptr;
    CAction* badge = nullptr;
};
AwardCellParts addAwardCell(StudioWindow& cell, int sceneId, const ORVL::TAwardCF& award, int iconElement,
                            int frameSprite, int countElement, int countFontHeight, SEL_ItemActionCallback onTap,
                            std::vector<Component*>& owned);

} // namespace tessel
