// Lists on a scroll panel: layout and indent, taps that focus, select and
// report, the pressed look under a moving finger, drags that cancel the item's
// touch, direction keys, empty or zero-sized lists, and emptying a list whose
// row is held, its rows deleted or kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "List.h"
#include "ListTeardown.h"
#include "widget_fixture.h"

using namespace tessel;
using namespace widgettest;

namespace {

// A row that records what reaches it; it takes the release only when told to.
class Row : public Component {
public:
    Row(int h = 50) { setSize(700, h); }
    bool touchEventDown(int x, int y) override {
        log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        return false;
    }
    bool touchEventUp(int, int) override {
        log.push_back("up");
        return consumeUp;
    }
    bool consumeUp = false;
    std::vector<std::string> log;
};

class Listener : public Component {
public:
    bool itemAction(Component* source, Component* item) override {
        actions.emplace_back(source, item);
        return true;
    }
    std::vector<std::pair<Component*, Component*>> actions;
};

class ListTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        list.setSize(800, 480);
        list.setActionListener(&listener);
    }
    void makeRows(int n, int h = 50) {
        for (int i = 0; i < n; ++i) {
            rows.emplace_back(new Row(h));
            items.push_back(rows.back().get());
        }
    }
    // A tap at list coordinates, held for one frame.
    bool tap(int x, int y) {
        down(list, x, y);
        tick(list);
        return up(list, x, y);
    }

    std::vector<std::unique_ptr<Row>> rows; // outlive the list's pointers
    std::vector<Component*> items;
    Listener listener;
    List list;
};

} // namespace

TEST_F(ListTest, ItemsStackInTheClientAreaAndChoiceListsAreIndented26) {
    struct Case {
        List::ECHOICE_TYPE type;
        int x;
        bool firstSelected;
    };
    for (const Case& c : {Case{List::CHOICE_NONE, 0, false}, Case{List::CHOICE_SINGLE, 26, true},
                          Case{List::CHOICE_MULTIPLE, 26, false}}) {
        SCOPED_TRACE(c.type);
        std::vector<std::unique_ptr<Row>> own;
        std::vector<Component*> v;
        for (int i = 0; i < 3; ++i) {
            own.emplace_back(new Row(40 + i));
            v.push_back(own.back().get());
        }
        List l;
        l.setSize(800, 480);
        l.setList(c.type, v);
        EXPECT_EQ(v[0]->getX(), c.x);
        EXPECT_EQ(v[0]->getY(), 0);
        EXPECT_EQ(v[1]->getY(), 40);
        EXPECT_EQ(v[2]->getY(), 81);
        EXPECT_EQ(l.m_nContentHeight, 123);
        EXPECT_EQ(l.m_nStepY, 40);
        EXPECT_EQ(l.m_vSelectedFlags, (std::vector<bool>{c.firstSelected, false, false}));
        EXPECT_EQ(l.getFocusItem(), v[0]);
        EXPECT_TRUE(v[0]->haveFocus());
        l.removeAllListItem();
        EXPECT_EQ(l.m_eChoiceType, c.type); // removing keeps the type
    }
}

TEST_F(ListTest, ItemsGivenLaterWithKeepTypeAreIndentedOnlyInChoiceLists) {
    for (List::ECHOICE_TYPE type : {List::CHOICE_NONE, List::CHOICE_SINGLE}) {
        SCOPED_TRACE(type);
        std::vector<std::unique_ptr<Row>> own;
        std::vector<Component*> first, later;
        own.emplace_back(new Row());
        first.push_back(own.back().get());
        own.emplace_back(new Row());
        later.push_back(own.back().get());
        List l;
        l.setSize(800, 480);
        l.setList(type, first);
        l.removeAllListItem();
        l.setList(List::CHOICE_KEEP, later);
        EXPECT_EQ(later[0]->getX(), type == List::CHOICE_NONE ? 0 : 26);
        // A type of -1 selects nothing, whatever the list's type.
        EXPECT_EQ(l.m_vSelectedFlags, std::vector<bool>{false});
    }
}

