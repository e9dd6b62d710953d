// Small pieces the beauty screens' panels share: the pursued count, the copy
// of a studio scene sprite that draws over the window's children, and the
// copy of a project action that stands empty when the project lacks it. Main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"
#include "XAPPNode.h"

namespace ORVL {
struct TAwardCF;
struct TBeautyCF;
}

namespace tessel {

class CAction;
class CommData;
class Component;
class CSprite;
class StringItem;

// Beauties in state 2 or 3 of the player's beauty map: the pursued count that
// the count awards and the summary bar read.
int32_t pursuedBeautyCount(const CommData& data);

// The beauty a beauty tab shows: the player's own, or a visited friend's only
// once pursued or won; state and row are hers and her configuration row.
// False, leaving the tab empty, when there is none to show.
bool shownBeautyRow(const CommData& data, bool own, int32_t beautyId, int16_t& state, ORVL::TBeautyCF& row);

// The window's scene draws under its children: a copy of its sprite of layer 1
// at the same place, appended last and not focusable, draws on top of what the
// window holds, and the scene's own is hidden. The caller owns the copy; null,
// with the look-up's log line, when the scene lacks the sprite.
CSprite* raiseSceneSprite(StudioWindow& window, int sceneId, int spriteId);

// A new action the caller owns copying action index of the project's object;
// an empty action, with the look-up's log line, when the project lacks either,
// so a widget's picture is always there to place, show and delete.
CAction* newBeautyAction(CProject* project, int objectId, int index);

// The rub panels' looping effect: action 0 of the object at (x, y), hidden,
// taking no touch, its animation started from frame 0. The caller owns it.
CAction* newLoopingEffect(CProject* project, int objectId, int x, int y);
// A rub panel's picture layer: the female figure set of that kind (the
// configuration's; none without it) for the beauty, at (x, y), taking no focus.
// The caller owns it.
CAction* newRubLayer(CProject* project, int kind, int beautyId, int x, int y);
// One trail effect (action 0 of trailObject) near (x, y) on the panel for half
// the effect's length: the panel's action of that tag appends it now, and takes
// it off and deletes it at its end.
void addRubTrail(Component& panel, CProject* project, int trailObject, int x, int y, int tag);
// The velocity tracker's speed truncated to an int, held to the int range (touch
// points are outside input, and a float outside it has no int); 0 for NaN.
int32_t rubSpeed(float v);
// What one stroke takes off a rub panel's progress (of 100): above 40 the first
// step, else the second; guided, the tutorial's larger steps; else the fast steps
// from a speed of fastSpeed on, the slow ones below it.
float rubStrokeCost(float progress, bool guided, int64_t speed, int fastSpeed);

// An award cell of the hall's award pop-ups, on its studio scene. addParts
// draws, in order: the award's icon at layout element (0, iconElement),
// tappable through `onTap`; the scene's sprite frameSprite raised over it; the
// count "x" + the count at element (0, countElement) in the font height given;
// and, for a fragment or a general, action 0 or 1 of object 1449 at the icon's
// place. A part the project lacks is left out (null). Everything the cell adds
// is owned in m_vChildren and deleted by clear().
class AwardCell : public StudioWindow {
public:
    AwardCell(StudioWindow* owner, int sceneId);
    ~AwardCell() override;

    void clear();

    StudioWindow* m_pOwner;
    CAction* m_pIcon = nullptr;
    StringItem* m_pCountText = nullptr;
    CAction* m_pBadge = nullptr;
    std::vector<Component*> m_vChildren; // owned

protected:
    void addParts(const ORVL::TAwardCF& award, int iconElement, int frameSprite, int countElement, int countFontHeight,
                  SEL_ItemActionCallback onTap);

private:
    int m_nSceneId;
};

} // namespace tessel
