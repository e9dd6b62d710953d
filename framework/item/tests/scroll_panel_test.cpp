// The scroll panel's touch machine on a test clock: taps within the slop,
// drags, resistance past an edge, the spring back, flings from the root's
// velocity tracker, edge reports and the fading scroll bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScrollBarRender.h"
#include "ScrollPanel.h"
#include "StringItem.h"
#include "widget_fixture.h"

using namespace tessel;
using namespace widgettest;

namespace {

// A child that counts the touches reaching it.
class Probe : public Component {
public:
    bool touchEventDown(int, int) override {
        ++downs;
        return false;
    }
    bool touchEventUp(int, int) override {
        ++ups;
        return true;
    }
    int downs = 0;
    int ups = 0;
};

class EdgeLog : public ScrollPanel::ReachEndListener {
public:
    void reachTop() override { log.push_back("top"); }
    void reachBotttom() override { log.push_back("bottom"); }
    void reachLeft() override { log.push_back("left"); }
    void reachRight() override { log.push_back("right"); }
    void stopScroll() override { log.push_back("stop"); }
    int count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }
    std::vector<std::string> log;
};

class ScrollPanelTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        panel.setSize(800, 480);
        panel.m_nContentHeight = 2000;
        panel.m_pReachEndListener = &edges;
        child.setSize(800, 2000);
        panel.append(&child);
    }
    void TearDown() override {
        ScrollPanel::scrollBarRender = nullptr;
        WidgetTest::TearDown();
    }
    // Down, then a tick so the press counts as held.
    void press(int x, int y) {
        down(panel, x, y);
        tick(panel);
    }

    ScrollPanel panel;
    Probe child;
    EdgeLog edges;
};

} // namespace

TEST_F(ScrollPanelTest, AMoveOfUpTo25PixelsIsATapAndBeyondItADragThatCancelsTheChild) {
    struct Case {
        int distance;
        bool tap;
    };
    for (const Case& c : {Case{0, true}, Case{25, true}, Case{-25, true}, Case{26, false}, Case{-26, false}}) {
        SCOPED_TRACE(c.distance);
        Probe probe;
        probe.setSize(800, 2000);
        ScrollPanel p;
        p.setSize(800, 480);
        p.m_nContentHeight = 2000;
        p.setViewPortY(100);
        p.append(&probe);
        down(p, 400, 200);
        tick(p);
        EXPECT_EQ(p.m_eTouchMode, ScrollPanel::TOUCH_MODE_TAP);
        EXPECT_TRUE(probe.haveTouchFocus());
        move(p, 400, 200 - c.distance);
        up(p, 400, 200 - c.distance);
        EXPECT_EQ(probe.downs, 1);
        EXPECT_EQ(probe.ups, c.tap ? 1 : 0);
        EXPECT_FALSE(probe.haveTouchFocus());
        // The move that crosses the slop does not move the content.
        EXPECT_EQ(p.m_nViewPortY, 100);
    }
}

TEST_F(ScrollPanelTest, ATapReachesTheChildInContentCoordinates) {
    class Where : public Component {
    public:
        bool touchEventUp(int x, int y) override {
            at = {x, y};
            return true;
        }
        std::pair<int, int> at{-1, -1};
    } item;
    item.setPosition(0, 600);
    item.setSize(800, 50);
    panel.append(&item);
    panel.setViewPortY(400); // the item is seen at y 200
    press(30, 210);
    EXPECT_TRUE(up(panel, 30, 210));
    EXPECT_EQ(item.at, std::make_pair(30, 10));
    EXPECT_EQ(edges.log, std::vector<std::string>{"stop"});
}

TEST_F(ScrollPanelTest, AfterTheSlopTheNextMoveMovesTheContentByItsWholeDistance) {
    press(400, 300);
    move(panel, 400, 270); // 30 up: a drag, no movement yet
    tick(panel);
    EXPECT_EQ(panel.m_eTouchMode, ScrollPanel::TOUCH_MODE_SCROLL);
    EXPECT_EQ(panel.m_nViewPortY, 0);
    move(panel, 400, 250); // measured from the touch-down point
    tick(panel);
    EXPECT_EQ(panel.m_nViewPortY, 50);
    move(panel, 400, 240);
    tick(panel);
    EXPECT_EQ(panel.m_nViewPortY, 60);
}

