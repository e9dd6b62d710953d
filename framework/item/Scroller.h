// Scroller: the motion model under scrolling components. It animates a
// position either over a fixed distance and duration with a viscous-fluid
// easing (springing back into bounds) or as a fling that starts at a velocity
// and slows at a constant deceleration. Positions are integer logical pixels,
// times milliseconds of appGetCurTime(), so a test clock drives it. Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class Scroller {
public:
    static const int MODE_SCROLL = 0;
    static const int MODE_FLING = 1;

    Scroller();

    // Flings from the start at (velocityX, velocityY) px/s; the end is kept inside the bounds.
    void fling(int startX, int startY, int velocityX, int velocityY, int minX, int maxX, int minY, int maxY);
    void startScroll(int startX, int startY, int dx, int dy, int duration);
    // false when the animation had already finished; otherwise moves to the present time.
    bool computeScrollOffset();
    // Jumps to the end position and finishes.
    void abortAnimation();
    float viscousFluid(float x);

    int32_t m_nMode;
    int32_t m_nStartX, m_nStartY;
    int32_t m_nFinalX, m_nFinalY;
    int32_t m_nMinX, m_nMaxX, m_nMinY, m_nMaxY;
    int32_t m_nCurrX, m_nCurrY;
    int64_t m_llStartTime;
    int32_t m_nDuration; // ms
    float m_fDurationReciprocal;
    float m_fDeltaX, m_fDeltaY;
    float m_fViscousFluidScale;
    float m_fViscousFluidNormalize;
    bool m_bFinished;
    float m_fCoeffX, m_fCoeffY; // unit vector of a fling
    float m_fVelocity;          // px/s
    float m_fDeceleration;      // px/s^2
};

} // namespace tessel
