// VelocityTracker: estimates a finger's velocity from its last touch points,
// at most 10 samples no older than 200 ms before the newest. The application
// root feeds it every touch point and scrolling components read the result.
// Times are milliseconds from appGetCurTime(). Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class VelocityTracker {
public:
    static const int kNumPast = 10;
    static const int64_t kLongestPastTime = 200; // ms

    VelocityTracker();
    // A tracker that is the pool leaves it empty, so the pool never points at freed memory.
    ~VelocityTracker();

    // The pool tracker with its samples emptied; a new tracker only when there is no pool.
    static VelocityTracker* obtain();
    // This tracker becomes the pool; a different pool tracker is deleted.
    void recycle();

    // Drops the samples older than time - 200 ms (or the oldest when all 10 are in use).
    void addPoint(float x, float y, long long time);
    // Velocity in pixels per units milliseconds, into m_fXVelocity and m_fYVelocity.
    void computeCurrentVelocity(int units);

    float m_pPastX[kNumPast];
    float m_pPastY[kNumPast];
    int64_t m_pPastTime[kNumPast]; // oldest first; 0 marks the end of the samples
    float m_fYVelocity;
    float m_fXVelocity;

    static VelocityTracker* mPool;

private:
    VelocityTracker(const VelocityTracker&) = delete;
    VelocityTracker& operator=(const VelocityTracker&) = delete;
};

} // namespace tessel
