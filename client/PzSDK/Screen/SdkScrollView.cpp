/*
 * Turns touches into either a tap or a drag and keeps the scroll position in the view's bounds
 * origin, so there is no second copy of the offset to keep in step. A touch starts as a press;
 * once it moves far enough it becomes a drag, and the press is ended before the first scroll.
 * Subclasses join in through pressBegan, pressEnded and tapped.
 */
#include "SdkScrollView.h"

#include <algorithm>
#include <cmath>

#include "SdkAnimation.h"

SdkScrollView::SdkScrollView() : SdkScrollView(SdkRect()) {}

SdkScrollView::SdkScrollView(const SdkRect& frame) : SdkView(frame) {
    setClipRectSetting(true);
}

void SdkScrollView::setContentSize(float w, float h) {
    m_fContentW = std::max(0.0f, w);
    m_fContentH = std::max(0.0f, h);
}

void SdkScrollView::setContentOffset(float x, float y, bool animated) {
    if (animated) {
        sdkAnimate(kAnimatedScrollSeconds, [this, x, y] { setBoundsOrigin(x, y); });
    } else {
        setBoundsOrigin(x, y);
    }
}

float SdkScrollView::maxContentOffsetX() const {
    return std::max(0.0f, m_fContentW - frame().w);
}

float SdkScrollView::maxContentOffsetY() const {
    return std::max(0.0f, m_fContentH - frame().h);
}

bool SdkScrollView::touchesBegan(float x, float y) {
    m_bTracking = true;
    m_bDragging = false;
    m_fStartX = x;
    m_fStartY = y;
    m_fStartOffsetX = contentOffsetX();
    m_fStartOffsetY = contentOffsetY();
    pressBegan(x, y);
    return true;
}

void SdkScrollView::touchesMoved(float x, float y, bool inside) {
    (void)inside;
    if (!m_bTracking) {
        return;
    }
    // The view's own points stay put as its content scrolls.
    const float dx = x - m_fStartX;
    const float dy = y - m_fStartY;
    if (!m_bDragging) {
        // A move of (3, 4) is 5 points and stays a press; (6, 0) starts a drag. The distance is
        // taken from the starting point, so the first scroll step includes those 6 points.
        if (!m_bScrollEnabled || std::hypot(dx, dy) < kDragSlop) {
            return;
        }
        m_bDragging = true;
        pressEnded();
    }
    float ox = m_fStartOffsetX - dx, oy = m_fStartOffsetY - dy;
    if (!m_bBounces) {
        ox = std::min(std::max(ox, 0.0f), maxContentOffsetX());
        oy = std::min(std::max(oy, 0.0f), maxContentOffsetY());
    }
    // A content that fits moves only while it bounces, and then only down and up.
    if (maxContentOffsetX() <= 0) {
        ox = 0;
    }
    setBoundsOrigin(ox, oy);
}

void SdkScrollView::touchesEnded(float x, float y, bool inside) {
    if (!m_bTracking) {
        return;
    }
    m_bTracking = false;
    if (m_bDragging) {
        m_bDragging = false;
        springBack();
        return;
    }
    pressEnded();
    // The flags and the press are settled before tapped, which runs last because an override may
    // destroy this view.
    if (inside) {
        tapped(x, y);
    }
}

void SdkScrollView::touchesCancelled() {
    m_bTracking = false;
    m_bDragging = false;
    // After a drag this is a second pressEnded for the same touch, so overrides must accept the
    // repeat.
    pressEnded();
    springBack();
}

void SdkScrollView::springBack() {
    // With a largest offset of 200, 230 goes back to 200 and -15 to 0.
    const float x = std::min(std::max(contentOffsetX(), 0.0f), maxContentOffsetX());
    const float y = std::min(std::max(contentOffsetY(), 0.0f), maxContentOffsetY());
    if (x != contentOffsetX() || y != contentOffsetY()) {
        setContentOffset(x, y, true);
    }
}
