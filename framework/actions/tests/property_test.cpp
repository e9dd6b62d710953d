// Property actions on a real component: position, rotation, scale,
// visibility, opacity and tint, driven through update(t) as composites do.
#include "action_probe.h"

using namespace actions_test;

namespace {

// Starts `action` on `target` and keeps it for the scope.
class Running {
public:
    // The hold is taken in the initialiser list, before the body starts the action, so the action
    // is already kept when startWithTarget runs. After construction the action is started and at()
    // may be called straight away.
    Running(CCAction* action, Component* target) : m_hold(action), m_action(action) { action->startWithTarget(target); }
    // Passes t directly to update(), so t is the fraction of the run and not seconds. The duration
    // given to create() therefore plays no part in the values these tests expect.
    void at(float t) { m_action->update(t); }

private:
    Held m_hold;
    CCAction* m_action;
};

} // namespace

// At 0.25 the move has added 25 and x is 125. The drag makes it 135, and the next update adds only
// the 25 between 0.25 and 0.5, giving 160. A move that wrote start plus offset would give 150 and
// lose the drag.
TEST(Move, MoveByKeepsMovesMadeByOthersMeanwhile) {
    Component target;
    target.setPosition(100, 40);
    Running move(CCMoveBy::create(1.0f, opoint(100, 0)), &target);
    move.at(0.25f);
    EXPECT_EQ(target.getX(), 125);
    target.moveTo(target.getX() + 10, target.getY()); // a drag
    move.at(0.5f);
    EXPECT_EQ(target.getX(), 160);
    EXPECT_EQ(target.getY(), 40);
}

// The updates are interleaved on purpose. If each move wrote an absolute position from its own
// start, the last call, down.at(1.0f), would put x back to 0; adding only its own share leaves
// both 100 and 50.
TEST(Move, TwoMovesOnOneTargetAddUp) {
    Component target;
    Running right(CCMoveBy::create(1.0f, opoint(100, 0)), &target);
    Running down(CCMoveBy::create(1.0f, opoint(0, 50)), &target);
    right.at(0.5f);
    down.at(0.5f);
    right.at(1.0f);
    down.at(1.0f);
    EXPECT_EQ(target.getX(), 100);
    EXPECT_EQ(target.getY(), 50);
}

// Half of 3 is 1.5 and half of -3 is -1.5. Both are cut toward zero, so the results are 1 and -1;
// rounding down would give -2 for y.
TEST(Move, OffsetsAreTruncatedToWholePixels) {
    Component target;
    Running move(CCMoveBy::create(1.0f, opoint(3, -3)), &target);
    move.at(0.5f);
    EXPECT_EQ(target.getX(), 1);
    EXPECT_EQ(target.getY(), -1);
}

// From (20, 10) to (120, 60) the delta is (100, 50), so halfway is (70, 35). The delta depends on
// where the target stood at the start, which is why reverse() is called after the action was
// started.
TEST(Move, MoveToHeadsForItsEndAndReversesByItsLastDelta) {
    Component target;
    target.setPosition(20, 10);
    CCMoveTo* to = CCMoveTo::create(1.0f, opoint(120, 60));
    Running move(to, &target);
    move.at(0.5f);
    EXPECT_EQ(target.getX(), 70);
    EXPECT_EQ(target.getY(), 35);
    CCActionInterval* back = to->reverse();
    // The reversed action is a separate object and needs its own hold; `move` keeps only the
    // original.
    Held hold(back);
    auto* by = dynamic_cast<CCMoveBy*>(back);
    ASSERT_NE(by, nullptr);
    EXPECT_EQ(by->m_ptDelta.x, -100);
    EXPECT_EQ(by->m_ptDelta.y, -50);
}

struct JumpCase {
    const char* name;
    unsigned int jumps;
    float height;
    float t;
    // A negative y is above the start and a positive one below it, with the same sign convention
    // as `height`.
    int y; // relative to the start
};

// GoogleTest finds this by argument type and prints the name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const JumpCase& c, std::ostream* os) {
    *os << c.name;
}

class JumpTest : public ::testing::TestWithParam<JumpCase> {};

// The jump has no travel of its own, so the whole change of y is the hop. Starting at 200 makes an
// offset that is added distinguishable from a y that is simply overwritten.
TEST_P(JumpTest, FollowsItsParabolas) {
    const JumpCase& c = GetParam();
    Component target;
    target.setPosition(0, 200);
    Running jump(CCJumpBy::create(1.0f, opoint(0, 0), c.height, c.jumps), &target);
    jump.at(c.t);
    EXPECT_EQ(target.getY() - 200, c.y);
}

