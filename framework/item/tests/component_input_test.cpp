#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Component.h"
#include "app_os.h"
#include "app_render.h"
#include "fake_clock.h"

using namespace tessel;

namespace {

// Records the clicks, long presses and messages it hears.
class Listener : public Component {
public:
    bool itemAction(Component* source, Component* item) override {
        clicks.push_back(source);
        (void)item;
        return answer;
    }
    bool onLongPressed(Component* a, Component*) override {
        longPresses.push_back(a);
        return longPressAnswer;
    }
    std::vector<Component*> clicks;
    std::vector<Component*> longPresses;
    bool answer = true;
    bool longPressAnswer = true;
};

// A pop-up or leaf that logs the messages and keys it gets.
class Recorder : public Component {
public:
    Recorder(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    bool execute(int message, void*) override {
        m_log->push_back(m_name + ":" + std::to_string(message));
        return handles;
    }
    bool keyPressed(int key) override {
        m_log->push_back(m_name + ".key" + std::to_string(key));
        return Component::keyPressed(key);
    }
    bool touchEventDown(int x, int y) override {
        m_log->push_back(m_name + ".down@" + std::to_string(x) + "," + std::to_string(y));
        return Component::touchEventDown(x, y);
    }
    bool handles = false;

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

using lumora_test::FakeClock;

// A screen of 200 x 200 with one 10 x 10 clickable button at (50, 50).
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen.setSize(200, 200);
        button.initBound(50, 50, 10, 10);
        button.m_bClickable = true;
        button.setActionListener(&listener);
        screen.append(&button);
    }
    void tap(int x, int y) {
        screen.touchEventDown(x, y);
        screen.touchEventUp(x, y);
    }

    FakeClock testClock{1000000};
    Component screen;
    Component button;
    Listener listener;
    std::vector<std::string> log;
};

} // namespace

TEST_F(InputTest, TapOnAButtonPressesItAndClicksOnRelease) {
    ASSERT_EQ(appGetTouchIndex(), 0);
    screen.touchEventDown(55, 55);
    EXPECT_TRUE(button.haveTouchFocus());
    EXPECT_EQ(screen.getTouchSelectedComponent(), &button);
    EXPECT_TRUE(screen.touchEventUp(55, 55));
    EXPECT_EQ(listener.clicks, std::vector<Component*>{&button});
    EXPECT_FALSE(button.haveTouchFocus());
    EXPECT_EQ(screen.getTouchSelectedComponent(), nullptr);

    // Not clickable: pressed, but no click.
    button.m_bClickable = false;
    tap(55, 55);
    EXPECT_EQ(listener.clicks.size(), 1u);
}

TEST_F(InputTest, NearMissIsFoundByTheTolerancePassesButAnExactHitWinsFirst) {
    tap(47, 55); // 3 px left of the button, nothing exactly under the finger
    EXPECT_EQ(listener.clicks, std::vector<Component*>{&button});
    tap(50, 55); // exactly on the left edge: found by the second pass
    EXPECT_EQ(listener.clicks.size(), 2u);
    tap(39, 55); // 11 px away: beyond the last tolerance
    EXPECT_EQ(listener.clicks.size(), 2u);

    // Another child exactly under the finger wins over the later button's near miss.
    Component wide;
    wide.initBound(30, 50, 17, 10); // x 30..47
    wide.m_bClickable = true;
    wide.setActionListener(&listener);
    screen.insert(&wide, 0);
    tap(46, 55);
    EXPECT_EQ(listener.clicks.back(), &wide);
}

TEST_F(InputTest, LaterOfTwoOverlappingChildrenGetsTheTouch) {
    Component over;
    over.initBound(45, 45, 20, 20);
    over.m_bClickable = true;
    over.setActionListener(&listener);
    screen.append(&over);
    tap(55, 55);
    EXPECT_EQ(listener.clicks, std::vector<Component*>{&over});
    over.setFocusable(false); // not focusable: no touches
    tap(55, 55);
    EXPECT_EQ(listener.clicks.back(), &button);
    button.setVisible(false);
    tap(55, 55);
    EXPECT_EQ(listener.clicks.size(), 2u);
}

TEST_F(InputTest, MovingBeyondTheSlopCancelsTheClickAndMovingBackRestoresIt) {
    screen.touchEventDown(55, 55);
    screen.touchEventMoved(80, 55); // 25 px: outside the 20 px slop
    EXPECT_FALSE(button.haveTouchFocus());
    EXPECT_EQ(screen.getTouchSelectedComponent(), &button) << "still selected, so it can follow a drag";
    screen.touchEventUp(80, 55);
    EXPECT_TRUE(listener.clicks.empty());

    screen.touchEventDown(55, 55);
    screen.touchEventMoved(80, 55);
    screen.touchEventMoved(70, 55); // back within 20 px of the button
    EXPECT_TRUE(button.haveTouchFocus());
    screen.touchEventUp(70, 55);
    EXPECT_EQ(listener.clicks, std::vector<Component*>{&button});
}

