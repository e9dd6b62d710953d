#include <gtest/gtest.h>

#include <vector>

#include "VelocityTracker.h"

using namespace tessel;

namespace {

struct Sample {
    float x;
    long long t;
};

std::vector<long long> times(const VelocityTracker& v) {
    std::vector<long long> out;
    for (int i = 0; i < VelocityTracker::kNumPast && v.m_pPastTime[i] != 0; ++i) {
        out.push_back(v.m_pPastTime[i]);
    }
    return out;
}

} // namespace

TEST(VelocityTrackerTest, SamplesOlderThan200MsAreDroppedWhenTheNextPointArrives) {
    VelocityTracker v;
    v.addPoint(0, 0, 1000);
    v.addPoint(10, 0, 1100);
    v.addPoint(20, 0, 1200);
    // 1200 is exactly 200 ms before 1400 and stays; 1000 and 1100 are older.
    v.addPoint(100, 0, 1400);
    EXPECT_EQ(times(v), (std::vector<long long>{1200, 1400}));
    EXPECT_FLOAT_EQ(v.m_pPastX[0], 20.0f);

    // After a pause the estimate starts afresh from the new touch alone.
    v.addPoint(500, 0, 5000);
    EXPECT_EQ(times(v), (std::vector<long long>{5000}));
    v.computeCurrentVelocity(1000);
    EXPECT_EQ(v.m_fXVelocity, 0.0f);
    v.addPoint(550, 20, 5050);
    v.computeCurrentVelocity(1000);
    EXPECT_FLOAT_EQ(v.m_fXVelocity, 1000.0f); // 50 px in 50 ms
    EXPECT_FLOAT_EQ(v.m_fYVelocity, 400.0f);
}

TEST(VelocityTrackerTest, AFullWindowDropsTheOldestSample) {
    VelocityTracker v;
    for (int i = 0; i < 10; ++i) {
        v.addPoint(static_cast<float>(i), 0, 1000 + i);
    }
    EXPECT_EQ(times(v).size(), 10u);
    v.addPoint(10, 0, 1010);
    std::vector<long long> expected;
    for (int i = 1; i <= 10; ++i) {
        expected.push_back(1000 + i);
    }
    EXPECT_EQ(times(v), expected);
    EXPECT_FLOAT_EQ(v.m_pPastX[0], 1.0f);
    EXPECT_FLOAT_EQ(v.m_pPastX[9], 10.0f);

    // A point that makes every sample stale keeps only itself, in slot 0.
    v.addPoint(99, 0, 2000);
    EXPECT_EQ(times(v), (std::vector<long long>{2000}));
}

TEST(VelocityTrackerTest, VelocityAveragesAgainstTheOldestSample) {
    struct Case {
        const char* what;
        std::vector<Sample> samples;
        int units;
        float expectedX;
    };
    const Case cases[] = {
        {"no sample", {}, 1000, 0.0f},
        {"one sample", {{5, 100}}, 1000, 0.0f},
        {"two samples", {{0, 100}, {10, 110}}, 1000, 1000.0f},
        // v = 1000 then 1500: (1000 + 1500) / 2.
        {"three samples use all", {{0, 100}, {10, 110}, {30, 120}}, 1000, 1250.0f},
        // The fourth (newest) point would give 2000 and is left out.
        {"four samples leave out the newest", {{0, 100}, {10, 110}, {30, 120}, {60, 130}}, 1000, 1250.0f},
        // A first velocity of 0 still counts as the first value: (0 + 1000) / 2.
        {"a zero first velocity is averaged", {{0, 100}, {0, 110}, {20, 120}}, 1000, 500.0f},
        // A sample at the oldest time is skipped, not divided by.
        {"same time as the oldest is skipped", {{0, 100}, {40, 100}, {10, 110}}, 1000, 1000.0f},
        {"units of 100 ms", {{0, 100}, {10, 110}}, 100, 100.0f},
        {"moving left", {{100, 100}, {80, 120}}, 1000, -1000.0f},
    };
    for (const Case& c : cases) {
        VelocityTracker v;
        for (const Sample& s : c.samples) {
            v.addPoint(s.x, -s.x, s.t);
        }
        v.computeCurrentVelocity(c.units);
        EXPECT_FLOAT_EQ(v.m_fXVelocity, c.expectedX) << c.what;
        EXPECT_FLOAT_EQ(v.m_fYVelocity, -c.expectedX) << c.what;
    }
}

TEST(VelocityTrackerTest, OnePooledTracker) {
    ASSERT_EQ(VelocityTracker::mPool, nullptr);
    VelocityTracker* a = VelocityTracker::obtain(); // no pool: a new one
    a->addPoint(1, 1, 100);
    a->recycle();
    EXPECT_EQ(VelocityTracker::mPool, a);

    // The pool tracker comes back emptied, and stays the pool.
    VelocityTracker* again = VelocityTracker::obtain();
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->m_pPastTime[0], 0);
    EXPECT_EQ(VelocityTracker::mPool, a);
    a->recycle(); // recycling the pool itself deletes nothing
    EXPECT_EQ(VelocityTracker::mPool, a);

    // A second tracker recycled replaces the pool, which is deleted (ASan checks).
    VelocityTracker* b = new VelocityTracker();
    b->recycle();
    EXPECT_EQ(VelocityTracker::mPool, b);

    // Deleting the pool tracker leaves no dangling pool behind.
    delete b;
    EXPECT_EQ(VelocityTracker::mPool, nullptr);
}
