/*
 * Drives timers through the scheduler that nodes share, and checks which selectors fire, in what
 * order and when they stop. Timer methods append the panel's id to a vector owned by the test, so
 * the record can still be read after a panel is deleted. The first update after scheduling only
 * starts a timer, so n frames give n - 1 calls per frame timer. The last test checks what CopyFrom
 * carries over.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Component.h"
#include "XAPPNode.h"

using namespace tessel;

namespace {

// A component that counts its timer calls in a counter that outlives it.
class TimedPanel : public Component {
public:
    explicit TimedPanel(std::vector<int>* calls) : m_calls(calls) {}
    void everyFrame(float) { m_calls->push_back(m_nId); }
    // Logs the id negated, so one vector tells this selector's calls from those of the other two.
    void slow(float) { m_calls->push_back(-m_nId); }
    void closeSelf(float) {
        m_calls->push_back(m_nId);
        // Must come last: m_calls and m_nId are members and are gone after this.
        delete this;
    }

private:
    std::vector<int>* m_calls;
};

void frames(CCScheduler* scheduler, int n) {
    for (int i = 0; i < n; ++i) {
        scheduler->update(1.0f / 60);
    }
}

} // namespace

TEST(Node, AllNodesShareOneScheduler) {
    XAPPNode a;
    Component b;
    ASSERT_NE(a.getScheduler(), nullptr);
    EXPECT_EQ(a.getScheduler(), b.getScheduler());
    EXPECT_TRUE(a.m_bRunning);
}

TEST(Node, ScheduleWithAndWithoutIntervalZeroBothFireEveryFrame) {
    std::vector<int> calls;
    TimedPanel a(&calls), b(&calls);
    a.schedule(schedule_selector(TimedPanel::everyFrame));
    b.schedule(schedule_selector(TimedPanel::everyFrame), 0.0f);
    frames(a.getScheduler(), 3);
    // Three frames give two calls each, and within a frame the timers run in the order they were
    // scheduled.
    EXPECT_EQ(calls, (std::vector<int>{a.m_nId, b.m_nId, a.m_nId, b.m_nId}));
}

TEST(Node, UnscheduleStopsOneSelectorAndIgnoresNull) {
    std::vector<int> calls;
    TimedPanel a(&calls);
    a.schedule(schedule_selector(TimedPanel::everyFrame));
    a.schedule(schedule_selector(TimedPanel::slow), 0.0f);
    a.unschedule(nullptr);
    a.unschedule(schedule_selector(TimedPanel::everyFrame));
    frames(a.getScheduler(), 2);
    EXPECT_EQ(calls, (std::vector<int>{-a.m_nId}));
}

TEST(Node, DeletingAComponentWithRunningTimersStopsThemCleanly) {
    std::vector<int> calls;
    auto* doomed = new TimedPanel(&calls);
    TimedPanel survivor(&calls);
    const int doomedId = doomed->m_nId;
    doomed->schedule(schedule_selector(TimedPanel::everyFrame));
    doomed->schedule(schedule_selector(TimedPanel::slow), 0.5f);
    survivor.schedule(schedule_selector(TimedPanel::everyFrame));
    CCScheduler* scheduler = survivor.getScheduler();
    frames(scheduler, 2);
    delete doomed; // with timers still scheduled; ASan reports any later call into it
    // Drops the calls of the first two frames. The survivor's timer has already started by then,
    // so the next 60 updates give exactly 60 calls.
    calls.clear();
    // 60 frames are one second, long enough for the deleted panel's 0.5 s timer to have come due.
    frames(scheduler, 60);
    EXPECT_EQ(calls.size(), 60u);
    for (int id : calls) {
        EXPECT_EQ(id, survivor.m_nId);
        EXPECT_NE(std::abs(id), doomedId);
    }
}

TEST(Node, ComponentDeletingItselfFromItsOwnTimerIsClean) {
    std::vector<int> calls;
    auto* panel = new TimedPanel(&calls);
    // Read now, because the panel no longer exists when the result is compared.
    const int id = panel->m_nId;
    panel->schedule(schedule_selector(TimedPanel::closeSelf));
    panel->schedule(schedule_selector(TimedPanel::slow));
    // The temporary component lives until frames() returns; the scheduler is not fetched through
    // the panel, which deletes itself on the way.
    frames(Component().getScheduler(), 5);
    EXPECT_EQ(calls, std::vector<int>{id});
}

TEST(Node, TimersOfANodeThatIsNotRunningStartPaused) {
    std::vector<int> calls;
    TimedPanel panel(&calls);
    panel.m_bRunning = false;
    panel.schedule(schedule_selector(TimedPanel::everyFrame));
    frames(panel.getScheduler(), 3);
    EXPECT_TRUE(calls.empty());
    panel.getScheduler()->resumeTarget(&panel);
    frames(panel.getScheduler(), 2);
    // The three paused frames do not count as the start: of the two after resuming, the first
    // starts the timer and the second fires it.
    EXPECT_EQ(calls, (std::vector<int>{panel.m_nId}));
}

TEST(Node, CopyFromTakesSchedulerAndRunningFlagButNotTheClickCallback) {
    struct Owner : public XAPPNode {
        bool onClick(XAPPNode*, XAPPNode*) { return true; }
    };
    Owner owner;
    XAPPNode source;
    XAPPNode target;
    // Differs from the true that a new node starts with, so the check on the target proves a copy.
    source.m_bRunning = false;
    source.registerItemActionCallback(&owner, itemaction_selector(Owner::onClick));
    EXPECT_EQ(source.m_pItemActionTarget, &owner);
    target.CopyFrom(&source);
    EXPECT_FALSE(target.m_bRunning);
    EXPECT_EQ(target.getScheduler(), source.getScheduler());
    EXPECT_EQ(target.m_pItemActionTarget, nullptr);
    EXPECT_EQ(target.m_pItemActionCallback, nullptr);
    source.registerItemActionCallback(&owner, nullptr);
    EXPECT_EQ(source.m_pItemActionCallback, nullptr);
}