TEST_F(ListTest, AnItemAtItsOwnXKeepsItAndTheFollowingItemsTakeIt) {
    makeRows(3);
    rows[1]->setX(100);
    list.setList(List::CHOICE_NONE, items);
    EXPECT_EQ(rows[0]->getX(), 0);
    EXPECT_EQ(rows[1]->getX(), 100);
    EXPECT_EQ(rows[2]->getX(), 100);
}

TEST_F(ListTest, ATapPassesDownAndUpToTheItemThenSelectsAndReports) {
    makeRows(20);
    list.setList(List::CHOICE_SINGLE, items);
    list.setViewPortY(20);      // row 3 spans list y 130 .. 180
    EXPECT_TRUE(tap(300, 150)); // the select it led to handled the release
    EXPECT_EQ(rows[3]->log, (std::vector<std::string>{"down 274,20", "up"}));
    EXPECT_TRUE(list.m_vSelectedFlags[3]);
    EXPECT_FALSE(list.m_vSelectedFlags[0]); // a single choice list keeps one flag
    EXPECT_EQ(std::count(list.m_vSelectedFlags.begin(), list.m_vSelectedFlags.end(), true), 1);
    EXPECT_EQ(list.getFocusItem(), rows[3].get());
    ASSERT_EQ(listener.actions.size(), 1u);
    EXPECT_EQ(listener.actions[0].first, rows[3].get());
    EXPECT_EQ(listener.actions[0].second, &list);
    EXPECT_FALSE(rows[3]->haveTouchFocus());

    // An item that takes the release itself is not selected by the list.
    rows[1]->consumeUp = true;
    EXPECT_TRUE(tap(300, 55));
    EXPECT_EQ(rows[1]->log.size(), 2u);
    EXPECT_TRUE(list.m_vSelectedFlags[3]);
    EXPECT_FALSE(list.m_vSelectedFlags[1]);
    EXPECT_EQ(listener.actions.size(), 1u);
}

