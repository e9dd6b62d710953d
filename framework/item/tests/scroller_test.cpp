// The motion model: flings slowing at the fixed deceleration and eased
// scrolls, driven by a test clock.
#include <gtest/gtest.h>

#include "Scroller.h"
#include "app_os.h"
#include "fake_clock.h"

using namespace tessel;

namespace {

using lumora_test::FakeClock;

class ScrollerTest : public ::testing::Test {
protected:
    FakeClock testClock{5000000};
};

} // namespace

TEST_F(ScrollerTest, AFlingUpwardAt1000PxPerSecondLasts1079MsAndTravels539Px) {
    Scroller s;
    s.fling(0, 1000, 0, -1000, 0, 0, 0, 5000);
    EXPECT_EQ(s.m_nDuration, 1079);
    EXPECT_EQ(s.m_nFinalY, 1000 - 539);
    EXPECT_EQ(s.m_nFinalX, 0);

    // The position slows down and reaches the truncated distance just before the duration
    // runs out (about 1024 ms), which ends the fling.
    int previous = 1000;
    int t = 0;
    while (!s.m_bFinished && t < 1079) {
        t += 16;
        FakeClock::advance(16);
        ASSERT_TRUE(s.computeScrollOffset());
        EXPECT_LE(s.m_nCurrY, previous) << "at " << t << " ms";
        EXPECT_GE(s.m_nCurrY, 461);
        previous = s.m_nCurrY;
    }
    EXPECT_GT(t, 1000);
    EXPECT_EQ(s.m_nCurrY, 461);
    EXPECT_FALSE(s.computeScrollOffset());

    // Computed past the duration, a fling is at its end whatever the curve says.
    Scroller late;
    late.fling(0, 1000, 0, -1000, 0, 0, 0, 5000);
    FakeClock::advance(1079);
    EXPECT_TRUE(late.computeScrollOffset());
    EXPECT_EQ(late.m_nCurrY, 461);
    EXPECT_TRUE(late.m_bFinished);
}

TEST_F(ScrollerTest, AFlingNeverGoesBelowItsMinimumBound) {
    Scroller s;
    s.fling(0, 100, 0, -1000, 0, 0, 50, 5000);
    EXPECT_EQ(s.m_nFinalY, 50);
    for (int i = 0; i < 80; ++i) {
        FakeClock::advance(16);
        s.computeScrollOffset();
        EXPECT_GE(s.m_nCurrY, 50);
    }
    EXPECT_TRUE(s.m_bFinished);
    EXPECT_EQ(s.m_nCurrY, 50);
}

TEST_F(ScrollerTest, ZeroVelocityFlingAndZeroDistanceScrollEndAtTheFirstComputation) {
    Scroller fling;
    fling.fling(7, 9, 0, 0, 0, 100, 0, 100);
    EXPECT_EQ(fling.m_nDuration, 0);
    EXPECT_TRUE(fling.computeScrollOffset());
    EXPECT_TRUE(fling.m_bFinished);
    EXPECT_EQ(fling.m_nCurrX, 7);
    EXPECT_EQ(fling.m_nCurrY, 9);

    Scroller scroll;
    scroll.startScroll(3, 4, 0, 0, 400);
    EXPECT_TRUE(scroll.computeScrollOffset());
    EXPECT_TRUE(scroll.m_bFinished);
    EXPECT_EQ(scroll.m_nCurrY, 4);
}

TEST_F(ScrollerTest, AScrollEasesAlongTheViscousCurveAndEndsExactlyOnTime) {
    Scroller s;
    s.startScroll(0, 0, 0, 1000, 400);
    EXPECT_NEAR(s.viscousFluid(1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(s.viscousFluid(0.0f), 0.0f, 1e-6f);

    FakeClock::advance(100); // a quarter of the time: most of the way (the curve front-loads)
    ASSERT_TRUE(s.computeScrollOffset());
    const float e = s.viscousFluid(0.25f);
    EXPECT_EQ(s.m_nCurrY, static_cast<int>(e * 1000.0f + 0.5f));
    EXPECT_GT(s.m_nCurrY, 500);
    EXPECT_FALSE(s.m_bFinished);

    FakeClock::advance(200);
    ASSERT_TRUE(s.computeScrollOffset());
    EXPECT_LT(s.m_nCurrY, 1000);
    EXPECT_FALSE(s.m_bFinished);
    FakeClock::advance(100); // at the duration: exactly the end
    ASSERT_TRUE(s.computeScrollOffset());
    EXPECT_EQ(s.m_nCurrY, 1000);
    EXPECT_TRUE(s.m_bFinished);
}

TEST_F(ScrollerTest, AbortJumpsToTheEnd) {
    Scroller s;
    s.startScroll(0, 0, -30, 60, 400);
    s.abortAnimation();
    EXPECT_TRUE(s.m_bFinished);
    EXPECT_EQ(s.m_nCurrX, -30);
    EXPECT_EQ(s.m_nCurrY, 60);
    EXPECT_FALSE(s.computeScrollOffset());
}