TEST_F(ScrollPanelTest, PastTheTopTheContentMovesAThirdAndSpringsBackIn400Ms) {
    press(400, 100);
    move(panel, 400, 130); // crosses the slop heading past the top: a third of it is kept
    tick(panel);
    EXPECT_EQ(panel.m_nViewPortY, -10);
    move(panel, 400, 190); // 90 from the touch-down point
    tick(panel);
    EXPECT_EQ(panel.m_nViewPortY, -40);
    move(panel, 400, 220);
    tick(panel);
    EXPECT_EQ(panel.m_nViewPortY, -50);
    move(panel, 400, 222); // 2 / 3 truncates to nothing
    tick(panel);
    EXPECT_EQ(panel.m_nViewPortY, -50);

    up(panel, 400, 222);
    EXPECT_EQ(panel.m_eTouchMode, ScrollPanel::TOUCH_MODE_OVERSCROLL);
    EXPECT_EQ(panel.m_scroller.m_nDuration, 400);
    const uint64_t start = FakeClock::now();
    Scroller curve;
    curve.startScroll(0, 0, 0, 50, 400);
    int previous = -50;
    while (FakeClock::now() - start < 400) {
        tick(panel);
        const float t = static_cast<float>(FakeClock::now() - start) / 400.0f;
        const int expected = t >= 1.0f ? 0 : -50 + static_cast<int>(curve.viscousFluid(t) * 50.0f + 0.5f);
        EXPECT_EQ(panel.m_nViewPortY, expected) << "at " << (FakeClock::now() - start) << " ms";
        EXPECT_GE(panel.m_nViewPortY, previous);
        previous = panel.m_nViewPortY;
        if (FakeClock::now() - start == 96) {
            EXPECT_LT(panel.m_nViewPortY, 0); // still on its way a quarter into the spring
        }
    }
    EXPECT_EQ(panel.m_nViewPortY, 0);
    tick(panel);
    EXPECT_EQ(panel.m_eTouchMode, ScrollPanel::TOUCH_MODE_REST);
    EXPECT_EQ(panel.m_nViewPortY, 0);
    // A spring that ends is not a stop; the edge was reported once.
    EXPECT_EQ(edges.log, std::vector<std::string>{"top"});
}

TEST_F(ScrollPanelTest, AFlingAt1000PxPerSecondLasts1079MsAndTravels539Px) {
    panel.m_nContentHeight = 5000;
    press(400, 400);
    // The finger moves up at 1 px/ms; the view flings down at 1000 px/s.
    FakeClock::advance(14);
    move(panel, 400, 370);
    for (int y = 360; y >= 350; y -= 10) {
        tick(panel, 10);
        move(panel, 400, y);
    }
    tick(panel, 10);
    up(panel, 400, 340);
    ASSERT_EQ(panel.m_eTouchMode, ScrollPanel::TOUCH_MODE_FLING);
    EXPECT_EQ(panel.m_scroller.m_nDuration, 1079);
    const int from = panel.m_nViewPortY;
    const uint64_t start = FakeClock::now();
    int previous = from;
    while (FakeClock::now() - start < 1000) {
        tick(panel);
        ASSERT_EQ(panel.m_eTouchMode, ScrollPanel::TOUCH_MODE_FLING) << (FakeClock::now() - start) << " ms";
        EXPECT_GE(panel.m_nViewPortY, previous);
        previous = panel.m_nViewPortY;
    }
    EXPECT_LT(panel.m_nViewPortY, from + 539);
    EXPECT_TRUE(edges.log.empty());
    // By the end of its 1079 ms the fling has come to rest 539 px further.
    while (FakeClock::now() - start <= 1079 + 16) {
        tick(panel);
    }
    EXPECT_EQ(panel.m_eTouchMode, ScrollPanel::TOUCH_MODE_REST);
    EXPECT_EQ(panel.m_nViewPortY, from + 539);
    EXPECT_EQ(edges.log, std::vector<std::string>{"stop"});
}

