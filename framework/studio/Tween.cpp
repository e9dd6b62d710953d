/*
 * Draws the frames between two neighbouring key frames of a layer. Tween pairs each element of the
 * first frame with a clip of the second that shows the same image region, and a SubTween per pair
 * stores both looks. Nothing is advanced here: each paint and each rectangle derives its offsets
 * from the layer's m_llElapsed, so the layer must outlive its tweens. The clips stay owned by
 * their frames.
 */
#include "Tween.h"

#include <algorithm>
#include <cmath>

#include "CActionLayer.h"
#include "CClip.h"
#include "CFrame.h"
#include "CImageItem.h"
#include "CResFile.h"

namespace tessel {

namespace {
void clipLook(CFrame* frame, CClip* clip, int i, int32_t& x, int32_t& y, int32_t& w, int32_t& h, int32_t& alpha,
              int32_t& code) {
    x = frame->GetClipPositionX(i);
    y = frame->GetClipPositionY(i);
    w = clip->getWidth();
    h = clip->getHeight();
    // A clip without an image counts as opaque and untransformed.
    alpha = clip->m_pImage ? clip->m_pImage->getAlphaInt() : 255;
    code = clip->m_pImage ? clip->m_pImage->m_nTransform : 0;
}
} // namespace

SubTween::SubTween(CFrame* frameA, CFrame* frameB, int i, int j, int duration, CActionLayer* layer)
    : m_nFromX(0), m_nToX(0), m_nFromY(0), m_nToY(0), m_nFromW(0), m_nToW(0), m_nFromH(0), m_nToH(0),
      m_nFromAlpha(255), m_nToAlpha(255), m_nFromCode(0), m_nToCode(0), m_nAngle(0), m_nDuration(duration),
      m_pLayer(layer), m_pDrawClip(nullptr), m_pFromClip(nullptr), m_pToClip(nullptr) {
    m_pFromClip = frameA ? dynamic_cast<CClip*>(frameA->GetAction(i)) : nullptr;
    m_pDrawClip = m_pFromClip;
    // A j of -1 means no partner was found; the offsets then stay 0 and the clip is drawn
    // unchanged.
    m_pToClip = (frameB && j >= 0) ? dynamic_cast<CClip*>(frameB->GetAction(j)) : nullptr;
    if (m_pFromClip) {
        clipLook(frameA, m_pFromClip, i, m_nFromX, m_nFromY, m_nFromW, m_nFromH, m_nFromAlpha, m_nFromCode);
    }
    if (m_pToClip) {
        clipLook(frameB, m_pToClip, j, m_nToX, m_nToY, m_nToW, m_nToH, m_nToAlpha, m_nToCode);
        const int a = m_nFromCode, b = m_nToCode;
        // Only the code pairs 0 and 3, and 1 and 2, turn the clip by half a circle, in either
        // direction. Between other codes the angle stays 0 and the first clip is drawn throughout.
        if (a != b && ((a == 0 && b == 3) || (a == 3 && b == 0) || (a == 1 && b == 2) || (a == 2 && b == 1))) {
            m_nAngle = 180;
        }
    }
    m_rcFresh = orect(m_nFromX, m_nFromY, m_nFromX + m_nFromW, m_nFromY + m_nFromH);
}

double SubTween::progress() {
    // A duration of 0 or less counts as finished, which also avoids dividing by it.
    if (!m_pLayer || m_nDuration <= 0) {
        return 1.0;
    }
    const int32_t elapsed = static_cast<int32_t>(m_pLayer->m_llElapsed);
    const double t = static_cast<double>(elapsed) / m_nDuration;
    // Clamped, so a layer that runs past the duration holds the end look instead of overshooting.
    return std::min(1.0, std::max(0.0, t));
}

int SubTween::offset(int from, int to) {
    if (!m_pFromClip || !m_pToClip) {
        return 0;
    }
    // Rounds to the nearest integer, halves upwards. At progress 0.75, going from 10 to 20 gives
    // 7.5 and so 8, while going from 20 to 10 gives -7.5 and so -7.
    return static_cast<int>(std::floor(static_cast<float>((to - from) * progress()) + 0.5f));
}

int SubTween::GetXOffset() {
    return offset(m_nFromX, m_nToX);
}
int SubTween::GetYOffset() {
    return offset(m_nFromY, m_nToY);
}
int SubTween::GetXScaleOffset() {
    return offset(m_nFromW, m_nToW);
}
int SubTween::GetYScaleOffset() {
    return offset(m_nFromH, m_nToH);
}
int SubTween::GetAlphaOffset() {
    return offset(m_nFromAlpha, m_nToAlpha);
}
int SubTween::GetAngleOffset() {
    return offset(0, m_nAngle);
}

void SubTween::Paint(int x, int y) {
    if (!m_pDrawClip) {
        return;
    }
    // Each value is the first look plus its offset. Alpha is kept as 0 to 255 and passed on as a
    // fraction.
    m_pDrawClip->Paint(x + m_nFromX + GetXOffset(), y + m_nFromY + GetYOffset(), m_nFromW + GetXScaleOffset(),
                       m_nFromH + GetYScaleOffset(), (m_nFromAlpha + GetAlphaOffset()) / 255.0f, GetAngleOffset());
}

orect SubTween::GetFreshRect() {
    // An unpaired clip does not move, so the rectangle from the constructor stays valid.
    if (!m_pFromClip || !m_pToClip) {
        return m_rcFresh;
    }
    const int x = m_nFromX + GetXOffset();
    const int y = m_nFromY + GetYOffset();
    const int w = m_nFromW + GetXScaleOffset();
    const int h = m_nFromH + GetYScaleOffset();
    if (m_nAngle == 0) {
        m_rcFresh = orect(x, y, x + w, y + h);
    } else {
        // A turning clip gets a square as wide as its diagonal around its centre, which covers it
        // at any angle. A 30 x 40 clip at (0, 0) has diagonal 50 and gives the square from (-10,
        // -5) to (40, 45).
        const int d = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(w) * w + static_cast<double>(h) * h)));
        const int left = static_cast<int>(std::floor(x + w / 2.0 - d / 2.0));
        const int top = static_cast<int>(std::floor(y + h / 2.0 - d / 2.0));
        m_rcFresh = orect(left, top, left + d, top + d);
    }
    return m_rcFresh;
}

