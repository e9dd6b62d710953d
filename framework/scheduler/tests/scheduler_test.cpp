#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CCScheduler.h"

using namespace tessel;

namespace {

struct Call {
    std::string who;
    float arg;
    int frame;
};

// A target with two timer selectors and an update(), all logging into one list.
class Probe : public XAPPobject {
public:
    Probe(std::string name, std::vector<Call>* log, const int* frame)
        : m_name(std::move(name)), m_log(log), m_frame(frame) {}

    void tick(float elapsed) {
        m_log->push_back({m_name + ".tick", elapsed, *m_frame});
        if (onTick) {
            onTick(this);
        }
    }
    void tock(float elapsed) { m_log->push_back({m_name + ".tock", elapsed, *m_frame}); }
    void update(float dt) override {
        m_log->push_back({m_name + ".update", dt, *m_frame});
        if (onUpdate) {
            onUpdate(this);
        }
    }

    std::string m_name;
    std::function<void(Probe*)> onTick;
    std::function<void(Probe*)> onUpdate;

private:
    std::vector<Call>* m_log;
    const int* m_frame;
};

const SEL_SCHEDULE kTick = schedule_selector(Probe::tick);
const SEL_SCHEDULE kTock = schedule_selector(Probe::tock);

class SchedulerTest : public ::testing::Test {
protected:
    std::unique_ptr<Probe> probe(const std::string& name) { return std::make_unique<Probe>(name, &log, &frame); }

    // Runs n frames of dt seconds, counting frames from 1.
    void run(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            scheduler.update(dt);
        }
    }
    std::vector<int> framesOf(const std::string& who) const {
        std::vector<int> frames;
        for (const Call& c : log) {
            if (c.who == who) {
                frames.push_back(c.frame);
            }
        }
        return frames;
    }
    std::vector<std::string> order() const {
        std::vector<std::string> names;
        for (const Call& c : log) {
            names.push_back(c.who);
        }
        return names;
    }

    CCScheduler scheduler;
    std::vector<Call> log;
    int frame = 0;
};

} // namespace

TEST_F(SchedulerTest, FirstUpdateOnlyStartsTheClockThenIntervalZeroFiresEveryFrame) {
    struct Case {
        float scale;
        float expectedArg;
    };
    for (const Case& c : {Case{1.0f, 0.25f}, Case{0.5f, 0.125f}}) {
        SCOPED_TRACE(c.scale);
        log.clear();
        frame = 0;
        auto p = probe("p");
        scheduler.setTimeScale(c.scale);
        scheduler.scheduleSelector(kTick, p.get(), 0.0f, false);
        run(4, 0.25f);
        EXPECT_EQ(framesOf("p.tick"), (std::vector<int>{2, 3, 4}));
        for (const Call& call : log) {
            EXPECT_FLOAT_EQ(call.arg, c.expectedArg);
        }
        scheduler.unscheduleAllForTarget(p.get());
    }
}

TEST_F(SchedulerTest, IntervalDropsTimeBeyondItAfterEachCall) {
    auto p = probe("p");
    scheduler.scheduleSelector(kTick, p.get(), 0.5f, false);
    run(8, 0.3f); // clock starts at 1; 0.3, 0.6 -> fire at 3; 0.3, 0.6 -> fire at 5; ...
    EXPECT_EQ(framesOf("p.tick"), (std::vector<int>{3, 5, 7}));
    EXPECT_NEAR(log[0].arg, 0.6f, 1e-6);
}

