/*
 * Lays copies of a sprite's frames out in a row and scrolls that row without end. The constructor
 * fills m_vItems in the order in which the copies will leave the view. handle steps them through
 * moving, then sends at most one departed copy to the back, in position and in the vector alike,
 * so the two orders stay equal. A null source leaves the strip empty, and handle then has nothing
 * to move.
 */
#include "RollImgBg.h"

#include "CAction.h"
#include "CSprite.h"

namespace tessel {

RollImgBg::RollImgBg(CSprite* source, uint32_t speed, int32_t direction) : m_nDirection(direction), m_nSpeed(speed) {
    if (source == nullptr)
        return;
    setProject(source->m_pProject);
    const int width = source->getWidth();
    for (int i = 0; i < source->GetActionCount(); ++i) {
        CABase* frame = source->GetAction(i);
        if (frame == nullptr)
            continue;
        auto* copy = new CAction(getProject());
        copy->CopyFrom(frame);
        copy->setPosition(getX() + i * direction * width, getY());
        copy->setFocusable(false);
        append(copy);
        addToRecycleList(copy);
        m_vItems.push_back(copy);
    }
}

RollImgBg::~RollImgBg() {
    removeAll();
}

void RollImgBg::handle(float dt) {
    StudioWindow::handle(dt);
    // One count for every strip: a strip moves on every third call of any.
    static uint32_t iOffset = 0;
    if (iOffset++ % 3 != 0)
        return;
    if (m_nDirection != MOVING_LEFT && m_nDirection != MOVING_RIGHT)
        return;
    moving();
    const int64_t stripWidth = getWidth();
    const int64_t count = static_cast<int64_t>(m_vItems.size());
    for (auto it = m_vItems.begin(); it != m_vItems.end(); ++it) {
        CAction* copy = *it;
        const int64_t x = copy->getX();
        const bool out = m_nDirection == MOVING_LEFT ? x <= -stripWidth : x >= stripWidth;
        if (!out)
            continue;
        // With three copies of width 640 moving left in a strip 640 wide, a copy at -650 is
        // shifted by 3 x 640 and lands at 1270. The overshoot of 10 is kept, so no gap opens.
        const int64_t shift = count * copy->getWidth() * m_nDirection;
        copy->setX(static_cast<int>(x + shift));
        // Erasing invalidates the iterator, so the loop has to end with this copy.
        m_vItems.erase(it);
        m_vItems.push_back(copy);
        break;
    }
}

void RollImgBg::moving() {
    if (m_bStopped)
        return;
    for (CAction* copy : m_vItems)
        copy->setX(copy->getX() - m_nDirection * static_cast<int32_t>(m_nSpeed));
}

} // namespace tessel
