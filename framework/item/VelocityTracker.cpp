/*
 * Keeps recent touch samples in parallel arrays, oldest first, and turns them into a smoothed
 * velocity on request. A sample time of 0 ends the list, so emptying a tracker means zeroing its
 * first time. One static pointer holds the pooled tracker, which obtain hands out without
 * removing, so its holders share the same samples.
 */
#include "VelocityTracker.h"

namespace tessel {

VelocityTracker* VelocityTracker::mPool = nullptr;

VelocityTracker::VelocityTracker() : m_pPastX{}, m_pPastY{}, m_pPastTime{}, m_fYVelocity(0.0f), m_fXVelocity(0.0f) {}

VelocityTracker::~VelocityTracker() {
    if (mPool == this) {
        mPool = nullptr;
    }
}

VelocityTracker* VelocityTracker::obtain() {
    if (mPool) {
        mPool->m_pPastTime[0] = 0;
        return mPool;
    }
    return new VelocityTracker();
}

void VelocityTracker::recycle() {
    if (mPool && mPool != this) {
        delete mPool;
    }
    // The caller may keep using its pointer, which stays valid until another tracker is recycled
    // or this one is deleted.
    mPool = this;
}

// With samples at 100, 150, 400 and 420 and a new time of 450, those below 250 are stale, so drop
// is 1. The other two move to the front, i becomes 2, the new sample goes there and index 3 gets
// the end mark.
void VelocityTracker::addPoint(float x, float y, long long time) {
    int drop = -1;
    int i = 0;
    for (; i < kNumPast; ++i) {
        if (m_pPastTime[i] == 0) {
            break;
        }
        if (m_pPastTime[i] < time - kLongestPastTime) {
            drop = i;
        }
    }
    if (i == kNumPast && drop < 0) {
        drop = 0; // full and nothing stale: the oldest goes
    }
    if (drop == i) {
        --drop;
    }
    if (drop >= 0) {
        // Everything up to drop goes; the rest moves to the front.
        const int start = drop + 1;
        const int count = kNumPast - drop - 1;
        for (int k = 0; k < count; ++k) {
            m_pPastX[k] = m_pPastX[start + k];
            m_pPastY[k] = m_pPastY[start + k];
            m_pPastTime[k] = m_pPastTime[start + k];
        }
        i -= drop + 1;
    }
    m_pPastX[i] = x;
    m_pPastY[i] = y;
    m_pPastTime[i] = time;
    // A full array has no end mark; readers stop at kNumPast instead.
    if (i + 1 < kNumPast) {
        m_pPastTime[i + 1] = 0;
    }
}

void VelocityTracker::computeCurrentVelocity(int units) {
    int n = 0;
    while (n < kNumPast && m_pPastTime[n] != 0) {
        ++n;
    }
    // The newest point of a longer gesture is noisy and left out.
    if (n > 3) {
        --n;
    }
    const float oldestX = m_pPastX[0];
    const float oldestY = m_pPastY[0];
    const int64_t oldestTime = m_pPastTime[0];
    float accumX = 0.0f;
    float accumY = 0.0f;
    bool first = true;
    // Each velocity is measured from the oldest sample, and averaging with the running value gives
    // later ones more weight. For x = 0, 10, 30, 60 at 10 ms steps and units 1000, the fourth
    // sample is left out and 1000 and 1500 give 1250. Fewer than two samples give 0.
    for (int i = 1; i < n; ++i) {
        // Durations are taken on the low 32 bits of the clock.
        const int32_t dur =
            static_cast<int32_t>(static_cast<uint32_t>(m_pPastTime[i]) - static_cast<uint32_t>(oldestTime));
        // Samples with the oldest one's time are skipped, as they would divide by zero.
        if (dur == 0) {
            continue;
        }
        const float vx = (m_pPastX[i] - oldestX) / static_cast<float>(dur) * static_cast<float>(units);
        const float vy = (m_pPastY[i] - oldestY) / static_cast<float>(dur) * static_cast<float>(units);
        if (first) {
            accumX = vx;
            accumY = vy;
            first = false;
        } else {
            accumX = (accumX + vx) * 0.5f;
            accumY = (accumY + vy) * 0.5f;
        }
    }
    m_fXVelocity = accumX;
    m_fYVelocity = accumY;
}

} // namespace tessel
