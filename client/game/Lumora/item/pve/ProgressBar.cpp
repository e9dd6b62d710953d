#include "ProgressBar.h"

#include <cmath>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"

namespace tessel {

namespace {

// Draws picture at (x, y) of the bar, stretched horizontally by scaleX about its left edge.
void drawBarPart(CABase* picture, int x, int y, float scaleX) {
    picture->setPosition(x, y);
    picture->setScaleCenter(0, 0);
    picture->setScaleX(scaleX);
    picture->setScaleY(1.0f);
    picture->draw();
}

} // namespace

ProgressBar::ProgressBar(CSprite* sprite) : m_pSprite(sprite) {
    // The parts are still pictures: each shows its first frame.
    for (int i = 0; sprite != nullptr && i < 3; ++i)
        if (auto* part = dynamic_cast<CAction*>(sprite->GetAction(i)))
            part->resetAction();
}

void ProgressBar::paint() {
    if (m_pSprite == nullptr || m_fValue == 0.0f)
        return;
    Component::paint();
    CABase* left = m_pSprite->GetAction(0);
    CABase* right = m_pSprite->GetAction(1);
    CABase* middle = m_pSprite->GetAction(2);
    if (left == nullptr || right == nullptr || middle == nullptr)
        return;
    const int w0 = left->getWidth();
    const int w1 = right->getWidth();
    const int w2 = middle->getWidth();
    const int h0 = left->getHeight();
    if (w0 <= 0 || w1 <= 0 || w2 <= 0)
        return;
    const float width = static_cast<float>(getWidth());
    // A bar whose maximum is not above 0 is full, rather than divided by nothing.
    const float fill = m_fMax > 0.0f ? m_fValue / m_fMax * width : width;
    const int mid = static_cast<int>(std::trunc(fill - static_cast<float>(w0 + w1)));
    const int y = (getHeight() - h0) / 2;
    if (mid >= 1) {
        drawBarPart(left, 0, y, 1.0f);
        drawBarPart(middle, w0, y, static_cast<float>(mid) / static_cast<float>(w2));
        drawBarPart(right, static_cast<int>(std::trunc(fill - static_cast<float>(w1))), y, 1.0f);
    } else if (m_fValue > 0.0f) {
        if (fill < static_cast<float>(w0)) {
            drawBarPart(left, 0, y, fill / static_cast<float>(w0));
        } else {
            const float half = fill / 2.0f;
            drawBarPart(left, 0, y, half / static_cast<float>(w0));
            drawBarPart(right, static_cast<int>(std::trunc(half)), y, half / static_cast<float>(w1));
        }
    }
}

} // namespace tessel
