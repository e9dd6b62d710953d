#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Component.h"

using namespace tessel;

namespace {

// Logs handle calls and show/hide notifications into a shared list.
class Node : public Component {
public:
    Node(std::string name, std::vector<std::string>* log, int priority = 0) : m_name(std::move(name)), m_log(log) {
        m_nShowPriority = priority;
    }
    void handle(float dt) override {
        m_log->push_back(m_name + ".handle");
        Component::handle(dt);
    }
    void showNotify() override {
        m_log->push_back(m_name + ".show");
        Component::showNotify();
    }
    void hideNotify() override {
        m_log->push_back(m_name + ".hide");
        Component::hideNotify();
    }
    void notifyPopComponentRemoved(Component* p) override { m_log->push_back(m_name + ".removed:" + name(p)); }
    static std::string name(Component* c) { return c ? static_cast<Node*>(c)->m_name : "null"; }

    std::string m_name;

private:
    std::vector<std::string>* m_log;
};

void expectFresh(Component& c, int sx, int sy, int ex, int ey) {
    EXPECT_EQ(c.getFreshSX(), sx);
    EXPECT_EQ(c.getFreshSY(), sy);
    EXPECT_EQ(c.getFreshEX(), ex);
    EXPECT_EQ(c.getFreshEY(), ey);
}

class TreeTest : public ::testing::Test {
protected:
    std::vector<std::string> names(Component& parent) {
        std::vector<std::string> out;
        for (int i = 0; i < parent.getComponentsCount(); ++i) {
            out.push_back(Node::name(parent.getComponent(i)));
        }
        return out;
    }
    std::vector<std::string> log;
};

} // namespace

TEST_F(TreeTest, AppendKeepsChildrenSortedByShowPriorityInArrivalOrder) {
    Component parent;
    Node a("a", &log, 0), b("b", &log, 5), c("c", &log, 0), d("d", &log, 5), e("e", &log, 3);
    for (Component* child : {&a, &b, &c, &d, &e}) {
        parent.append(child);
    }
    EXPECT_EQ(names(parent), (std::vector<std::string>{"a", "c", "e", "b", "d"})); // priorities 0, 0, 3, 5, 5

    // A changed priority takes effect with sortSubComponent, stably: a stays before b and d.
    a.setShowPriority(5);
    parent.sortSubComponent();
    EXPECT_EQ(names(parent), (std::vector<std::string>{"c", "e", "a", "b", "d"}));
    parent.append(nullptr);
    EXPECT_EQ(parent.getComponentsCount(), 5);
}

TEST_F(TreeTest, InsertSetRemoveAndLookups) {
    Component parent;
    Node a("a", &log), b("b", &log), c("c", &log), d("d", &log);
    a.setPosition(0, 0);
    b.setPosition(10, 20);
    parent.insert(&a, 0);
    parent.insert(&b, 99); // beyond the count: appended
    parent.insert(&c, 0);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"c", "a", "b"}));
    parent.setComponent(&d, 1); // replaces a
    EXPECT_EQ(names(parent), (std::vector<std::string>{"c", "d", "b"}));
    parent.setComponent(&a, 7); // beyond: appended
    EXPECT_EQ(parent.getComponentIndexOf(&a), 3);
    EXPECT_EQ(parent.getComponentIndexOf(nullptr), -1);
    EXPECT_EQ(parent.getComponent(4), nullptr);
    EXPECT_EQ(parent.getComponent(-1), nullptr);
    EXPECT_EQ(parent.getLastComponent(), &a);
    EXPECT_EQ(parent.getComponentAtPosition(10, 20), &b);
    EXPECT_EQ(parent.getComponentAtPosition(10, 21), nullptr);

    parent.remove(&d);
    parent.remove(-1);
    parent.remove(10);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"c", "b", "a"}));
    parent.removeAll();
    EXPECT_EQ(parent.getComponentsCount(), 0);
    EXPECT_EQ(parent.getLastComponent(), nullptr);
}

TEST_F(TreeTest, TouchAreaCountsTheLeftEdgeAndWidensByItsMargins) {
    Component parent;
    Node top("top", &log), under("under", &log);
    under.initBound(0, 0, 50, 50);
    top.initBound(20, 20, 10, 10);
    parent.append(&under);
    parent.append(&top);
    EXPECT_TRUE(top.collidesWithRect(20, 25, 1, 1));
    EXPECT_FALSE(top.collidesWithRect(19, 25, 1, 1));
    EXPECT_FALSE(top.collidesWithRect(30, 25, 1, 1)) << "right edge is outside";
    top.m_nTouchExpandLeft = 1;
    EXPECT_TRUE(top.collidesWithRect(19, 25, 1, 1));
    EXPECT_EQ(parent.getComponentInRect(25, 25), &top) << "the later child wins";
    EXPECT_EQ(parent.getComponentInRect(5, 5), &under);
    EXPECT_EQ(parent.getComponentInRect(60, 60), nullptr);
}