TEST_F(ScrollPanelTest, EachEdgeIsReportedOncePerGestureAndACaughtFlingKeepsTheReport) {
    // Gesture 1: dragging past the top, held over several frames.
    press(400, 100);
    for (int y = 130; y <= 250; y += 30) {
        move(panel, 400, y);
        tick(panel);
    }
    up(panel, 400, 250);
    for (int i = 0; i < 40; ++i) {
        tick(panel);
    }
    EXPECT_EQ(edges.count("top"), 1);

    // Gesture 2: a new touch reports again.
    press(400, 100);
    move(panel, 400, 140);
    tick(panel);
    EXPECT_EQ(edges.count("top"), 2);
    up(panel, 400, 140);
    for (int i = 0; i < 40; ++i) {
        tick(panel);
    }

    // Gesture 3: a fling toward the top runs past it and is caught by a new finger.
    panel.setViewPortY(200);
    press(400, 100);
    move(panel, 400, 130);
    for (int y = 150; y <= 250; y += 20) {
        tick(panel, 10);
        move(panel, 400, y);
    }
    tick(panel, 10);
    up(panel, 400, 270);
    ASSERT_EQ(panel.m_eTouchMode, ScrollPanel::TOUCH_MODE_FLING);
    int frames = 0;
    while (edges.count("top") < 3 && frames++ < 100) {
        tick(panel);
    }
    ASSERT_EQ(edges.count("top"), 3);
    ASSERT_EQ(panel.m_eTouchMode, ScrollPanel::TOUCH_MODE_FLING);
    down(panel, 400, 100); // catches the fling: a drag at once, the view snapped into bounds
    EXPECT_EQ(panel.m_eTouchMode, ScrollPanel::TOUCH_MODE_SCROLL);
    EXPECT_EQ(panel.m_nViewPortY, 0);
    move(panel, 400, 160);
    tick(panel);
    EXPECT_LT(panel.m_nViewPortY, 0);
    EXPECT_EQ(edges.count("top"), 3);
    EXPECT_EQ(edges.count("bottom") + edges.count("left") + edges.count("right"), 0);
}

TEST_F(ScrollPanelTest, ReleasingACaughtFlingLeavesNoChildPressed) {
    panel.m_nContentHeight = 5000;
    press(400, 400);
    move(panel, 400, 300);
    tick(panel, 10);
    move(panel, 400, 250);
    tick(panel, 10);
    up(panel, 400, 200);
    ASSERT_EQ(panel.m_eTouchMode, ScrollPanel::TOUCH_MODE_FLING);
    tick(panel);
    down(panel, 400, 300);
    EXPECT_EQ(panel.m_eTouchMode, ScrollPanel::TOUCH_MODE_SCROLL);
    up(panel, 400, 300);
    EXPECT_FALSE(child.haveTouchFocus());
    EXPECT_EQ(child.ups, 0);
}

TEST_F(ScrollPanelTest, TheBarShowsWhilePressedAndFadesOver30Ticks) {
    PartSprite bar({{10, 10}, {10, 20}, {10, 10}});
    ScrollBarRender render(&bar.sprite);
    ScrollPanel::scrollBarRender = &render;
    press(400, 200);
    for (int i = 0; i < 50; ++i) {
        DrawRecorder::clear();
        tick(panel);
        panel.draw();
        ASSERT_EQ(PartSprite::drawn(0).size(), 1u) << "held, frame " << i;
        EXPECT_FLOAT_EQ(PartSprite::drawn(0)[0].alpha, 1.0f);
    }
    up(panel, 400, 200);
    std::vector<float> alphas;
    for (int i = 0; i < 40; ++i) {
        DrawRecorder::clear();
        tick(panel);
        panel.draw();
        const std::vector<DrawCall> top = PartSprite::drawn(0);
        if (top.empty()) {
            break;
        }
        alphas.push_back(top[0].alpha);
    }
    // 30 ticks from the release: 20 opaque frames, then 0.9 down to 0.1, then gone.
    ASSERT_EQ(alphas.size(), 29u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_FLOAT_EQ(alphas[i], 1.0f) << i;
    }
    for (int i = 20; i < 29; ++i) {
        EXPECT_NEAR(alphas[i], (29 - i) / 10.0f, 1e-6f) << i;
    }
}

TEST_F(ScrollPanelTest, APanelWhoseContentFitsShowsNoBarUnlessScrolledDown) {
    PartSprite bar({{10, 10}, {10, 20}, {10, 10}});
    ScrollBarRender render(&bar.sprite);
    ScrollPanel::scrollBarRender = &render;
    panel.m_nContentHeight = 300;
    press(400, 200);
    EXPECT_EQ(panel.m_nScrollBarTicks, 0);
    EXPECT_EQ(panel.getScrollFieldWidth(), 800);
    up(panel, 400, 200);
    panel.setViewPortY(20);
    EXPECT_TRUE(panel.isVerticalBarShown());
    EXPECT_EQ(panel.getScrollFieldWidth(), 790);
}