TEST_F(InputTest, WithAPopUpOpenOnlyThePopUpGetsInput) {
    Recorder popup("pop", &log);
    Component popButton;
    popup.initBound(100, 100, 80, 80);
    popButton.initBound(10, 10, 20, 20);
    popButton.m_bClickable = true;
    popButton.setActionListener(&listener);
    popup.append(&popButton);
    screen.addPopComponent(&popup, true);

    // A tap on the button under the pop-up reaches only the pop-up, in its coordinates.
    EXPECT_TRUE(screen.touchEventDown(55, 55));
    EXPECT_FALSE(button.haveTouchFocus());
    EXPECT_TRUE(screen.touchEventUp(55, 55));
    EXPECT_EQ(log, std::vector<std::string>{"pop.down@-45,-45"});
    EXPECT_TRUE(listener.clicks.empty());

    tap(115, 115);
    EXPECT_EQ(listener.clicks, std::vector<Component*>{&popButton});

    EXPECT_TRUE(screen.keyPressed(APP_KEY_SELECT));
    EXPECT_EQ(log.back(), "pop.key23");
    EXPECT_TRUE(popup.haveFocus());

    screen.removePopComponent(&popup);
    tap(55, 55);
    EXPECT_EQ(listener.clicks.back(), &button);
}

TEST_F(InputTest, ReleaseAfterAPopUpOpenedReleasesThePressedButtonWithoutAClick) {
    Recorder popup("pop", &log);
    popup.setSize(10, 10);
    screen.touchEventDown(55, 55);
    ASSERT_TRUE(button.haveTouchFocus());
    screen.addPopComponent(&popup, true);
    EXPECT_TRUE(screen.touchEventUp(55, 55));
    EXPECT_FALSE(button.haveTouchFocus());
    EXPECT_EQ(screen.getTouchSelectedComponent(), nullptr);
    EXPECT_TRUE(listener.clicks.empty());
}

TEST_F(InputTest, ChildRemovedWhileSelectedIsForgottenByTheNextEvent) {
    screen.touchEventDown(55, 55);
    screen.remove(&button);
    EXPECT_TRUE(screen.touchEventMoved(56, 55));
    EXPECT_EQ(screen.getTouchSelectedComponent(), nullptr);
    screen.append(&button);
    screen.touchEventDown(55, 55);
    screen.remove(&button);
    EXPECT_TRUE(screen.touchEventUp(55, 55));
    EXPECT_TRUE(listener.clicks.empty());
}

TEST_F(InputTest, LongPressFiresOnceAndSuppressesTheClick) {
    button.m_bLongPressEnabled = true;
    button.m_nLongPressDuration = 800;
    button.m_pLongPressListener = &listener;

    screen.touchEventDown(55, 55);
    FakeClock::advance(799);
    screen.handle(1.0f / 60);
    EXPECT_TRUE(listener.longPresses.empty());
    FakeClock::advance(1);
    screen.handle(1.0f / 60);
    EXPECT_EQ(listener.longPresses, std::vector<Component*>{&button});
    EXPECT_FALSE(button.haveTouchFocus());
    FakeClock::advance(2000);
    screen.handle(1.0f / 60);
    EXPECT_EQ(listener.longPresses.size(), 1u);
    screen.touchEventUp(55, 55);
    EXPECT_TRUE(listener.clicks.empty());

    // A short tap on the same button still clicks and never long-presses.
    screen.touchEventDown(55, 55);
    FakeClock::advance(200);
    screen.handle(1.0f / 60);
    screen.touchEventUp(55, 55);
    FakeClock::advance(2000);
    screen.handle(1.0f / 60);
    EXPECT_EQ(listener.clicks, std::vector<Component*>{&button});
    EXPECT_EQ(listener.longPresses.size(), 1u);

    // Leaving the slop area before the time is up: no long press.
    screen.touchEventDown(55, 55);
    screen.touchEventMoved(90, 55);
    FakeClock::advance(1000);
    screen.handle(1.0f / 60);
    EXPECT_EQ(listener.longPresses.size(), 1u);
    screen.touchEventUp(90, 55);
    EXPECT_EQ(listener.clicks.size(), 1u);
}

