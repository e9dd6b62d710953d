// Small pieces the beauty hall's panels share: the pursued count and the
// copy of a studio scene sprite that draws over the window's children. Main
// thread only.
#pragma once

#include <cstdint>

namespace tessel {

class CommData;
class CSprite;
class StudioWindow;

// Beauties in state 2 or 3 of the player's beauty map: the pursued count that
// the count awards and the summary bar read.
int32_t pursuedBeautyCount(const CommData& data);

// The window's scene draws under its children: a copy of its sprite of layer 1
// at the same place, appended last and not focusable, draws on top of what the
// window holds, and the scene's own is hidden. The caller owns the copy; null,
// with the look-up's log line, when the scene lacks the sprite.
CSprite* raiseSceneSprite(StudioWindow& window, int sceneId, int spriteId);

} // namespace tessel
