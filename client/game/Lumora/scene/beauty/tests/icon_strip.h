// How the beauty screens' tests tap an icon of the interaction scene's strip of
// beauties: where the player sees it, the strip scrolled so the icon lies in view.
#pragma once

#include "Component.h"
#include "List.h"
#include "ScreenHarness.h"

namespace beautytest {

// The strip back at its top, scrolled down only as far as the icon's bottom needs;
// a tick, then a tap on the icon's middle and a tick.
inline void tapStripIcon(screentest::ScreenHarness& screen, tessel::List* list, tessel::Component* icon) {
    list->setViewPortY(0);
    list->updateView();
    if (icon->getY() + icon->getHeight() > list->getHeight()) {
        list->setViewPortY(icon->getY() + icon->getHeight() - list->getHeight());
        list->updateView();
    }
    screen.tick();
    screen.tap(list->getX() + icon->getX() + icon->getWidth() / 2, list->getY() + icon->getY() + icon->getHeight() / 2);
    screen.tick();
}

} // namespace beautytest