TEST_F(ScrollPanelTest, TheBarIsAThirdOfTheViewForThreeTimesTheContentAndShrinksWhenPulledPastTheTop) {
    PartSprite bar({{10, 10}, {10, 20}, {10, 10}});
    ScrollBarRender render(&bar.sprite);
    struct Case {
        int viewPos;
        int top;
        int middles;
        int bottomAt;
    };
    // Content 1440 over a view of 480: 160 long; pulled 300 past the top: 160 - 100.
    for (const Case& c : {Case{0, 0, 6, 130}, Case{480, 160, 6, 130}, Case{-300, 0, 1, 30}}) {
        SCOPED_TRACE(c.viewPos);
        DrawRecorder::clear();
        render.draw(true, 790, 0, 10, 480, c.viewPos, 1440);
        ASSERT_EQ(PartSprite::drawn(0).size(), 1u);
        EXPECT_EQ(PartSprite::drawn(0)[0].cursorX, 790);
        EXPECT_EQ(PartSprite::drawn(0)[0].cursorY, c.top);
        ASSERT_EQ(static_cast<int>(PartSprite::drawn(1).size()), c.middles);
        EXPECT_EQ(PartSprite::drawn(1)[0].cursorY, c.top + 10);
        ASSERT_EQ(PartSprite::drawn(2).size(), 1u);
        EXPECT_EQ(PartSprite::drawn(2)[0].cursorY, c.top + c.bottomAt);
    }
    // No bar when the content fits or is empty.
    DrawRecorder::clear();
    render.draw(true, 0, 0, 10, 480, 0, 480);
    render.draw(true, 0, 0, 10, 480, 0, 0);
    render.draw(true, 0, 0, 10, 0, 0, 0);
    EXPECT_TRUE(DrawRecorder::callsOf("fillRect").empty());
}

TEST_F(ScrollPanelTest, DirectionKeysStepWithinTheContent) {
    panel.m_nStepY = 300;
    EXPECT_FALSE(panel.scrollAction(19));
    EXPECT_TRUE(panel.scrollAction(20));
    EXPECT_EQ(panel.m_nViewPortY, 300);
    for (int i = 0; i < 10; ++i) {
        panel.scrollAction(20);
    }
    EXPECT_EQ(panel.m_nViewPortY, 2000 - 480);
    EXPECT_FALSE(panel.scrollAction(20));
    EXPECT_TRUE(panel.scrollAction(19));
    EXPECT_EQ(panel.m_nViewPortY, 1220);
    EXPECT_FALSE(panel.scrollAction(21)); // no horizontal scrolling
    EXPECT_FALSE(panel.scrollAction(23));
}

TEST_F(ScrollPanelTest, AZeroSizedEmptyPanelTakesTouchesAndTicksWithoutHarm) {
    ScrollPanel p;
    p.setSize(0, 0);
    down(p, 0, 0);
    tick(p);
    move(p, 0, 100);
    tick(p);
    move(p, 0, 300);
    tick(p);
    up(p, 0, 300);
    for (int i = 0; i < 60; ++i) {
        tick(p);
    }
    p.draw();
    EXPECT_EQ(p.m_eTouchMode, ScrollPanel::TOUCH_MODE_REST);
    EXPECT_EQ(p.m_nViewPortY, 0);
}

// The clip query comes with the panel library, not with the first text box: a
// label clipped by a plain panel (no text box exists in this program) draws
// only the lines in the panel's view.
TEST(ScrollPanelClip, ALabelInAPlainPanelDrawsOnlyTheLinesInView) {
    DrawRecorder::reset();
    ScrollPanel view;
    view.setSize(100, 50);
    StringItem label;
    label.setClipPanel(&view);
    label.setMultiLine(true);
    label.setString("a\nb\nc\nd\ne\nf\ng\nh", 100, false);
    ASSERT_EQ(label.getLineCount(), 8);
    view.m_nContentHeight = label.getHeight();
    view.append(&label);
    view.draw();
    std::vector<std::string> drawn;
    for (const DrawCall& c : DrawRecorder::callsOf("drawText")) {
        drawn.push_back(c.text);
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "c"}));
    view.remove(&label);
    DrawRecorder::reset();
}
