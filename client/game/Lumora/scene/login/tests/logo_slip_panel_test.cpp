// The loading screen's rubbable beauty, touched through the application root
// as the platform delivers touches: taps, strokes and zig-zags, the recovery
// after the lift, the pass-through corner, the hint and the trail.
#include <gtest/gtest.h>

#include "CAction.h"
#include "LogoSlipPanel.h"
#include "logo_fixture.h"

using namespace tessel;

namespace logotest {
namespace {

// Strokes the loading screen's picture with touches sent through the root and checks how much of
// it is left. The value followed is m_fFrontAlpha, which stands at 100 for a whole picture, falls
// as strokes count and climbs back with the timer. Time advances in two ways: frame() runs the
// scene with its timer, while a direct updateSlipTime(0.1f) makes one timer step. Tests needing
// exact sums use the direct call and run no frames between touches, since a running timer would
// add to the value.
const int kSlipFrameMs = 16;

// A fatal failure in SetUp makes gtest skip the test body, so tests can use the panel pointer
// without checking it. The panel belongs to the scene; the fixture only borrows it.
class LogoPanelTest : public LogoTest {
protected:
    void SetUp() override {
        LogoTest::SetUp();
        ASSERT_NE(pastTheLogo(), nullptr);
        frame(1000 / kSlipFrameMs + 2); // the fade-in
        panel = scene->m_pBeautyPanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->m_nState, 1);
    }
    // Panel coordinates to the root's.
    void down(int x, int y = kY) { root->touchEventDown(panel->getX() + x, panel->getY() + y); }
    void move(int x, int y = kY) { root->touchEventMoved(panel->getX() + x, panel->getY() + y); }
    void up(int x, int y = kY) { root->touchEventUp(panel->getX() + x, panel->getY() + y); }
    float front() const { return panel->m_fFrontAlpha; }
    // Counts by exclusion: whatever is not one of the three pictures or the hint is taken for a
    // trail. Another permanent child of the panel would raise every count by one.
    int trails() const {
        int n = 0;
        for (int i = 0; i < panel->getComponentsCount(); ++i) {
            Component* c = panel->getComponent(i);
            n += c != panel->m_pFrontLayer && c != panel->m_pBackLayer && c != panel->m_pRubLayer &&
                 c != panel->m_pHint;
        }
        return n;
    }