TEST_F(InputTest, ClickCallbackAnsweringFalseLetsTheListenerHearTheClickToo) {
    struct Owner : public XAPPNode {
        bool onClick(XAPPNode* source, XAPPNode* target) {
            seen.push_back(source);
            self = target;
            return answer;
        }
        std::vector<XAPPNode*> seen;
        XAPPNode* self = nullptr;
        bool answer = false;
    };
    Owner owner;
    button.registerItemActionCallback(&owner, itemaction_selector(Owner::onClick));
    tap(55, 55);
    EXPECT_EQ(owner.seen, std::vector<XAPPNode*>{&button});
    EXPECT_EQ(owner.self, &owner);
    EXPECT_EQ(listener.clicks.size(), 1u);

    owner.answer = true;
    tap(55, 55);
    EXPECT_EQ(owner.seen.size(), 2u);
    EXPECT_EQ(listener.clicks.size(), 1u) << "handled by the callback";
}

TEST_F(InputTest, ClicksTravelUpTheChainOfActionListeners) {
    Component middle;
    middle.setActionListener(&listener);
    button.setActionListener(&middle);
    tap(55, 55);
    EXPECT_EQ(listener.clicks, std::vector<Component*>{&button});
    Component loner;
    EXPECT_FALSE(loner.itemAction(&button, nullptr));
}

TEST_F(InputTest, FocusKeysSkipUnfocusableChildren) {
    Component list;
    Recorder a("a", &log), b("b", &log), c("c", &log);
    list.setFocusChgAction(APP_KEY_UP, APP_KEY_DOWN);
    b.setFocusable(false);
    list.append(&a);
    list.append(&b);
    list.append(&c);
    ASSERT_EQ(list.getFocusItem(), &a);

    EXPECT_TRUE(list.keyPressed(APP_KEY_DOWN));
    EXPECT_EQ(list.getFocusItem(), &c);
    EXPECT_EQ(list.getFocusIndex(), 2);
    EXPECT_FALSE(a.haveFocus());
    EXPECT_FALSE(b.haveFocus());
    EXPECT_EQ(log, std::vector<std::string>{"a.key20"});

    EXPECT_FALSE(list.keyPressed(APP_KEY_DOWN)) << "at the last child the focus stays and the key is not consumed";
    EXPECT_EQ(list.getFocusItem(), &c);

    EXPECT_TRUE(list.keyPressed(APP_KEY_UP));
    EXPECT_EQ(list.getFocusItem(), &a);
    EXPECT_EQ(log, (std::vector<std::string>{"a.key20", "c.key20", "c.key19"}));

    // An action key on a clickable component clicks it.
    list.m_nActionKey = APP_KEY_SELECT;
    list.m_bClickable = true;
    list.setActionListener(&listener);
    EXPECT_TRUE(list.keyPressed(APP_KEY_SELECT));
    EXPECT_EQ(listener.clicks, std::vector<Component*>{&list});
}

TEST_F(InputTest, SetFocusItemClampsTheIndexAndNotifiesTheFocusListener) {
    struct FocusLog : public Component {
        void itemFocusChangedListener(Component* oldItem, Component* newItem) override {
            changes.push_back({oldItem, newItem});
        }
        std::vector<std::pair<Component*, Component*>> changes;
    };
    FocusLog focusLog;
    Component parent, a, b, c, stranger;
    parent.m_pFocusListener = &focusLog;
    parent.append(&a);
    parent.append(&b);
    parent.append(&c);
    parent.setFocusItem(5);
    EXPECT_EQ(parent.getFocusItem(), &c);
    const std::pair<Component*, Component*> expected(&a, &c);
    EXPECT_EQ(focusLog.changes.back(), expected);
    parent.setFocusItem(&stranger);
    EXPECT_EQ(parent.getFocusItem(), &a);
    const size_t changes = focusLog.changes.size();
    parent.setFocusItem(0); // already the focus item
    EXPECT_EQ(focusLog.changes.size(), changes);
}

TEST_F(InputTest, ExecuteStopsAtTheFirstPopUpThatHandlesItAndExecuteMSFOffersToAll) {
    Recorder lower("lower", &log), middle("middle", &log), upper("upper", &log), deaf("deaf", &log);
    for (Recorder* p : {&lower, &middle, &upper}) {
        p->setCanHandleMessageAsPop(true);
    }
    lower.handles = true;
    middle.handles = true;
    screen.addPopComponent(&lower, false);
    screen.addPopComponent(&middle, false);
    screen.addPopComponent(&deaf, false);
    screen.addPopComponent(&upper, false);

    EXPECT_TRUE(screen.execute(12001, nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"upper:12001", "middle:12001"}));
    log.clear();
    EXPECT_FALSE(screen.executeMSF(12002, nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"upper:12002", "middle:12002", "lower:12002"}));
    Component empty;
    EXPECT_FALSE(empty.execute(1, nullptr));
}
