/*
 * Turns elapsed time into a position along one of two curves, an easing or a constant
 * deceleration. startScroll or fling records the start, the end and the duration; the caller then
 * polls computeScrollOffset and reads m_nCurrX and m_nCurrY until it returns false. Both curves
 * are evaluated from the start time, not step by step, so irregular polling adds no drift.
 */
#include "Scroller.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app_os.h"

namespace tessel {

namespace {

// Nearest integer, halves away from zero.
int64_t rnd(float v) {
    // Truncating 2v minus v's whole part rounds to nearest: 2.6 gives 5.2 - 2 = 3.2, so 3, and
    // -2.5 gives -5 + 2 = -3.
    return static_cast<int64_t>(2.0f * v - static_cast<float>(static_cast<int64_t>(v)));
}

float decelerationBits() {
    const uint32_t bits = 0x44677EDEu; // 925.9823 px/s^2
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

int32_t clampTo(int64_t v, int32_t lo, int32_t hi) {
    // At most the maximum first, then at least the minimum: the minimum wins a crossed range.
    v = std::min<int64_t>(v, hi);
    v = std::max<int64_t>(v, lo);
    return static_cast<int32_t>(v);
}

} // namespace

Scroller::Scroller()
    : m_nMode(MODE_SCROLL), m_nStartX(0), m_nStartY(0), m_nFinalX(0), m_nFinalY(0), m_nMinX(0), m_nMaxX(0), m_nMinY(0),
      m_nMaxY(0), m_nCurrX(0), m_nCurrY(0), m_llStartTime(0), m_nDuration(0), m_fDurationReciprocal(0), m_fDeltaX(0),
      m_fDeltaY(0), m_fViscousFluidScale(0), m_fViscousFluidNormalize(0), m_bFinished(true), m_fCoeffX(0),
      m_fCoeffY(1.0f), m_fVelocity(0), m_fDeceleration(decelerationBits()) {}

void Scroller::startScroll(int startX, int startY, int dx, int dy, int duration) {
    m_nMode = MODE_SCROLL;
    m_bFinished = false;
    m_nDuration = duration;
    m_llStartTime = static_cast<int64_t>(appGetCurTime());
    m_nStartX = startX;
    m_nStartY = startY;
    m_nFinalX = startX + dx;
    m_nFinalY = startY + dy;
    m_fDeltaX = static_cast<float>(dx);
    m_fDeltaY = static_cast<float>(dy);
    // A zero duration ends at the first computation, before the reciprocal is used.
    m_fDurationReciprocal = duration != 0 ? 1.0f / static_cast<float>(duration) : 0.0f;
    m_fViscousFluidScale = 8.0f;
    // viscousFluid multiplies by this factor, so it must be 1 while the raw value at x = 1 is
    // taken. Its reciprocal then makes the easing end at 1.
    m_fViscousFluidNormalize = 1.0f;
    m_fViscousFluidNormalize = 1.0f / viscousFluid(1.0f);
}

float Scroller::viscousFluid(float x) {
    float y = x * m_fViscousFluidScale;
    // Both branches give 1/e (0.36787945) at y = 1, so the curve has no jump where they meet.
    if (y < 1.0f) {
        y -= 1.0f - std::exp(-y);
    } else {
        y = 0.36787945f + (1.0f - std::exp(1.0f - y)) * 0.63212055f;
    }
    return y * m_fViscousFluidNormalize;
}

void Scroller::fling(int startX, int startY, int velocityX, int velocityY, int minX, int maxX, int minY, int maxY) {
    m_nMode = MODE_FLING;
    m_bFinished = false;
    const float velocity =
        static_cast<float>(std::hypot(static_cast<double>(velocityX), static_cast<double>(velocityY)));
    m_fVelocity = velocity;
    // Time to stop is v / a and distance is v * v / 2a: 1000 px/s gives 1079 ms and 539 px.
    m_nDuration = static_cast<int32_t>(velocity * 1000.0f / m_fDeceleration);
    m_llStartTime = static_cast<int64_t>(appGetCurTime());
    m_nStartX = startX;
    m_nStartY = startY;
    // A zero velocity has no direction. The distance is then 0 too, so the 1 merely avoids a
    // division by zero.
    m_fCoeffX = velocity == 0.0f ? 1.0f : static_cast<float>(velocityX) / velocity;
    m_fCoeffY = velocity == 0.0f ? 1.0f : static_cast<float>(velocityY) / velocity;
    const int64_t total = static_cast<int64_t>(velocity * velocity / (2.0f * m_fDeceleration));
    m_nMinX = minX;
    m_nMaxX = maxX;
    m_nMinY = minY;
    m_nMaxY = maxY;
    m_nFinalX = clampTo(startX + rnd(m_fCoeffX * static_cast<float>(total)), minX, maxX);
    m_nFinalY = clampTo(startY + rnd(m_fCoeffY * static_cast<float>(total)), minY, maxY);
}

bool Scroller::computeScrollOffset() {
    if (m_bFinished) {
        return false;
    }
    const int32_t t =
        static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(appGetCurTime()) - m_llStartTime));
    // Landing on the end still returns true, so the caller sees the final position once before the
    // next call returns false.
    if (t >= m_nDuration) {
        m_nCurrX = m_nFinalX;
        m_nCurrY = m_nFinalY;
        m_bFinished = true;
        return true;
    }
    if (m_nMode == MODE_SCROLL) {
        const float e = viscousFluid(static_cast<float>(t) * m_fDurationReciprocal);
        m_nCurrX = static_cast<int32_t>(m_nStartX + rnd(e * m_fDeltaX));
        m_nCurrY = static_cast<int32_t>(m_nStartY + rnd(e * m_fDeltaY));
    } else {
        const float s = static_cast<float>(t) / 1000.0f;
        const float distance = m_fVelocity * s - m_fDeceleration * s * s / 2.0f;
        m_nCurrX = clampTo(m_nStartX + rnd(m_fCoeffX * distance), m_nMinX, m_nMaxX);
        m_nCurrY = clampTo(m_nStartY + rnd(m_fCoeffY * distance), m_nMinY, m_nMaxY);
    }
    // Bounds can cut the path short of the computed duration; reaching the end on both axes
    // finishes a fling early.
    if (m_nCurrX == m_nFinalX && m_nCurrY == m_nFinalY) {
        m_bFinished = true;
    }
    return true;
}

void Scroller::abortAnimation() {
    m_nCurrX = m_nFinalX;
    m_nCurrY = m_nFinalY;
    m_bFinished = true;
}

} // namespace tessel