TEST_F(TreeTest, DirtyRectangleStartsEmptyAndGrowsToTheUnion) {
    Component c;
    expectFresh(c, 0, 0, 0, 0);
    c.addToFreshRect(5, 5, 10, 10);
    expectFresh(c, 5, 5, 15, 15);
    c.addToFreshRect(20, 0, 5, 5);
    expectFresh(c, 5, 0, 25, 15);
    c.addToFreshRect(0, 0, 0, 50); // zero width
    c.addToFreshRect(0, 0, 50, -1);
    expectFresh(c, 5, 0, 25, 15);
    c.addToFreshRect(orect(-5, -5, 0, 0));
    expectFresh(c, -5, -5, 25, 15);
    c.clearFreshRect();
    expectFresh(c, 0, 0, 0, 0);
}

TEST_F(TreeTest, SizeAndMoveMarkOldAndNewAndTheParentSeesTheUnionAfterHandle) {
    Component parent;
    Component child;
    child.setPosition(10, 10);
    child.setSize(20, 20);
    parent.append(&child);
    parent.clearFreshRect();
    child.clearFreshRect();

    child.setSize(30, 10);
    expectFresh(child, 0, 0, 30, 20);
    parent.handle(0.016f);
    expectFresh(parent, 10, 10, 40, 30);
    expectFresh(child, 0, 0, 0, 0);

    parent.clearFreshRect();
    child.setSize(20, 20);
    child.clearFreshRect();
    child.moveTo(50, 10);
    expectFresh(child, -40, 0, 20, 20); // the old place, seen from the new origin
    parent.handle(0.016f);
    expectFresh(parent, 10, 10, 70, 30);

    // setPosition only stores.
    parent.clearFreshRect();
    child.setPosition(0, 0);
    parent.handle(0.016f);
    expectFresh(parent, 0, 0, 0, 0);
}

TEST_F(TreeTest, MergerSubFreshRectMovesTheChildRectangleAndClearsIt) {
    Component parent, child;
    child.setPosition(100, 200);
    child.addToFreshRect(1, 2, 3, 4);
    parent.mergerSubFreshRect(&child);
    expectFresh(parent, 101, 202, 104, 206);
    expectFresh(child, 0, 0, 0, 0);
    child.addToFreshRect(0, 0, 1, 1);
    parent.mergerSubComponentFreshRect(&child);
    expectFresh(parent, 100, 200, 104, 206);
    parent.mergerSubFreshRect(nullptr);
}

TEST_F(TreeTest, ShowDelayMakesTheComponentVisibleInItsNthFrame) {
    Component parent;
    Component late;
    late.setSize(8, 8);
    late.setPosition(4, 4);
    late.setVisible(false);
    late.setShowDelay(2);
    parent.append(&late);
    parent.clearFreshRect();
    late.clearFreshRect();
    parent.handle(0.016f);
    EXPECT_FALSE(late.isVisible());
    expectFresh(parent, 0, 0, 0, 0);
    parent.handle(0.016f);
    EXPECT_TRUE(late.isVisible());
    expectFresh(parent, 4, 4, 12, 12);
}

TEST_F(TreeTest, HandleVisitsPopUpsTopDownThenChildrenInHandleOrder) {
    Node root("root", &log), a("a", &log), b("b", &log), c("c", &log), p1("p1", &log), p2("p2", &log);
    root.append(&a);
    root.append(&b);
    root.append(&c);
    root.addPopComponent(&p1, false);
    root.addPopComponent(&p2, false);
    b.setVisible(false);

    log.clear();
    root.handle(0.016f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"root.handle", "p2.handle", "p1.handle", "c.handle", "b.handle", "a.handle"}));
    log.clear();
    root.setHandleSeq(true);
    root.handle(0.016f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"root.handle", "p2.handle", "p1.handle", "a.handle", "b.handle", "c.handle"}));
    log.clear();
    root.setVisible(false);
    root.handle(0.016f);
    EXPECT_EQ(log, std::vector<std::string>{"root.handle"}) << "an invisible component stops there";
}

