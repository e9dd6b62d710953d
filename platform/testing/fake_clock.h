// A clock that stands still for the platform's replaceable time source: time
// moves only when a test sets or advances it, or when the code under test
// sleeps (a sleep advances it by its length and returns at once). One at a
// time; the real clock comes back when it goes. Worker threads (the network's)
// read and sleep on it too, so the count is atomic.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app_os.h"

namespace lumora_test {

class FakeClock {
public:
    explicit FakeClock(uint64_t startMs = 0) {
        ms().store(startMs);
        appSetTimeSource(&nowFn, &sleepFn);
    }
    ~FakeClock() { appSetTimeSource(nullptr, nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    static uint64_t now() { return ms().load(); }
    static void set(uint64_t nowMs) { ms().store(nowMs); }
    static void advance(uint64_t byMs) { ms().fetch_add(byMs); }

private:
    static std::atomic<uint64_t>& ms() {
        static std::atomic<uint64_t> value{0};
        return value;
    }
    static uint64_t nowFn() { return ms().load(); }
    static void sleepFn(int sleepMs) {
        if (sleepMs > 0)
            ms().fetch_add(static_cast<uint64_t>(sleepMs));
    }
};

// The device time zone set to `zone` (a TZ value such as "UTC") for the guard's
// life, so calendar texts do not depend on the machine; the old zone comes back.
class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        m_hadZone = old != nullptr;
        m_oldZone = old != nullptr ? old : "";
        setenv("TZ", zone, 1);
        tzset();
    }
    ~FixedTimeZone() {
        if (m_hadZone)
            setenv("TZ", m_oldZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

private:
    bool m_hadZone = false;
    std::string m_oldZone;
};

} // namespace lumora_test