// Within one hop the offset is height * 4 * f * (1 - f), with f the fraction of that hop. A height
// of 40 at f = 0.25 gives 40 * 4 * 0.25 * 0.75 = 30. With four jumps each hop takes a quarter of
// t, so 0.25, 0.5 and 0.75 are landings and 0.125 is the first peak.
INSTANTIATE_TEST_SUITE_P(Hops, JumpTest,
                         ::testing::Values(JumpCase{"OneUpHalf", 1, -50.0f, 0.5f, -50},
                                           JumpCase{"OneUpEnd", 1, -50.0f, 1.0f, 0},
                                           JumpCase{"OneDownQuarter", 1, 40.0f, 0.25f, 30},
                                           JumpCase{"FourAtFirstLanding", 4, -50.0f, 0.25f, 0},
                                           JumpCase{"FourAtSecondLanding", 4, -50.0f, 0.5f, 0},
                                           JumpCase{"FourAtThirdLanding", 4, -50.0f, 0.75f, 0},
                                           JumpCase{"FourMidFirst", 4, -50.0f, 0.125f, -50}),
                         [](const ::testing::TestParamInfo<JumpCase>& info) { return info.param.name; });

// The first run covers (90, 20) from (10, 0). The second starts on the end point, so its delta
// must be worked out again as zero; keeping the old one would carry x on to 190.
TEST(Move, JumpToStartedAgainGoesToItsEndAgain) {
    Component target;
    target.setPosition(10, 0);
    CCJumpTo* jump = CCJumpTo::create(1.0f, opoint(100, 20), -30.0f, 1);
    Held hold(jump);
    for (int run = 0; run < 2; ++run) {
        jump->startWithTarget(&target);
        jump->update(1.0f);
        jump->stop();
        EXPECT_EQ(target.getX(), 100) << "run " << run;
        EXPECT_EQ(target.getY(), 20) << "run " << run;
    }
}

struct RotateCase {
    const char* name;
    float from;
    float to;
    float t;
    // The raw angle stored in the component, which may lie outside 0 to 360.
    float written;
};

void PrintTo(const RotateCase& c, std::ostream* os) {
    *os << c.name;
}

class RotateToTest : public ::testing::TestWithParam<RotateCase> {};

TEST_P(RotateToTest, TurnsTheShorterWayInWholeDegrees) {
    const RotateCase& c = GetParam();
    Component target;
    target.setRotateAngle(c.from);
    Running rotate(CCRotateTo::create(1.0f, c.to), &target);
    rotate.at(c.t);
    EXPECT_EQ(target.getRotateAngle(), c.written);
}

// From 350 to 10 the shorter way is +20, so the angle passes 360 and ends at 370, not 10. A start
// of 730 counts as 10 and ends at 20. Half of 45 is 22.5, which is written as 22.
INSTANTIATE_TEST_SUITE_P(Angles, RotateToTest,
                         ::testing::Values(RotateCase{"Through360Half", 350.0f, 10.0f, 0.5f, 360.0f},
                                           RotateCase{"Through360End", 350.0f, 10.0f, 1.0f, 370.0f},
                                           RotateCase{"FromMinus90", -90.0f, 0.0f, 0.5f, -45.0f},
                                           RotateCase{"NormalisedStart", 730.0f, 20.0f, 1.0f, 20.0f},
                                           RotateCase{"Truncated", 0.0f, 45.0f, 0.5f, 22.0f}),
                         [](const ::testing::TestParamInfo<RotateCase>& info) { return info.param.name; });

// Half of the 90 degree turn is added to 30, giving 75. The size is set so that a centre taken
// from the middle of the component, (50, 20), would show up against the (3, 4) set here.
TEST(Rotate, RotateByAddsToTheStartAngleAndSetsNoCentreWhenCreatedInCode) {
    Component target;
    target.setSize(100, 40);
    target.setRotateAngle(30.0f);
    target.setRotateCenter(3, 4);
    CCRotateBy* by = CCRotateBy::create(2.0f, 90.0f);
    Running rotate(by, &target);
    rotate.at(0.5f);
    EXPECT_EQ(target.getRotateAngle(), 75.0f);
    EXPECT_EQ(target.getRotateX(), 3);
    EXPECT_EQ(target.getRotateY(), 4);
    CCActionInterval* back = by->reverse();
    Held hold(back);
    EXPECT_EQ(dynamic_cast<CCRotateBy*>(back)->m_fAngle, -90.0f);
}

