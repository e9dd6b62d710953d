// Concurrency primitives over POSIX threads: recursive locks, a lock with a
// condition variable, a locked list, a one-task-per-call queue, thread objects,
// plain thread start and end, and a growable byte buffer. Every lock is
// recursive, so a thread may take a lock it already holds.
#pragma once

#include <pthread.h>

#include <atomic>
#include <vector>

// A recursive mutex that knows whether it was created.
class app_mutex {
public:
    app_mutex();
    ~app_mutex();
    bool init();  // false when already ready or when creation fails
    bool lock();
    bool unlock();
    bool isReady() const { return m_bReady; }

private:
    friend class app_thread;  // waits on its condition variable with this mutex
    app_mutex(const app_mutex&) = delete;
    app_mutex& operator=(const app_mutex&) = delete;
    bool m_bReady = false;
    pthread_mutex_t m_mutex;
};

// A recursive mutex with one condition variable.
class CThreadSync {
public:
    CThreadSync();
    ~CThreadSync();
    bool initSync();
    bool releaseSync();
    bool lock();
    bool unlock();
    bool wait();  // caller holds the lock; holds it again on return
    bool signal();

private:
    CThreadSync(const CThreadSync&) = delete;
    CThreadSync& operator=(const CThreadSync&) = delete;
    pthread_mutex_t m_mutex;
    pthread_cond_t m_cond;
    bool m_bReady = false;
};

// A doubly linked list guarded by its own lock. Owns its nodes, not the values.
template <typename T>
class LockList {
public:
    LockList() { m_head.prev = m_head.next = &m_head; }
    virtual ~LockList() {
        Node* n = m_head.next;
        while (n != &m_head) {
            Node* next = n->next;
            delete n;
            n = next;
        }
    }

    void push_back(const T& value) {
        m_sync.lock();
        Node* n = new Node;
        n->value = value;
        n->prev = m_head.prev;
        n->next = &m_head;
        m_head.prev->next = n;
        m_head.prev = n;
        m_sync.unlock();
    }

    // Answers false, leaving value unchanged, when the list is empty.
    bool pop_front(T& value) {
        m_sync.lock();
        Node* n = m_head.next;
        if (n == &m_head) {
            m_sync.unlock();
            return false;
        }
        value = n->value;
        n->prev->next = n->next;
        n->next->prev = n->prev;
        delete n;
        m_sync.unlock();
        return true;
    }

    // An unlocked look at the head; pop_front confirms the answer.
    bool empty() const { return m_head.next == &m_head; }

    CThreadSync& sync() { return m_sync; }

private:
    struct Node {
        T value{};
        Node* prev = nullptr;
        Node* next = nullptr;
    };
    LockList(const LockList&) = delete;
    LockList& operator=(const LockList&) = delete;
    Node m_head;
    CThreadSync m_sync;
};

// A unit of work for a task queue; the queue runs it, then deletes it.
class app_task {
public:
    virtual ~app_task() {}
    virtual void run() = 0;
};

// First-in first-out queue of owned tasks; execute() runs at most one.
class app_taskManager {
public:
    app_taskManager();
    ~app_taskManager();
    bool execute();          // false only when nothing is pending
    void add(app_task* task);  // any thread; appends under the lock and raises the pending count
    void destroy();          // deletes every queued task without running it
    int pendingCount() const { return m_nPending.load(); }

private:
    app_taskManager(const app_taskManager&) = delete;
    app_taskManager& operator=(const app_taskManager&) = delete;
    std::atomic<int> m_nPending{0};
    app_mutex* m_pLock;
    std::vector<app_task*> m_tasks;
};

// A thread running run(); the default run() drains its task queue. start()
// first joins the object's previous thread, so one object never runs two.
class app_thread {
public:
    app_thread();
    virtual ~app_thread();
    virtual int run();

    bool start();
    // Waits for the thread to end; at once when none was started. Not for a
    // self-deleting object, whose thread is detached.
    void join();
    bool isActive() const { return m_bActive.load(); }
    void wait();
    void wake();  // releases wait(), also when it comes before the wait
    void setSelfDeleting(bool v) { m_bSelfDeleting = v; }
    app_taskManager& tasks() { return *m_pTasks; }

private:
    static void* threadBody(void* arg);
    app_thread(const app_thread&) = delete;
    app_thread& operator=(const app_thread&) = delete;
    std::atomic<bool> m_bActive{false};
    bool m_bWaiting = false;
    bool m_bWoken = false;  // set by wake(), so a wake-up before wait() is not lost
    pthread_cond_t m_cond;
    app_mutex m_lock;
    pthread_t m_thread{};  // written by start() only
    bool m_bJoinable = false;  // m_thread is a thread not yet joined
    app_taskManager* m_pTasks;
    bool m_bSelfDeleting = false;
};

// A growable byte buffer; no lock of its own.
class CBuffer {
public:
    CBuffer();
    explicit CBuffer(int capacity);
    virtual ~CBuffer();
    virtual char* getBuffer() { return m_pData; }
    virtual int getBufferSize() { return m_nCapacity; }
    virtual int getLength() { return m_nLength; }
    virtual void clear();

    bool attachBack(const void* src, int len, int step);  // step: the smallest growth
    bool detachFront(int len);

private:
    CBuffer(const CBuffer&) = delete;
    CBuffer& operator=(const CBuffer&) = delete;
    char* m_pData = nullptr;
    int m_nCapacity = 0;
    int m_nLength = 0;
};
