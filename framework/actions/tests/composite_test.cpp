// Sequences, spawns, repeats, reversal and targeted actions.
#include "CCArray.h"
#include "action_probe.h"

using namespace actions_test;

namespace {

// Snapshot of a probe at the moment a callback fires.
class Watcher : public Component {
public:
    explicit Watcher(const ProbeLog* log) : m_log(log) {}
    void fired() {
        firedAfterUpdates = static_cast<int>(m_log->updates.size());
        lastUpdateSeen = m_log->updates.empty() ? -1.0f : m_log->updates.back();
        stopsSeen = m_log->stops;
        ++fires;
    }
    int fires = 0;
    int firedAfterUpdates = -1;
    float lastUpdateSeen = -1.0f;
    int stopsSeen = -1;

private:
    const ProbeLog* m_log;
};

class CompositeTest : public ActionTest {};

} // namespace

struct SequenceCase {
    bool callbackFirst;
    int firesOnFrame;           // manager update at which the callback runs
    int probeUpdatesBeforeFire; // updates the 1 s part had received by then
    float probeLastBeforeFire;
    int probeStopsBeforeFire;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << (c.callbackFirst ? "callback first" : "callback last");
}

class SequenceCallbackTest : public CompositeTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceCallbackTest, FiresAtItsEndOfTheSequence) {
    const SequenceCase& c = GetParam();
    ProbeLog log;
    Watcher watcher(&log);
    Component target;
    CCFiniteTimeAction* call = CCCallFunc::create(&watcher, callfunc_selector(Watcher::fired));
    CCFiniteTimeAction* timed = new ProbeInterval(1.0f, &log);
    CCSequence* sequence =
        c.callbackFirst ? CCSequence::create(call, timed, nullptr) : CCSequence::create(timed, call, nullptr);
    EXPECT_EQ(sequence->getDuration(), 1.0f);
    target.runAction(sequence);
    int frame = 0;
    while (watcher.fires == 0 && frame < 10) {
        ++frame;
        frames(1, 0.25f);
    }
    EXPECT_EQ(frame, c.firesOnFrame);
    EXPECT_EQ(watcher.firedAfterUpdates, c.probeUpdatesBeforeFire);
    EXPECT_EQ(watcher.lastUpdateSeen, c.probeLastBeforeFire);
    EXPECT_EQ(watcher.stopsSeen, c.probeStopsBeforeFire);
    frames(6, 0.25f);
    EXPECT_EQ(watcher.fires, 1);
    EXPECT_TRUE(log.destroyed); // done, stopped and released
    EXPECT_EQ(log.updates.back(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Ends, SequenceCallbackTest,
                         ::testing::Values(
                             // The split is 0: the first update starts, finishes and stops the callback,
                             // then starts the 1 s part at local time 0.
                             SequenceCase{true, 1, 0, -1.0f, 0},
                             // The split is 1: the callback runs on the update at t = 1, after the 1 s
                             // part was updated at 1 and stopped.
                             SequenceCase{false, 5, 5, 1.0f, 1}));

TEST_F(CompositeTest, SequenceOfALoneActionIsPairedWithAnExtraAction) {
    CCSequence* sequence = CCSequence::create(CCDelayTime::create(0.5f), nullptr);
    Held hold(sequence);
    EXPECT_NE(dynamic_cast<ExtraAction*>(sequence->m_pActions[1]), nullptr);
    EXPECT_EQ(sequence->getDuration(), 0.5f);
    EXPECT_EQ(CCSequence::create(static_cast<CCFiniteTimeAction*>(nullptr), nullptr), nullptr);
}

TEST_F(CompositeTest, SequenceOfThreeIsALeftFold) {
    ProbeLog a, b, c;
    CCArray* array = CCArray::create();
    array->addObject(new ProbeInterval(1.0f, &a));
    array->addObject(new ProbeInterval(1.0f, &b));
    array->addObject(new ProbeInterval(2.0f, &c));
    CCSequence* sequence = CCSequence::create(array);
    delete array;
    Held hold(sequence);
    auto* inner = dynamic_cast<CCSequence*>(sequence->m_pActions[0]);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getDuration(), 2.0f);
    EXPECT_EQ(sequence->getDuration(), 4.0f);
}

TEST_F(CompositeTest, SpawnPadsTheShorterPartWithADelay) {
    ProbeLog longLog, shortLog;
    CCSpawn* spawn =
        CCSpawn::createWithTwoActions(new ProbeInterval(2.0f, &longLog), new ProbeInterval(0.5f, &shortLog));
    EXPECT_EQ(spawn->getDuration(), 2.0f);
    auto* padded = dynamic_cast<CCSequence*>(spawn->m_pTwo);
    ASSERT_NE(padded, nullptr);
    auto* delay = dynamic_cast<CCDelayTime*>(padded->m_pActions[1]);
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->getDuration(), 1.5f);

