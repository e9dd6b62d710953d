// Concurrency primitives on POSIX threads. Every mutex is recursive. The task
// queue is filled from any thread and drained one task per execute() call by its
// owner: the frame tick on the main thread, or an app_thread on its own thread.
// CBuffer has no lock; users that share one guard it themselves.
#include "app_thread.h"

#include <cstdint>
#include <cstring>
#include <algorithm>

namespace {

bool initRecursiveMutex(pthread_mutex_t* m) {
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0)
        return false;
    bool ok = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE) == 0 && pthread_mutex_init(m, &attr) == 0;
    pthread_mutexattr_destroy(&attr);
    return ok;
}

// Every app_thread whose thread is running, touched only under threadListLocker.
// Never destroyed, so a detached thread still ending at process exit finds both.
app_mutex& threadListLocker() {
    static app_mutex* m = new app_mutex;
    return *m;
}

std::vector<app_thread*>& appThreadList() {
    static std::vector<app_thread*>* list = new std::vector<app_thread*>;
    return *list;
}

void addToThreadList(app_thread* t) {
    threadListLocker().lock();
    appThreadList().push_back(t);
    threadListLocker().unlock();
}

void removeFromThreadList(app_thread* t) {
    threadListLocker().lock();
    std::vector<app_thread*>& list = appThreadList();
    auto it = std::find(list.begin(), list.end(), t);
    if (it != list.end())
        list.erase(it);
    threadListLocker().unlock();
}

} // namespace

// ---- app_mutex ----

app_mutex::app_mutex() {
    init();
}

app_mutex::~app_mutex() {
    if (m_bReady && pthread_mutex_destroy(&m_mutex) == 0)
        m_bReady = false;
}

bool app_mutex::init() {
    if (m_bReady)
        return false;
    m_bReady = initRecursiveMutex(&m_mutex);
    return m_bReady;
}

bool app_mutex::lock() {
    return m_bReady && pthread_mutex_lock(&m_mutex) == 0;
}

bool app_mutex::unlock() {
    return m_bReady && pthread_mutex_unlock(&m_mutex) == 0;
}

// ---- CThreadSync ----

CThreadSync::CThreadSync() {
    initSync();
}

CThreadSync::~CThreadSync() {
    releaseSync();
}

bool CThreadSync::initSync() {
    if (m_bReady)
        return false;
    if (!initRecursiveMutex(&m_mutex))
        return false;
    if (pthread_cond_init(&m_cond, nullptr) != 0) {
        pthread_mutex_destroy(&m_mutex);
        return false;
    }
    m_bReady = true;
    return true;
}

bool CThreadSync::releaseSync() {
    // Guarded so the destructor does not destroy what an explicit call already did.
    if (!m_bReady)
        return false;
    if (pthread_mutex_destroy(&m_mutex) != 0)
        return false;
    m_bReady = false;
    return pthread_cond_destroy(&m_cond) == 0;
}

bool CThreadSync::lock() {
    return m_bReady && pthread_mutex_lock(&m_mutex) == 0;
}

bool CThreadSync::unlock() {
    return m_bReady && pthread_mutex_unlock(&m_mutex) == 0;
}

bool CThreadSync::wait() {
    return m_bReady && pthread_cond_wait(&m_cond, &m_mutex) == 0;
}

bool CThreadSync::signal() {
    return m_bReady && pthread_cond_signal(&m_cond) == 0;
}

// ---- app_taskManager ----

app_taskManager::app_taskManager() : m_pLock(new app_mutex) {}

app_taskManager::~app_taskManager() {
    destroy();
    delete m_pLock;
}

bool app_taskManager::execute() {
    // The atomic count lets an idle queue answer without taking the lock.
    if (m_nPending.load() == 0)
        return false;
    m_pLock->lock();
    if (m_tasks.empty()) {
        m_pLock->unlock();
        return true;
    }
    app_task* task = m_tasks.front();
    m_tasks.erase(m_tasks.begin());
    m_nPending.store(static_cast<int>(m_tasks.size()));
    m_pLock->unlock();
    // Outside the lock, so a task may queue further tasks.
    if (task) {
        task->run();
        delete task;
    }
    return true;
}

