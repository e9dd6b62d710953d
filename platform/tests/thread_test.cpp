// Locks, the locked list, task queues, thread objects, plain threads and CBuffer.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "CPCUtils.h"
#include "app_os.h"
#include "app_thread.h"

namespace {

// ---- CBuffer ----

TEST(CBufferTest, AttachBackGrowsByStepAndReusesSpareCapacity) {
    CBuffer buf;
    const char ten[10] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    ASSERT_TRUE(buf.attachBack(ten, 10, 1024));
    EXPECT_EQ(buf.getBufferSize(), 1024);
    EXPECT_EQ(buf.getLength(), 10);
    char* storage = buf.getBuffer();

    ASSERT_TRUE(buf.attachBack(ten, 10, 1024));
    EXPECT_EQ(buf.getBuffer(), storage) << "the second append must fit without reallocating";
    EXPECT_EQ(buf.getBufferSize(), 1024);
    EXPECT_EQ(buf.getLength(), 20);
    EXPECT_EQ(memcmp(buf.getBuffer() + 10, ten, 10), 0);
}

TEST(CBufferTest, AttachBackWithStepZeroGrowsExactlyAndKeepsData) {
    CBuffer buf(4);
    EXPECT_EQ(buf.getBufferSize(), 4);
    ASSERT_TRUE(buf.attachBack("abc", 3, 0));
    ASSERT_TRUE(buf.attachBack("defgh", 5, 0));
    EXPECT_EQ(buf.getBufferSize(), 8); // length 3 + max(5, 0)
    EXPECT_EQ(std::string(buf.getBuffer(), buf.getLength()), "abcdefgh");
}

TEST(CBufferTest, AttachBackRejectsNullAndEmpty) {
    CBuffer buf;
    EXPECT_FALSE(buf.attachBack(nullptr, 5, 16));
    EXPECT_FALSE(buf.attachBack("x", 0, 16));
    EXPECT_EQ(buf.getBuffer(), nullptr);
    EXPECT_EQ(buf.getBufferSize(), 0);
}

TEST(CBufferTest, DetachFrontExactKeepsStorageAndOverFailsUnchanged) {
    CBuffer buf;
    ASSERT_TRUE(buf.attachBack("hello", 5, 64));
    char* storage = buf.getBuffer();

    EXPECT_FALSE(buf.detachFront(6));
    EXPECT_FALSE(buf.detachFront(0));
    EXPECT_EQ(buf.getLength(), 5);
    EXPECT_EQ(std::string(buf.getBuffer(), 5), "hello");

    EXPECT_TRUE(buf.detachFront(5));
    EXPECT_EQ(buf.getLength(), 0);
    EXPECT_EQ(buf.getBuffer(), storage);
    EXPECT_EQ(buf.getBufferSize(), 64);
}

TEST(CBufferTest, DetachFrontPartialMovesTheRestToTheStart) {
    CBuffer buf;
    ASSERT_TRUE(buf.attachBack("abcdef", 6, 32));
    ASSERT_TRUE(buf.detachFront(2));
    EXPECT_EQ(buf.getLength(), 4);
    EXPECT_EQ(buf.getBufferSize(), 32);
    EXPECT_EQ(std::string(buf.getBuffer(), 4), "cdef");
    EXPECT_EQ(buf.getBuffer()[4], 0) << "the new storage is zeroed past the data";

    buf.clear();
    EXPECT_EQ(buf.getBuffer(), nullptr);
    EXPECT_EQ(buf.getBufferSize(), 0);
    EXPECT_EQ(buf.getLength(), 0);
}

// ---- locks and the locked list ----

TEST(LockTest, MutexInitTwiceKeepsTheExistingMutex) {
    app_mutex m;
    EXPECT_TRUE(m.isReady());
    EXPECT_FALSE(m.init());
    EXPECT_TRUE(m.isReady());
    EXPECT_TRUE(m.lock());
    EXPECT_TRUE(m.unlock());
}

TEST(LockTest, MutexIsRecursiveAndReleasedAfterMatchingUnlocks) {
    app_mutex m;
    ASSERT_TRUE(m.lock());
    ASSERT_TRUE(m.lock());
    ASSERT_TRUE(m.unlock());
    ASSERT_TRUE(m.unlock());
    // Another thread can take it only when every level was released.
    bool taken = false;
    std::thread([&] {
        taken = m.lock();
        m.unlock();
    }).join();
    EXPECT_TRUE(taken);
}

TEST(LockTest, ThreadSyncWaitReleasesTheLockUntilSignalled) {
    CThreadSync sync;
    std::vector<int> queue;
    int received = -1;
    std::thread consumer([&] {
        // Held once: a wait releases one level of the recursive lock only.
        sync.lock();
        while (queue.empty())
            sync.wait();
        received = queue.front();
        sync.unlock();
    });
    sync.lock();
    queue.push_back(42);
    sync.signal();
    sync.unlock();
    consumer.join();
    EXPECT_EQ(received, 42);
}

TEST(LockListTest, PopsInOrderAndLeavesTheArgumentAloneWhenEmpty) {
    LockList<int*> list;
    int a = 1, b = 2;
    int* out = &a;
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.pop_front(out));
    EXPECT_EQ(out, &a);

