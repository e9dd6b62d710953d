// The horizontal list: selection modes, touches (tap, drag, a release outside
// the pressed column), list changes that keep the focus, the keys, painting of
// the items in view, and the staggered slide-in on the shared action manager.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "ScrollList.h"
#include "widget_fixture.h"

using namespace tessel;

namespace {

// Hears the item actions a list sends.
struct Listener : Component {
    // Keeps the arguments in the order they come. Whatever the parameter names suggest, a list
    // sends the tapped item first and itself, or its m_pItemSource, second.
    bool itemAction(Component* source, Component* item) override {
        actions.emplace_back(source, item);
        return true;
    }
    std::vector<std::pair<Component*, Component*>> actions;
};

class ScrollListTest : public widgettest::WidgetTest {
protected:
    // Five items of 100 in a field of 300 give a content of 500: three items are in view at a
    // time, and the view port can run from 0 to 200. The positions in the tests rest on these
    // sizes.
    void SetUp() override {
        WidgetTest::SetUp();
        for (int i = 0; i < 5; ++i) {
            items.emplace_back(new Component());
            items.back()->setSize(100, 60);
        }
        list.setSize(300, 60);
        list.m_pItemListener = &listener;
    }
    std::vector<Component*> raw() {
        std::vector<Component*> out;
        for (auto& item : items) {
            out.push_back(item.get());
        }
        return out;
    }
    // Hands the list plain pointers; the items stay owned by the fixture. A second fill in the
    // same test starts the selection afresh.
    void fill(ScrollList::ECHOICE_TYPE mode) {
        std::vector<Component*> v = raw();
        list.setList(mode, v);
    }
    // Press and release at one point, half way down the row. With the view port at 0, x / 100 is
    // the item hit: 250 taps item 2.
    void tapAt(int x) {
        down(list, x, 30);
        up(list, x, 30);
    }
    std::vector<bool> flags() { return list.m_vSelected; }
    // One frame of the shared scheduler, which steps the actions.
    void frame(float dt) { root->handle(dt); }

    // Declared before the list so as to outlive it: members are destroyed in reverse order, and
    // the list holds bare pointers to these.
    std::vector<std::unique_ptr<Component>> items;
    ScrollListMoveIn list;
    Listener listener;
};

TEST_F(ScrollListTest, ItemsLieSideBySideWithTheStepOfTheFirst) {
    fill(ScrollList::CHOICE_NONE);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[i]->getX(), 100 * i);
        EXPECT_EQ(items[i]->getY(), 0);
    }
    EXPECT_EQ(list.m_nContentWidth, 500);
    EXPECT_EQ(list.m_nStepX, 100);
    EXPECT_EQ(list.m_nFocusIndex, 0);
    EXPECT_TRUE(items[0]->haveFocus());
}

TEST_F(ScrollListTest, InModeNoneATapFlagsOnlyTheTappedItemAndSendsItsAction) {
    fill(ScrollList::CHOICE_NONE);
    EXPECT_EQ(flags(), std::vector<bool>(5, false));
    tapAt(250);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, true, false, false}));
    ASSERT_EQ(listener.actions.size(), 1u);
    EXPECT_EQ(listener.actions[0].first, items[2].get());
    EXPECT_EQ(listener.actions[0].second, &list);
    EXPECT_FALSE(items[2]->haveTouchFocus()) << "released after the tap";
    // Mode none does not toggle: the flag stays set, unlike in mode multiple, where a second tap
    // clears it.
    tapAt(250);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, true, false, false})) << "a second tap changes nothing";
}

TEST_F(ScrollListTest, InModeMultipleTwoTapsSetAndClearAndModeSinglePreselects) {
    fill(ScrollList::CHOICE_MULTIPLE);
    tapAt(150);
    tapAt(250);
    EXPECT_EQ(flags(), (std::vector<bool>{false, true, true, false, false}));
    tapAt(250);
    EXPECT_EQ(flags(), (std::vector<bool>{false, true, false, false, false}));

    // The new list drops the flag left on item 1, and mode single selects item 0 without a tap.
    // The tap that follows moves the one flag instead of adding another.
    fill(ScrollList::CHOICE_SINGLE);
    EXPECT_EQ(flags(), (std::vector<bool>{true, false, false, false, false}));
    tapAt(150);
    EXPECT_EQ(flags(), (std::vector<bool>{false, true, false, false, false}));
}

TEST_F(ScrollListTest, ADragScrollsAndSelectsNothing) {
    fill(ScrollList::CHOICE_NONE);
    down(list, 250, 30);
    EXPECT_TRUE(items[2]->haveTouchFocus());
    move(list, 220, 30); // 30 pixels: past the panel's slop, a drag
    EXPECT_FALSE(items[2]->haveTouchFocus());
    move(list, 200, 30);
    tick(list);
    // The view port follows the whole way from the press, 250 - 200 = 50, including the first 30
    // pixels that turned the touch into a drag.
    EXPECT_EQ(list.m_nViewPortX, 50);
    EXPECT_EQ(items[0]->getX(), -50);
    up(list, 200, 30);
    EXPECT_EQ(flags(), std::vector<bool>(5, false));
    EXPECT_TRUE(listener.actions.empty());
}

