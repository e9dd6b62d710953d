// The touch index rule: a finger's index is the number of fingers tracked when
// it lands plus its place among the fingers landing with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventFace.h"
#include "app_os.h"
#include "app_render.h"
#include "touch_track.h"

namespace {

// Global because TouchTracker::Sink is a plain function pointer: recordEvent cannot capture a
// fixture member, so it writes here and SetUp empties the list before each test.
std::vector<std::string> g_events;

// Gives the same time on every call, so no time passes between the two renders of the platform
// test; noSleep likewise returns at once.
uint64_t frozenNow() {
    return 5000;
}
void noSleep(int) {}

void recordEvent(int type, int x, int y, int index) {
    // A type that is neither down nor move is recorded as "up".
    const char* name = type == INPUT_TOUCH_DOWN ? "down" : type == INPUT_TOUCH_MOVE ? "move" : "up";
    g_events.push_back(std::string(name) + " " + std::to_string(x) + "," + std::to_string(y) + " #" +
                       std::to_string(index));
}

class TouchTrackTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    TouchTracker tracker{recordEvent};
};

using Events = std::vector<std::string>;

TEST_F(TouchTrackTest, AFingerLandingWhileAnotherIsDownTakesTheTrackedCount) {
    tracker.began({{'A', 1, 1}});
    // A is already tracked, so B takes index 1 although it is the only finger in its event.
    tracker.began({{'B', 2, 2}});
    tracker.ended({{'A', 3, 3}});
    // A's up removed its track without renumbering B, so the count is 1 and C shares index 1 with
    // B until B lifts.
    tracker.began({{'C', 4, 4}}); // one finger tracked: index 1, the same as B
    tracker.ended({{'B', 5, 5}});
    tracker.ended({{'C', 6, 6}});
    tracker.began({{'D', 7, 7}}); // alone again: the primary touch
    EXPECT_EQ(g_events, (Events{"down 1,1 #0", "down 2,2 #1", "up 3,3 #0", "down 4,4 #1", "up 5,5 #1", "up 6,6 #1",
                                "down 7,7 #0"}));
}

TEST_F(TouchTrackTest, FingersLandingTogetherCountOnFromTheTrackedOnes) {
    tracker.began({{'A', 0, 0}});
    // One finger is tracked when this event arrives: B gets 1 + 0 and C gets 1 + 1.
    tracker.began({{'B', 1, 1}, {'C', 2, 2}});
    EXPECT_EQ(g_events, (Events{"down 0,0 #0", "down 1,1 #1", "down 2,2 #2"}));
    EXPECT_EQ(tracker.trackedCount(), 3u);
}

TEST_F(TouchTrackTest, MovesAndUpsCarryTheTrackIndexAndUnknownFingersAreSkipped) {
    tracker.began({{'A', 0, 0}, {'B', 0, 0}});
    // Drops the two downs, so that the expectation below covers moves and ups alone.
    g_events.clear();
    tracker.moved({{'B', 10, 11}, {'Z', 1, 1}});
    // The unknown Z comes first to show that skipping it does not end the loop: B's up still
    // follows. A is left as the one tracked finger.
    tracker.ended({{'Z', 1, 1}, {'B', 12, 13}});
    EXPECT_EQ(g_events, (Events{"move 10,11 #1", "up 12,13 #1"}));
    EXPECT_EQ(tracker.trackedCount(), 1u);
}

TEST_F(TouchTrackTest, ACancelledTouchGivesItsDownAndMovesButNoUp) {
    tracker.began({{'A', 1, 1}});
    tracker.moved({{'A', 2, 2}});
    // Erases the track without telling the sink. The later ended for A then finds no track and
    // stays silent too.
    tracker.cancelled({'A'});
    tracker.ended({{'A', 3, 3}});
    EXPECT_EQ(g_events, (Events{"down 1,1 #0", "move 2,2 #0"}));
    // The cancelled track no longer counts, so B lands as if alone.
    tracker.began({{'B', 4, 4}});
    EXPECT_EQ(g_events.back(), "down 4,4 #0");
}

TEST_F(TouchTrackTest, WhileTheKeyboardIsShownNothingIsQueuedButCancellationsStillCount) {
    tracker.began({{'A', 1, 1}});
    tracker.setKeyboardShown(true);
    tracker.began({{'B', 2, 2}});
    tracker.moved({{'A', 3, 3}});
    // Ignored while the keyboard is shown, so A stays tracked; it is the cancellation on the next
    // line that brings the count to 0. Without it C would land with index 1.
    tracker.ended({{'A', 4, 4}});
    tracker.cancelled({'A'});
    EXPECT_EQ(tracker.trackedCount(), 0u);
    tracker.setKeyboardShown(false);
    // Index 0 also shows that B, which landed under the keyboard, was never added to the tracks.
    tracker.began({{'C', 5, 5}});
    EXPECT_EQ(g_events, (Events{"down 1,1 #0", "down 5,5 #0"}));
}

// Without a sink the tracker feeds the platform's input queue.
TEST(TouchTrackPlatform, TheDefaultSinkQueuesIntoThePlatform) {
    struct Probe : EventFace {
        bool isVisible() override { return false; }
        void setX(int) override {}
        void setY(int) override {}
        void setPosition(int, int) override {}
        int getX() override { return 0; }
        int getY() override { return 0; }
        void setWidth(int) override {}
        void setHeight(int) override {}
        void setSize(int, int) override {}
        int getWidth() override { return 800; }
        int getHeight() override { return 480; }
        void handle(float) override {}
        void draw() override {}
        bool keyPressed(int) override { return false; }
        bool keyReleased(int) override { return false; }
        bool touchEventDown(int x, int y) override {
            // The index is not a parameter of the callback, so it has to be read from the platform
            // while the down is being handled.
            downs.push_back({x, y, appGetTouchIndex()});
            return true;
        }
        bool touchEventMoved(int, int) override { return false; }
        bool touchEventUp(int, int) override { return false; }
        void setFPS(int) override {}
        int getFPS() override { return 60; }
        int getFreshSX() override { return 0; }
        int getFreshSY() override { return 0; }
        int getFreshEX() override { return 0; }
        int getFreshEY() override { return 0; }
        void clearFreshRect() override {}
        void addToFreshRect(int, int, int, int) override {}
        // Refers to the test's own vector, which must outlive the probe; the test can read the
        // results without keeping a pointer to the probe.
        std::vector<std::vector<int>>& downs;
        explicit Probe(std::vector<std::vector<int>>& d) : downs(d) {}
    };
    appResetPlatformForTesting();
    appSetTimeSource(frozenNow, noSleep);
    setViewWidth(800);
    setViewHeight(480);
    std::vector<std::vector<int>> downs;
    appInit(new Probe(downs));
    // Built without a sink, so emit takes the appOnTouchDown path.
    TouchTracker platformTracker;
    platformTracker.began({{0, 30, 40}, {1, 50, 60}});
    appRender();
    appRender();
    // Checked only after both renders: the two downs must arrive in landing order, each with the
    // index it was queued with.
    EXPECT_EQ(downs, (std::vector<std::vector<int>>{{30, 40, 0}, {50, 60, 1}}));
    appResetPlatformForTesting();
    // Leaves neither frozenNow nor noSleep installed for tests that run later in the same process.
    appSetTimeSource(nullptr, nullptr);
}

} // namespace