    list.push_back(&b);
    list.push_back(&a);
    EXPECT_FALSE(list.empty());
    ASSERT_TRUE(list.pop_front(out));
    EXPECT_EQ(out, &b);
    ASSERT_TRUE(list.pop_front(out));
    EXPECT_EQ(out, &a);
    EXPECT_TRUE(list.empty());
}

// ---- task queue ----

struct Journal {
    std::mutex m;
    std::vector<int> ran;
    std::vector<int> deleted;
    std::vector<std::thread::id> threads;
};

class RecordingTask : public app_task {
public:
    RecordingTask(Journal& j, int id) : m_j(j), m_id(id) {}
    ~RecordingTask() override {
        std::lock_guard<std::mutex> g(m_j.m);
        m_j.deleted.push_back(m_id);
    }
    void run() override {
        std::lock_guard<std::mutex> g(m_j.m);
        m_j.ran.push_back(m_id);
        m_j.threads.push_back(std::this_thread::get_id());
    }

private:
    Journal& m_j;
    int m_id;
};

TEST(TaskQueueTest, ExecuteOnAnEmptyQueueAnswersFalse) {
    app_taskManager q;
    EXPECT_EQ(q.pendingCount(), 0);
    EXPECT_FALSE(q.execute());
}

TEST(TaskQueueTest, ExecuteRunsOneTaskPerCallInOrderThenDeletesIt) {
    Journal j;
    app_taskManager q;
    for (int i = 1; i <= 3; ++i)
        q.add(new RecordingTask(j, i));
    EXPECT_EQ(q.pendingCount(), 3);

    EXPECT_TRUE(q.execute());
    EXPECT_EQ(j.ran, std::vector<int>({1}));
    EXPECT_EQ(j.deleted, std::vector<int>({1}));
    EXPECT_EQ(q.pendingCount(), 2);

    EXPECT_TRUE(q.execute());
    EXPECT_TRUE(q.execute());
    EXPECT_FALSE(q.execute());
    EXPECT_EQ(j.ran, std::vector<int>({1, 2, 3}));
    EXPECT_EQ(j.deleted, std::vector<int>({1, 2, 3}));
}

TEST(TaskQueueTest, DestroyDeletesQueuedTasksWithoutRunningThem) {
    Journal j;
    {
        app_taskManager q;
        q.add(new RecordingTask(j, 1));
        q.add(new RecordingTask(j, 2));
        q.destroy();
        EXPECT_EQ(q.pendingCount(), 0);
        EXPECT_FALSE(q.execute());
        q.add(new RecordingTask(j, 3)); // the destructor deletes what is left
    }
    EXPECT_TRUE(j.ran.empty());
    EXPECT_EQ(j.deleted, std::vector<int>({1, 2, 3}));
}

// A task that queues another one from inside run(): tasks run outside the lock.
class ChainTask : public app_task {
public:
    ChainTask(app_taskManager& q, Journal& j) : m_q(q), m_j(j) {}
    void run() override { m_q.add(new RecordingTask(m_j, 7)); }

private:
    app_taskManager& m_q;
    Journal& m_j;
};

TEST(TaskQueueTest, TaskMayQueueAnotherTaskWhileRunning) {
    Journal j;
    app_taskManager q;
    q.add(new ChainTask(q, j));
    EXPECT_TRUE(q.execute());
    EXPECT_EQ(q.pendingCount(), 1);
    EXPECT_TRUE(q.execute());
    EXPECT_EQ(j.ran, std::vector<int>({7}));
}

TEST(TaskQueueTest, AddFromSeveralThreadsLosesNothing) {
    const int kThreads = 4, kEach = 500;
    Journal j;
    app_taskManager q;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                q.add(new RecordingTask(j, t * kEach + i));
        });
    }
    for (auto& p : producers)
        p.join();
    EXPECT_EQ(q.pendingCount(), kThreads * kEach);

    int runs = 0;
    while (q.execute())
        ++runs;
    EXPECT_EQ(runs, kThreads * kEach);
    std::vector<int> sorted = j.ran;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kThreads * kEach; ++i)
        ASSERT_EQ(sorted[i], i);
    // Each producer's tasks keep their own order.
    std::vector<int> last(kThreads, -1);
    for (int id : j.ran) {
        EXPECT_GT(id, last[id / kEach]);
        last[id / kEach] = id;
    }
}

// ---- thread objects ----

// Reports its own deletion, which the thread body does last when self-deleting,
// and whether the object still counted as active by then.
class FinishingThread : public app_thread {
public:
    explicit FinishingThread(std::promise<bool>& done) : m_done(done) { setSelfDeleting(true); }
    ~FinishingThread() override { m_done.set_value(isActive()); }

private:
    std::promise<bool>& m_done;
};

