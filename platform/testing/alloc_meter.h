// Measures the heap a stretch of code allocates, for tests that hold a decoder
// of outside input to a memory bound. Counts every malloc and operator new of
// every thread through the address sanitizer's allocation hooks, so it works
// only in sanitized builds (the CI preset); elsewhere available() is false and
// the test should skip. One meter at a time.
#pragma once

#include <cstddef>

namespace lumora_test {

class AllocMeter {
public:
    AllocMeter();   // starts counting from zero
    ~AllocMeter();
    AllocMeter(const AllocMeter&) = delete;
    AllocMeter& operator=(const AllocMeter&) = delete;

    static bool available();
    // Highest number of bytes held at once since the meter started, counting
    // only what was allocated after it started.
    std::size_t peakBytes() const;
    // Bytes allocated and not yet freed since the meter started.
    std::size_t liveBytes() const;
};

}  // namespace lumora_test

// Skips the current test with a message when the build cannot measure allocation.
#define LUMORA_REQUIRE_ALLOC_METER()                                                   \
    do {                                                                               \
        if (!::lumora_test::AllocMeter::available())                                   \
            GTEST_SKIP() << "allocation is measured only in the sanitized build (asan)"; \
    } while (0)