TEST_F(ScrollListTest, AReleaseOutsideThePressedColumnSelectsNothing) {
    fill(ScrollList::CHOICE_NONE);
    // The 10 pixels to 205 stay within the slop but cross into item 2's column at 200. Neither
    // item is selected, because the release must fall in the column that was pressed.
    down(list, 195, 30); // 5 inside item 1's right edge
    move(list, 205, 30);
    EXPECT_TRUE(items[1]->haveTouchFocus()) << "still within the slop square";
    up(list, 205, 30);
    EXPECT_EQ(flags(), std::vector<bool>(5, false));
    EXPECT_TRUE(listener.actions.empty());
    EXPECT_FALSE(items[1]->haveTouchFocus());

    // Out of the slop square and back is pressed again; out and released is not.
    down(list, 150, 30);
    move(list, 150, 100);
    EXPECT_FALSE(items[1]->haveTouchFocus());
    // The release is back at the press point, but no move came back into the square before it, so
    // item 1 is still unpressed and sends nothing.
    up(list, 150, 30);
    EXPECT_TRUE(listener.actions.empty());
}

TEST_F(ScrollListTest, AnEmptyListKeepsTheFocusIndexAndHasNoFocusItem) {
    fill(ScrollList::CHOICE_NONE);
    list.setSelectedFocus(2);
    std::vector<Component*> none;
    // Mode single would preselect item 0, but here there is none to flag.
    list.setList(ScrollList::CHOICE_SINGLE, none);
    EXPECT_TRUE(list.m_vSelected.empty());
    // The index may point past the end of the list, so code that needs the item has to go through
    // getFocusItem() and take null into account.
    EXPECT_EQ(list.m_nFocusIndex, 2);
    EXPECT_EQ(list.getFocusItem(), nullptr);
    EXPECT_FALSE(list.scrollAction(99));
}

TEST_F(ScrollListTest, InsertingKeepsTheFocusIndexAndClampsThePlace) {
    fill(ScrollList::CHOICE_NONE);
    list.setSelectedFocus(2);
    Component front, back;
    front.setSize(100, 60);
    back.setSize(100, 60);
    // Places outside the list are clamped: -3 inserts at the front, and 99 at the back.
    list.insertListItem(&front, -3);
    EXPECT_EQ(list.getList().front(), &front);
    EXPECT_EQ(list.m_nFocusIndex, 2);
    EXPECT_EQ(list.getFocusItem(), items[1].get()) << "the same number, so another item";
    list.insertListItem(&back, 99);
    EXPECT_EQ(list.getList().back(), &back);
    EXPECT_EQ(list.getList().size(), 7u);
    EXPECT_EQ(list.m_nFocusIndex, 2);
    // Six items now stand before it, so 6 * 100 = 600.
    EXPECT_EQ(back.getX(), 600);
}

TEST_F(ScrollListTest, SelectOnTheFocusedItemActsAsATap) {
    fill(ScrollList::CHOICE_NONE);
    list.setSelectedFocus(3);
    // Code 23 selects the focused item and takes the same path as a tap, flag and action included.
    EXPECT_TRUE(list.scrollAction(23));
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false, true, false}));
    ASSERT_EQ(listener.actions.size(), 1u);
    EXPECT_EQ(listener.actions[0].first, items[3].get());

    // Without an item listener the list's own listener hears it, from the item source.
    Listener own;
    Component source;
    // With no item listener the action falls back to the listener set by setActionListener, and
    // m_pItemSource stands in for the list as the second argument.
    list.m_pItemListener = nullptr;
    list.m_pItemSource = &source;
    list.setActionListener(&own);
    list.scrollAction(23);
    ASSERT_EQ(own.actions.size(), 1u);
    EXPECT_EQ(own.actions[0].second, &source);
}

TEST_F(ScrollListTest, TheFocusKeysMoveAlongTheRowAndScrollItIntoView) {
    fill(ScrollList::CHOICE_NONE);
    list.setSelectedFocus(2);
    // Code 20 moves the focus forward and 19 back. Item 3 covers 300 to 400 while the field shows
    // 0 to 300, so the row scrolls by 100, just enough to show it whole.
    EXPECT_TRUE(list.scrollAction(20));
    EXPECT_EQ(list.m_nFocusIndex, 3);
    EXPECT_EQ(list.m_nViewPortX, 100) << "item 3 ended past the field, so the row scrolled";
    EXPECT_EQ(items[3]->getX(), 200);
    EXPECT_TRUE(list.scrollAction(19));
    EXPECT_EQ(list.m_nFocusIndex, 2);
    EXPECT_EQ(list.m_nViewPortX, 100) << "item 2 starts inside the field";

    // With cycling on, the focus wraps at both ends and the view port goes along: 0 for the first
    // item, and 500 - 300 = 200 for the last.
    list.m_bCycleFocus = true;
    list.setSelectedFocus(4);
    list.setViewPortX(200);
    EXPECT_TRUE(list.scrollAction(20));
    EXPECT_EQ(list.m_nFocusIndex, 0);
    EXPECT_EQ(list.m_nViewPortX, 0);
    EXPECT_TRUE(list.scrollAction(19));
    EXPECT_EQ(list.m_nFocusIndex, 4);
    EXPECT_EQ(list.m_nViewPortX, 200);
}

