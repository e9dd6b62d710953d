// The beauty walks that reach the interaction scene on "play" (its own walk and
// the games' walk): helpers keep a screenshot under screenshots/beauty/, find the
// scene and tap its strip's icons and its tabs' buttons where the player sees them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "InteractScene.h"
#include "List.h"
#include "ScreenHarness.h"
#include "hall_screen.h"
#include "icon_strip.h"

namespace halltest {

class InteractWalkTest : public HallScreenTest {
protected:
    // The screen after that many ticks with pixels, kept as a screenshot; pixels off again.
    ScreenHarness::Shot shootAfter(int ticks, const std::string& name) {
        screen.setPixels(true);
        screen.tick(ticks);
        ScreenHarness::Shot shot = screen.shoot(name, "beauty");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
        return shot;
    }
    InteractScene* interact() { return screen.currentScene<InteractScene>(SCENE_INTERACT); }
    // The beauty's icon on the strip, scrolled into view and tapped.
    void tapIcon(int id) {
        InteractScene* s = interact();
        ASSERT_NE(s, nullptr);
        List* list = s->m_pIconList;
        Component* icon = nullptr;
        for (Component* c : list->getList())
            if (c->getIntValue(0) == id)
                icon = c;
        ASSERT_NE(icon, nullptr) << id;
        beautytest::tapStripIcon(screen, list, icon);
        ASSERT_EQ(s->m_nBeautyId, id);
    }
    // A visible child of a panel, tapped in its middle.
    void tapIn(Component* parent, Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->isVisible());
        tapAt(parent->getX() + c->getX(), parent->getY() + c->getY(), c->getWidth(), c->getHeight());
        screen.tick();
    }
};

} // namespace halltest