void app_taskManager::add(app_task* task) {
    m_pLock->lock();
    m_tasks.push_back(task);
    m_nPending.store(static_cast<int>(m_tasks.size()));
    m_pLock->unlock();
}

void app_taskManager::destroy() {
    m_pLock->lock();
    std::vector<app_task*> dropped;
    dropped.swap(m_tasks);
    m_nPending.store(0);
    // Deleted in queue order without running; the swap keeps a destructor that
    // queues a task from disturbing the iteration.
    for (app_task* t : dropped)
        delete t;
    m_pLock->unlock();
}

// ---- app_thread ----

app_thread::app_thread() : m_pTasks(new app_taskManager) {
    pthread_cond_init(&m_cond, nullptr);
}

app_thread::~app_thread() {
    // A subclass whose run() uses its own members ends and joins it in its own
    // destructor; this only collects a thread that already left run().
    join();
    delete m_pTasks;
    pthread_cond_destroy(&m_cond);
}

int app_thread::run() {
    while (m_pTasks->execute()) {
    }
    return 0;
}

bool app_thread::start() {
    // One thread per object at a time: the previous one, which may still be
    // leaving its body, ends before the next takes the handle and the flag.
    join();
    // Listed before the thread exists: a short run() could otherwise finish, and a
    // self-deleting object be gone, before the entry is added.
    addToThreadList(this);
    m_bActive.store(true);
    // Read first: a self-deleting object may be gone once the thread exists.
    const bool selfDeleting = m_bSelfDeleting;

    pthread_t handle;
    if (pthread_create(&handle, nullptr, &app_thread::threadBody, this) != 0) {
        m_bActive.store(false);
        removeFromThreadList(this);
        return false;
    }
    if (selfDeleting) {
        // Nobody may join an object that deletes itself; only the local handle is used.
        pthread_detach(handle);
    } else {
        m_thread = handle;
        m_bJoinable = true;
    }
    return true;
}

void app_thread::join() {
    if (!m_bJoinable)
        return;
    pthread_join(m_thread, nullptr);
    m_bJoinable = false;
}

void* app_thread::threadBody(void* arg) {
    app_thread* self = static_cast<app_thread*>(arg);
    int result = self->run();
    self->m_bActive.store(false);
    removeFromThreadList(self);
    if (self->m_bSelfDeleting)
        delete self;
    return reinterpret_cast<void*>(static_cast<intptr_t>(result));
}

void app_thread::wait() {
    m_lock.lock();
    if (m_bWaiting) {
        m_lock.unlock();
        return;
    }
    m_bWaiting = true;
    while (!m_bWoken)
        pthread_cond_wait(&m_cond, &m_lock.m_mutex);
    m_lock.unlock();
}

void app_thread::wake() {
    m_lock.lock();
    m_bWoken = true;
    pthread_cond_signal(&m_cond);
    m_lock.unlock();
}

// ---- CBuffer ----

CBuffer::CBuffer() {}

CBuffer::CBuffer(int capacity) {
    if (capacity > 0) {
        m_pData = new char[capacity]();
        m_nCapacity = capacity;
    }
}

CBuffer::~CBuffer() {
    delete[] m_pData;
}

void CBuffer::clear() {
    delete[] m_pData;
    m_pData = nullptr;
    m_nCapacity = 0;
    m_nLength = 0;
}

bool CBuffer::attachBack(const void* src, int len, int step) {
    if (!src || len <= 0)
        return false;
    if (m_nCapacity < m_nLength + len) {
        // step is the smallest growth, so repeated small appends reallocate rarely.
        int size = m_nLength + std::max(len, step);
        char* grown = new char[size];
        if (m_nLength > 0)
            memcpy(grown, m_pData, m_nLength);
        delete[] m_pData;
        m_pData = grown;
        m_nCapacity = size;
    }
    memcpy(m_pData + m_nLength, src, len);
    m_nLength += len;
    return true;
}

bool CBuffer::detachFront(int len) {
    if (len <= 0 || len > m_nLength)
        return false;
    if (len == m_nLength) {
        m_nLength = 0; // storage kept for the next append
        return true;
    }
    int rest = m_nLength - len;
    char* moved = new char[m_nCapacity]();
    memcpy(moved, m_pData + len, rest);
    delete[] m_pData;
    m_pData = moved;
    m_nLength = rest;
    return true;
}
