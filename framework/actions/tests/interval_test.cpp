// The interval clock, CCSpeed, and the copy protocol.
#include <cfloat>

#include "action_probe.h"

using namespace actions_test;

// Four quarters make a second, yet five steps are needed because the first one passes 0 whatever
// its delta. Multiples of 0.25 are exact in binary, so the times can be compared with EXPECT_EQ.
TEST(Interval, OneSecondSteppedAtAQuarterUpdatesFiveTimesAndIsDoneAfterTheFifth) {
    ProbeLog log;
    auto* probe = new ProbeInterval(1.0f, &log);
    Held hold(probe);
    Component target;
    probe->startWithTarget(&target);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(probe->isDone()) << "before step " << i + 1;
        probe->step(0.25f);
    }
    EXPECT_TRUE(probe->isDone());
    EXPECT_EQ(log.updates, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
}

// Progress is elapsed time over duration, so a duration of zero would divide by zero. With
// FLT_EPSILON any ordinary frame is longer than the whole action, but the step that starts the
// clock still comes first.
TEST(Interval, ZeroDurationBecomesEpsilonAndIsDoneOnItsSecondStep) {
    CCActionInterval* empty = CCActionInterval::create(0.0f);
    Held hold(empty);
    EXPECT_EQ(empty->getDuration(), FLT_EPSILON);
    Component target;
    empty->startWithTarget(&target);
    empty->step(1.0f / 60);
    EXPECT_FALSE(empty->isDone());
    empty->step(1.0f / 60);
    EXPECT_TRUE(empty->isDone());
}

TEST(Interval, StartingAgainRestartsTheClock) {
    ProbeLog log;
    auto* probe = new ProbeInterval(1.0f, &log);
    Held hold(probe);
    Component target;
    probe->startWithTarget(&target);
    probe->step(0.0f);
    probe->step(0.75f);
    probe->startWithTarget(&target);
    // The delta of 0.5 is dropped, so the last time logged is 0 and not 0.5.
    probe->step(0.5f); // the first step after a start only starts the clock
    EXPECT_EQ(log.updates, (std::vector<float>{0.0f, 0.75f, 0.0f}));
}

// Steps are counted from 1 and include the one that only starts the clock.
struct SpeedCase {
    float speed;
    int doneOnStep; // 0 = never within the steps tried
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << "speed " << c.speed;
}

class SpeedTest : public ::testing::TestWithParam<SpeedCase> {};

// At speed 2 each 0.25 reaches the inner action as 0.5, giving times 0, 0.5 and 1, so it is done
// on step 3. At speed 0 the inner clock never moves, and the limit of 10 steps ends the loop.
TEST_P(SpeedTest, ScalesTheDeltasOfItsInnerAction) {
    ProbeLog log;
    CCSpeed* speed = CCSpeed::create(new ProbeInterval(1.0f, &log), GetParam().speed);
    Held hold(speed);
    Component target;
    speed->startWithTarget(&target);
    int doneOn = 0;
    for (int i = 1; i <= 10 && !doneOn; ++i) {
        speed->step(0.25f);
        if (speed->isDone()) {
            doneOn = i;
        }
    }
    EXPECT_EQ(doneOn, GetParam().doneOnStep);
    // Stopping must reach the inner action exactly once and clear the target, even at speed 0
    // where the inner action has not finished.
    speed->stop();
    EXPECT_EQ(log.stops, 1);
    EXPECT_EQ(speed->getTarget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedTest,
                         ::testing::Values(SpeedCase{1.0f, 5}, SpeedCase{2.0f, 3}, SpeedCase{0.0f, 0}));

TEST(Copy, KeepsTheTagAndParametersButNoTarget) {
    CCMoveBy* move = CCMoveBy::create(0.5f, opoint(10, -20));
    move->setTag(42);
    Held hold(move);
    Component target;
    // The source is started before it is copied, so that it has a target which the copy could
    // wrongly take over.
    move->startWithTarget(&target);
    auto* copy = static_cast<CCMoveBy*>(move->copy());
    Held holdCopy(copy);
    EXPECT_EQ(copy->getTag(), 42);
    EXPECT_EQ(copy->getDuration(), 0.5f);
    EXPECT_EQ(copy->m_ptDelta.x, 10);
    EXPECT_EQ(copy->m_ptDelta.y, -20);
    EXPECT_EQ(copy->getTarget(), nullptr);
    EXPECT_EQ(copy->getOriginalTarget(), nullptr);
    EXPECT_EQ(copy->m_nRefCount, 1); // only the hold above
}

// If the copy shared its parts with the source, running one would move the clock and target of the
// other. The pointer to the first move is kept so that the source's own part can be examined
// afterwards.
TEST(Copy, OfACompositeCopiesItsPartsSoTheSourceStaysUnstepped) {
    CCMoveBy* first = CCMoveBy::create(1.0f, opoint(100, 0));
    CCSequence* source = CCSequence::createWithTwoActions(first, CCDelayTime::create(1.0f));
    Held hold(source);
    auto* copy = static_cast<CCSequence*>(source->copy());
    Held holdCopy(copy);
    // Compares addresses: the parts must be separate objects, not just equal ones.
    ASSERT_NE(copy->m_pActions[0], source->m_pActions[0]);
    EXPECT_NE(dynamic_cast<CCMoveBy*>(copy->m_pActions[0]), nullptr);
    EXPECT_NE(dynamic_cast<CCDelayTime*>(copy->m_pActions[1]), nullptr);
    EXPECT_EQ(copy->getDuration(), 2.0f);

    Component target;
    copy->startWithTarget(&target);
    // Three steps bring the elapsed time to 0, 0.5 and 1 of the 2 seconds. That is just the end of
    // the move, so x has reached its full 100.
    for (int i = 0; i < 3; ++i) {
        copy->step(0.5f);
    }
    EXPECT_EQ(target.getX(), 100);
    EXPECT_EQ(first->getTarget(), nullptr); // never started
    EXPECT_EQ(first->getElapsed(), 0.0f);
}
