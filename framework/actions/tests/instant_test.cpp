// Instant actions and callbacks, including callbacks whose target is gone.
#include "action_probe.h"

using namespace actions_test;

namespace {

// Adds nothing of its own, but gives the tests here a suite name and GoneTargetTest a base to
// extend.
class InstantTest : public ActionTest {};

} // namespace

// runAction only queues these actions, so each property is checked after a frame has been run.
TEST_F(InstantTest, VisibilityAndPlaceActionsSetTheirPropertyOnTheFirstStep) {
    Component target;
    target.runAction(CCHide::create());
    frames(1, 0.1f);
    EXPECT_FALSE(target.isVisible());
    target.runAction(CCShow::create());
    frames(1, 0.1f);
    EXPECT_TRUE(target.isVisible());
    // Both toggles run in the same frame, taking the target from visible to hidden and back to
    // visible.
    target.runAction(CCToggleVisibility::create());
    target.runAction(CCToggleVisibility::create());
    frames(1, 0.1f);
    EXPECT_TRUE(target.isVisible());
    target.runAction(CCPlace::create(opoint(12, -7)));
    frames(1, 0.1f);
    EXPECT_EQ(target.getX(), 12);
    EXPECT_EQ(target.getY(), -7);
}

// Each reverse is an action of its own and gets its own hold, so that it is released when the test
// ends.
TEST_F(InstantTest, ShowAndHideReverseIntoEachOther) {
    CCShow* show = CCShow::create();
    Held holdShow(show);
    CCFiniteTimeAction* hide = show->reverse();
    Held holdHide(hide);
    EXPECT_NE(dynamic_cast<CCHide*>(hide), nullptr);
    CCFiniteTimeAction* back = hide->reverse();
    Held holdBack(back);
    EXPECT_NE(dynamic_cast<CCShow*>(back), nullptr);
}

// One target runs its actions in the order they were added, so the index into calls matches the
// order of the runAction lines. The reversed int callback is added before its source and therefore
// fills calls[4].
TEST_F(InstantTest, EachCallbackClassPassesItsArguments) {
    std::vector<Call> calls;
    Listener listener(&calls);
    Component target;
    XAPPobject payload;
    int data = 0;
    target.runAction(CCCallFunc::create(&listener, callfunc_selector(Listener::onPlain)));
    target.runAction(CCCallFuncN::create(&listener, callfuncN_selector(Listener::onNode)));
    target.runAction(CCCallFuncND::create(&listener, callfuncND_selector(Listener::onNodeData), &data));
    target.runAction(CCCallFuncO::create(&listener, callfuncO_selector(Listener::onObject), &payload));
    CCCallFuncInt* withInt = CCCallFuncInt::create(&listener, callfuncInt_selector(Listener::onInt), 9);
    target.runAction(withInt->reverse()); // the reverse calls with the same value
    target.runAction(withInt);
    frames(1, 0.1f);
    // Has to be an ASSERT: with fewer calls recorded, the indexing below would read past the end.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, 0);
    EXPECT_EQ(calls[1].node, &target);
    EXPECT_EQ(calls[2].node, &target);
    EXPECT_EQ(calls[2].data, &data);
    EXPECT_EQ(calls[3].object, &payload);
    EXPECT_EQ(calls[4].value, 9);
    EXPECT_EQ(calls[5].value, 9);
}

// Covers both halves of a callback: a target with a null function, then a function with a null
// target. Either one missing is enough for the call to be skipped.
TEST_F(InstantTest, CallbackWithoutAFunctionCallsNothing) {
    std::vector<Call> calls;
    Listener listener(&calls);
    Component target;
    target.runAction(CCCallFunc::create(&listener, nullptr));
    target.runAction(CCCallFuncN::create(nullptr, callfuncN_selector(Listener::onNode)));
    frames(1, 0.1f);
    EXPECT_TRUE(calls.empty());
}

struct GoneCase {
    const char* name;
    bool deleteTarget; // else the CCCallFuncO object is deleted
    bool runCopy;      // a copy made after the deletion
};

void PrintTo(const GoneCase& c, std::ostream* os) {
    *os << c.name;
}

// InstantTest is not a parameterised fixture, so the parameter comes in through WithParamInterface
// instead of TestWithParam.
class GoneTargetTest : public InstantTest, public ::testing::WithParamInterface<GoneCase> {};

// The selector target is a panel deleted by its owner before the sequence
// reaches the callback; the callback must call nothing (ASan reports any call).
TEST_P(GoneTargetTest, CallbackCallsNothingOnceItsObjectIsDeleted) {
    const GoneCase& c = GetParam();
    std::vector<Call> calls;
    // Both objects are on the heap so that either can be deleted while the action still refers to
    // it. The one that survives is deleted at the end of the test.
    auto* listener = new Listener(&calls);
    auto* object = new Component();
    Component target;
    CCCallFuncO* call = CCCallFuncO::create(listener, callfuncO_selector(Listener::onObject), object);
    Held hold(call);
    if (c.deleteTarget) {
        delete listener;
    } else {
        delete object;
    }
    CCAction* run = call;
    // The copy is made from an action whose target is already gone, so it must take over that
    // state and not a stale address.
    if (c.runCopy) {
        run = static_cast<CCAction*>(call->copy());
    }
    target.runAction(CCSequence::create(CCDelayTime::create(0.5f), run, nullptr));
    // The first frame only starts the clock, so the elapsed times are 0, 0.25, 0.5 and 0.75. The
    // callback falls due on the third frame, and the fourth goes past it.
    frames(4, 0.25f);
    EXPECT_TRUE(calls.empty());
    if (c.deleteTarget) {
        delete object;
    } else {
        delete listener;
    }
}

INSTANTIATE_TEST_SUITE_P(Objects, GoneTargetTest,
                         ::testing::Values(GoneCase{"SelectorTarget", true, false},
                                           GoneCase{"CallObject", false, false},
                                           GoneCase{"SelectorTargetOfACopy", true, true}),
                         [](const ::testing::TestParamInfo<GoneCase>& info) { return info.param.name; });

// Shows the ownership rule for a reference-counted object: the action holds one reference from
// create until its own destruction. The components in the tests above are different, as their
// owner can delete them while an action still refers to them.
TEST_F(InstantTest, CallFuncOKeepsACountedObjectAliveUntilItIsReleased) {
    ProbeLog log;
    auto* counted = new ProbeInterval(1.0f, &log);
    CCCallFuncO* call = CCCallFuncO::create(nullptr, nullptr, counted);
    EXPECT_EQ(counted->m_nRefCount, 1);
    // A new action starts with a count of zero, so this pair takes it to 1 and back to 0. That
    // destroys the action, which then gives up the last reference to the object.
    call->retain();
    call->release();
    EXPECT_TRUE(log.destroyed);
}

// The three classes share one value, so it cannot tell them apart; dynamic_cast is needed for
// that. Creating them with null arguments is enough, since none of them is run.
TEST(CallbackTypeInfo, IsTheSameNonZeroValueForTheClassesThatHaveIt) {
    CCCallFuncN* n = CCCallFuncN::create(nullptr, nullptr);
    CCCallFuncND* nd = CCCallFuncND::create(nullptr, nullptr, nullptr);
    CCCallFuncO* o = CCCallFuncO::create(nullptr, nullptr, nullptr);
    Held hn(n), hnd(nd), ho(o);
    EXPECT_NE(n->getClassTypeInfo(), 0u);
    EXPECT_EQ(n->getClassTypeInfo(), nd->getClassTypeInfo());
    EXPECT_EQ(n->getClassTypeInfo(), o->getClassTypeInfo());
}
