// The notification centre: matching by name and sender filter, synchronous
// delivery in registration order, removals and registrations made by callbacks
// during a post, and posts made from inside callbacks (run under ASan, so a
// registration freed while an outer post still holds it fails the test).
#include "NotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace tessel;

namespace {

// One callback as it was received: who ran, and the pointer that arrived. Pointers are compared by
// address, so a test can tell a sender object from null.
struct Call {
    std::string who;
    void* arg;
    bool operator==(const Call& o) const { return who == o.who && arg == o.arg; }
};

// Shared by all listeners, so the order of entries is the order of calls across targets. SetUp
// empties it, and tests with several posts clear it between them.
std::vector<Call> g_calls;

// The suffix put behind the name shows which member function ran, so a wrong selector is visible
// in the log.
class Listener : public XAPPobject {
public:
    explicit Listener(std::string name) : m_name(std::move(name)) {}
    void onFirst(void* arg) { g_calls.push_back({m_name, arg}); }
    void onSecond(void* arg) { g_calls.push_back({m_name + ".second", arg}); }
    virtual void onVirtual(void* arg) { g_calls.push_back({m_name + ".base", arg}); }
    std::string m_name;
};

// Overrides only the virtual callback; an entry ending in ".base" from such an object would mean
// the override was bypassed.
class DerivedListener : public Listener {
public:
    using Listener::Listener;
    void onVirtual(void* arg) override { g_calls.push_back({m_name + ".derived", arg}); }
};

// A listener whose callback runs a piece of test code.
class Hook : public Listener {
public:
    Hook(std::string name, std::function<void()> body) : Listener(std::move(name)), m_body(std::move(body)) {}
    void onHook(void* arg) {
        // Logged before the body runs, so calls made by a nested post appear behind the hook's own
        // entry.
        g_calls.push_back({m_name, arg});
        m_body();
    }
    std::function<void()> m_body;
};

// Gives each test a new shared centre and drops it afterwards. The listeners are locals of the
// test body and are already gone when TearDown runs, so nothing may be posted from there.
class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        nc = NotificationCenter::sharedNotificationCenter();
    }
    void TearDown() override { NotificationCenter::destroyNotificationCenter(); }

    NotificationCenter* nc = nullptr;
    // Serve as sender objects; only their addresses matter, the values are not read.
    int objA = 0, objB = 0;
};

} // namespace

TEST_F(NotificationCenterTest, SharedCentreIsCreatedOnceAndRecreatedAfterDestroy) {
    EXPECT_EQ(NotificationCenter::sharedNotificationCenter(), nc);
    Listener l("l");
    nc->addObserver(&l, notification_selector(Listener::onFirst), "N", nullptr);
    NotificationCenter::destroyNotificationCenter(); // frees the registration (leak check)
    // Fetched again because the old pointer was left dangling by the destroy call.
    nc = NotificationCenter::sharedNotificationCenter();
    EXPECT_TRUE(nc->m_vObservers.empty());
    nc->postNotification("N");
    EXPECT_TRUE(g_calls.empty());
}

// b is registered before a, so it is called first despite the order of the declarations. Names
// must match whole and in case: the lower-case name is a separate one, and the prefix
// "FIGHT_RESULT" finds nothing.
TEST_F(NotificationCenterTest, PostCallsMatchingNamesInRegistrationOrderBeforeReturning) {
    Listener a("a"), b("b"), c("c");
    nc->addObserver(&b, notification_selector(Listener::onFirst), "FIGHT_RESULT_WIN", nullptr);
    nc->addObserver(&c, notification_selector(Listener::onFirst), "FIGHT_RESULT_LOSS", nullptr);
    nc->addObserver(&a, notification_selector(Listener::onFirst), "FIGHT_RESULT_WIN", nullptr);
    nc->addObserver(&c, notification_selector(Listener::onFirst), "fight_result_win", nullptr);

    nc->postNotification("FIGHT_RESULT_WIN");
    EXPECT_EQ(g_calls, (std::vector<Call>{{"b", nullptr}, {"a", nullptr}}));
    EXPECT_TRUE(nc->observerExisted(&c, "fight_result_win"));
    EXPECT_FALSE(nc->observerExisted(&c, "FIGHT_RESULT_WIN"));
    EXPECT_FALSE(nc->observerExisted(&a, "FIGHT_RESULT"));
}

// The second call differs in both function and filter, so any part of it taking effect would show:
// a replaced filter would let the post from objB through, and a replaced function would log
// "a.second".
TEST_F(NotificationCenterTest, SecondRegistrationOfATargetUnderOneNameKeepsTheFirst) {
    Listener a("a");
    nc->addObserver(&a, notification_selector(Listener::onFirst), "N", &objA);
    nc->addObserver(&a, notification_selector(Listener::onSecond), "N", nullptr);
    ASSERT_EQ(nc->m_vObservers.size(), 1u);
    nc->postNotification("N", &objB); // the kept filter A refuses sender B
    nc->postNotification("N", &objA);
    EXPECT_EQ(g_calls, (std::vector<Call>{{"a", &objA}}));
}