    Component target;
    target.runAction(spawn);
    frames(3, 0.5f); // t = 0, 0.25, 0.5: the short part ended a quarter of the way in
    EXPECT_EQ(shortLog.updates.back(), 1.0f);
    EXPECT_EQ(shortLog.stops, 1);
    EXPECT_EQ(longLog.updates, (std::vector<float>{0.0f, 0.25f, 0.5f}));
    frames(2, 0.5f);
    EXPECT_TRUE(longLog.destroyed);
    EXPECT_EQ(longLog.updates.back(), 1.0f);
}

TEST_F(CompositeTest, RepeatRunsEveryCycleAtTheInnerActionsOwnPace) {
    ProbeLog log;
    Component target;
    target.runAction(CCRepeat::create(new ProbeInterval(1.0f, &log), 3));
    frames(4, 0.5f); // 1.5 s: halfway through the second cycle
    EXPECT_NEAR(log.updates.back(), 0.5f, 1e-5);
    EXPECT_EQ(log.starts, 2);
    frames(2, 0.5f); // 2.5 s: halfway through the third
    EXPECT_NEAR(log.updates.back(), 0.5f, 1e-5);
    EXPECT_EQ(log.starts, 3);
    frames(1, 0.5f);
    EXPECT_EQ(log.updates.back(), 1.0f);
    EXPECT_TRUE(log.destroyed); // done after the third cycle, stopped and released
}

TEST_F(CompositeTest, RepeatRestartsEachCycleFromWhereTheTargetIs) {
    Component target;
    target.runAction(CCRepeat::create(CCMoveBy::create(1.0f, opoint(40, 0)), 3));
    frames(4, 0.5f);
    target.moveTo(target.getX() + 5, 0); // someone else moves it meanwhile
    frames(3, 0.5f);
    EXPECT_EQ(target.getX(), 125);
}

struct RepeatInstantCase {
    const char* name;
    int kind; // 0 the repeat, 1 its copy, 2 its reverse
};

void PrintTo(const RepeatInstantCase& c, std::ostream* os) {
    *os << c.name;
}

class RepeatInstantTest : public CompositeTest, public ::testing::WithParamInterface<RepeatInstantCase> {};

TEST_P(RepeatInstantTest, RunsOneCycleFewerThanAsked) {
    std::vector<Call> calls;
    Listener listener(&calls);
    CCRepeat* repeat = CCRepeat::create(CCCallFuncInt::create(&listener, callfuncInt_selector(Listener::onInt), 5), 3);
    Held hold(repeat);
    EXPECT_EQ(repeat->m_uTimes, 2u);
    CCAction* run = repeat;
    if (GetParam().kind == 1) {
        run = static_cast<CCAction*>(repeat->copy());
    } else if (GetParam().kind == 2) {
        run = repeat->reverse();
    }
    Component target;
    target.runAction(run);
    frames(4, 1.0f / 60);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].value, 5);
    EXPECT_EQ(calls[1].value, 5);
}

INSTANTIATE_TEST_SUITE_P(Forms, RepeatInstantTest,
                         ::testing::Values(RepeatInstantCase{"Original", 0}, RepeatInstantCase{"Copy", 1},
                                           RepeatInstantCase{"Reverse", 2}),
                         [](const ::testing::TestParamInfo<RepeatInstantCase>& info) { return info.param.name; });

