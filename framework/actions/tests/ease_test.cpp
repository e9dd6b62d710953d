// Ease curves, measured through the time each passes to a probe inner action.
#include <functional>

#include "action_probe.h"

using namespace actions_test;

namespace {

// Building is put off until a test calls the maker, so the table of cases holds no live action and
// every case measures a fresh ease.
typedef std::function<CCActionEase*(CCActionInterval*)> EaseMaker;

// f(t) of an ease: the time its inner action receives for the wrapper's t.
float shaped(const EaseMaker& make, float t) {
    // Declared before the hold so that it is destroyed after it: the probe keeps this log's
    // address and must not outlive it.
    ProbeLog log;
    CCActionEase* ease = make(new ProbeInterval(1.0f, &log));
    Held hold(ease);
    Component target;
    ease->startWithTarget(&target);
    // Calls update directly instead of step, so no clock takes part and t reaches the curve
    // exactly as given.
    ease->update(t);
    return log.updates.back();
}

// One point on one curve. The name also becomes the test's suffix, so it must be unique within the
// table and a valid identifier part.
struct CurveCase {
    const char* name;
    EaseMaker make;
    float t;
    float expected;
    float tolerance; // 0: equal to the last few bits
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CurveCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name;
}

class CurveTest : public ::testing::TestWithParam<CurveCase> {};

} // namespace

TEST_P(CurveTest, PassesTheShapedTime) {
    const CurveCase& c = GetParam();
    float value = shaped(c.make, c.t);
    // Comparing a float with 0 is sound here because the tolerance is a stored literal, not a
    // computed value. Expected values written rounded, such as -0.0877, need a tolerance, since
    // EXPECT_FLOAT_EQ allows a difference of only 4 units in the last place.
    if (c.tolerance == 0.0f) {
        EXPECT_FLOAT_EQ(value, c.expected);
    } else {
        EXPECT_NEAR(value, c.expected, c.tolerance);
    }
}

// A class cannot be passed as a value, so the macros write a lambda around its create. The lambda
// captures nothing and p is pasted into its body, which suits the literals used below but not a
// local variable.
#define EASE(cls) [](CCActionInterval* inner) -> CCActionEase* { return cls::create(inner); }
#define EASE_P(cls, p) [](CCActionInterval* inner) -> CCActionEase* { return cls::create(inner, p); }

// The expected values can be worked by hand. Rate 2: 0.5^2 = 0.25 going in, 0.25^(1/2) = 0.5 going
// out; in-out at 0.75 gives 1 - 0.5 * (2 - 1.5)^2 = 0.875. Exponential out at 0.5 is 1 - 2^-5 =
// 0.96875, and in-out at 0 is 0.5 * 2^-10, so that curve does not start at exactly 0. Bounce in
// mirrors bounce out: at 0.8 it is 1 - 0.3025 = 0.6975.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CurveTest,
    ::testing::Values(CurveCase{"Plain", EASE(CCActionEase), 0.3f, 0.3f, 0},
                      CurveCase{"InRate2", EASE_P(CCEaseIn, 2.0f), 0.5f, 0.25f, 0},
                      CurveCase{"OutRate2", EASE_P(CCEaseOut, 2.0f), 0.25f, 0.5f, 0},
                      CurveCase{"InOutRate2Early", EASE_P(CCEaseInOut, 2.0f), 0.25f, 0.125f, 0},
                      CurveCase{"InOutRate2Late", EASE_P(CCEaseInOut, 2.0f), 0.75f, 0.875f, 0},
                      // Ends 0.1 % short: an eased move stops short of its end.
                      CurveCase{"ExponentialInAtOne", EASE(CCEaseExponentialIn), 1.0f, 0.999f, 0},
                      CurveCase{"ExponentialInAtZero", EASE(CCEaseExponentialIn), 0.0f, 0.0f, 0},
                      CurveCase{"ExponentialOutAtOne", EASE(CCEaseExponentialOut), 1.0f, 1.0f, 0},
                      CurveCase{"ExponentialOutHalf", EASE(CCEaseExponentialOut), 0.5f, 0.96875f, 0},
                      CurveCase{"ExponentialInOutAtZero", EASE(CCEaseExponentialInOut), 0.0f, 0.00048828125f, 0},
                      CurveCase{"ExponentialInOutAtOne", EASE(CCEaseExponentialInOut), 1.0f, 0.99951171875f, 0},
                      CurveCase{"SineInHalf", EASE(CCEaseSineIn), 0.5f, 0.29289323f, 0},
                      CurveCase{"SineOutHalf", EASE(CCEaseSineOut), 0.5f, 0.70710677f, 0},
                      CurveCase{"SineInOutQuarter", EASE(CCEaseSineInOut), 0.25f, 0.14644662f, 0},
                      // The back shapes first go the other way.
                      CurveCase{"BackInHalf", EASE(CCEaseBackIn), 0.5f, -0.0877f, 1e-4f},
                      CurveCase{"BackOutHalf", EASE(CCEaseBackOut), 0.5f, 1.0877f, 1e-4f},
                      CurveCase{"BackInOutQuarter", EASE(CCEaseBackInOut), 0.25f, -0.0996818f, 1e-6f},
                      CurveCase{"BackInOutAtOne", EASE(CCEaseBackInOut), 1.0f, 1.0f, 0},
                      CurveCase{"BounceOutFifth", EASE(CCEaseBounceOut), 0.2f, 0.3025f, 0},
                      CurveCase{"BounceInFifth", EASE(CCEaseBounceIn), 0.8f, 0.6975f, 1e-6f},
                      CurveCase{"BounceInOutQuarter", EASE(CCEaseBounceInOut), 0.25f, 0.1171875f, 1e-6f},
                      CurveCase{"BounceInOutThreeQuarters", EASE(CCEaseBounceInOut), 0.75f, 0.8828125f, 1e-6f},
                      CurveCase{"ElasticOutAtZero", EASE_P(CCEaseElasticOut, 0.7f), 0.0f, 0.0f, 0},
                      CurveCase{"ElasticOutAtOne", EASE_P(CCEaseElasticOut, 0.7f), 1.0f, 1.0f, 0},
                      CurveCase{"ElasticOutHalf", EASE_P(CCEaseElasticOut, 0.3f), 0.5f, 1.015625f, 1e-5f},
                      CurveCase{"ElasticInHalf", EASE_P(CCEaseElasticIn, 0.3f), 0.5f, -0.015625f, 1e-5f},
                      // Period 0 runs as 0.45.
                      CurveCase{"ElasticInOutPeriodZero", EASE_P(CCEaseElasticInOut, 0.0f), 0.3f, 0.0239389f, 1e-5f}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return info.param.name; });

