/*
 * Rolls an experience bar through whole turns and then up its last level, and sizes a vertical
 * gauge. start() stamps the time, and each handle() tick then advances the inner EnergyBar, whose
 * current and maximum values, with m_nRollTimes, hold the progress of the roll. The gauge has no
 * tick step of its own: setProgress() places it at once.
 */
#include "RollEnergyBar.h"

#include <algorithm>

#include "CAction.h"
#include "CommonUtils.h"
#include "app_os.h"

namespace tessel {

RollEnergyBar::RollEnergyBar(int rollTimes, int fromVal, int toVal, int maxVal, TEnergyBarUIParams& images,
                             CABase* place)
    : m_pBar(new EnergyBar()), m_nRollTimes(rollTimes), m_nFromVal(fromVal), m_nToVal(toVal), m_nMaxVal(maxVal) {
    const int w = place != nullptr ? place->getWidth() : 0;
    const int h = place != nullptr ? place->getHeight() : 0;
    m_pBar->setImages(images);
    m_pBar->setBarSize(w, h, 0, 0, 0);
    append(m_pBar);
    addToRecycleList(m_pBar);
    setSize(w, h);
    if (place != nullptr) {
        moveTo(place->getX(), place->getY());
    }
    m_pBar->setMaxAndCurVal(m_nMaxVal, m_nToVal);
}

RollEnergyBar::~RollEnergyBar() = default;

void RollEnergyBar::showStart() {
    if (m_nRollTimes > 0) {
        m_pBar->setMaxAndCurVal(100, randomNum(0, 100));
    } else {
        m_pBar->setMaxAndCurVal(m_nMaxVal, m_nFromVal);
    }
}

void RollEnergyBar::start() {
    m_llStartTime = static_cast<int64_t>(appGetCurTime());
    if (!m_bPretend) {
        showStart();
    }
}

void RollEnergyBar::pretendStart() {
    showStart();
    // Makes a later start() keep this display; a second random draw would make the bar jump.
    m_bPretend = true;
}

void RollEnergyBar::handle(float dt) {
    Component::handle(dt);
    if (m_llStartTime == 0 || m_bDone) {
        return;
    }
    if (static_cast<int64_t>(appGetCurTime()) - m_llStartTime >= kRollMs) {
        m_pBar->setMaxAndCurVal(m_nMaxVal, m_nToVal);
        m_bDone = true;
        return;
    }
    const int64_t max = m_pBar->m_llMaxVal;
    // A turn has the maximum 100, so its step is 8: from 0, twelve steps reach 96 and the
    // thirteenth is held at 100.
    const int64_t step = max * kStepPercent / 100;
    if (m_nRollTimes > 0) {
        if (m_pBar->m_llCurVal < max) {
            m_pBar->setMaxAndCurVal(static_cast<int>(max), static_cast<int>(std::min(m_pBar->m_llCurVal + step, max)));
        } else {
            // A turn is counted one tick after the bar fills, so the full bar is shown first.
            // After the last turn the scale changes from 100 to m_nMaxVal.
            --m_nRollTimes;
            if (m_nRollTimes > 0) {
                m_pBar->setMaxAndCurVal(100, 0);
            } else {
                m_pBar->setMaxAndCurVal(m_nMaxVal, m_nFromVal);
            }
        }
        return;
    }
    if (m_pBar->m_llCurVal < m_nToVal) {
        m_pBar->addVal(static_cast<int>(step));
    } else {
        m_bDone = true;
    }
}

// ---- gauge ----

XProgressBar::XProgressBar(CABase* frame, CAction* fill, CAction*) : m_pFill(fill), m_pFrame(frame) {
    setFocusable(false);
    if (m_pFill != nullptr) {
        append(m_pFill);
        addToRecycleList(m_pFill);
    }
    setClipRectSetting(true);
    if (m_pFrame != nullptr) {
        initBound(m_pFrame->getX(), m_pFrame->getY(), m_pFrame->getWidth(), m_pFrame->getHeight());
    }
    setProgress(0, 100);
}

XProgressBar::~XProgressBar() = default;

void XProgressBar::setProgress(int cur, int max) {
    m_nMax = max;
    // Testing max first avoids a clamp with crossed limits here and a division by zero below.
    m_nCur = max < 1 ? 0 : std::clamp(cur, 0, max);
    const int frameTop = m_pFrame != nullptr ? m_pFrame->getY() : 0;
    const int frameHeight = m_pFrame != nullptr ? m_pFrame->getHeight() : 0;
    const int height = max < 1 ? 0 : static_cast<int>(static_cast<int64_t>(frameHeight) * m_nCur / max);
    // Marks the old area before the size changes; the same call at the end marks the new one.
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
    setHeight(height);
    // Keeps the bottom edge on the frame's: a frame at y 10, 200 high, at 25 of 100 gives height
    // 50 and y 160.
    setPosition(getX(), frameTop + frameHeight - height);
    if (m_pFill != nullptr) {
        m_pFill->setPosition(m_pFill->getX(), 0);
    }
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

} // namespace tessel
