/*
 * Shows a turning ring of ticks while work goes on. Starting and stopping switch the turning and
 * the visibility together, and it begins hidden and takes no touches. The frame step moves the
 * angle, from which painting derives each tick's brightness.
 */
#include "SdkActivityIndicator.h"

#include <cmath>

#include "app_gl.h"

SdkActivityIndicator::SdkActivityIndicator() : SdkActivityIndicator(SdkRect(0, 0, 20, 20)) {}

SdkActivityIndicator::SdkActivityIndicator(const SdkRect& frame) : SdkView(frame) {
    setUserInteractionEnabled(false);
    setHidden(true);
}

void SdkActivityIndicator::startAnimating() {
    m_bAnimating = true;
    setHidden(false);
}

void SdkActivityIndicator::stopAnimating() {
    m_bAnimating = false;
    setHidden(true);
}

void SdkActivityIndicator::handle(float dt) {
    SdkView::handle(dt);
    if (m_bAnimating) {
        // One full turn per unit of dt; fmod keeps the angle from growing without end.
        m_fAngle = std::fmod(m_fAngle + dt * 360.0f, 360.0f);
    }
}

// Twelve ticks round the middle, the one at the turning angle brightest.
void SdkActivityIndicator::paint() {
    SdkView::paint();
    const int w = getWidth(), h = getHeight();
    const float cx = w / 2.0f, cy = h / 2.0f;
    const float outer = std::min(w, h) / 2.0f, inner = outer * 0.5f;
    const int lead = static_cast<int>(m_fAngle / 30.0f) % 12;
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
        // Adding 12 keeps the remainder from going negative. At 95 degrees lead is 3: tick 3 gets
        // alpha 255, tick 2 gets 237, and tick 4, the oldest at age 11, gets 57.
        const int age = (lead - i + 12) % 12;
        const uint32_t alpha = static_cast<uint32_t>(255 - age * 18);
        drawLine(static_cast<int>(cx + std::sin(a) * inner), static_cast<int>(cy - std::cos(a) * inner),
                 static_cast<int>(cx + std::sin(a) * outer), static_cast<int>(cy - std::cos(a) * outer),
                 (alpha << 24) | 0x00FFFFFFu, 2);
    }
}