TEST_F(TreeTest, PopUpStackNotifiesOnlyChangesOfTheTop) {
    Node screen("screen", &log), p1("p1", &log), p2("p2", &log), high("high", &log, 5), low("low", &log, 0);
    screen.setSize(100, 100);
    p1.initBound(10, 10, 20, 20);

    screen.addPopComponent(&p1, true);
    EXPECT_TRUE(p1.haveFocus());
    screen.addPopComponent(&p2, true);
    EXPECT_EQ(log, (std::vector<std::string>{"p1.show", "p1.hide", "p2.show"}));
    EXPECT_EQ(screen.getPopComponent(), &p2);

    // Removing a pop-up that is not the top does not notify the top.
    log.clear();
    screen.clearFreshRect();
    screen.removePopComponent(&p1);
    EXPECT_EQ(log, (std::vector<std::string>{"p1.hide", "screen.removed:p1"}));
    expectFresh(screen, 10, 10, 30, 30);

    // Removing the top shows the new top.
    screen.addPopComponent(&p1, false); // below p2? same priority: goes on top, silently
    EXPECT_EQ(screen.getPopComponent(), &p1);
    log.clear();
    screen.removePopComponent(&p1);
    EXPECT_EQ(log, (std::vector<std::string>{"p1.hide", "p2.show", "screen.removed:p1"}));
    screen.removePopComponent(&p1); // absent: nothing
    screen.removePopComponent(nullptr);
    EXPECT_EQ(log.size(), 3u);

    // A higher priority stays on top; a lower one slides under it without notification.
    screen.removeAllPopComponent();
    log.clear();
    screen.addPopComponent(&high, true);
    screen.addPopComponent(&low, true);
    EXPECT_EQ(log, std::vector<std::string>{"high.show"});
    EXPECT_EQ(screen.getPopComponentIndexOf(&low), 0);
    EXPECT_EQ(screen.getPopComponentIndexOf(&high), 1);
    EXPECT_TRUE(screen.hasPopComponent(&low));
    EXPECT_EQ(screen.getPopComponent(5), nullptr);
    screen.insertPopComponent(&p1, -1, true);
    EXPECT_EQ(screen.getPopComponentsCount(), 2);
    screen.removeAllPopComponent();
    EXPECT_EQ(screen.getPopComponentsCount(), 0);
    EXPECT_EQ(screen.getPopComponent(), nullptr);
}

TEST_F(TreeTest, HideNotifyReleasesTheSelectedChildAndReachesTheWholeTree) {
    Node screen("screen", &log), child("child", &log), pop("pop", &log), grandChild("grand", &log);
    screen.append(&child);
    child.append(&grandChild);
    screen.addPopComponent(&pop, false);
    screen.m_pTouchSelectedComponent = &child;
    child.setHavaTouchFocus(true);
    log.clear();
    screen.hideNotify();
    EXPECT_EQ(log, (std::vector<std::string>{"screen.hide", "pop.hide", "child.hide", "grand.hide"}));
    EXPECT_FALSE(child.haveTouchFocus());
    EXPECT_EQ(screen.getTouchSelectedComponent(), nullptr);

    // A selected component that is no longer in the tree is only forgotten.
    Node stranger("stranger", &log);
    stranger.setHavaTouchFocus(true);
    screen.m_pTouchSelectedComponent = &stranger;
    screen.hideNotify();
    EXPECT_TRUE(stranger.haveTouchFocus());
    EXPECT_EQ(screen.getTouchSelectedComponent(), nullptr);
}

TEST_F(TreeTest, UserValuesGrowOnDemand) {
    Component c;
    EXPECT_EQ(c.getIntValue(0), 0);
    c.setIntValue(3, 42);
    EXPECT_EQ(c.getIntValue(3), 42);
    EXPECT_EQ(c.getIntValue(1), 0);
    EXPECT_EQ(c.getIntValue(4), 0);
    EXPECT_EQ(c.getIntValue(-1), 0);
    int32_t key = 2;
    int payload = 7;
    EXPECT_EQ(c.getObjectValue(&key), nullptr);
    c.setObjectValue(&key, &payload);
    EXPECT_EQ(c.getObjectValue(&key), &payload);
    c.setPropArray(new std::vector<int32_t>{9, 8});
    EXPECT_EQ(c.getIntValue(1), 8);
    c.cleanAllValue();
    EXPECT_EQ(c.getIntValue(1), 0);
    EXPECT_EQ(c.getObjectValue(&key), nullptr);
}

TEST_F(TreeTest, CopyFromSharesChildrenAndCopiesTheLook) {
    Node source("source", &log), copy("copy", &log), kid1("k1", &log, 1), kid2("k2", &log, 2), old("old", &log);
    source.initBound(1, 2, 30, 40);
    source.setBackColor(0xFF112233);
    source.setAlpha(0.5f);
    source.setRotate(45.0f, 3, 4);
    source.m_nTintColor = 0xFF444444;
    source.m_bClickable = true;
    source.setIntValue(0, 99);
    source.append(&kid1);
    source.append(&kid2);
    copy.append(&old);
    copy.CopyFrom(&source);

    EXPECT_EQ(copy.getX(), 1);
    EXPECT_EQ(copy.getHeight(), 40);
    EXPECT_EQ(copy.getBackColor(), 0xFF112233u);
    EXPECT_FLOAT_EQ(copy.getAlpha(), 0.5f);
    EXPECT_EQ(copy.getRotateY(), 4);
    EXPECT_EQ(copy.m_nTintColor, 0xFF444444u);
    EXPECT_TRUE(copy.m_bClickable);
    EXPECT_EQ(copy.getIntValue(0), 99);
    source.setIntValue(0, 1);
    EXPECT_EQ(copy.getIntValue(0), 99) << "values are deep copies";
    EXPECT_EQ(names(copy), (std::vector<std::string>{"k1", "k2"}));
    EXPECT_EQ(names(source), (std::vector<std::string>{"k1", "k2"})) << "children stay in both trees";
}