// Both listeners share a name and differ only in the filter, so each case shows who is passed over
// and which pointer the others receive.
TEST_F(NotificationCenterTest, SenderFilterDecidesWhoIsCalledAndWhatArrives) {
    Listener filtered("filtered"), open("open");
    nc->addObserver(&filtered, notification_selector(Listener::onFirst), "N", &objA);
    nc->addObserver(&open, notification_selector(Listener::onFirst), "N", nullptr);

    struct Case {
        void* posted;
        std::vector<Call> expected;
    };
    const Case cases[] = {
        {&objA, {{"filtered", &objA}, {"open", &objA}}},
        {&objB, {{"open", &objB}}},
        // No object: everyone; a filtered target receives its own filter object.
        {nullptr, {{"filtered", &objA}, {"open", nullptr}}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        nc->postNotification("N", c.posted);
        EXPECT_EQ(g_calls, c.expected) << "posted " << c.posted;
    }
}

// The selector names the base class function, yet a pointer to a virtual member function is
// resolved on the object at the call, so the override runs.
TEST_F(NotificationCenterTest, VirtualSelectorGoesThroughTheTargetsVirtualTable) {
    DerivedListener d("d");
    nc->addObserver(&d, notification_selector(Listener::onVirtual), "N", nullptr);
    nc->postNotification("N", &objA);
    EXPECT_EQ(g_calls, (std::vector<Call>{{"d.derived", &objA}}));
}

// Starts with a and b under both N and M. Removing by name takes a from N, the next removal takes
// b from M, and so one registration of each target is left for the counts at the end.
TEST_F(NotificationCenterTest, RemovalsTakeOnlyWhatTheyName) {
    Listener a("a"), b("b");
    nc->addObserver(&a, notification_selector(Listener::onFirst), "N", nullptr);
    nc->addObserver(&b, notification_selector(Listener::onFirst), "N", nullptr);
    nc->addObserver(&a, notification_selector(Listener::onFirst), "M", nullptr);
    nc->addObserver(&b, notification_selector(Listener::onFirst), "M", nullptr);

    nc->removeObserverByName("N"); // the earliest under N only
    nc->postNotification("N");
    EXPECT_EQ(g_calls, (std::vector<Call>{{"b", nullptr}}));

    g_calls.clear();
    nc->removeObserver(&b, "M");
    // A name without registrations: the call changes nothing, as the post after it shows.
    nc->removeObserver(&b, "absent");
    nc->postNotification("M");
    EXPECT_EQ(g_calls, (std::vector<Call>{{"a", nullptr}}));

    EXPECT_EQ(nc->removeAllObservers(&b), 1);
    EXPECT_EQ(nc->removeAllObservers(&b), 0);
    Listener never("never");
    EXPECT_EQ(nc->removeAllObservers(&never), 0);
    EXPECT_EQ(nc->removeAllObservers(&a), 1);
    EXPECT_TRUE(nc->m_vObservers.empty());
}

TEST_F(NotificationCenterTest, RemoveAllKeepsTheOrderOfTheOthers) {
    Listener a("a"), b("b"), c("c");
    nc->addObserver(&a, notification_selector(Listener::onFirst), "N", nullptr);
    nc->addObserver(&b, notification_selector(Listener::onFirst), "N", nullptr);
    nc->addObserver(&b, notification_selector(Listener::onFirst), "M", nullptr);
    nc->addObserver(&c, notification_selector(Listener::onFirst), "N", nullptr);
    // The two registrations of b are neighbours, so a loop that steps on after taking one out
    // would miss the second and return 1.
    EXPECT_EQ(nc->removeAllObservers(&b), 2);
    nc->postNotification("N");
    EXPECT_EQ(g_calls, (std::vector<Call>{{"a", nullptr}, {"c", nullptr}}));
}

// A post walks a copy taken when it began, so "later" is still called once after its removal. A
// target must therefore stay alive until the running post ends, even when its registration is
// gone. The second post works from a new copy without it.
TEST_F(NotificationCenterTest, CallbackRemovingALaterRegistrationDoesNotStopItsCallInThatPost) {
    Listener later("later");
    Hook remover("remover", [&] { nc->removeObserver(&later, "N"); });
    nc->addObserver(&remover, notification_selector(Hook::onHook), "N", nullptr);
    nc->addObserver(&later, notification_selector(Listener::onFirst), "N", nullptr);

    nc->postNotification("N");
    EXPECT_EQ(g_calls, (std::vector<Call>{{"remover", nullptr}, {"later", nullptr}}));
    g_calls.clear();
    nc->postNotification("N");
    EXPECT_EQ(g_calls, (std::vector<Call>{{"remover", nullptr}}));
}

// "late" joins the live list during the first post but is not in that post's copy. In the second
// post the hook registers it again, which is ignored as a duplicate, so it is called once.
TEST_F(NotificationCenterTest, CallbackRegisteringANewTargetReachesItFromTheNextPost) {
    Listener late("late");
    Hook adder("adder", [&] { nc->addObserver(&late, notification_selector(Listener::onFirst), "N", nullptr); });
    nc->addObserver(&adder, notification_selector(Hook::onHook), "N", nullptr);

    nc->postNotification("N");
    EXPECT_EQ(g_calls, (std::vector<Call>{{"adder", nullptr}}));
    g_calls.clear();
    nc->postNotification("N");
    EXPECT_EQ(g_calls, (std::vector<Call>{{"adder", nullptr}, {"late", nullptr}}));
}

// The outer post still walks the removed registrations after the inner post
// returns; they must stay allocated until the outermost post is done.
TEST_F(NotificationCenterTest, NestedPostKeepsRegistrationsRemovedDuringTheOuterPostAlive) {
    Listener later("later"), inner("inner");
    // Lets the body reach the hook it belongs to; it is read when the post runs, by which time it
    // has been set.
    Hook* self = nullptr;
    Hook poster("poster", [&] {
        nc->removeAllObservers(self);        // its own registration, now being called
        nc->removeObserver(&later, "OUTER"); // one still ahead in the outer walk
        nc->postNotification("INNER");
        // The two are the hook's own registration and that of "later". The inner post ends at
        // depth 1, not 0, so it must leave them alone.
        EXPECT_EQ(nc->m_vPendingDelete.size(), 2u); // the inner post deleted none of them
    });
    self = &poster;
    nc->addObserver(&poster, notification_selector(Hook::onHook), "OUTER", nullptr);
    nc->addObserver(&later, notification_selector(Listener::onFirst), "OUTER", nullptr);
    nc->addObserver(&inner, notification_selector(Listener::onFirst), "INNER", nullptr);

    nc->postNotification("OUTER", &objA);
    // "inner" gets null because the nested post carries no object, while "later" still gets the
    // outer post's object although it was removed before its turn.
    EXPECT_EQ(g_calls, (std::vector<Call>{{"poster", &objA}, {"inner", nullptr}, {"later", &objA}}));
    EXPECT_TRUE(nc->m_vPendingDelete.empty()); // freed once the outermost post returned
    EXPECT_EQ(nc->m_vObservers.size(), 1u);
}

// The hook posts again on its first and second run and stops on its third, so three posts are open
// at once. The innermost reaches "tail" first, then the other two go on from where they were,
// which gives three "again" entries followed by three "tail" entries.
TEST_F(NotificationCenterTest, ReentrantPostOfTheSameNameRunsToCompletionInside) {
    int depth = 0;
    Listener tail("tail");
    Hook again("again", [&] {
        if (++depth < 3) {
            nc->postNotification("N");
        }
    });
    nc->addObserver(&again, notification_selector(Hook::onHook), "N", nullptr);
    nc->addObserver(&tail, notification_selector(Listener::onFirst), "N", nullptr);
    nc->postNotification("N");
    // Each inner post finishes (reaching "tail") before the outer one moves on.
    EXPECT_EQ(g_calls, (std::vector<Call>{{"again", nullptr},
                                          {"again", nullptr},
                                          {"again", nullptr},
                                          {"tail", nullptr},
                                          {"tail", nullptr},
                                          {"tail", nullptr}}));
}

// Outside a post a removal only moves the registration to the pending list; the memory is released
// later.
TEST_F(NotificationCenterTest, RegistrationsRemovedOutsideAPostAreFreedByTheNextPostOrDestroy) {
    Listener a("a");
    nc->addObserver(&a, notification_selector(Listener::onFirst), "N", nullptr);
    nc->addObserver(&a, notification_selector(Listener::onFirst), "M", nullptr);
    nc->removeObserver(&a, "N");
    EXPECT_EQ(nc->m_vPendingDelete.size(), 1u);
    // No one is registered under this name, yet the post still clears the pending list when it
    // ends.
    nc->postNotification("other");
    EXPECT_TRUE(nc->m_vPendingDelete.empty());
    nc->removeObserver(&a, "M");
    // Left pending: destroyNotificationCenter in TearDown frees it (leak check).
    EXPECT_EQ(nc->m_vPendingDelete.size(), 1u);
}
