// A window's layer-1 buttons wired to the window's own callbacks from one table.
// Main thread only.
#pragma once

#include <cstddef>

#include "CABase.h"
#include "StudioWindow.h"
#include "XAPPNode.h"

namespace tessel {

struct SpriteTap {
    int sprite;
    SEL_ItemActionCallback callback;
};

// Registers each callback, called on the window, on the window's layer-1 sprite of
// that number; a sprite the project lacks is skipped.
template <size_t N> void registerSpriteTaps(StudioWindow& window, const SpriteTap (&taps)[N]) {
    for (const SpriteTap& tap : taps)
        if (CABase* sprite = window.getBaseInLayout(1, tap.sprite))
            sprite->registerItemActionCallback(&window, tap.callback);
}

} // namespace tessel
