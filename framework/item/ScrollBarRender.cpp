#include "ScrollBarRender.h"

#include <algorithm>

#include "CSprite.h"
#include "app_gl.h"

namespace tessel {

ScrollBarRender::ScrollBarRender(CSprite* sprite) : m_pSprite(sprite), m_nWidth(0), m_nHeight(0) {
    if (sprite) {
        m_nWidth = sprite->getWidth();
        m_nHeight = sprite->getHeight();
    }
}

void ScrollBarRender::drawPart(CABase* part, int x, int y) {
    appGlTranslate(x, y);
    part->draw();
    appGlTranslate(-x, -y);
}

void ScrollBarRender::draw(bool, int x, int y, int, int viewHeight, int viewPos, int contentHeight) {
    if (contentHeight < 1 || viewHeight >= contentHeight || !m_pSprite) {
        return;
    }
    CABase* topCap = m_pSprite->GetAction(0);
    CABase* middle = m_pSprite->GetAction(1);
    CABase* bottomCap = m_pSprite->GetAction(2);
    if (!topCap || !middle || !bottomCap) {
        return; // a sprite without the three parts draws no bar
    }
    // 64-bit products: a long content and a far pull must not overflow.
    const int64_t offset = static_cast<int64_t>(viewHeight) * viewPos / contentHeight;
    int64_t length = (static_cast<int64_t>(viewHeight) * viewHeight + contentHeight - 1) / contentHeight;
    int64_t top;
    if (offset < 0) {
        // Pulled past the top: the bar sticks to the top and shrinks.
        top = y;
        length -= (-static_cast<int64_t>(viewHeight) * viewPos) / contentHeight;
    } else {
        top = y + offset;
    }
    if (top + length > static_cast<int64_t>(y) + viewHeight) {
        length = static_cast<int64_t>(y) + viewHeight - top;
    }
    // The parts' own heights (their first frame's): a studio action asked for
    // GetActHeight passes the question to its frame, which answers 0.
    const int topH = topCap->getHeight();
    const int midH = middle->getHeight();
    const int bottomH = bottomCap->getHeight();
    length = std::max<int64_t>(length, static_cast<int64_t>(topH) + midH);
    if (length <= 0) {
        return;
    }
    const int barTop = static_cast<int>(top);
    drawPart(topCap, x, barTop);
    const int64_t rest = length - topH - bottomH;
    if (rest < 1 || midH <= 0) {
        drawPart(bottomCap, x, barTop + topH);
        return;
    }
    const int count = static_cast<int>((rest - 1) / midH);
    int partY = barTop + topH;
    for (int i = 0; i < count; ++i, partY += midH) {
        drawPart(middle, x, partY);
    }
    drawPart(bottomCap, x, partY);
}

} // namespace tessel
