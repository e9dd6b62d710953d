// A test clock for the platform's replaceable time source: time stands still
// unless the test advances it, and sleeping yields for a real millisecond, so
// time-outs fire only when a test says so while socket threads keep moving.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "app_os.h"

namespace lumora_test {

class TestClock {
public:
    TestClock() {
        now().store(1700000000000ull);
        passes().store(0);
        appSetTimeSource(&TestClock::nowFn, &TestClock::sleepFn);
    }
    ~TestClock() { appSetTimeSource(nullptr, nullptr); }
    void advance(uint64_t ms) { now().fetch_add(ms); }
    // Sleeps of the download thread's pass length seen so far.
    int downloadPasses() const { return passes().load(); }

private:
    static std::atomic<uint64_t>& now() {
        static std::atomic<uint64_t> v{0};
        return v;
    }
    static std::atomic<int>& passes() {
        static std::atomic<int> v{0};
        return v;
    }
    static uint64_t nowFn() { return now().load(); }
    static void sleepFn(int ms) {
        if (ms == 30) passes().fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

}  // namespace lumora_test
