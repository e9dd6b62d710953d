/*
 * Keeps the held tasks in one table under a mutex and works out the time left only when asked. No
 * timer runs here: expiry is noticed by a call to sdkBackgroundTimeRemaining, which then posts the
 * handlers of the held tasks. Ending a task takes it out of the reckoning.
 */
#include "SdkBackgroundTime.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "SdkSettings.h"
#include "app_os.h"
#include "app_render.h"
#include "app_thread.h"

namespace SdkBackgroundTime_cpp {

struct Task {
    uint64_t beganMs = 0;
    std::function<void()> expiration;
    bool expired = false; // its handler was posted
};

struct State {
    std::mutex lock;
    int nextId = 1;
    std::map<int, Task> held;
};

State& state() {
    static State s;
    return s;
}

// Runs one expiration handler on the main thread.
class ExpirationTask : public app_task {
public:
    explicit ExpirationTask(std::function<void()> handler) : m_handler(std::move(handler)) {}
    void run() override {
        if (m_handler)
            m_handler();
    }

private:
    std::function<void()> m_handler;
};

} // namespace SdkBackgroundTime_cpp

int sdkBeginBackgroundTask(std::function<void()> expirationHandler) {
    SdkBackgroundTime_cpp::State& s = SdkBackgroundTime_cpp::state();
    std::lock_guard<std::mutex> guard(s.lock);
    // Counting from 1 keeps 0 free for kSdkInvalidBackgroundTask.
    const int id = s.nextId++;
    SdkBackgroundTime_cpp::Task task;
    task.beganMs = appGetCurTime();
    task.expiration = std::move(expirationHandler);
    s.held[id] = std::move(task);
    return id;
}

void sdkEndBackgroundTask(int taskId) {
    SdkBackgroundTime_cpp::State& s = SdkBackgroundTime_cpp::state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.held.erase(taskId);
}

double sdkBackgroundTimeRemaining() {
    const double allowance = SdkSettings::current().backgroundAllowanceSeconds;
    SdkBackgroundTime_cpp::State& s = SdkBackgroundTime_cpp::state();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.held.empty())
        return allowance;
    const uint64_t now = appGetCurTime();
    // Starting from now means a start time later than the clock's reading counts as no time
    // passed, and the unsigned subtraction below cannot wrap. With an allowance of 100 seconds,
    // tasks begun at 10000 and 40000 and a clock at 70000, the oldest is 10000 and 40 seconds
    // remain.
    uint64_t oldest = now;
    for (const auto& entry : s.held)
        oldest = entry.second.beganMs < oldest ? entry.second.beganMs : oldest;
    const double remaining = allowance - static_cast<double>(now - oldest) / 1000.0;
    if (remaining > 0)
        return remaining;
    for (auto& entry : s.held) {
        if (!entry.second.expired) {
            // The task stays in the table until it is ended, so this mark is what stops later
            // readings from posting its handler again.
            entry.second.expired = true;
            // Posts a copy of the handler, so ending the task afterwards does not take back a call
            // already queued.
            appPostMainTask(new SdkBackgroundTime_cpp::ExpirationTask(entry.second.expiration));
        }
    }
    return 0;
}

int sdkHeldBackgroundTasks() {
    SdkBackgroundTime_cpp::State& s = SdkBackgroundTime_cpp::state();
    std::lock_guard<std::mutex> guard(s.lock);
    return static_cast<int>(s.held.size());
}

void sdkRegisterForRemoteNotifications(int types) {
    (void)types;
}