TEST(AppThreadTest, DefaultRunDrainsItsQueueOnItsOwnThreadThenEnds) {
    Journal j;
    std::promise<bool> done;
    FinishingThread* t = new FinishingThread(done);
    for (int i = 1; i <= 3; ++i)
        t->tasks().add(new RecordingTask(j, i));
    EXPECT_FALSE(t->isActive());
    ASSERT_TRUE(t->start());
    EXPECT_FALSE(done.get_future().get()) << "active must be cleared before the object is deleted";

    EXPECT_EQ(j.ran, std::vector<int>({1, 2, 3}));
    ASSERT_EQ(j.threads.size(), 3u);
    EXPECT_NE(j.threads[0], std::this_thread::get_id());
}

TEST(AppThreadTest, DefaultRunWithNoTasksEndsAtOnce) {
    std::promise<bool> done;
    FinishingThread* t = new FinishingThread(done);
    ASSERT_TRUE(t->start());
    EXPECT_FALSE(done.get_future().get());
}

class WaitingThread : public FinishingThread {
public:
    WaitingThread(std::promise<bool>& done, bool& activeInRun) : FinishingThread(done), m_activeInRun(activeInRun) {}
    int run() override {
        wait();
        wait(); // the second wait returns at once
        m_activeInRun = isActive();
        return 0;
    }

private:
    bool& m_activeInRun;
};

// Counts its runs and how many ever ran at once; the first run waits to be released.
class GatedThread : public app_thread {
public:
    int run() override {
        int now = ++m_nInside;
        int most = m_nMostInside.load();
        while (now > most && !m_nMostInside.compare_exchange_weak(most, now)) {
        }
        if (m_nRuns.fetch_add(1) == 0) {
            entered.set_value();
            release.get_future().wait();
        }
        --m_nInside;
        return 0;
    }
    std::promise<void> entered, release;
    std::atomic<int> m_nInside{0}, m_nMostInside{0}, m_nRuns{0};
};

TEST(AppThreadTest, StartingAgainWaitsForThePreviousThreadSoRunsNeverOverlap) {
    GatedThread t;
    ASSERT_TRUE(t.start());
    t.entered.get_future().wait();
    EXPECT_TRUE(t.isActive());
    std::thread again([&] { EXPECT_TRUE(t.start()); });
    // Were a second thread started now, it would be inside run() within this bound.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    while (t.m_nRuns.load() < 2 && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    t.release.set_value();
    again.join();
    t.join();
    EXPECT_EQ(t.m_nRuns.load(), 2);
    EXPECT_EQ(t.m_nMostInside.load(), 1) << "two threads ran one object";
    EXPECT_FALSE(t.isActive());
    t.join(); // nothing left to join: returns at once
}

TEST(AppThreadTest, WakeReleasesAWaitingThreadWhicheverComesFirst) {
    for (bool wakeFirst : {true, false}) {
        SCOPED_TRACE(wakeFirst ? "wake before start" : "wake after start");
        std::promise<bool> done;
        bool activeInRun = false;
        WaitingThread* t = new WaitingThread(done, activeInRun);
        std::future<bool> f = done.get_future();
        if (wakeFirst)
            t->wake();
        ASSERT_TRUE(t->start());
        if (!wakeFirst)
            t->wake();
        EXPECT_FALSE(f.get());
        EXPECT_TRUE(activeInRun);
    }
}

// ---- plain threads and process set-up ----

std::atomic<int> g_normalThreadRuns{0};
pthread_t g_normalHandle;

void* normalThreadBody(void*) {
    g_normalThreadRuns.fetch_add(1);
    CPCUtils::exitNormalThread(g_normalHandle);
    g_normalThreadRuns.fetch_add(100); // never reached: the thread has ended
    return nullptr;
}

TEST(CPCUtilsThreadTest, NormalThreadIsJoinableAndEndsInExitNormalThread) {
    ASSERT_TRUE(CPCUtils::createNormalThread(&normalThreadBody, nullptr, g_normalHandle));
    void* result = reinterpret_cast<void*>(1);
    ASSERT_EQ(pthread_join(g_normalHandle, &result), 0);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(g_normalThreadRuns.load(), 1);
}

std::vector<int> g_slept;
void recordSleep(int ms) {
    g_slept.push_back(ms);
}

TEST(CPCUtilsThreadTest, MsleepGoesThroughThePlatformClock) {
    g_slept.clear();
    appSetTimeSource(nullptr, &recordSleep);
    CPCUtils::msleep(25);
    appSetTimeSource(nullptr, nullptr);
    EXPECT_EQ(g_slept, std::vector<int>({25}));
}

TEST(CPCUtilsThreadTest, InitNetworkTurnsWritesToAClosedPipeIntoErrors) {
    CPCUtils::initNetwork();
    struct sigaction now;
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);
    errno = 0;
    EXPECT_EQ(write(fds[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(fds[1]);
}

} // namespace