Tween::Tween(int index, CActionLayer* layer) {
    if (!layer || index < 0 || index >= layer->GetActionCount()) {
        return;
    }
    CFrame* a = dynamic_cast<CFrame*>(layer->GetAction(index));
    CFrame* b = dynamic_cast<CFrame*>(layer->GetAction(index + 1));
    const int duration = layer->m_pFrameTimes ? static_cast<int32_t>(layer->m_pFrameTimes[index]) : 0;
    // If either neighbour is not a frame nothing is built, and the tween then paints nothing and
    // marks nothing.
    InitSubTweens(a, b, duration, layer);
}

Tween::~Tween() {
    for (SubTween* s : m_vSubTweens) {
        delete s;
    }
}

void Tween::InitSubTweens(CFrame* frameA, CFrame* frameB, int duration, CActionLayer* layer) {
    if (!frameA || !frameB) {
        return;
    }
    // Walks the first frame only, so a clip found just in the second frame gets no SubTween.
    for (int i = 0; i < frameA->GetActionCount(); ++i) {
        const int j = FindClipFromFrame(dynamic_cast<CClip*>(frameA->GetAction(i)), frameB);
        m_vSubTweens.push_back(new SubTween(frameA, frameB, i, j, duration, layer));
    }
}

// Two clips match when their resource files have the same index and their source rectangles are
// equal; position, size and transform may differ, as those are what is tweened. The first match
// wins, so two equal clips in the first frame share one partner.
int Tween::FindClipFromFrame(CClip* clip, CFrame* frame) {
    if (!clip || !frame || !clip->m_pImage) {
        return -1;
    }
    const CImageItem* item = clip->m_pImage;
    for (int i = 0; i < frame->GetActionCount(); ++i) {
        CClip* other = dynamic_cast<CClip*>(frame->GetAction(i));
        if (!other || !other->m_pImage) {
            continue;
        }
        const CImageItem* o = other->m_pImage;
        const bool sameImage = item->m_pResFile && o->m_pResFile && item->m_pResFile->m_nIndex == o->m_pResFile->m_nIndex;
        if (sameImage && o->m_nSrcX == item->m_nSrcX && o->m_nSrcY == item->m_nSrcY && o->m_nSrcW == item->m_nSrcW &&
            o->m_nSrcH == item->m_nSrcH) {
            return i;
        }
    }
    return -1;
}

void Tween::Paint(int x, int y) {
    for (SubTween* s : m_vSubTweens) {
        s->Paint(x, y);
    }
}

void Tween::AddFreshRectTo(Component* obj) {
    if (!obj || m_vSubTweens.empty()) {
        return;
    }
    // Starts from a real rectangle, not an empty one, which would pull the origin into the union.
    orect u = m_vSubTweens[0]->GetFreshRect();
    for (size_t i = 1; i < m_vSubTweens.size(); ++i) {
        const orect r = m_vSubTweens[i]->GetFreshRect();
        u.left = std::min(u.left, r.left);
        u.top = std::min(u.top, r.top);
        u.right = std::max(u.right, r.right);
        u.bottom = std::max(u.bottom, r.bottom);
    }
    // Moves the left and top edges out by one pixel and keeps the right and bottom. A span from 10
    // to 30 becomes start 9 with width 21, which still ends at 30.
    obj->addToFreshRect(u.left - 1, u.top - 1, u.right - u.left + 1, u.bottom - u.top + 1);
}

} // namespace tessel