TEST_F(ScrollListTest, PaintsTheItemsInViewWithTheFocusedSubIndex) {
    fill(ScrollList::CHOICE_NONE);
    std::vector<std::unique_ptr<widgettest::PartSprite>> marks;
    for (auto& item : items) {
        marks.emplace_back(new widgettest::PartSprite({{10, 10}, {10, 10}}));
        // Every mark starts at 1, so a drawn item without focus must change to 0, while one out of
        // view can be told by its untouched 1.
        marks.back()->sprite.SetSubIndex(1);
        item->append(&marks.back()->sprite);
    }
    // Entry 0 is the sub-index for items without focus, entry 1 the one for the focused item.
    list.m_vFocusSubIndex = {0, 1};
    list.setSelectedFocus(1);
    DrawRecorder::clear();
    list.draw();
    EXPECT_EQ(marks[0]->sprite.GetSubIndex(), 0);
    EXPECT_EQ(marks[1]->sprite.GetSubIndex(), 1);
    EXPECT_EQ(marks[2]->sprite.GetSubIndex(), 0);
    EXPECT_EQ(marks[3]->sprite.GetSubIndex(), 1) << "out of view: not drawn, not switched";
    std::set<int> drawnAt;
    for (int part = 0; part < 2; ++part) {
        for (const DrawCall& c : widgettest::PartSprite::drawn(part)) {
            drawnAt.insert(c.cursorX);
        }
    }
    EXPECT_EQ(drawnAt, (std::set<int>{0, 100, 200}));
    // The sprites belong to marks, which dies at the end of this test, before the fixture's items.
    // They are detached so that no item keeps a pointer to a dead child.
    for (auto& item : items) {
        item->removeAll();
    }
}

TEST_F(ScrollListTest, TheSlideInStaggersTheMovesButNotTheFade) {
    fill(ScrollList::CHOICE_NONE);
    // The checks fit a move that grows with the place n, counted from 1: n * 0.05 s to rise 20
    // past the place, then n * 0.02 s to sink back. For n = 3 that is 0.15 s and 0.21 s; for n = 1
    // it ends at 0.07 s.
    list.playAction(0.05f, 0.02f, 20.0f, 0.5f, ScrollListMoveIn::MOVEIN_FROM_BOTTOM);
    EXPECT_EQ(items[2]->getY(), 60) << "item 3 starts one item height below its place";
    EXPECT_EQ(items[0]->getY(), 60);
    frame(0.001f); // the first step of an action starts it at 0 s
    EXPECT_FLOAT_EQ(items[2]->getAlpha(), 0.0f);
    // Runs one frame past 70 ms, so that rounding in the summed steps cannot leave the first item
    // just short of its place.
    for (int ms = 1; ms <= 71; ++ms) {
        frame(0.001f);
    }
    EXPECT_EQ(items[0]->getY(), 0) << "item 1 settles after 0.07 s";
    EXPECT_GT(items[2]->getY(), 0) << "item 3 still rising";
    EXPECT_FLOAT_EQ(items[0]->getAlpha(), items[2]->getAlpha()) << "the fade is not staggered";
    for (int ms = 72; ms <= 151; ++ms) {
        frame(0.001f);
    }
    EXPECT_EQ(items[2]->getY(), -20) << "20 above its place at 0.15 s";
    for (int ms = 152; ms <= 211; ++ms) {
        frame(0.001f);
    }
    EXPECT_EQ(items[2]->getY(), 0) << "in place at 0.21 s";
    EXPECT_LT(items[2]->getAlpha(), 1.0f);
    for (int ms = 212; ms <= 501; ++ms) {
        frame(0.001f);
    }
    EXPECT_FLOAT_EQ(items[2]->getAlpha(), 1.0f) << "opaque at 0.5 s";
    EXPECT_EQ(items[4]->getY(), 0);
}

TEST_F(ScrollListTest, ASlideInFromNowhereStartsInPlaceAndStillFades) {
    fill(ScrollList::CHOICE_NONE);
    // The value 0 selects no direction, so the items get no offset and no move, only the fade.
    list.playAction(0.05f, 0.02f, 20.0f, 0.5f, static_cast<ScrollListMoveIn::eScrollListMoveIn>(0));
    EXPECT_EQ(items[2]->getY(), 0);
    frame(0.001f);
    for (int ms = 1; ms <= 250; ++ms) {
        frame(0.001f);
        ASSERT_EQ(items[2]->getY(), 0) << ms;
    }
    // Half of the 0.5 s fade. One frame changes alpha by 0.002, so the tolerance allows for about
    // five frames.
    EXPECT_NEAR(items[2]->getAlpha(), 0.5f, 0.01f);
    for (int ms = 251; ms <= 501; ++ms) {
        frame(0.001f);
    }
    EXPECT_FLOAT_EQ(items[2]->getAlpha(), 1.0f);
}

} // namespace
