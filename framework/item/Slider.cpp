/*
 * Maps a horizontal position to a value and back to a thumb position. A touch-down inside the
 * thumb's rectangle sets m_bSliding, which the move and up handlers require before they act. Moves
 * go through doSlide, which stores the clamped value and hands it to doSlideProgress to place the
 * thumb and the bar.
 */
#include "Slider.h"

#include <algorithm>

#include "CABase.h"
#include "Progress.h"

namespace tessel {

namespace {

// Action 0's own size (its first frame's): a studio action asked for
// GetActWidth passes the question to its frame, which answers 0.
int actionWidth(CABase* c) {
    CABase* a = c->GetAction(0);
    return a ? a->getWidth() : c->getWidth();
}

int actionHeight(CABase* c) {
    CABase* a = c->GetAction(0);
    return a ? a->getHeight() : c->getHeight();
}

} // namespace

Slider::Slider(CABase* track, CABase* thumb, Progress* progress)
    : m_fMax(1.0f), m_fMin(0.0f), m_fValue(0.0f), m_pListener(nullptr), m_pProgress(progress), m_pThumb(thumb),
      m_nScriptHandler(0), m_bSliding(false) {
    if (track) {
        setPosition(track->getX(), track->getY());
        setSize(track->getWidth(), track->getHeight());
    }
    if (m_pThumb) {
        m_pThumb->SetSubIndex(0);
        // The thumb's own y is kept as an offset from the centred place: a 30 high thumb in a 40
        // high slider moves down by 5.
        m_pThumb->setY(m_pThumb->getY() + (getHeight() - actionHeight(m_pThumb)) / 2);
    }
    if (m_pProgress) {
        m_pProgress->setSize(getWidth(), getHeight());
        append(m_pProgress);
    }
    if (m_pThumb) {
        append(m_pThumb);
    }
}

Slider::~Slider() {
    removeScriptHandlerOnSliderChange();
    // Detaches the children first, so the component list holds no pointers to the two objects
    // deleted next.
    removeAll();
    delete m_pProgress;
    delete m_pThumb;
}

int Slider::thumbWidth() {
    return m_pThumb ? actionWidth(m_pThumb) : 0;
}

int Slider::range() {
    return getWidth() - thumbWidth();
}

void Slider::removeScriptHandlerOnSliderChange() {
    // No script engine is installed: there is nothing to unregister from.
    m_nScriptHandler = 0;
}

bool Slider::touchEventDown(int x, int y) {
    if (Component::touchEventDown(x, y) || !m_pThumb) {
        return false;
    }
    const orect thumb(m_pThumb->getX(), m_pThumb->getY(), m_pThumb->getX() + m_pThumb->getWidth(),
                      m_pThumb->getY() + m_pThumb->getHeight());
    if (thumb.Contains(x, y)) {
        m_bSliding = true;
        m_pThumb->SetSubIndex(1);
        if (m_pListener) {
            m_pListener->onStartTrackingTouch(*this, m_fValue);
        }
    }
    return false;
}

bool Slider::touchEventMoved(int x, int y) {
    if (Component::touchEventMoved(x, y) || !m_bSliding) {
        return false;
    }
    // Without focus the value stays as it was, yet the listener is still told of it.
    if (haveAbsoluteFocus()) {
        doSlide(x, y);
    }
    m_pThumb->SetSubIndex(1);
    if (m_pListener) {
        m_pListener->onProgressChanged(*this, m_fValue);
    }
    return false;
}

bool Slider::touchEventUp(int x, int y) {
    if (Component::touchEventUp(x, y) || !m_bSliding) {
        return false;
    }
    m_bSliding = false;
    m_pThumb->SetSubIndex(0);
    if (m_pListener) {
        m_pListener->onStopTrackingTouch(*this);
    }
    return false;
}

// x is taken as the thumb's left edge. With a width of 200, a thumb of 40 and a range of 0 to 1,
// travel is 160 and x = 80 gives 0.5.
void Slider::doSlide(int x, int) {
    const int travel = range();
    // A slider no wider than its thumb has no travel: any point right of 0 is the end.
    const float fraction = travel > 0 ? static_cast<float>(x) / static_cast<float>(travel) : (x > 0 ? 1.0f : 0.0f);
    float value = m_fMin + fraction * (m_fMax - m_fMin);
    value = std::max(m_fMin, std::min(value, m_fMax));
    m_fValue = value;
    doSlideProgress(value);
}

void Slider::doSlideProgress(float value) {
    const float span = m_fMax - m_fMin;
    // A range of almost nothing counts as full, which avoids dividing by zero and puts the thumb
    // at the far end.
    const float fraction = span > 0.0001f ? (value - m_fMin) / span : 1.0f;
    const int px = static_cast<int>(fraction * static_cast<float>(range()));
    if (m_pThumb) {
        m_pThumb->setPosition(px, m_pThumb->getY());
    }
    if (m_pProgress) {
        // The bar reaches the thumb's right edge: a thumb of 40 placed at 80 gives 120.
        m_pProgress->m_nProgressWidth = px + thumbWidth();
    }
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

} // namespace tessel