TEST_F(ListTest, MultipleChoiceTapsToggleEachItem) {
    makeRows(4);
    list.setList(List::CHOICE_MULTIPLE, items);
    tap(300, 25);
    tap(300, 175);
    EXPECT_EQ(list.m_vSelectedFlags, (std::vector<bool>{true, false, false, true}));
    tap(300, 175);
    EXPECT_EQ(list.m_vSelectedFlags, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(listener.actions.size(), 3u);
}

TEST_F(ListTest, TheFingerLeavingTheSlopReleasesThePressedLookAndComingBackRestoresIt) {
    makeRows(3);
    list.setList(List::CHOICE_SINGLE, items);
    list.setSlop(10);
    down(list, 300, 95); // row 1 (50 .. 100)
    tick(list);
    EXPECT_TRUE(rows[1]->haveTouchFocus());
    move(list, 300, 112); // 12 below the row: outside the slop of 10, within the drag slop of 25
    EXPECT_EQ(list.m_eTouchMode, ScrollPanel::TOUCH_MODE_TAP);
    EXPECT_FALSE(rows[1]->haveTouchFocus());
    move(list, 300, 98);
    EXPECT_TRUE(rows[1]->haveTouchFocus());
    move(list, 300, 112);
    up(list, 300, 112); // released outside: no selection
    EXPECT_EQ(list.m_vSelectedFlags, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(listener.actions.empty());
}

TEST_F(ListTest, ADragThatStartsOnAnItemCancelsItsTouch) {
    makeRows(20);
    list.setList(List::CHOICE_SINGLE, items);
    down(list, 300, 275); // row 5
    tick(list);
    EXPECT_TRUE(rows[5]->haveTouchFocus());
    move(list, 300, 240);
    EXPECT_EQ(list.m_eTouchMode, ScrollPanel::TOUCH_MODE_SCROLL);
    EXPECT_FALSE(rows[5]->haveTouchFocus());
    EXPECT_EQ(list.m_pTouchedItem, nullptr);
    move(list, 300, 200);
    tick(list);
    EXPECT_EQ(list.m_nViewPortY, 75);
    EXPECT_EQ(rows[5]->getY(), 250 - 75); // the rows move with the view
    up(list, 300, 200);
    EXPECT_EQ(list.m_vSelectedFlags[5], false);
    EXPECT_EQ(rows[5]->log, std::vector<std::string>{"down 274,25"});
    EXPECT_TRUE(listener.actions.empty());
}

TEST_F(ListTest, DownKeyMovesTheFocusAndOnTheLastItemScrollsByAStep) {
    makeRows(12); // 600 high in a view of 480
    list.setList(List::CHOICE_NONE, items);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_TRUE(list.scrollAction(20));
        EXPECT_EQ(list.m_nSelectedFocus, i);
    }
    EXPECT_EQ(list.m_nViewPortY, 0);
    // Row 9 reaches below the view: the focus moves and the view steps by a row.
    EXPECT_TRUE(list.scrollAction(20));
    EXPECT_EQ(list.m_nSelectedFocus, 9);
    EXPECT_EQ(list.m_nViewPortY, 50);
    EXPECT_TRUE(list.scrollAction(20));
    EXPECT_EQ(list.m_nSelectedFocus, 10);
    EXPECT_EQ(list.m_nViewPortY, 100);
    EXPECT_TRUE(list.scrollAction(20));
    EXPECT_EQ(list.m_nSelectedFocus, 11);
    EXPECT_EQ(list.m_nViewPortY, 120);   // at most the end of the content
    EXPECT_FALSE(list.scrollAction(20)); // the last item, at the end: nothing more
    EXPECT_EQ(list.m_nSelectedFocus, 11);
    EXPECT_TRUE(list.scrollAction(19));
    EXPECT_EQ(list.m_nSelectedFocus, 10);
    EXPECT_EQ(list.m_nViewPortY, 120);

    // Select reports the focused item.
    EXPECT_TRUE(list.scrollAction(23));
    ASSERT_EQ(listener.actions.size(), 1u);
    EXPECT_EQ(listener.actions[0].first, rows[10].get());
}

TEST_F(ListTest, PaintDrawsOnlyTheRowsInViewInsideTheClip) {
    makeRows(30);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setBackColor(0xFF000100u + static_cast<uint32_t>(i));
    }
    list.setList(List::CHOICE_NONE, items);
    list.setViewPortY(120); // rows 2 .. 11 meet the view
    DrawRecorder::clear();
    list.draw();
    const std::vector<DrawCall> fills = DrawRecorder::callsOf("fillRect");
    ASSERT_EQ(fills.size(), 10u);
    EXPECT_EQ(fills.front().color, 0xFF000102u);
    EXPECT_EQ(fills.front().cursorY, 100 - 120);
    EXPECT_EQ(fills.back().color, 0xFF00010Bu);
}

TEST_F(ListTest, EmptyAndZeroSizedListsAreHarmless) {
    List empty;
    empty.setSize(0, 0);
    std::vector<Component*> none;
    empty.setList(List::CHOICE_SINGLE, none);
    EXPECT_EQ(empty.getFocusItem(), nullptr);
    EXPECT_EQ(empty.getListItemIndex(nullptr), -1);
    for (int key : {19, 20, 21, 22, 23}) {
        empty.scrollAction(key);
    }
    empty.setSelectedFlag(0, true);
    empty.setSelectedFocus(3);
    down(empty, 10, 10);
    tick(empty);
    move(empty, 10, 60);
    tick(empty);
    up(empty, 10, 60);
    empty.draw();
    EXPECT_TRUE(empty.m_vSelectedFlags.empty());

    // Inserting clamps the index and keeps the focus index.
    makeRows(2);
    list.setList(List::CHOICE_NONE, items);
    Row extra;
    list.insertListItem(&extra, -5);
    Row last;
    list.insertListItem(&last, 99);
    EXPECT_EQ(list.getListItemIndex(&extra), 0);
    EXPECT_EQ(list.getListItemIndex(&last), 3);
    EXPECT_EQ(list.m_nSelectedFocus, 0);
    EXPECT_EQ(last.getY(), 150);
    EXPECT_EQ(list.m_vSelectedFlags.size(), 4u);
}

