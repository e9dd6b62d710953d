#include "Progress.h"

#include "CSprite.h"
#include "app_gl.h"

namespace tessel {

namespace {

// The scale stays on the action: it is shared with every bar drawn from the sprite.
void drawPart(CABase* part, int x, int y, float scaleX) {
    part->setScaleX(scaleX);
    appGlTranslate(x, y);
    part->draw();
    appGlTranslate(-x, -y);
}

} // namespace

Progress::Progress(CSprite* sprite) : m_nProgressWidth(0), m_pBarSprite(sprite) {}

// The sprite belongs to its project.
Progress::~Progress() = default;

void Progress::paint() {
    Component::paint();
    if (!m_pBarSprite) {
        return;
    }
    CABase* leftCap = m_pBarSprite->GetAction(0);
    CABase* rightCap = m_pBarSprite->GetAction(1);
    CABase* middle = m_pBarSprite->GetAction(2);
    if (!leftCap || !rightCap || !middle) {
        return; // a sprite without the three parts draws no bar
    }
    // The parts' own sizes (their first frame's): a studio action asked for
    // GetActWidth passes the question to its frame, which answers 0.
    const int w = m_nProgressWidth;
    const int leftW = leftCap->getWidth();
    const int rightW = rightCap->getWidth();
    const int y = (m_nHeight - leftCap->getHeight()) / 2;
    const int middleW = w - leftW - rightW;
    if (middleW >= 1) {
        drawPart(leftCap, 0, y, 1.0f);
        const int pieceW = middle->getWidth();
        if (pieceW > 0) {
            drawPart(middle, leftW, y, static_cast<float>(middleW) / static_cast<float>(pieceW));
        }
        drawPart(rightCap, w - rightW, y, 1.0f);
    } else if (w >= 1) {
        // Too short for the middle: both caps squeezed to half the width each.
        if (leftW > 0) {
            drawPart(leftCap, 0, y, static_cast<float>(w) * 0.5f / static_cast<float>(leftW));
        }
        if (w >= leftW && rightW > 0) {
            drawPart(rightCap, static_cast<int>(static_cast<float>(w) * 0.5f), y,
                     static_cast<float>(w) * 0.5f / static_cast<float>(rightW));
        }
    }
}

} // namespace tessel