TEST_F(CompositeTest, RepeatOfAnInstantActionZeroTimesCallsNothingAndEnds) {
    std::vector<Call> calls;
    Listener listener(&calls);
    ProbeLog log;
    Component target;
    CCRepeat* repeat = CCRepeat::create(CCCallFunc::create(&listener, callfunc_selector(Listener::onPlain)), 0);
    EXPECT_EQ(repeat->m_uTimes, 0u);
    target.runAction(CCSequence::create(repeat, new ProbeInterval(1.0f, &log), nullptr));
    frames(3, 0.5f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(log.updates.back(), 1.0f);
}

TEST_F(CompositeTest, RepeatForeverCarriesTheOvershootIntoTheNextCycle) {
    ProbeLog log;
    Component target;
    target.runAction(CCRepeatForever::create(new ProbeInterval(1.0f, &log)));
    frames(4, 0.4f);
    // The fourth step reaches 1.2 s: the cycle ends at 1, restarts at 0 and is 0.2 s in.
    ASSERT_EQ(log.updates.size(), 6u);
    EXPECT_EQ(log.updates[3], 1.0f);
    EXPECT_EQ(log.updates[4], 0.0f);
    EXPECT_NEAR(log.updates[5], 0.2f, 1e-6);
    EXPECT_EQ(log.starts, 2);
    frames(100, 0.4f);
    EXPECT_FALSE(log.destroyed); // never done
}

TEST_F(CompositeTest, ReverseTimePlaysASequenceBackwardsWithoutStoppingItsSecondPart) {
    ProbeLog a, b;
    CCReverseTime* reversed = CCReverseTime::create(
        CCSequence::createWithTwoActions(new ProbeInterval(1.0f, &a), new ProbeInterval(1.0f, &b)));
    Held hold(reversed);
    Component target;
    reversed->startWithTarget(&target);
    reversed->update(0.0f);  // the sequence at 1: A runs to its end first, then B at 1
    reversed->update(0.25f); // B at 0.5
    reversed->update(0.75f); // back in A's half: A again at 0.5
    EXPECT_EQ(b.updates, (std::vector<float>{1.0f, 0.5f}));
    EXPECT_EQ(a.updates, (std::vector<float>{1.0f, 0.5f}));
    EXPECT_EQ(a.starts, 2);
    EXPECT_EQ(b.stops, 0);
}

TEST_F(CompositeTest, CallFuncNGetsTheComponentItRunsOnAlsoThroughATargetedAction) {
    std::vector<Call> calls;
    Listener listener(&calls);
    Component runner, other;
    runner.runAction(CCCallFuncN::create(&listener, callfuncN_selector(Listener::onNode)));
    runner.runAction(CCSequence::create(
        CCTargetedAction::create(&other, CCCallFuncN::create(&listener, callfuncN_selector(Listener::onNode))),
        nullptr));
    frames(1, 1.0f / 60);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].node, &runner);
    EXPECT_EQ(calls[1].node, &other);
}

// Built in code, a composite needs its parts: a null one is a caller error that
// stops a debug build; a release build names it on stderr and makes nothing.
TEST(CompositeDeathTest, NullPartsStopADebugBuildAndMakeNothingInARelease) {
    struct Case {
        const char* text;
        CCAction* (*make)();
    };
    const Case cases[] = {
        {"pActionOne != NULL",
         [] { return static_cast<CCAction*>(CCSequence::createWithTwoActions(nullptr, nullptr)); }},
        {"pAction1 != NULL", [] { return static_cast<CCAction*>(CCSpawn::createWithTwoActions(nullptr, nullptr)); }},
        {"pAction != NULL", [] { return static_cast<CCAction*>(CCRepeatForever::create(nullptr)); }},
        {"pAction != NULL", [] { return static_cast<CCAction*>(CCReverseTime::create(nullptr)); }},
        {"pAction != NULL", [] { return static_cast<CCAction*>(CCEaseExponentialOut::create(nullptr)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
#ifdef NDEBUG
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.make(), nullptr);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.text), std::string::npos);
#else
        EXPECT_DEATH(c.make(), c.text);
#endif
    }
}