namespace {

// A row as the screens make them: a clickable button at its right end, which a
// press there selects and shows pressed.
class ButtonRow : public Component {
public:
    ButtonRow(int* deleted, Listener* clicks) : m_pDeleted(deleted) {
        setSize(700, 50);
        button.setSize(100, 50);
        button.setPosition(600, 0);
        button.m_bClickable = true;
        button.setActionListener(clicks);
        append(&button);
    }
    ~ButtonRow() override {
        removeAll();
        ++*m_pDeleted;
    }
    Component button;

private:
    int* m_pDeleted;
};

} // namespace

TEST_F(ListTest, EmptyingAListReleasesAHeldRowAndDeletesOrKeepsTheRows) {
    enum Held { kNone, kRow, kButton };
    enum Rows {
        kShownDeleted, // deleteAllListItem(list)
        kKept,         // takeAllListItem(list)
        kOwnedDeleted, // deleteAllListItem(list, owned), owned holding one row not shown
    };
    struct Case {
        const char* what;
        Held held;
        Rows rows;
    };
    const Case cases[] = {
        {"no touch, shown rows deleted", kNone, kShownDeleted},
        {"no touch, rows kept", kNone, kKept},
        {"no touch, owned rows deleted", kNone, kOwnedDeleted},
        {"row held, shown rows deleted", kRow, kShownDeleted},
        {"row held, rows kept", kRow, kKept},
        {"row held, owned rows deleted", kRow, kOwnedDeleted},
        {"button held, shown rows deleted", kButton, kShownDeleted},
        {"button held, rows kept", kButton, kKept},
        {"button held, owned rows deleted", kButton, kOwnedDeleted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int deleted = 0;
        Listener clicks;
        List l;
        l.setSize(800, 480);
        l.setActionListener(&listener);
        listener.actions.clear();
        std::vector<ButtonRow*> owned;
        std::vector<Component*> shown;
        for (int i = 0; i < 3; ++i) {
            owned.push_back(new ButtonRow(&deleted, &clicks));
            shown.push_back(owned.back());
        }
        owned.push_back(new ButtonRow(&deleted, &clicks)); // built but not shown
        l.setList(List::CHOICE_NONE, shown);
        ButtonRow* second = owned[1]; // list y 50 .. 100
        const int heldX = c.held == kButton ? 650 : 300;
        if (c.held != kNone) {
            down(l, heldX, 75);
            tick(l);
            ASSERT_EQ(l.m_pTouchedItem, second);
            ASSERT_EQ(second->button.haveTouchFocus(), c.held == kButton);
        }

        std::vector<Component*> kept;
        switch (c.rows) {
        case kShownDeleted:
            deleteAllListItem(l);
            EXPECT_EQ(deleted, 3);
            break;
        case kKept:
            kept = takeAllListItem(l);
            EXPECT_EQ(kept, shown);
            EXPECT_EQ(deleted, 0);
            break;
        case kOwnedDeleted:
            deleteAllListItem(l, owned);
            EXPECT_EQ(deleted, 4);
            EXPECT_TRUE(owned.empty());
            break;
        }
        EXPECT_TRUE(l.getList().empty());
        EXPECT_EQ(l.m_pTouchedItem, nullptr);
        if (c.rows == kKept) {
            EXPECT_FALSE(second->haveTouchFocus());
            EXPECT_FALSE(second->button.haveTouchFocus()) << "a kept row must not look pressed";
            EXPECT_EQ(second->getTouchSelectedComponent(), nullptr);
        }
        // The lift of the held finger reaches nothing that was taken out.
        if (c.held != kNone) {
            up(l, heldX, 75);
        }
        EXPECT_TRUE(listener.actions.empty());
        EXPECT_TRUE(clicks.actions.empty());

        if (c.rows == kKept) {
            // Shown again, a tap beside the button selects the row and never clicks the button.
            l.setList(List::CHOICE_NONE, kept);
            down(l, 300, 75);
            tick(l);
            up(l, 300, 75);
            EXPECT_TRUE(clicks.actions.empty());
            ASSERT_EQ(listener.actions.size(), 1u);
            EXPECT_EQ(listener.actions[0].first, second);
            deleteAllListItem(l);
        }
        if (c.rows != kOwnedDeleted) {
            delete owned.back();
        }
        EXPECT_EQ(deleted, 4);
    }
}
