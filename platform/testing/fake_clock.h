// A clock that stands still for the platform's replaceable time source: time
// moves only when a test sets or advances it, or when the code under test
// sleeps (a sleep advances it by its length and returns at once). One at a
// time; the real clock comes back when it goes.
#pragma once

#include <cstdint>

#include "app_os.h"

namespace lumora_test {

class FakeClock {
public:
    explicit FakeClock(uint64_t startMs = 0) {
        ms() = startMs;
        appSetTimeSource(&nowFn, &sleepFn);
    }
    ~FakeClock() { appSetTimeSource(nullptr, nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    static uint64_t now() { return ms(); }
    static void set(uint64_t nowMs) { ms() = nowMs; }
    static void advance(uint64_t byMs) { ms() += byMs; }

private:
    static uint64_t& ms() {
        static uint64_t value = 0;
        return value;
    }
    static uint64_t nowFn() { return ms(); }
    static void sleepFn(int sleepMs) {
        if (sleepMs > 0)
            ms() += static_cast<uint64_t>(sleepMs);
    }
};

} // namespace lumora_test