TEST_F(SchedulerTest, SchedulingTheSameSelectorAgainOnlyChangesItsInterval) {
    auto p = probe("p");
    scheduler.scheduleSelector(kTick, p.get(), 10.0f, 2, 0.0f, false);
    run(2, 1.0f); // clock started, 1 s accumulated
    scheduler.scheduleSelector(kTick, p.get(), 0.0f, kCCRepeatForever, 0.0f, false);
    run(5, 1.0f);
    // Still one timer, still counted with repeat 2: three calls, then gone.
    EXPECT_EQ(framesOf("p.tick"), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(scheduler.m_pSelectorTable, nullptr);
}

TEST_F(SchedulerTest, RepeatRCallsRPlusOneTimesThenRemovesTheTimer) {
    for (unsigned repeat : {0u, 2u, 5u}) {
        SCOPED_TRACE(repeat);
        log.clear();
        auto p = probe("p");
        scheduler.scheduleSelector(kTick, p.get(), 0.0f, repeat, 0.0f, false);
        run(20, 0.1f);
        EXPECT_EQ(framesOf("p.tick").size(), repeat + 1);
        EXPECT_EQ(scheduler.m_pSelectorTable, nullptr) << "the target's element is freed with its last timer";
    }
}

TEST_F(SchedulerTest, DelayThenIntervalKeepsTheDelayRemainder) {
    auto p = probe("p");
    scheduler.scheduleSelector(kTick, p.get(), 0.5f, kCCRepeatForever, 1.0f, false);
    run(10, 0.25f);
    EXPECT_EQ(framesOf("p.tick"), (std::vector<int>{5, 7, 9}));
    ASSERT_FALSE(log.empty());
    EXPECT_FLOAT_EQ(log[0].arg, 1.0f);
    EXPECT_FLOAT_EQ(log[1].arg, 0.5f);

    // Counted with a delay: the delay's call is the first of r + 1.
    auto q = probe("q");
    scheduler.scheduleSelector(kTick, q.get(), 0.5f, 1, 1.0f, false);
    run(12, 0.25f);
    EXPECT_EQ(framesOf("q.tick"), (std::vector<int>{15, 17}));

    // The remainder after a delay carries into the next interval.
    auto r = probe("r");
    scheduler.scheduleSelector(kTick, r.get(), 1.0f, kCCRepeatForever, 0.5f, false);
    run(5, 0.4f); // clock; 0.4, 0.8 -> delay call with 0.8, keeps 0.3; 0.7, 1.1 -> interval call
    EXPECT_EQ(framesOf("r.tick"), (std::vector<int>{25, 27}));
    scheduler.unscheduleAllForTarget(p.get());
    scheduler.unscheduleAllForTarget(r.get());
}

TEST_F(SchedulerTest, TimerThatUnschedulesItselfLetsTheNextTimerRunInTheSameFrame) {
    auto p = probe("p");
    p->onTick = [this](Probe* self) { scheduler.unscheduleSelector(kTick, self); };
    scheduler.scheduleSelector(kTick, p.get(), 0.0f, false);
    scheduler.scheduleSelector(kTock, p.get(), 0.0f, false);
    run(3, 0.1f);
    EXPECT_EQ(order(), (std::vector<std::string>{"p.tick", "p.tock", "p.tock"}));
    EXPECT_EQ(framesOf("p.tock"), (std::vector<int>{2, 3}));
    scheduler.unscheduleAllForTarget(p.get());
}

TEST_F(SchedulerTest, UnscheduleAllForTargetFromInsideItsTimerStopsEveryTimerOfThatTarget) {
    auto a = probe("a");
    auto b = probe("b");
    a->onTick = [this](Probe* self) { scheduler.unscheduleAllForTarget(self); };
    scheduler.scheduleSelector(kTick, a.get(), 0.0f, false);
    scheduler.scheduleSelector(kTock, a.get(), 0.0f, false);
    scheduler.scheduleUpdateForTarget(a.get(), 0, false);
    scheduler.scheduleSelector(kTick, b.get(), 0.0f, false);
    run(3, 0.1f);
    // Frame 1: a.update only (timers start their clocks). Frame 2: a.update, a.tick removes
    // everything of a; b still runs. Frame 3: only b.
    EXPECT_EQ(order(), (std::vector<std::string>{"a.update", "a.update", "a.tick", "b.tick", "b.tick"}));
    // Only b's element remains: a's was freed at the end of its turn.
    ASSERT_NE(scheduler.m_pSelectorTable, nullptr);
    scheduler.unscheduleAllForTarget(b.get());
    EXPECT_EQ(scheduler.m_pSelectorTable, nullptr);
    EXPECT_EQ(scheduler.m_pZeroUpdates, nullptr);
}

TEST_F(SchedulerTest, TargetDeletedDuringItsOwnTimerCallIsNeverTouchedAgain) {
    // Unschedules everything of itself and deletes itself from inside its first call,
    // as a node does through its destructor. ASan reports any later use of it.
    struct Doomed : public XAPPobject {
        Doomed(CCScheduler* s, int* calls) : m_scheduler(s), m_calls(calls) {}
        void die(float) {
            ++*m_calls;
            m_scheduler->unscheduleAllForTarget(this);
            delete this;
        }
        void other(float) { ++*m_calls; }
        void update(float) override {}
        CCScheduler* m_scheduler;
        int* m_calls;
    };
    int calls = 0;
    auto* doomed = new Doomed(&scheduler, &calls);
    auto after = probe("after");
    scheduler.scheduleSelector(static_cast<SEL_SCHEDULE>(&Doomed::die), doomed, 0.0f, false);
    scheduler.scheduleSelector(static_cast<SEL_SCHEDULE>(&Doomed::other), doomed, 0.0f, false);
    scheduler.scheduleUpdateForTarget(doomed, 0, false);
    scheduler.scheduleSelector(kTick, after.get(), 0.0f, false);
    run(4, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(framesOf("after.tick"), (std::vector<int>{2, 3, 4})) << "the next target still runs";
    EXPECT_EQ(scheduler.m_pZeroUpdates, nullptr);
    scheduler.unscheduleAllForTarget(after.get());
    EXPECT_EQ(scheduler.m_pSelectorTable, nullptr);
}

TEST_F(SchedulerTest, TargetsRunInTheOrderTheyWereFirstScheduled) {
    std::vector<std::unique_ptr<Probe>> probes;
    for (int i = 0; i < 64; ++i) {
        probes.push_back(probe("t" + std::to_string(i)));
    }
    // Schedule in a shuffled order, so neither address nor hash order can pass by chance.
    std::vector<int> schedulingOrder(probes.size());
    for (size_t i = 0; i < schedulingOrder.size(); ++i) {
        schedulingOrder[i] = static_cast<int>(i);
    }
    std::shuffle(schedulingOrder.begin(), schedulingOrder.end(), std::mt19937(7));
    std::vector<std::string> expected;
    for (int i : schedulingOrder) {
        scheduler.scheduleSelector(kTick, probes[i].get(), 0.0f, false);
        expected.push_back(probes[i]->m_name + ".tick");
    }
    run(2, 0.1f);
    EXPECT_EQ(order(), expected);
    for (auto& p : probes) {
        scheduler.unscheduleAllForTarget(p.get());
    }
}

TEST_F(SchedulerTest, TargetScheduledDuringUpdateRunsInTheSameFrame) {
    auto a = probe("a");
    auto late = probe("late");
    a->onTick = [this, &late](Probe*) { scheduler.scheduleSelector(kTock, late.get(), 0.0f, false); };
    scheduler.scheduleSelector(kTick, a.get(), 0.0f, false);
    run(3, 0.1f);
    // Scheduled in frame 2 and visited in frame 2 (starting its clock), so it fires in frame 3.
    EXPECT_EQ(framesOf("late.tock"), (std::vector<int>{3}));
    scheduler.unscheduleAllForTarget(a.get());
    scheduler.unscheduleAllForTarget(late.get());
}

TEST_F(SchedulerTest, UpdateTargetsRunByPriorityWithArrivalOrderWithinOne) {
    auto z1 = probe("z1"), z2 = probe("z2"), n5 = probe("n5"), n1 = probe("n1"), n5b = probe("n5b"), p3 = probe("p3"),
         p1 = probe("p1"), actions = probe("actions");
    scheduler.scheduleUpdateForTarget(z1.get(), 0, false);
    scheduler.scheduleUpdateForTarget(p3.get(), 3, false);
    scheduler.scheduleUpdateForTarget(n5.get(), -5, false);
    scheduler.scheduleUpdateForTarget(z2.get(), 0, false);
    scheduler.scheduleUpdateForTarget(n1.get(), -1, false);
    scheduler.scheduleUpdateForTarget(p1.get(), 1, false);
    scheduler.scheduleUpdateForTarget(n5b.get(), -5, false);
    scheduler.scheduleUpdateForTarget(actions.get(), INT_MIN, false);
    scheduler.scheduleUpdateForTarget(z1.get(), 9, true); // already scheduled: ignored
    run(1, 0.1f);
    EXPECT_EQ(order(), (std::vector<std::string>{"actions.update", "n5.update", "n5b.update", "n1.update", "z1.update",
                                                 "z2.update", "p1.update", "p3.update"}));

    // Min priority 0 keeps the negative entries.
    scheduler.unscheduleAllWithMinPriority(0);
    log.clear();
    run(1, 0.1f);
    EXPECT_EQ(order(), (std::vector<std::string>{"actions.update", "n5.update", "n5b.update", "n1.update"}));
    scheduler.unscheduleAllWithMinPriority(INT_MIN);
    EXPECT_EQ(scheduler.m_pNegativeUpdates, nullptr);
}

TEST_F(SchedulerTest, UpdateTargetUnscheduledDuringUpdateIsSkippedAndRemovedAtTheEndOfTheFrame) {
    auto first = probe("first"), second = probe("second"), third = probe("third");
    first->onUpdate = [&](Probe*) {
        scheduler.unscheduleUpdateForTarget(second.get());
        scheduler.unscheduleUpdateForTarget(third.get());
        scheduler.scheduleUpdateForTarget(third.get(), 0, false); // again in the same frame: stays
    };
    scheduler.scheduleUpdateForTarget(first.get(), 0, false);
    scheduler.scheduleUpdateForTarget(second.get(), 0, false);
    scheduler.scheduleUpdateForTarget(third.get(), 0, false);
    run(2, 0.1f);
    EXPECT_EQ(order(), (std::vector<std::string>{"first.update", "third.update", "first.update", "third.update"}));
    scheduler.unscheduleAllWithMinPriority(INT_MIN);
    EXPECT_EQ(scheduler.m_pZeroUpdates, nullptr);
    EXPECT_EQ(scheduler.m_pUpdateTable, nullptr);
}

TEST_F(SchedulerTest, PauseTargetStopsTimersAndUpdateWithoutAccumulatingTime) {
    auto p = probe("p");
    scheduler.scheduleSelector(kTick, p.get(), 0.5f, false);
    scheduler.scheduleUpdateForTarget(p.get(), 0, false);
    run(3, 0.25f); // clock starts at 1; 0.25, 0.5 -> tick at 3
    EXPECT_EQ(framesOf("p.tick"), (std::vector<int>{3}));
    scheduler.pauseTarget(p.get());
    run(10, 0.25f);
    EXPECT_EQ(framesOf("p.update").size(), 3u);
    EXPECT_EQ(framesOf("p.tick").size(), 1u);
    scheduler.resumeTarget(p.get());
    run(2, 0.25f); // 0.25, 0.5: the paused frames added nothing
    EXPECT_EQ(framesOf("p.tick"), (std::vector<int>{3, 15}));
    EXPECT_EQ(framesOf("p.update").size(), 5u);
    scheduler.unscheduleAllForTarget(p.get());
}

TEST_F(SchedulerTest, ManagedTargetIsHeldWhileScheduled) {
    struct Managed : public XAPPobject {
        explicit Managed(bool* gone) : m_gone(gone) { m_bManaged = true; }
        ~Managed() override { *m_gone = true; }
        void ping(float) {}
        bool* m_gone;
    };
    bool gone = false;
    auto* target = new Managed(&gone);
    target->retain();
    scheduler.scheduleSelector(static_cast<SEL_SCHEDULE>(&Managed::ping), target, 0.0f, false);
    scheduler.scheduleUpdateForTarget(target, 0, false);
    EXPECT_EQ(target->m_nRefCount, 3);
    target->release(); // the scheduler's two references keep it
    EXPECT_FALSE(gone);
    scheduler.unscheduleAllForTarget(target);
    EXPECT_TRUE(gone);
}

TEST_F(SchedulerTest, UnschedulingWhatIsNotScheduledDoesNothing) {
    auto p = probe("p");
    scheduler.unscheduleSelector(kTick, p.get());
    scheduler.unscheduleSelector(nullptr, p.get());
    scheduler.unscheduleSelector(kTick, nullptr);
    scheduler.unscheduleUpdateForTarget(p.get());
    scheduler.unscheduleAllForTarget(nullptr);
    scheduler.scheduleSelector(kTock, p.get(), 0.0f, false);
    scheduler.unscheduleSelector(kTick, p.get()); // another selector of a scheduled target
    run(2, 0.1f);
    EXPECT_EQ(framesOf("p.tock"), (std::vector<int>{2}));
    scheduler.unscheduleAllForTarget(p.get());
}

TEST(SchedulerDeathTest, CallerErrorsStopDebugBuilds) {
    CCScheduler scheduler;
    XAPPobject target;
    EXPECT_DEBUG_DEATH(scheduler.scheduleSelector(nullptr, &target, 0.0f, false), "pfnSelector");
    EXPECT_DEBUG_DEATH(scheduler.scheduleSelector(kTick, nullptr, 0.0f, false), "pTarget");
    EXPECT_DEBUG_DEATH(scheduler.pauseTarget(nullptr), "pTarget != NULL");
    EXPECT_DEBUG_DEATH(
        {
            scheduler.scheduleSelector(kTick, &target, 0.0f, false);
            scheduler.scheduleSelector(kTock, &target, 0.0f, true);
        },
        "pElement->paused == bPaused");
}