    static constexpr int kY = 200; // below the talk bubble
    LogoSlipPanel* panel = nullptr;
};

TEST_F(LogoPanelTest, ARestingOrTappingFingerChangesNothing) {
    down(100);
    // 20 frames of 16 ms are 320 ms, so the moves that follow still fall inside the 350 ms limit.
    frame(20);
    EXPECT_EQ(front(), 100.0f) << "resting";
    move(110);
    frame();
    // From 110 to 91 is exactly 19 points, the edge of what still passes as a tap.
    move(91);
    frame();
    EXPECT_EQ(front(), 100.0f) << "within 19 points in the first 350 ms is a tap";
    up(91);
    frame(10);
    EXPECT_EQ(front(), 100.0f);
    EXPECT_EQ(panel->m_pFrontLayer->getAlpha(), 1.0f);
    EXPECT_EQ(panel->m_pRubLayer->getAlpha(), 0.0f);

    // The same small move after 350 ms is a stroke.
    down(100);
    // 25 frames make 400 ms, past the limit, so ten points are now enough to count.
    frame(400 / kSlipFrameMs);
    move(110);
    EXPECT_EQ(front(), 90.0f);
    up(110);
}

TEST_F(LogoPanelTest, AStrokeInOneDirectionTakesTenOnceAZigZagTakesAtEveryTurn) {
    down(50);
    // Each step is 30 points, more than a tap allows, so the first counts at once without waiting
    // for 350 ms.
    for (int x : {80, 110, 140, 170}) {
        move(x);
    }
    EXPECT_EQ(front(), 90.0f) << "one direction: only the first movement counts";
    up(170);
    // Restored by hand, because no frame runs here and the timer cannot bring the value back.
    panel->m_fFrontAlpha = 100.0f;

    down(50);
    // Each turn takes 10 while plenty is left and 2 once the value is down to 40: 50 goes to 40,
    // then 40 to 38.
    const struct {
        int x;
        float front;
    } zigzag[] = {{100, 90}, {75, 80}, {100, 70}, {75, 60}, {100, 50}, {75, 40},
                  {100, 38}, {75, 36}, {75, 36}, {100, 34}}; // an unchanged x is no movement
    for (const auto& z : zigzag) {
        move(z.x);
        EXPECT_EQ(front(), z.front) << z.x;
    }
    EXPECT_TRUE(panel->m_bRubbing);
    up(100);
    EXPECT_FALSE(panel->m_bRubbing);
}

// The arithmetic of the 0.1-second timer, one tick at a time: 2 back per tick
// off the finger (20 a second), 1 per tick while rubbing.
TEST_F(LogoPanelTest, AfterTheLiftThePictureRecoversTwentyASecond) {
    down(50);
    for (int x : {100, 75, 100, 75, 100, 75}) {
        move(x);
    }
    ASSERT_EQ(front(), 40.0f);
    up(75);
    // A tick adds 1, sets the layers, then adds 1 more off the finger. The tenth goes from 58 to
    // 59, shows 0.59, and ends at 60.
    for (int i = 0; i < 10; ++i) {
        panel->updateSlipTime(0.1f);
    }
    EXPECT_EQ(front(), 60.0f);
    EXPECT_FLOAT_EQ(panel->m_pFrontLayer->getAlpha(), 0.59f) << "the alpha of the tick before the extra step";
    EXPECT_FLOAT_EQ(panel->m_pBackLayer->getAlpha(), 0.41f);
    EXPECT_EQ(panel->m_pRubLayer->getAlpha(), 0.0f) << "off the finger, A shows";
    for (int i = 0; i < 20; ++i) {
        panel->updateSlipTime(0.1f);
    }
    EXPECT_EQ(front(), 100.0f);
    panel->updateSlipTime(0.1f); // whole: the layers are reset and the timer pauses
    EXPECT_EQ(panel->m_pFrontLayer->getAlpha(), 1.0f);
    EXPECT_EQ(panel->m_pBackLayer->getAlpha(), 0.0f);
}

TEST_F(LogoPanelTest, WhileRubbingEachTickStillAddsOne) {
    down(50);
    move(100);
    ASSERT_EQ(front(), 90.0f);
    for (int i = 0; i < 5; ++i) {
        panel->updateSlipTime(0.1f);
    }
    EXPECT_EQ(front(), 95.0f);
    EXPECT_EQ(panel->m_pFrontLayer->getAlpha(), 0.0f) << "while rubbing C stands in for A";
    EXPECT_FLOAT_EQ(panel->m_pRubLayer->getAlpha(), 0.95f);
    EXPECT_FLOAT_EQ(panel->m_pBackLayer->getAlpha(), 0.05f);
    up(100);
}

// The timer itself: resumed by a touch down, paused once the picture is whole.
TEST_F(LogoPanelTest, TheTimerRunsFromTheTouchUntilThePictureIsWhole) {
    // Set directly, so no touch has started the timer; 30 frames are 480 ms, time for four ticks
    // if it were running.
    panel->m_fFrontAlpha = 70.0f;
    frame(30);
    EXPECT_EQ(front(), 70.0f) << "paused until a touch";
    down(50);
    up(50);
    // 125 frames are 2 s, about 20 ticks. Going from 70 to 100 at 2 a tick needs 15, which leaves
    // room for the tick that pauses the timer.
    frame(2000 / kSlipFrameMs);
    EXPECT_EQ(front(), 100.0f);
    panel->m_fFrontAlpha = 70.0f;
    frame(30);
    EXPECT_EQ(front(), 70.0f) << "paused again at 100";
}

TEST_F(LogoPanelTest, TheTopRightCornerPassesTouchesThrough) {
    const int x = panel->getWidth() - LogoSlipPanel::kCornerWidth + 5;
    // Called on the panel itself, so these are panel coordinates without the offset that down()
    // adds.
    EXPECT_FALSE(panel->touchEventDown(x, 10));
    EXPECT_FALSE(panel->touchEventMoved(x + 20, 30));
    EXPECT_FALSE(panel->touchEventUp(x + 20, 30));
    down(x, 10);
    move(x + 20, 12);
    move(x + 40, 20);
    up(x + 40, 20);
    EXPECT_EQ(front(), 100.0f);
    EXPECT_FALSE(panel->m_bRubbing);
    frame(30);
    EXPECT_EQ(front(), 100.0f);
    // Just below or left of the corner the panel takes the touch.
    EXPECT_TRUE(panel->touchEventDown(x, LogoSlipPanel::kCornerHeight));
    panel->touchEventUp(x, LogoSlipPanel::kCornerHeight);
    // Both edges belong to the panel: a touch exactly at the corner's left edge or at its height
    // is taken.
    EXPECT_TRUE(panel->touchEventDown(panel->getWidth() - LogoSlipPanel::kCornerWidth, 10));
    panel->touchEventUp(panel->getWidth() - LogoSlipPanel::kCornerWidth, 10);
}

TEST_F(LogoPanelTest, TheHintShowsOnlyWhileRubbingANearlyGonePicture) {
    down(50);
    int x = 100;
    // Alternates between 100 and 75 so that every call reverses direction and therefore counts.
    auto turn = [&] {
        move(x);
        x = x == 100 ? 75 : 100;
    };
    // Six turns of 10 bring 100 to 40, six of 2 bring it to 28. No tick runs meanwhile, so the
    // hint has not been updated yet.
    while (front() > 28.0f) {
        turn();
    }
    ASSERT_EQ(front(), 28.0f);
    EXPECT_FALSE(panel->m_pHint->isVisible()) << "not before the next tick";
    panel->updateSlipTime(0.1f); // 29
    EXPECT_TRUE(panel->m_pHint->isVisible());
    panel->updateSlipTime(0.1f); // 30
    EXPECT_TRUE(panel->m_pHint->isVisible());
    panel->updateSlipTime(0.1f); // 31
    EXPECT_FALSE(panel->m_pHint->isVisible());
    while (front() > 20.0f) {
        turn();
    }
    panel->updateSlipTime(0.1f);
    EXPECT_TRUE(panel->m_pHint->isVisible());
    up(x);
    // The value is still far below 30 here, so only the lifted finger can hide the hint.
    panel->updateSlipTime(0.1f);
    EXPECT_FALSE(panel->m_pHint->isVisible()) << "hidden once the finger is off";
    EXPECT_EQ(panel->getComponentIndexOf(panel->m_pHint), panel->getComponentsCount() - 1 - trails())
        << "the hint lies above the three pictures";
}

TEST_F(LogoPanelTest, EachTickWithMovementLeavesOneTrailForHalfItsLength) {
    EXPECT_EQ(trails(), 0);
    down(50);
    move(100);
    // The frames in this test add up to under 100 ms before the last wait, so only the direct
    // calls tick the timer.
    panel->updateSlipTime(0.1f);
    frame(); // the trail's action puts it on the panel
    EXPECT_EQ(trails(), 1);
    panel->updateSlipTime(0.1f);
    frame();
    EXPECT_EQ(trails(), 1) << "no movement in that tick: no new trail";
    move(75);
    panel->updateSlipTime(0.1f);
    frame();
    EXPECT_EQ(trails(), 2);
    // Action 0 of object 739 plays 0.2 s: each trail goes after 0.1 s.
    frame(200 / kSlipFrameMs);
    // The wait is 12 frames, 192 ms. The timer may tick by itself meanwhile, but the finger rests,
    // so no new trail appears.
    EXPECT_EQ(trails(), 0);
    up(75);
}

TEST_F(LogoPanelTest, TheAlphaValueCountsWhatIsRubbedAwayAndAreasSplitInThirds) {
    EXPECT_EQ(panel->getAlphaValue(), 0);
    // 37.5 has been rubbed away, and the fraction is cut off, not rounded.
    panel->m_fFrontAlpha = 62.5f;
    EXPECT_EQ(panel->getAlphaValue(), 37);
    const int h = panel->getHeight();
    EXPECT_EQ(panel->widthinRange(-1, 10), -1);
    EXPECT_EQ(panel->widthinRange(panel->getWidth() + 1, 10), -1);
    EXPECT_EQ(panel->widthinRange(10, h + 1), -1);
    EXPECT_EQ(panel->widthinRange(10, 0), 0);
    // A third begins at its upper edge, so h / 3 is already in area 1, while the bottom edge h
    // still counts as area 2.
    EXPECT_EQ(panel->widthinRange(10, h / 3), 1);
    EXPECT_EQ(panel->widthinRange(10, h), 2);
}

} // namespace
} // namespace logotest