// Takes one input from each of the four arcs of the curve, which meet at 1/2.75, 2/2.75 and
// 2.5/2.75. On the first, 7.5625 * 0.2^2 = 0.3025; on the second, 0.75 + 0.015625 = 0.765625.
TEST(Bounce, CurveValues) {
    EXPECT_FLOAT_EQ(CCEaseBounce::bounceTime(0.2f), 0.3025f);
    EXPECT_FLOAT_EQ(CCEaseBounce::bounceTime(0.5f), 0.765625f);
    EXPECT_FLOAT_EQ(CCEaseBounce::bounceTime(0.85f), 0.9451563f);
    EXPECT_FLOAT_EQ(CCEaseBounce::bounceTime(1.0f), 1.0f);
}

// The replacement for a zero period is made during update, not in create, and is then stored in
// the ease. What getPeriod returns therefore depends on whether a t that needs the period has been
// seen yet.
TEST(Ease, ElasticInOutKeepsThePeriodItReplaced) {
    ProbeLog log;
    CCEaseElasticInOut* ease = CCEaseElasticInOut::create(new ProbeInterval(1.0f, &log), 0.0f);
    Held hold(ease);
    Component target;
    ease->startWithTarget(&target);
    ease->update(0.0f);
    EXPECT_EQ(ease->getPeriod(), 0.0f); // t = 0 passes through untouched
    ease->update(0.4f);
    EXPECT_EQ(ease->getPeriod(), 0.45f);
}

// A copied shaped ease reports -1 where its source had 5, so looking for it by the source's tag
// will not find it. Code that copies such an ease has to set the tag again.
TEST(Ease, ShapedCopiesDropTheTagAndThePlainOneKeepsIt) {
    CCEaseSineOut* shapedEase = CCEaseSineOut::create(CCDelayTime::create(1.0f));
    CCActionEase* plain = CCActionEase::create(CCDelayTime::create(1.0f));
    shapedEase->setTag(5);
    plain->setTag(5);
    Held h1(shapedEase), h2(plain);
    auto* shapedCopy = static_cast<CCAction*>(shapedEase->copy());
    auto* plainCopy = static_cast<CCAction*>(plain->copy());
    Held h3(shapedCopy), h4(plainCopy);
    // The copy must keep the shaped class; a plain CCActionEase would run the inner action without
    // the curve.
    EXPECT_NE(dynamic_cast<CCEaseSineOut*>(shapedCopy), nullptr);
    EXPECT_EQ(shapedCopy->getTag(), -1);
    EXPECT_EQ(plainCopy->getTag(), 5);
}

// There are two ways to reverse. An ease with a rate keeps its class and inverts the rate, 4
// becoming 1/4 = 0.25, while a shape without a parameter changes to its opposite class. In the
// first case the inner move is seen to be reversed too, x going from 10 to -10.
TEST(Ease, ReversesIntoTheOppositeShapeAroundTheInnerReverse) {
    CCEaseIn* in = CCEaseIn::create(CCMoveBy::create(1.0f, opoint(10, 4)), 4.0f);
    Held hold(in);
    CCActionInterval* reversed = in->reverse();
    Held holdReversed(reversed);
    auto* asIn = dynamic_cast<CCEaseIn*>(reversed);
    ASSERT_NE(asIn, nullptr);
    EXPECT_EQ(asIn->getRate(), 0.25f);
    auto* move = dynamic_cast<CCMoveBy*>(asIn->getInnerAction());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->m_ptDelta.x, -10);

    CCEaseBackIn* back = CCEaseBackIn::create(CCDelayTime::create(1.0f));
    Held holdBack(back);
    CCActionInterval* backReversed = back->reverse();
    Held holdBackReversed(backReversed);
    EXPECT_NE(dynamic_cast<CCEaseBackOut*>(backReversed), nullptr);
}

TEST(Ease, DrivesItsInnerActionOnItsOwnClock) {
    ProbeLog log;
    Component target;
    CCEaseExponentialOut* ease = CCEaseExponentialOut::create(new ProbeInterval(1.0f, &log));
    Held hold(ease);
    ease->startWithTarget(&target);
    // The first step only starts the clock and passes 0. The second brings the elapsed time to the
    // full second, and this curve maps both ends exactly, so the log can be compared without a
    // tolerance.
    ease->step(0.0f);
    ease->step(1.0f);
    EXPECT_TRUE(ease->isDone());
    EXPECT_EQ(log.updates, (std::vector<float>{0.0f, 1.0f}));
    ease->stop();
    EXPECT_EQ(log.stops, 1);
}