// The factor applies to the start scale: 1.5 * 2 = 3. The reversed action carries 1 / 2 = 0.5, the
// inverse of the factor, and does not depend on the scale the target started with.
TEST(Scale, ScaleByMultipliesTheStartScaleAndReversesByTheInverse) {
    Component target;
    target.setScale(1.5f);
    CCScaleBy* by = CCScaleBy::create(1.0f, 2.0f);
    Running scale(by, &target);
    scale.at(1.0f);
    EXPECT_FLOAT_EQ(target.getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(target.getScaleY(), 3.0f);
    CCActionInterval* back = by->reverse();
    Held hold(back);
    auto* inverse = dynamic_cast<CCScaleBy*>(back);
    ASSERT_NE(inverse, nullptr);
    EXPECT_EQ(inverse->m_fEndScaleX, 0.5f);
}

// Both axes start at 1. Halfway to 2 is 1.5 and halfway to 0.5 is 0.75, so each axis is
// interpolated separately.
TEST(Scale, ScaleToRunsFromTheCurrentScaleOnEachAxis) {
    Component target;
    Running scale(CCScaleTo::create(1.0f, 2.0f, 0.5f), &target);
    scale.at(0.5f);
    EXPECT_FLOAT_EQ(target.getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(target.getScaleY(), 0.75f);
}

TEST(Blink, TogglesBySlicesAndStopRestoresTheStartVisibility) {
    Component target;
    CCBlink* blink = CCBlink::create(2.0f, 10);
    Running run(blink, &target);
    run.at(0.07f); // slice 0.1: visible in its second half
    EXPECT_TRUE(target.isVisible());
    // 0.13 lies 0.03 into the second slice, which is its first half, so the target is hidden.
    // Stopping here shows that the restore does not depend on the blink having finished.
    run.at(0.13f);
    EXPECT_FALSE(target.isVisible());
    blink->stop();
    EXPECT_TRUE(target.isVisible());
}

// With no blinks there is no slice length to divide t by, so the target stays hidden at each
// sampled t instead of toggling.
TEST(Blink, ZeroBlinksHidesUntilStop) {
    Component target;
    CCBlink* blink = CCBlink::create(1.0f, 0);
    Running run(blink, &target);
    for (float t : {0.0f, 0.3f, 0.99f}) {
        run.at(t);
        EXPECT_FALSE(target.isVisible()) << t;
    }
    blink->stop();
    EXPECT_TRUE(target.isVisible());
}

// The three fades share one target, and their order matters for the last one: it starts from the
// 0.75 the fade out left, and halfway to 0.25 is 0.5.
TEST(Fade, FadesWriteAlphaAlongT) {
    Component target;
    Running in(CCFadeIn::create(1.0f), &target);
    in.at(0.25f);
    EXPECT_FLOAT_EQ(target.getAlpha(), 0.25f);
    Running out(CCFadeOut::create(1.0f), &target);
    out.at(0.25f);
    EXPECT_FLOAT_EQ(target.getAlpha(), 0.75f);
    Running to(CCFadeTo::create(1.0f, 0.25f), &target);
    to.at(0.5f);
    EXPECT_FLOAT_EQ(target.getAlpha(), 0.5f);
}

// One curve leaves the range at each end, below 0 and above 1. The comparisons are exact because a
// clamped alpha is the limit itself, not a value close to it.
TEST(Fade, AnEasedFadeThatOvershootsIsClampedToTheComponentsRange) {
    Component target;
    Running back(CCEaseBackIn::create(CCFadeIn::create(1.0f)), &target);
    back.at(0.5f); // the curve passes about -0.088
    EXPECT_EQ(target.getAlpha(), 0.0f);
    Running elastic(CCEaseElasticOut::create(CCFadeIn::create(1.0f), 0.3f), &target);
    elastic.at(0.5f); // about 1.016
    EXPECT_EQ(target.getAlpha(), 1.0f);
}

// Green and blue go from 255 to 0, so the middle is 127.5, cut to 127 or 0x7F. Red and the top
// byte are 0xFF at both ends and stay there. The start colour is asserted first because the
// midpoint depends on it.
TEST(Tint, MidpointFromUntintedToRed) {
    Component target;
    ASSERT_EQ(target.m_nTintColor, 0xFFFFFFFFu);
    Running tint(CCTintTo::create(1.0f, 255, 0, 0), &target);
    tint.at(0.5f);
    EXPECT_EQ(target.m_nTintColor, 0xFFFF7F7Fu);
    tint.at(1.0f);
    EXPECT_EQ(target.m_nTintColor, 0xFFFF0000u);
}

TEST(Property, WithoutATargetUpdatesDoNothing) {
    Component target;
    CCMoveBy* move = CCMoveBy::create(1.0f, opoint(10, 10));
    Running run(move, &target);
    // After stop() the move has no target, yet at() still calls update(0.5f). That late call must
    // leave x at 0 instead of adding 5.
    move->stop();
    run.at(0.5f);
    EXPECT_EQ(target.getX(), 0);
}
